/*
 * Drives one test from file to finish and holds the process-wide state it shares with the
 * commands. `StartTest` prepares the world, input module and cursor, starts `PlayTest` on the
 * debug routine host and then waits on the running flag. `PlayTest` resolves, creates and runs the
 * command of each step in turn. The end of the steps and an error in the log both lead to
 * `StopTest`, which clears the flag and so lets `StartTest` finish.
 */
#include "framework/testing/test_run.hpp"

#include "engine/input/pointer/event_system.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/widgets/ui_image.hpp"
#include "framework/debug/debug_routine_processor.hpp"
#include "framework/logging/engine_log.hpp"
#include "framework/testing/fake_cursor.hpp"
#include "framework/testing/test_case.hpp"
#include "framework/testing/test_commands.hpp"
#include "framework/testing/test_input_module.hpp"
#include "runtime/errors.hpp"
#include "runtime/types/type_registry.hpp"

#include <fstream>
#include <iterator>
#include <memory>

namespace framework {

namespace {

struct Paths {
    std::string rawFiles = ".";
    std::string persistentData = ".";
};

Paths& SharedPaths() {
    static Paths paths;
    return paths;
}

// The cursor is held by `Ref`, so it can be destroyed with its scene. `world` and `log` are plain
// pointers without ownership and must stay valid while they are set.
struct RunState {
    std::unique_ptr<TestCaseSerializer> serializer;
    engine::RoutineHandle routine;
    bool running = false;
    int indexCommand = 0;
    engine::Ref<FakeCursor> fakeCursor;
    engine::World* world = nullptr;
    IEngineLog* log = nullptr;
    std::shared_ptr<void> logSubscription;
};

RunState& Shared() {
    static RunState state;
    return state;
}

// `PlayTest` does not catch what a step throws, so a failing step clears the running flag through
// its report in the log. Other levels are ignored.
void HandleLogs(const std::string&, const std::string&, LogLevel type) {
    if (type == LogLevel::Error || type == LogLevel::Exception)
        TestRun::StopTest();
}

std::string ReadTestCase(const std::string& key) {
    const std::string path = TestFrameworkPathHelper::TestCases() + "/" + key + ".json";
    // Binary mode hands the parser the bytes as stored, without newline translation.
    std::ifstream file(path, std::ios::binary);
    if (!file)
        throw runtime::Exception("Cannot read the test case " + path);
    return std::string((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

void AddTestInputModule(engine::World& world) {
    const auto systems = world.FindObjectsOfType<engine::EventSystem>();
    if (systems.empty())
        throw runtime::InvalidOperationException("The test needs an event system");
    auto& object = systems.front()->Owner();
    // The module stays on the event system after a test, so a later test in the same scene reuses
    // it instead of adding a second.
    if (!object.GetComponent<TestInputModule>())
        object.AddComponent<TestInputModule>();
}

} // namespace

void TestFrameworkPathHelper::SetRawFilesFolder(std::string folder) {
    SharedPaths().rawFiles = std::move(folder);
}

const std::string& TestFrameworkPathHelper::RawFilesFolder() {
    return SharedPaths().rawFiles;
}

void TestFrameworkPathHelper::SetPersistentDataFolder(std::string folder) {
    SharedPaths().persistentData = std::move(folder);
}

const std::string& TestFrameworkPathHelper::PersistentDataFolder() {
    return SharedPaths().persistentData;
}

std::string TestFrameworkPathHelper::TestCases() {
    return SharedPaths().rawFiles + "/TestCases";
}

void TestFrameworkPathHelper::Reset() {
    SharedPaths() = Paths{};
}

engine::Routine TestRun::StartTest(std::string key, ITestCanvas* canvas) {
    if (!canvas)
        throw runtime::ArgumentNullException("canvas");
    auto& state = Shared();
    state.serializer = std::make_unique<TestCaseSerializer>();
    co_yield nullptr;

    engine::Transform& root = canvas->GetCanvas();
    engine::World& world = root.Owner().GetWorld();
    state.world = &world;
    AddTestInputModule(world);
    SetFakeCursor(root);

    // Listen and track before the first step runs, so a test that is over at once stops at once.
    IEngineLog& log = state.log ? *state.log : RuntimeEngineLog();
    state.logSubscription = log.Subscribe(&HandleLogs);
    state.running = true;
    // Emptied first, so that a `StopTest` made from within `StartRoutine` finds no handle of an
    // earlier test.
    state.routine = {};
    const auto handle = DebugRoutineProcessor::Instance(world).StartRoutine(PlayTest(std::move(key)));
    // The test may already have ended inside `StartRoutine`. `StopTest` has then cleared the flag,
    // and storing the handle would leave a finished routine in the state.
    if (state.running)
        state.routine = handle;

    while (Shared().running)
        co_yield nullptr;
}

engine::Routine TestRun::PlayTest(std::string key) {
    auto& state = Shared();
    // Lets `PlayTest` run on its own, without `StartTest` having made the serializer.
    if (!state.serializer)
        state.serializer = std::make_unique<TestCaseSerializer>();
    // The test case lives in the coroutine frame, so the reference to a step stays valid while its
    // command is suspended.
    const auto testCase = state.serializer->DeserializeString(ReadTestCase(key));
    if (!testCase)
        throw runtime::Exception("The test case " + key + " holds no test");
    auto& registry = runtime::TypeRegistry::Current();
    const auto& kind = registry.Get<ITestCommand>();
    for (std::size_t i = 0; i < testCase->Steps.size(); ++i) {
        // Set before the command runs, because the test-framework exceptions read it as they are
        // built.
        Shared().indexCommand = static_cast<int>(i);
        const Step& step = testCase->Steps[i];
        const auto& type = TestClassNames::Resolve(step.Command, kind);
        const auto instance = type.Create();
        // `Create` gives an untyped object. `UpcastTo` supplies the address of its `ITestCommand`
        // part, which the cast from an untyped pointer needs. `instance` keeps the command alive
        // until its routine has ended.
        auto* command = static_cast<ITestCommand*>(type.UpcastTo(kind, instance.get()));
        co_yield command->Run(step.Args);
    }
    StopTest();
}

// Takes the handle and clears the state before stopping anything, so a nested call, for example
// from an error logged during the stop, finds an empty handle and does nothing more.
void TestRun::StopTest() {
    auto& state = Shared();
    const auto routine = state.routine;
    state.routine = {};
    state.running = false;
    auto subscription = std::move(state.logSubscription); // released after the stop, not inside it
    if (routine) {
        if (auto* host = DebugRoutineProcessor::Current())
            host->Host().StopRoutine(routine);
    }
}

bool TestRun::IsRunning() {
    return Shared().running;
}

int TestRun::GetIndexCommand() {
    return Shared().indexCommand;
}

void TestRun::SetFakeCursor(engine::Transform& transform) {
    auto& world = transform.Owner().GetWorld();
    auto& object = world.CreateUIObject("FakeCursor", &transform);
    auto& rect = *object.GetRectTransform();
    // With both anchors on the same point the size delta is the size itself, so the cursor stays
    // 32 by 32 whatever the canvas measures.
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetSizeDelta({32, 32});
    auto& image = object.AddComponent<engine::UiImage>();
    // The image lies over whatever the cursor points at; as a raycast target it could catch the
    // click meant for the object below.
    image.SetRaycastTarget(false);
    SetFakeCursor(&object.AddComponent<FakeCursor>());
}

// Null clears the cursor, after which a click step fails with the id "FakeCursor".
void TestRun::SetFakeCursor(FakeCursor* cursor) {
    Shared().fakeCursor = cursor ? engine::Ref<FakeCursor>(*cursor) : engine::Ref<FakeCursor>();
}

FakeCursor* TestRun::GetFakeCursor() {
    return Shared().fakeCursor.Get();
}

engine::World& TestRun::World() {
    if (!Shared().world)
        throw runtime::InvalidOperationException("No test world is set");
    return *Shared().world;
}

void TestRun::SetWorld(engine::World* world) {
    Shared().world = world;
}

void TestRun::SetEngineLog(IEngineLog* log) {
    Shared().log = log;
}

void TestRun::Reset() {
    // Assigns into the same object, so references held by suspended routines stay valid. The
    // running flag becomes false, which ends a waiting `StartTest`, but the step routine is not
    // stopped through its host as in `StopTest`.
    Shared() = RunState{};
}

} // namespace framework
