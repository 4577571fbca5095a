/*
 * Builds the surroundings for tutorial engine tests: text helpers that put a tutorial document
 * together, an action that logs its own progress, and a fixture that wires the real controller to
 * test doubles. A test joins the output of the node and link helpers with Document() and passes it
 * to Controller(), which returns a controller ready to start. Recorded nodes then write to the
 * shared journal, where the test reads the order of events. The fixture's objects refer to one
 * another, so they are taken down in a fixed order.
 */
#include "engine_fixture.hpp"

#include "app/assets/asset_provider.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "runtime/errors.hpp"

namespace tutorial_test {

namespace {

/// The controller is given its document directly; nothing loads.
class NoAssets final : public app::IAssetProvider {
public:
    runtime::Task<> PreloadAsync(std::vector<std::string>) override { co_return; }
    void Unload(std::string_view) override {}
    void Dispose() override {}

protected:
    // Not a coroutine, so the exception reaches the caller directly instead of through a faulted
    // task.
    runtime::Task<std::shared_ptr<void>> LoadOneAsync(std::string key, std::string, TypedLoad) override {
        throw runtime::KeyNotFoundException(key);
    }
    runtime::Task<std::vector<std::shared_ptr<void>>> LoadLabelAsync(app::AssetLabel, std::string,
                                                                     TypedLoad) override {
        co_return {};
    }
    runtime::Task<std::shared_ptr<engine::Sprite>> LoadSpriteAsync(std::string key, std::string) override {
        throw runtime::KeyNotFoundException(key);
    }
};

// Has no state and lives for the whole run, so one instance serves the controllers of all tests.
NoAssets noAssets;

} // namespace

// Node("T", "k", "") gives {"t": "T", "v": {"_key": "k"}}. The fields are pasted in as they are,
// so they must be JSON members without a leading comma, and nothing is escaped.
std::string Node(const std::string& type, const std::string& key, const std::string& fields) {
    return R"({"t": ")" + type + R"(", "v": {"_key": ")" + key + "\"" +
           (fields.empty() ? "" : ", " + fields) + "}}";
}

std::string StepNode(const std::string& key, const std::string& id, const std::string& flags) {
    return Node("Steps.TutorialStepNode", key,
                R"("id": ")" + id + "\"" + (flags.empty() ? "" : ", " + flags));
}

std::string Recorded(const std::string& key, const std::string& name) {
    return Node("Tutorial.Recorded", key, R"("_name": ")" + name + "\"");
}

// Each end is written as node key, dot, port, as in "go.completed" to "s.enter".
std::string Link(const std::string& from, const std::string& to) {
    return R"({"From": ")" + from + R"(", "To": ")" + to + "\"}";
}

runtime::Task<> RecordedAction::ExecuteAsync() {
    // The journal and the name are taken into locals before the first suspension, so the rest of
    // the coroutine does not touch the action, which may be gone by the time a gate opens.
    Journal& journal = *_journal;
    const std::string name = _name;
    journal.entries.push_back(name);
    // The entry is already written, so a failing action leaves its name in the journal without the
    // "done" that follows a normal end.
    if (_fail)
        throw runtime::InvalidOperationException("recorded failure of " + name);
    // Without a gate both entries are written in one go. With one, the action stays between them
    // until the test completes the gate.
    auto gate = journal.gates.find(name);
    if (gate != journal.gates.end()) {
        auto task = gate->second.GetTask();
        co_await task;
    }
    journal.entries.push_back(name + " done");
}

TutorialEngineTest::TutorialEngineTest() {
    auto m = registry->Module("Tests.Tutorial");
    // Has to be registered before a document that names the recorded node is read.
    m.Class<RecordedNode>("Tests.Tutorial.Recorded")
        .Base<game::TutorialActionNode>()
        .Field("_name", &RecordedNode::_name)
        .Field("_fail", &RecordedNode::_fail);
    world = std::make_unique<engine::World>(registry.operator->());
    lock = &world->CreateObject("Lock").AddComponent<game::LockScreenView>();
    container = std::make_unique<runtime::di::Container>();
    container->Bind<game::GameContext>().FromInstance(Game());
    container->Bind<game::IEcsContexts>().FromInstance(*contexts);
    container->Bind<runtime::FrameScheduler>().FromInstance(frames);
    container->Bind<ui::IScreenManager>().FromInstance(screens);
    container->Bind<Journal>().FromInstance(journal);
    // A single instance, because Controller() resolves this queue too: work put off by an action
    // has to land in the queue that the controller was given.
    container->Bind<game::TutorialAfterStepQueue>().AsSingle();
    container->Bind<game::TutorialActionFactory>()
        .FromMethod(
            [](runtime::di::Container& c) { return std::make_shared<game::TutorialActionFactory>(c); })
        .AsSingle();
    container->Bind<game::TutorialTriggerFactory>()
        .FromMethod(
            [](runtime::di::Container& c) { return std::make_shared<game::TutorialTriggerFactory>(c); })
        .AsSingle();
    progress = std::make_shared<game::TutorialProgressController>(*contexts);
}

// The controller goes first, as it was given objects from the container and the world. The lock is
// a plain pointer to a component that the world owns, so it is cleared before the world goes.
TutorialEngineTest::~TutorialEngineTest() {
    controller.reset();
    container.reset();
    lock = nullptr;
    world.reset();
}

game::TutorialController& TutorialEngineTest::Controller(const std::string& document) {
    auto builder = std::make_shared<game::TutorialStepsBuilder>(
        *progress, *container->Resolve<game::TutorialActionFactory>(),
        *container->Resolve<game::TutorialTriggerFactory>());
    controller = std::make_shared<game::TutorialController>(game::TutorialController::Services{
        .assets = noAssets,
        .game = Game(),
        .actions = *container->Resolve<game::TutorialActionFactory>(),
        .progress = *progress,
        .builder = *builder,
        .views = {},
        .screens = screens,
        .lockScreen = *lock,
        .frames = frames,
        .afterStep = *container->Resolve<game::TutorialAfterStepQueue>(),
        .world = world.get(),
    });
    // The controller receives the builder as an object, not as a shared pointer, so the fixture
    // keeps it alive past this call. On a repeated call the old controller is replaced above
    // before its builder is let go here.
    keepBuilder = builder;
    controller->Initialize(game::ReadTutorialDocument(document, "test"));
    return *controller;
}

// Wraps everything in one chapter. Both arguments are lists already joined with commas, without
// the outer brackets; an empty string gives an empty list.
std::string TutorialEngineTest::Document(const std::string& nodes, const std::string& links) {
    return R"({"_chapters": [{"_name": "Chapter", "_nodes": [)" + nodes + R"(], "_links": [)" + links +
           "]}]}";
}

} // namespace tutorial_test
