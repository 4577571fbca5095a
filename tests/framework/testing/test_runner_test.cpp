/*
 * Runs JSON test cases against a real World and checks how the runner executes, stops and reports
 * them. The fixture builds a scene with a canvas, a button and a panel that the button hides, and
 * writes each case into a temporary folder. Run then starts the case through TestRun and steps
 * frames until it has ended. Other tests call commands, object finders, the serializer, the pick
 * lists and the scene provider directly. TestRun, the path helper, the debug routine processor and
 * the screenshot maker keep process-wide state, so the fixture resets them before and after each
 * test.
 */
#include "../message_of.hpp"
#include "engine/input/pointer/event_system.hpp"
#include "engine/register_types.hpp"
#include "engine/routines/routine_host.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/scene/scene_loader.hpp"
#include "engine/scene/world.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/graphic.hpp"
#include "engine/widgets/graphic_raycaster.hpp"
#include "framework/debug/debug_routine_processor.hpp"
#include "framework/debug/runtime_screenshot_maker.hpp"
#include "framework/register_types.hpp"
#include "framework/testing/fake_cursor.hpp"
#include "framework/testing/game_actions_provider.hpp"
#include "framework/testing/object_finders.hpp"
#include "framework/testing/test_case.hpp"
#include "framework/testing/test_commands.hpp"
#include "framework/testing/test_framework_exceptions.hpp"
#include "framework/testing/test_input_module.hpp"
#include "framework/testing/test_run.hpp"
#include "framework/testing/test_screenshot_helper.hpp"
#include "runtime/log.hpp"
#include "runtime/register_types.hpp"
#include "runtime/tasks/frame_scheduler.hpp"
#include "runtime/types/type_registry.hpp"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace framework {
namespace {

using testing::MessageOf;

// Adds nothing to Graphic; on the button it is the surface that the raycaster can hit.
class HitArea final : public engine::Graphic {};

/// An application's own command: one screenshot named "clicked".
class ScreenshotTestCommand final : public ITestCommand {
public:
    engine::Routine Run(std::shared_ptr<BaseArgs>) override { return Shoot(); }

private:
    // Static, so the coroutine does not depend on the command object still being alive.
    static engine::Routine Shoot() {
        // Kept in the coroutine frame, so the helper lives until the screenshot routine it yields
        // has ended. The name shows up later as the "_runner" ending of the output folder.
        auto helper = std::make_shared<TestScreenshotHelper>("runner", TestRun::World());
        co_yield helper->CreateScreenshot("clicked");
    }
};

// True for BaseArgs itself and false for a class derived from it, which a dynamic cast could not
// tell apart. The pointer must not be null.
bool IsPlain(const std::shared_ptr<BaseArgs>& args) {
    const BaseArgs& record = *args;
    return typeid(record) == typeid(BaseArgs);
}

// Hands the runner the transform it works under. It only borrows the transform, and the runner
// gets only its address, so both have to outlive the run.
class CanvasOf final : public ITestCanvas {
public:
    explicit CanvasOf(engine::Transform& t)
        : _t(&t) {}
    engine::Transform& GetCanvas() override { return *_t; }

private:
    engine::Transform* _t;
};

// One argument class serves the wait commands for creating, activating and deactivating an object.
// The part after the comma names the module in which the type is looked up.
constexpr const char* Waits = "Framework.Testing.WaitActiveArgs, Framework";

// Inserts both texts without escaping, so neither may contain a quote or backslash. Target("Play",
// "TestLabelObjectFinder") gives {"Id":"Play","Type":"Framework.Testing.TestLabelObjectFinder"}.
std::string Target(const std::string& id, const std::string& finder) {
    return R"({"Id":")" + id + R"(","Type":"Framework.Testing.)" + finder + R"("})";
}

class TestRunnerTest : public ::testing::Test {
protected:
    TestRunnerTest() {
        // Process id and clock value keep test processes running side by side, and tests following
        // each other in one process, out of each other's folders.
        folder = std::filesystem::temp_directory_path() /
                 ("runner-test-" + std::to_string(::getpid()) + "-" +
                  std::to_string(std::chrono::steady_clock::now().time_since_epoch().count()));
        std::filesystem::create_directories(folder / "raw" / "TestCases");
        runtime::RegisterTypes(*registry);
        engine::RegisterTypes(*registry);
        RegisterFrameworkTypes(*registry);
        // The test's own types go into a module of their own, so a case names the command as
        // "RunnerTests.ScreenshotTestCommand, RunnerTests".
        auto m = registry->Module("RunnerTests");
        m.Class<HitArea>("RunnerTests.HitArea").Base<engine::Graphic>();
        m.Class<ScreenshotTestCommand>("RunnerTests.ScreenshotTestCommand").Implements<ITestCommand>();
        // Has to come before the setters below: it would wipe the folders, the screen source and
        // the world they set.
        Forget();
        TestFrameworkPathHelper::SetRawFilesFolder((folder / "raw").string());
        TestFrameworkPathHelper::SetPersistentDataFolder((folder / "data").string());
        // A fixed picture stands in for the screen, so screenshots work without a window.
        RuntimeScreenshotMaker::SetScreenSource([] { return engine::Image(2, 2, {10, 20, 30, 255}); });

        // It gets no input module here; the first test checks that the run adds one.
        world.CreateObject("EventSystem").AddComponent<engine::EventSystem>();
        auto& root = world.CreateUIObject("Canvas");
        canvas = &root.AddComponent<engine::Canvas>();
        root.AddComponent<engine::GraphicRaycaster>();
        canvas->FitToScreen({1280, 720});
        panel = &world.CreateUIObject("Panel", &root.GetTransform());
        auto& play = world.CreateUIObject("Play", &root.GetTransform());
        auto& rect = *play.GetRectTransform();
        rect.SetAnchors({0, 0}, {0, 0});
        rect.SetSizeDelta({100, 100});
        rect.SetAnchoredPosition({400, 300});
        play.AddComponent<HitArea>();
        play.AddComponent<TestLabelComponent>()._label = "Play";
        // Hiding the panel gives the wait commands a visible effect of the click, and the counter
        // shows that it came exactly once.
        play.AddComponent<engine::Button>().onClick.SubscribeForever([this] {
            ++clicks;
            panel->SetActive(false);
        });
        TestRun::SetWorld(&world);
    }
    ~TestRunnerTest() override {
        // Runs before the members are destroyed, so TestRun lets go of its pointer to the world
        // while the world still exists.
        Forget();
        std::filesystem::remove_all(folder);
    }
    static void Forget() {
        TestRun::Reset();
        TestFrameworkPathHelper::Reset();
        DebugRoutineProcessor::Reset();
        RuntimeScreenshotMaker::SetScreenSource({});
    }

    void Write(const std::string& key, const std::string& text) {
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete before a run reads it.
        std::ofstream(folder / "raw" / "TestCases" / (key + ".json")) << text;
    }
    // The arguments have to be finished JSON and are inserted as they are. Without them the "Args"
    // key is left out: StepOf("ClickArgs") gives {"Command":"Framework.Testing.ClickArgs,
    // Framework"}.
    static std::string StepOf(const std::string& command, const std::string& args = {}) {
        std::string step = R"({"Command":"Framework.Testing.)" + command + R"(, Framework")";
        if (!args.empty())
            step += R"(,"Args":)" + args;
        return step + "}";
    }
    static std::string CaseOf(const std::vector<std::string>& steps) {
        std::string text = R"({"Steps":[)";
        for (std::size_t i = 0; i < steps.size(); ++i)
            text += (i ? "," : "") + steps[i];
        return text + "]}";
    }

    /// Starts the test `key` from a host of its own; answers the frames until `StartTest` ended.
    int Run(const std::string& key, int maxFrames = 600) {
        auto& host = engine::RoutineHost::Of(world.CreateObject("Starter"));
        // Lives on this stack frame, which covers the whole loop below.
        CanvasOf target(canvas->GetTransform());
        const auto handle = host.StartRoutine(TestRun::StartTest(key, &target));
        int frames = 0;
        // The routine takes its first step inside StartRoutine, so a test that ends there answers
        // 0. A result equal to maxFrames means that the limit may have cut it off; 600 frames are
        // 10 s.
        while (host.IsRunning(handle) && frames < maxFrames) {
            Frame();
            ++frames;
        }
        return frames;
    }
    void Frame() {
        world.BeginFrame(1.0f / 60);
        world.Update();
        world.LateUpdate();
        world.EndFrame();
    }

    // Declared before the world, which is built with its address: members are created in this
    // order and destroyed in reverse.
    runtime::ScopedTypeRegistry registry;
    std::filesystem::path folder;
    engine::World world{&*registry};
    engine::Canvas* canvas;
    engine::SceneObject* panel;
    int clicks = 0;
};

TEST_F(TestRunnerTest, AJsonTestCaseDrivesTheSceneThroughSimulatedInputAndTakesAScreenshot) {
    // The steps depend on each other: wait for the button by its label, click it by its path, wait
    // until the click has hidden the panel, then take the picture.
    Write("click",
          CaseOf({
              StepOf("WaitCreateObjectTestCommand", R"({"$type":")" + std::string(Waits) + R"(","Target":)" +
                                                        Target("Play", "TestLabelObjectFinder") +
                                                        R"(,"TimeOut":5})"),
              StepOf("ClickObjectTestCommand",
                     R"({"$type":"Framework.Testing.ClickArgs, Framework","Target":)" +
                         Target("Main/Canvas=0/Play=0", "HierarchyObjectFinder") + "}"),
              StepOf("WaitInActiveObjectTestCommand",
                     R"({"$type":")" + std::string(Waits) + R"(","Target":)" +
                         Target("Main/Canvas=0/Panel=0", "HierarchyObjectFinder") + R"(,"TimeOut":5})"),
              R"({"Command":"RunnerTests.ScreenshotTestCommand, RunnerTests"})",
          }));
    runtime::LogCapture log;
    const int frames = Run("click");
    // Below the limit, so the test ended by itself and was not cut off.
    EXPECT_LT(frames, 600);
    EXPECT_FALSE(TestRun::IsRunning());
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(panel->ActiveSelf());
    // The index counts from 0 and stays on the last of the four steps after the end.
    EXPECT_EQ(TestRun::GetIndexCommand(), 3);
    ASSERT_NE(TestRun::GetFakeCursor(), nullptr);
    // The cursor was created by the run, beneath the canvas that was handed to StartTest, and it
    // stays at the button's centre where it clicked.
    EXPECT_EQ(TestRun::GetFakeCursor()->GetTransform().Parent(), &canvas->GetTransform());
    EXPECT_EQ(TestRun::GetFakeCursor()->GetTransform().Position(), (engine::Vector3{400, 300, 0}));
    auto* system = world.FindObjectsOfType<engine::EventSystem>().front();
    EXPECT_NE(system->Owner().GetComponent<TestInputModule>(), nullptr);
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.Records().empty()) << log.Records().front().text;

    int shots = 0;
    // The picture lies in a subfolder of which only the ending "_runner" is known, hence the
    // recursive search.
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(folder / "data" / "TestScreenshots")) {
        if (entry.path().filename() == "01-clicked.png") {
            ++shots;
            EXPECT_GT(std::filesystem::file_size(entry.path()), 0u);
            EXPECT_TRUE(entry.path().parent_path().filename().string().ends_with("_runner"));
        }
    }
    EXPECT_EQ(shots, 1);
}

TEST_F(TestRunnerTest, ATestThatIsOverBeforeItsFirstWaitStopsAtOnce) {
    struct Case {
        const char* name;
        std::string text; ///< none: no file
        // Text expected in an error record; null when the run has to end without logging anything.
        const char* logged;
    };
    // The type cases differ in what fails: a name nobody registered, a registered class that is no
    // command, the command interface itself, and a known command under the wrong module. Left-out
    // arguments become a plain BaseArgs, which a command with a class of its own refuses.
    const std::vector<Case> cases{
        {"no steps", R"({"Steps":[]})", nullptr},
        {"no file", "", "Cannot read the test case"},
        {"no object", "null", "holds no test"},
        {"unknown command", R"({"Steps":[{"Command":"Nope.Command"}]})", "Could not load type Nope.Command"},
        {"not a command", CaseOf({StepOf("ClickArgs")}), "is not a ITestCommand"},
        {"abstract command", CaseOf({StepOf("ITestCommand")}), "is not a ITestCommand"},
        {"other module", R"({"Steps":[{"Command":"Framework.Testing.WaitForSecondsTestCommand, Game"}]})",
         "Could not load type"},
        {"wrong arguments", CaseOf({StepOf("WaitForSecondsTestCommand")}), "WaitForSecondsTestCommand needs"},
        {"camera object without a camera",
         CaseOf({StepOf("ClickObjectTestCommand",
                        R"({"$type":"Framework.Testing.ClickArgs, Framework","Target":)" +
                            Target("Play", "TestLabelObjectFinder") + R"(,"Camera":"Canvas"})")}),
         "Step: 0. Object is null in ClickObjectTestCommand. Object id: Canvas"},
        {"missing click target",
         CaseOf({StepOf("ClickObjectTestCommand",
                        R"({"$type":"Framework.Testing.ClickArgs, Framework","Target":)" +
                            Target("Stop", "TestLabelObjectFinder") + "}")}),
         "Object is null in ClickObjectTestCommand. Object id: Stop"},
        {"bad hierarchy key",
         CaseOf({StepOf("WaitCreateObjectTestCommand",
                        R"({"$type":")" + std::string(Waits) + R"(","Target":)" +
                            Target("Main/Canvas", "HierarchyObjectFinder") + "}")}),
         "without an index: Canvas"},
    };
    for (const auto& c : cases) {
        if (!c.text.empty())
            Write(c.name, c.text);
        // Made anew for each case, so an error of one case cannot satisfy the check of the next.
        runtime::LogCapture log;
        // Two frames leave room for the runner to notice the error and end; none of these cases
        // gets as far as a real wait.
        EXPECT_LE(Run(c.name), 2) << c.name;
        EXPECT_FALSE(TestRun::IsRunning()) << c.name;
        if (c.logged)
            EXPECT_TRUE(log.Contains(runtime::LogLevel::Error, c.logged)) << c.name;
        else
            EXPECT_TRUE(log.Records().empty()) << c.name;
    }
}

TEST_F(TestRunnerTest, AFailedWaitNamesItsStepAndStopsTheTestWhileWarningsDoNot) {
    panel->SetActive(false);
    // Step 0 passes after three frames. Step 1 then waits with a limit of 0 s for the panel hidden
    // above, so it fails at once and the message has to carry index 1.
    Write("timeout", CaseOf({StepOf("WaitForEndOfFramesTestCommand",
                                    R"({"$type":"Framework.Testing.WaitFrameArgs, Framework","Frames":3})"),
                             StepOf("WaitActiveObjectTestCommand",
                                    R"({"$type":")" + std::string(Waits) + R"(","Target":)" +
                                        Target("Main/Canvas=0/Panel=0", "HierarchyObjectFinder") +
                                        R"(,"TimeOut":0})")}));
    runtime::LogCapture log;
    EXPECT_LE(Run("timeout"), 6);
    EXPECT_TRUE(
        log.Contains(runtime::LogLevel::Error,
                     "Step: 1. Timeout is WaitActiveObjectTestCommand. Object info: Main/Canvas=0/Panel=0"));

    Write("long",
          CaseOf({StepOf("WaitForSecondsTestCommand",
                         R"({"$type":"Framework.Testing.WaitTimeArgs, Framework","WaitTime":100})")}));
    // Started by hand, because Run would return only after the end and this part looks at the test
    // while it is running.
    auto& host = engine::RoutineHost::Of(world.CreateObject("Starter"));
    CanvasOf target(canvas->GetTransform());
    const auto handle = host.StartRoutine(TestRun::StartTest("long", &target));
    for (int i = 0; i < 3; ++i)
        Frame();
    // The wait lasts 100 s, about 6000 frames, so the test cannot have ended by itself here or in
    // the few frames below.
    ASSERT_TRUE(TestRun::IsRunning());
    runtime::Log::Warning("only a warning");
    Frame();
    EXPECT_TRUE(TestRun::IsRunning());
    EXPECT_TRUE(host.IsRunning(handle));
    // Written by the test itself and not by a command: an error record from elsewhere ends the run
    // too, at the latest in the next frame.
    runtime::Log::Error("a real error");
    Frame();
    EXPECT_FALSE(TestRun::IsRunning());
    EXPECT_FALSE(host.IsRunning(handle));
    // The stopped command must not live on in the background, where it would go on waiting through
    // later tests.
    EXPECT_EQ(DebugRoutineProcessor::Current()->Host().Count(), 0);
}

/// Frames from the start of a command until it ended: 0 when it ends in its first step.
int FramesOf(engine::World& world, engine::Routine routine, int maxFrames = 100) {
    // Runs a bare command without TestRun. Each call adds another root object named "Commands",
    // which does not shift the paths used below, since indices count only objects of the same
    // name.
    auto& host = engine::RoutineHost::Of(world.CreateObject("Commands"));
    const auto handle = host.StartRoutine(std::move(routine));
    int frames = 0;
    while (host.IsRunning(handle) && frames < maxFrames) {
        world.BeginFrame(1.0f / 60);
        world.Update();
        world.LateUpdate();
        world.EndFrame();
        ++frames;
    }
    return frames;
}

TEST_F(TestRunnerTest, WaitCommandsEndInTheFrameTheirConditionHoldsOrOneLater) {
    auto args = [](const std::string& id, int timeOut) {
        auto a = std::make_shared<WaitActiveArgs>();
        // The finder's type is given without a module here and is still found.
        a->Target = {id, "Framework.Testing.HierarchyObjectFinder"};
        a->TimeOut = timeOut;
        return a;
    };
    // An object that exists already is found in the first step, inside StartRoutine. The wait for
    // activity takes one frame even when the object is active from the start.
    EXPECT_EQ(FramesOf(world, WaitCreateObjectTestCommand().Run(args("Main/Canvas=0/Play=0", 0))), 0);
    EXPECT_EQ(FramesOf(world, WaitActiveObjectTestCommand().Run(args("Main/Canvas=0/Play=0", 0))), 1);
    auto frames = std::make_shared<WaitFrameArgs>();
    frames->Frames = 3;
    EXPECT_EQ(FramesOf(world, WaitForEndOfFramesTestCommand().Run(frames)), 3);

    // Appears later: found in the frame it is made.
    int frame = 0;
    world.CreateObject("Maker");
    auto late = WaitCreateObjectTestCommand().Run(args("Main/Late=0", 1));
    auto& host = engine::RoutineHost::Of(world.CreateObject("Late host"));
    const auto handle = host.StartRoutine(late);
    for (; frame < 10 && host.IsRunning(handle); ++frame) {
        // Made before the frame with index 4 runs and found within it; the loop then counts on to
        // 5 and sees that the routine has ended.
        if (frame == 4)
            world.CreateObject("Late");
        Frame();
    }
    EXPECT_EQ(frame, 5);

    runtime::LogCapture log;
    // A limit of 1 s is about 60 frames. The bound of 55 leaves room for rounding in the summed
    // frame times and still shows that the command really waited.
    EXPECT_GT(FramesOf(world, WaitCreateObjectTestCommand().Run(args("Main/Never=0", 1))), 55);
    EXPECT_TRUE(log.Contains(runtime::LogLevel::Error,
                             "Timeout is WaitCreateObjectTestCommand. Object info: Main/Never=0"));
    // Drops the timeout error, so the next check sees only what the next command logs.
    log.Clear();
    // A missing object is reported as null, with a message of its own, and not as a timeout: this
    // command expects the object to exist.
    FramesOf(world, WaitActiveObjectTestCommand().Run(args("Main/Missing=0", 1)));
    EXPECT_TRUE(log.Contains(runtime::LogLevel::Error,
                             "Object is null in WaitActiveObjectTestCommand. Object id: Main/Missing=0"));
}

TEST_F(TestRunnerTest, TheHierarchyFinderWalksScenesRootsAndNamedSiblings) {
    // The first "Main" has a Panel too, but below its Canvas and not as a root, so the search for
    // a root "Panel" goes on to this scene.
    auto& main = world.CreateScene("Main"); // a second scene of that name, tried after the first
    auto& panel0 = world.CreateObject("Panel", &main);
    auto& panel1 = world.CreateObject("Panel", &main);
    for (int i = 0; i < 3; ++i)
        world.CreateObject("Button", panel0.GetTransform());
    // A fourth child with another name: "Button=3" has to stay empty, because the index counts
    // only siblings of the same name.
    world.CreateObject("Other", panel0.GetTransform());
    auto& debug = world.CreateObject("Debug");
    world.DontDestroyOnLoad(debug);
    auto& thirdButton = *panel0.GetTransform().Children()[2];

    HierarchyObjectFinder finder;
    struct Case {
        const char* key;
        engine::SceneObject* expected;
    };
    // After "Persistent" the first name is looked up without regard to scene or index: Debug is
    // found with 7 although there is only one, and Canvas although it lies in "Main". A scene name
    // alone, an unknown scene or an index past the end gives null.
    for (const Case c : {Case{"Main/Panel=1", &panel1}, Case{"Main/Panel=0/Button=2", &thirdButton.Owner()},
                         Case{"Main/Panel=0/Button=3", nullptr}, Case{"Persistent/Debug=7", &debug},
                         Case{"Persistent/Canvas=0/Panel=0", panel}, Case{"Main", nullptr},
                         Case{"Elsewhere/Panel=0", nullptr}}) {
        EXPECT_EQ(finder.Find(c.key), c.expected) << c.key;
    }
    // A malformed key throws, while a well-formed key without a match gives null. In the last one
    // the empty index throws although this panel has no children to search.
    for (const char* bad : {"Main/Panel", "Main/Panel=x", "Main/Panel=1/Button="})
        EXPECT_THROW(finder.Find(bad), runtime::FormatException) << bad;
}

TEST_F(TestRunnerTest, TheLabelFinderRefusesTwoActiveLabelsOfOneText) {
    TestLabelObjectFinder finder;
    EXPECT_EQ(finder.Find("Play")->Name(), "Play");
    EXPECT_EQ(finder.Find("Nothing"), nullptr);
    auto& hidden = world.CreateObject("Hidden");
    hidden.AddComponent<TestLabelComponent>()._label = "Play";
    // An inactive label does not count, so "Play" stays unique until the object is switched on
    // again.
    hidden.SetActive(false);
    EXPECT_EQ(finder.Find("Play")->Name(), "Play");
    hidden.SetActive(true);
    // No test is running, yet the message names a step: the index is 0 after the reset in the
    // constructor.
    EXPECT_EQ(MessageOf([&] { finder.Find("Play"); }),
              "Step: 0. Object in TestLabelObjectFinder with this id: Play already exists.");
    EXPECT_THROW(FindTestObjectsHelper::Find({"Play", "Framework.Testing.TestLabelObjectFinder"}),
                 TestFrameworkDuplicateException);
    // ClickArgs is a registered type but no finder, so it is refused before anything is searched.
    EXPECT_THROW(FindTestObjectsHelper::Find({"Play", "Framework.Testing.ClickArgs"}),
                 runtime::TypeLoadException);
}

TEST_F(TestRunnerTest, TestCasesRoundTripWithTheirArgumentClassesNamedFirst) {
    TestCase testCase;
    auto wait = std::make_shared<WaitTimeArgs>();
    wait->WaitTime = 1.5f;
    auto click = std::make_shared<ClickArgs>();
    click->Target = {"Main/Play=0", "Framework.Testing.HierarchyObjectFinder, Framework"};
    testCase.Steps.push_back({"Framework.Testing.WaitForSecondsTestCommand, Framework", wait});
    testCase.Steps.push_back({"Framework.Testing.ClickObjectTestCommand, Framework", click});
    // This command does not exist; the serializer carries the name as text and does not look it
    // up.
    testCase.Steps.push_back({"Some.Command", std::make_shared<BaseArgs>()});

    TestCaseSerializer serializer;
    const std::string text = serializer.SerializeString(testCase);
    // The type has to stand first, so that a reader knows the class before its fields. The fields
    // sit four levels deep, in root, list, step and arguments, at two spaces each, which makes the
    // eight spaces.
    EXPECT_NE(text.find("{\n        \"$type\": \"Framework.Testing.WaitTimeArgs, Framework\",\n        "
                        "\"WaitTime\": 1.5"),
              std::string::npos)
        << text;
    // Plain arguments carry no type name, and the reader below makes a plain record from them
    // again.
    EXPECT_NE(text.find("\"Args\": {}"), std::string::npos) << text;

    const auto read = serializer.DeserializeString(text);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->Steps.size(), 3u);
    auto readWait = std::dynamic_pointer_cast<WaitTimeArgs>(read->Steps[0].Args);
    ASSERT_TRUE(readWait);
    EXPECT_EQ(readWait->WaitTime, 1.5f);
    auto readClick = std::dynamic_pointer_cast<ClickArgs>(read->Steps[1].Args);
    ASSERT_TRUE(readClick);
    EXPECT_EQ(readClick->Target.Id, "Main/Play=0");
    EXPECT_TRUE(IsPlain(read->Steps[2].Args));

    const auto bare =
        serializer.DeserializeString(R"({"Steps":[{"Command":"X"},{"Command":"Y","Args":{"Frames":2}}]})");
    ASSERT_TRUE(bare);
    // Left-out arguments become an empty record and not a null pointer, so commands can look at
    // their type without a null check.
    EXPECT_TRUE(IsPlain(bare->Steps[0].Args));
    EXPECT_TRUE(IsPlain(bare->Steps[1].Args)); // without "$type" a plain record
    // The text "null" is valid JSON without a test in it, and the result is empty instead of an
    // exception.
    EXPECT_FALSE(serializer.DeserializeString("null"));
    // Refused for different reasons: the first is registered but is a command, the second is
    // unknown, and the third is no argument class.
    for (const char* type :
         {"Framework.Testing.ClickObjectTestCommand, Framework", "Nope.Args", "Framework.Testing.BaseTarget"})
        EXPECT_THROW(serializer.DeserializeString(
                         std::string(R"({"Steps":[{"Command":"X","Args":{"$type":")") + type + R"("}}]})"),
                     runtime::TypeLoadException)
            << type;
}

TEST_F(TestRunnerTest, PickListsOfferTheRegisteredConcreteClassesWithTheirStoredNames) {
    const auto commands = Step::GetCommands();
    // Six commands come from the framework and one from this file. The interface ITestCommand is
    // left out because it cannot be created; a new framework command raises this number.
    ASSERT_EQ(commands.size(), 7u);
    EXPECT_EQ(commands.front().Label, "ClickObjectTestCommand");
    EXPECT_EQ(commands.front().Value, "Framework.Testing.ClickObjectTestCommand, Framework");
    EXPECT_EQ(commands.back().Value, "RunnerTests.ScreenshotTestCommand, RunnerTests");
    EXPECT_EQ(BaseTarget::GetTargets().size(), 2u);
    const auto args = Step::GetArgs();
    ASSERT_EQ(args.size(), 6u);
    // The base class is offered too: it is concrete and serves commands that need no arguments.
    EXPECT_EQ(args.front().Label, "BaseArgs");
}

class LevelFiles final : public engine::ISceneAssetResolver {
public:
    std::shared_ptr<const void> ResolveSprite(std::string_view) override { return nullptr; }
    // Knows a single scene with one root object. Null for other names is how the loader meets a
    // scene that does not exist.
    std::shared_ptr<const engine::SceneFile> ResolveTemplate(std::string_view name) override {
        if (name != "Level")
            return nullptr;
        return engine::SceneFile::Parse("Level", R"({"objects": [{"name": "Board"}]})");
    }
};

class RecordingProvider final : public BaseGameActionsProvider {
public:
    using BaseGameActionsProvider::BaseGameActionsProvider;
    // An entry is added when the method is called, not when the routine it returns runs, since
    // these overrides are plain functions and no coroutines.
    std::vector<std::string> calls;
    engine::Routine CleanUpGame() override {
        calls.push_back("clean up");
        return BaseGameActionsProvider::CleanUpGame();
    }
    engine::Routine PostProcessGame() override {
        // Notes the active scene at the time of the call, which shows that this step comes after
        // the switch to the loaded scene.
        calls.push_back("post-process in " + _scenes.GetWorld().ActiveScene().Name());
        return BaseGameActionsProvider::PostProcessGame();
    }
};

TEST_F(TestRunnerTest, AGameActionsProviderLoadsTheTestSceneBesideTheActiveOneAndUnloadsIt) {
    // Resolver and scheduler are declared before the loader, which gets their addresses, so they
    // outlive it.
    LevelFiles files;
    runtime::FrameScheduler frames;
    engine::SceneLoader loader(world, &files, &frames);
    RecordingProvider provider(loader);
    auto run = [&](engine::Routine routine) {
        // The host goes into the persistent scene: in the active one it would be destroyed with
        // "Level" when FinishGame unloads that scene, and the routine with it.
        auto& host = engine::RoutineHost::Of(world.CreateObject("Provider host", &world.PersistentScene()));
        const auto handle = host.StartRoutine(std::move(routine));
        for (int i = 0; i < 20 && host.IsRunning(handle); ++i) {
            // The loader was given this scheduler, which the world's own frame does not advance,
            // so it is ticked by hand before each frame.
            frames.Tick(1.0f / 60, 1.0f / 60);
            Frame();
        }
        // False when the routine is still running after 20 frames.
        return !host.IsRunning(handle);
    };
    ASSERT_TRUE(run(provider.StartWithCustomScene("Level")));
    EXPECT_EQ(world.ActiveScene().Name(), "Level");
    EXPECT_NE(world.Find("Board"), nullptr);
    // The canvas belongs to "Main", so that scene stayed loaded beside the new one.
    EXPECT_NE(world.Find("Canvas"), nullptr);
    EXPECT_EQ(provider.calls, (std::vector<std::string>{"clean up", "post-process in Level"}));

    ASSERT_TRUE(run(provider.FinishGame()));
    EXPECT_EQ(world.ActiveScene().Name(), "Main");
    EXPECT_EQ(world.FindScene("Level"), nullptr);
    EXPECT_EQ(world.Find("Board"), nullptr);

    // Created only now, so the count below covers the failed load alone.
    runtime::LogCapture log;
    // A missing scene still lets the routine end: one record is logged and "Main" stays active, so
    // a caller does not wait forever.
    EXPECT_TRUE(run(provider.StartWithCustomScene("Missing")));
    EXPECT_EQ(log.Records().size(), 1u);
    EXPECT_EQ(world.ActiveScene().Name(), "Main");
}

} // namespace
} // namespace framework
