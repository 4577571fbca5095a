// A hand-built mission run through the mission module's own container: the installer's bindings, the
// registrator's systems in their features and the controller, over a scene made of a florist and one
// counter, with the windows, the location's bookkeeping, the tutorial, sound, purchases, path finding
// and the scene's movement replaced by recording fakes. Frames run on a stepped clock; taps go through
// the station view's click.
#pragma once

#include "../../no_assets.hpp"
#include "../commands/commands_fixture.hpp"
#include "../customers/customers_fixture.hpp"
#include "app/assets/asset_provider.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/scene_loader.hpp"
#include "engine/scene/world.hpp"
#include "game/economy/api/game_resources_extensions.hpp"
#include "game/economy/api/purchase_tracker.hpp"
#include "game/location/api/active_mission_controller.hpp"
#include "game/location/api/location_components.hpp"
#include "game/location/api/play_location_controller.hpp"
#include "game/mission/api/command_processor.hpp"
#include "game/mission/api/quest_model.hpp"
#include "game/mission/api/station_group_controller.hpp"
#include "game/mission/flow/play_mission_controller.hpp"
#include "game/mission/module/mission_module.hpp"
#include "game/mission_view/api/ecs_view.hpp"
#include "game/mission_view/api/item_view_factory.hpp"
#include "game/mission_view/api/mission_flow_screens.hpp"
#include "game/mission_view/api/view_contracts.hpp"
#include "game/mission_view/api/visual_components.hpp"
#include "game/mission_view/items/item_views.hpp"
#include "game/shell/api/ecs_runner.hpp"
#include "game/shell/api/goal_triggers.hpp"
#include "game/shell/api/location_models.hpp"
#include "game/shell/api/scene_binding.hpp"
#include "game/shell/api/sound_service.hpp"
#include "game/shell/ecs_runner.hpp"
#include "game/shell/visual_ecs_binder.hpp"
#include "main/catalogue.hpp"
#include "runtime/tasks/frame_scheduler.hpp"
#include "runtime/tasks/task_completion_source.hpp"
#include "toolkit/pool/object_pool.hpp"
#include "ui/screens/screen_manager.hpp"

namespace mission_test {

/// The florist's animator: records the moods it was given.
class TestPlayerAnimator final : public game::EcsViewBehaviour<game::ScopeBindType::Mission>,
                                 public game::IPlayerAnimatorEcsComponent {
public:
    // Publishes this object itself through the entity's component, so whatever the mission tells
    // its animator ends up in the flags below.
    void AddToEntity(ecs::Entity& entity) override { entity.Add<game::VPlayerAnimator>().SetValue(this); }
    // Moods are sticky: a later false doesn't clear the flag. A test can therefore look long after
    // the mission ended and still see that the mood was given once.
    void SetIsSad(bool value) override { sad = sad || value; }
    void SetIsHappy(bool value) override { happy = happy || value; }
    void ResetAnimator(bool) override {}
    void SetIsWalking(bool) override {}
    void SetIsLeftHandUp(bool) override {}
    void SetIsRightHandUp(bool) override {}
    void SetIsGoingDown(bool) override {}
    void SetIsLookingRight(bool) override {}
    void SetIsWateringFlowers(bool) override {}
    void SetIsCrafting(bool, float) override {}
    void SetIsCuttingFlowers(bool, float) override {}
    void SetLeftHoldHandType(game::HoldHandType) override {}
    void SetRightHoldHandType(game::HoldHandType) override {}
    void PlayProductionVfx(std::optional<engine::Vector2>, float) override {}
    void SpawnVfxOnMove(int) override {}
    void SetSortingOrder(int) override {}

    bool sad = false;
    bool happy = false;
};

/// A counter's tappable picture.
class TestStationView final : public game::EcsViewBehaviour<game::ScopeBindType::Mission>,
                              public game::IStationEcsComponent {
public:
    void AddToEntity(ecs::Entity& entity) override { entity.Add<game::VStation>().SetValue(this); }
    void SetHideView(bool) override {}
    // Keeps the latest value, unlike the florist's moods, so a test reads whether the counter
    // takes taps right now.
    void SetEnableInput(bool enable) override { input = enable; }
    const InputHandler& OnStationClick() const override { return click; }
    // The mission hands its tap handler in here, and `FlowTest::Tap` calls that stored handler.
    // Until one has been set, `click` is empty and `Tap` fails its assertion.
    void SetOnStationClick(InputHandler handler) override { click = std::move(handler); }
    const InputHandler& OnStationSwipe() const override { return swipe; }
    void SetOnStationSwipe(InputHandler handler) override { swipe = std::move(handler); }

    InputHandler click, swipe;
    bool input = false;
};

// Counts the windows the mission asks for and finishes each task without waiting, as if the player
// closed the window at once. The world is held just to read the time scale while the goals are
// shown.
class FakeScreens final : public game::IMissionScreens {
public:
    explicit FakeScreens(engine::World& world)
        : _world(world) {}
    runtime::Task<> ShowHudAsync() override {
        hud = true;
        co_return;
    }
    // The HUD counts as on top only while it is shown and no popup is flagged as lying over it.
    bool IsHudOnTop() const override { return hud && !popupOverHud; }
    runtime::Task<> HideHudAsync() override {
        hud = false;
        co_return;
    }
    runtime::Task<> ShowGoalsAndWaitAsync() override {
        // Sampled at the moment of the call, because the mission may change the time scale again
        // before the test gets to look.
        timeScaleDuringGoals = _world.GetTime().timeScale;
        ++goals;
        co_return;
    }
    runtime::Task<> ShowWinAndWaitAsync(std::shared_ptr<game::EndMissionInfo>) override {
        ++wins;
        co_return;
    }
    runtime::Task<> ShowLoseAndWaitAsync() override {
        ++losses;
        co_return;
    }
    // Nothing lowers the count, so after one `ShowPause` the pause window is reported as shown for
    // the rest of the fixture's life.
    bool IsPauseShown() const override { return pauses > 0; }
    void ShowPause() override { ++pauses; }
    runtime::Task<> HideDownToHudAsync() override {
        hud = false;
        co_return;
    }
    void EnableMissionCompletionVfx() override { ++completionVfx; }
    void DisableMissionCompletionVfx() override {}
    void StopBoosterVfx() override {}

    bool hud = false;
    bool popupOverHud = false;
    // Starts at -1 so that a briefing that never came can't pass for the time scale of 0 a test
    // expects.
    float timeScaleDuringGoals = -1;
    int goals = 0, wins = 0, losses = 0, pauses = 0, completionVfx = 0;

private:
    engine::World& _world;
};

/// Answers the offers as told; an offer may be held open until `Release`.
class FakeContinuations final : public game::IMissionContinuationScreens {
public:
    // The answer is read when the offer is made and returned without waiting a frame, so a test
    // sets `payAnswer` before the mission can reach the offer.
    runtime::Task<bool> OfferPaidContinuationAsync(std::shared_ptr<game::IPrice>) override {
        ++paidOffers;
        co_return payAnswer;
    }
    runtime::Task<bool> OfferVideoContinuationAsync() override {
        ++videoOffers;
        co_return videoAnswer;
    }
    // Both answers start as declined: a test that sets neither gets the losing path.
    bool payAnswer = false, videoAnswer = false;
    int paidOffers = 0, videoOffers = 0;
};

/// No picture is ever needed by this mission.
using game_test::NoAssets;

// Stands in for the location's record of missions. Results are appended in order rather than
// overwritten, so a mission that reports its end twice shows up as two entries.
class FakeBookkeeping final : public game::IActiveMissionController {
public:
    runtime::Task<> FailActiveMissionAsync() override { co_return; }
    runtime::Task<> MissionStartedAsync() override {
        ++started;
        co_return;
    }
    runtime::Task<std::shared_ptr<game::EndMissionInfo>>
    MissionCompletedAsync(game::EndLevelResult r) override {
        results.push_back(r);
        // The result is recorded but not evaluated: wins and losses alike get an info over the
        // same default-built `mission`, with 0.0 as its first argument.
        co_return std::make_shared<game::EndMissionInfo>(0.0, mission);
    }
    int started = 0;
    std::vector<game::EndLevelResult> results;
    game::MissionModel mission;
};

/// A location where clues are off.
class NoClueLocation final : public game::IPlayLocationController {
public:
    runtime::Task<> OnEnterLocationAsync() override { co_return; }
    runtime::Task<> OnExitLocationAsync() override { co_return; }
    void OnApplicationPause(bool) override {}
    bool IsClueSystemOn() const override { return false; }
};

// Keeps just the name of the last play list, which tells a test which stage the music is at:
// "Mission" once entered, "Location" after the end.
class FakeSound final : public game::ISoundService {
public:
    float SoundVolume() override { return 1; }
    void SetSoundVolume(float) override {}
    float MusicVolume() override { return 1; }
    void SetMusicVolume(float) override {}
    void PlaySoundFx(const engine::AudioClip*, float, float) override {}
    void PlayMusic(std::string_view playList) override { music = std::string(playList); }
    void Vibrate() override {}
    std::string music;
};

/// Pays through the finance processor, or fails every payment when told to.
class FakePurchases final : public game::IPurchaseTracker {
public:
    // Holds a reference, so the processor must outlive this object. The fixture declares `finance`
    // before `purchases`, which destroys them in the right order.
    explicit FakePurchases(game::IFinanceProcessor& finance)
        : _finance(finance) {}
    // Subscribers get an empty connection and are never called; code that waits for a
    // completed-price notice would wait forever under this fake.
    runtime::Connection SubscribeCompletedPriceProcessing(game::CompletedPriceProcessing) override {
        return {};
    }
    runtime::Connection SubscribeCompletedBankItemProcessing(game::CompletedBankItemProcessing) override {
        return {};
    }
    runtime::Task<> ProcessBankItemAsync(const game::BankItemModel*, game::RewardViewData) override {
        co_return;
    }
    runtime::Task<> ProcessPaidBankItemAsync(const game::BankItemModel*, game::RewardViewData,
                                             std::function<void()>) override {
        co_return;
    }
    runtime::Task<> ProcessAsync(std::shared_ptr<game::IPrice> price, game::PricePlacementId) override {
        // Counted before the failure check, so a payment that is refused still counts as an
        // attempt.
        ++payments;
        // Thrown before the finance processor is reached, so a failed payment takes no money: a
        // balance of 25 stays 25. As this is a coroutine, the exception reaches the caller through
        // the awaited task.
        if (fail)
            throw runtime::InvalidOperationException("the store is closed");
        co_await _finance.ProcessAsync(std::move(price));
    }
    bool fail = false;
    int payments = 0;

private:
    game::IFinanceProcessor& _finance;
};

// The names in here are keys used elsewhere. The "Tests.Flow" types must be registered before
// loading, "counter_1" must equal the station id built in `Model`, and "Florist" and "Counter" are
// looked up by the fixture's accessors. Each "ref" is a full path from the root, so renaming a
// node means changing its refs too.
constexpr const char* kFlowScene = R"({"objects": [
 {"name": "MissionArea", "components": [{"type": "Game.SceneView"}], "children": [
  {"name": "Florist", "components": [
     {"type": "Game.MissionView.TransformEcsComponent"},
     {"type": "Tests.Flow.TestPlayerAnimator"},
     {"type": "Game.MissionView.ItemSocketEcsPlayerComponent", "Sockets": [
        {"Node": {"ref": "MissionArea/Florist/Left"}}, {"Node": {"ref": "MissionArea/Florist/Right"}}]},
     {"type": "Game.SceneEcsEntity", "LogicType": "Player"}],
   "children": [{"name": "Left"}, {"name": "Right"}]},
  {"name": "Counter", "components": [
     {"type": "Tests.Flow.TestStationView"},
     {"type": "Game.MissionView.TransformEcsComponent"},
     {"type": "Game.MissionView.ItemSocketEcsComponent", "Sockets": [{"Node": {"ref": "MissionArea/Counter/Top"}}]},
     {"type": "Game.SceneEcsEntity", "LogicType": "Station", "LogicId": "counter_1"}],
   "children": [{"name": "Top"}]}
 ]}
]})";

/// Item pictures made on the spot: an object with the picture, its place and the scene marker.
class TestItemViews final : public game::IItemViewFactory {
public:
    explicit TestItemViews(engine::World& world)
        : _world(world) {}
    runtime::Task<game::DynamicItemEcsComponent*> CreateItemViewAsync(const game::ItemRuntimeModel&,
                                                                      bool keepDisabled, bool) override {
        // The world owns the object, and the caller gets a bare pointer to the view, valid for as
        // long as the world keeps that object.
        engine::SceneObject& object = _world.CreateObject("Item");
        auto& view = object.AddComponent<game::DynamicItemEcsComponent>();
        object.AddComponent<game::ItemParentEcsComponent>();
        object.AddComponent<game::SceneEcsEntity>().LogicType = game::LogicEcsObjectType::Item;
        // Disabled only after all three components are on it, and returned that way; turning it on
        // is left to the caller.
        if (keepDisabled)
            object.SetActive(false);
        co_return &view;
    }

private:
    engine::World& _world;
};

/// What a mission of the fixture asks for: its goals and the customers' patience.
struct FlowMission {
    std::vector<std::shared_ptr<game::QuestModel>> goals;
    // Passed to the single station. Tests about leaving customers use 3 so that a customer gives
    // up within a few seconds; the default leaves ample time to serve one.
    float patience = 30.f;
};

// Builds the whole mission once per test. A test calls `Enter` first, then drives time with
// `Frame` or `Run` and plays with `ServeOneCustomer`; time moves only through `Frame`. The state
// to check sits in the fakes' counters and in the mission context. Members are destroyed in
// reverse order of declaration, so a new member belongs after whatever it refers to.
class FlowTest : public ::testing::Test {
protected:
    FlowTest() {
        using namespace game;
        // All types have to be known before the scene is loaded further down, because the scene
        // names its components by these registered strings.
        petal::RegisterAllTypes(*registry);
        auto t = registry->Module("Tests.Flow");
        t.Class<TestPlayerAnimator>("Tests.Flow.TestPlayerAnimator").Base<engine::Behaviour>();
        t.Class<TestStationView>("Tests.Flow.TestStationView").Base<engine::Behaviour>();
        contexts = std::make_unique<EcsContexts>();
        world = std::make_unique<engine::World>(registry.operator->());
        engine::SceneLoader loader(*world);
        // The first loaded root is MissionArea; `area` is a plain pointer into the world and is
        // valid until the world is reset.
        area = loader.Load("flow_test.json", kFlowScene).at(0);
        screens = std::make_unique<FakeScreens>(*world);
        // The pool is bound to this world through a static call, so the destructor has to unbind
        // it before the world goes, or the next test would find a pool tied to a dead world.
        toolkit::ObjectPool::Bind(*world, frames);

        logic->CustomerWaitingSteps = 5;
        logic->MaxOrderRandCustomer = 2;
        // The price the paid continuation tests count on: with 25 to start, a paid offer leaves
        // 15, while a balance of 5 can't cover it.
        logic->MissionContinueHardPrice = 10;
        logic->MissionContinueAddCustomers = 2;
        logic->MissionContinueAddTimeSec = 30;
        auto player = std::make_shared<PlayerModel>();
        player->ActionsQueueSize = 4;
        app::MemoryCtxBuilder builder({app::DbCollection::Of<PlayerModel>({player}),
                                       app::DbCollection::Of<LogicConfig>({logic}),
                                       app::DbCollection::Of<BoosterModel>({})});
        // No frames run during construction, so this result has to be available without any.
        data.Context = builder.BuildAsync(nullptr).Result();
        config.PlayerMaxCapacity = 2;
        config.DefCustomerCd = 1;
        config.DefaultAnimTime = 0.5f;

        app.BindWeakRefs();
        // The containers get the same objects the tests hold as members, which is how a test can
        // prepare a fake and later read what the mission did to it.
        app.Bind<IEcsContexts>().FromInstance(*contexts);
        app.Bind<GameContext>().FromInstance(contexts->Game());
        app.Bind<MissionContext>().FromInstance(Mission());
        app.Bind<VisualContext>().FromInstance(contexts->Visual());
        app.Bind<IGameData>().FromInstance(data);
        app.Bind<ClientConfig>().FromInstance(config);
        app.Bind<LogicConfig>().FromInstance(logic);
        app.Bind<ITutorialController>().FromInstance(tutorial);
        app.Bind<ISoundService>().FromInstance(sound);
        app.Bind<engine::World>().FromInstance(*world);
        app.Bind<runtime::FrameScheduler>().FromInstance(frames);
        app.Bind<engine::IInputSource>().FromInstance(input);
        app.Bind<ui::ScreenManager, ui::IScreenManager>().AsSingle();
        app.Bind<EcsRunner, IEcsRunner, app::IEcsSystems>().AsSingle();
        app.Bind<VisualEcsBinder, IVisualEcsBinder>().AsSingle();
        app.Bind<MissionTimerSystem>().AsSingle();
        app.Bind<IMissionPathFinder>().FromInstance(paths);
        app.Bind<IMovementScene>().FromInstance(scene);
        app.Bind<IMissionScreens>().FromInstance(*screens);
        app.Bind<IMissionContinuationScreens>().FromInstance(continuations);
        app.Bind<IActiveMissionController>().FromInstance(bookkeeping);
        app.Bind<IPlayLocationController>().FromInstance(noClues);
        // Taken from the loaded scene, so the scene must have been loaded before this binding is
        // made.
        app.Bind<ISceneView>().FromInstance(*area->GetComponent<SceneView>());
        app.Bind<app::IAssetProvider>().FromInstance(assets);
        itemViews = std::make_shared<TestItemViews>(*world);
        app.Bind<IItemViewFactory>().FromInstance(itemViews);
        app.Bind<engine::SceneLoader>()
            .FromMethod(
                [this](runtime::di::Container&) { return std::make_shared<engine::SceneLoader>(*world); })
            .AsSingle();
        // Created by hand since the fake purchases need it at once, but usable only after
        // `Resolve` and `Initialize` further down, when the containers are complete.
        finance = std::make_shared<FinanceProcessor>(notices);
        app.Bind<IFinanceProcessor>().FromInstance(*finance);
        app.Bind<HardCurrencyPriceProcessor, IPriceProcessor>().AsSingle();
        purchases = std::make_shared<FakePurchases>(*finance);
        app.Bind<IPurchaseTracker>().FromInstance(*purchases);

        // The order matters from here on. The parent's bindings are closed before the child is
        // made, the mission module goes into the child and is closed as well, and only then are
        // things resolved from it.
        app.Finish();
        location = app.CreateChild();
        MissionModuleInstaller().Bind(*location);
        location->Finish();
        finance->Resolve(*location);
        finance->Initialize();
        // The systems are added to the runner bound in the parent but resolved from the child,
        // where the module's own bindings live.
        MissionModuleEcsRegistrator().RegisterEcsSystems(*location, *location->Resolve<app::IEcsSystems>());
        initializer = location->Instantiate<MissionModuleInitializer>();
        initializer->InitializeAsync().Result();
        controller = location->Resolve<IPlayMissionController>();
        runner = location->Resolve<IEcsRunner>();
        // The runner is held paused until a mission is entered, so frames run before that don't
        // advance the systems.
        runner->IsPaused(true);
        // A change of 0 leaves the balance at 0. A test that adds 25 therefore starts with exactly
        // 25.
        CGameResourcesExtensions::Change(contexts->Game(), GameResourceId::HardCurrency, 0);
    }
    // Tears down in the reverse of construction: the running mission, the module, the finance
    // processor, the child container before its parent, the pool before the world, and the
    // contexts last. Moving a step up would let later ones touch something already gone.
    ~FlowTest() override {
        // Runs even if the test already left the mission. The task is dropped because no further
        // frames are run to wait for it.
        if (controller)
            (void)controller->OnExitMissionAsync();
        initializer->ShutdownAsync().Result();
        finance->Shutdown();
        location->Dispose();
        app.Dispose();
        toolkit::ObjectPool::Unbind();
        world.reset();
        contexts.reset();
        ecs::Contexts::DestroyInstance();
    }

    game::MissionContext& Mission() { return contexts->Mission(); }

    // Wraps a counting source in a trigger with a target: `Served(2, ...)` is met when two
    // customers have been served. The reward decides what meeting the goal does to the mission,
    // which is how one kind of goal can end, win or fail it.
    static std::shared_ptr<game::QuestModel> Goal(const char* id, std::shared_ptr<game::IEcsTrigger> source,
                                                  double target, std::shared_ptr<game::IReward> reward) {
        auto trigger = std::make_shared<game::TargetValueQuestTrigger>(std::move(source), target, false,
                                                                       DbEntityId(), std::nullopt);
        return std::make_shared<game::QuestModel>(DbEntityId("m1"), DbEntityId(id), "Quest/Goal/Description",
                                                  std::move(trigger), std::move(reward), "Quest/Goal/Title",
                                                  game::QuestViewType::CustomersServed);
    }
    static std::shared_ptr<game::QuestModel> Served(double n, std::shared_ptr<game::IReward> reward) {
        return Goal("served", std::make_shared<game::CustomersServedTrigger>(), n, std::move(reward));
    }
    // The reward here is the failing one, so reaching the target counts against the player.
    static std::shared_ptr<game::QuestModel> Abandoned(double n) {
        return Goal("abandoned", std::make_shared<game::CustomersAbandonedTrigger>(), n,
                    std::make_shared<game::MissionFailedReward>());
    }

    /// The mission's model: one counter of one station, one orderable rose, the given goals.
    std::shared_ptr<game::MissionRuntimeModel> Model(const FlowMission& m) {
        using namespace game;
        // Kept in a member because `ServeOneCustomer` makes the florist's item from it. A new call
        // to `Model` replaces it, so after a second `Enter` it is the rose of the current mission.
        rose = std::make_shared<ItemRuntimeModel>(DbEntityId("rose"), true, 1.0, DbEntityId("Bouquets"),
                                                  std::vector<DbEntityId>{}, "Bouquet");
        rose->SellingPrice(std::make_shared<MissionSoftCurrencyReward>(10.0));
        auto preset = std::make_shared<CustomerActionRuntimeModel>(0, 0.f, true, 0.f, 5.f, 2.0);
        // Two ids have to agree: "counter_1" ties the station to the scene's Counter through its
        // LogicId, and "Counter1" ties it to the group created just below.
        auto station = std::make_shared<StationRuntimeModel>(
            DbEntityId("counter_1"), std::vector<std::shared_ptr<IActionRuntimeModel>>{preset}, m.patience,
            DbEntityId("Counter1"), 1, nullptr, std::nullopt);
        auto group =
            std::make_shared<GroupRuntimeModel>(DbEntityId("Counter1"), std::nullopt, 1.f, std::nullopt);
        auto settings = std::make_shared<MissionConfigModel>();
        settings->CustomersCapacity = 1;
        auto random = std::make_shared<MissionItemsRandomModel>();
        const DbEntityId bouquets("Bouquets");
        // A raw pointer: the rose stays alive through the model's own item list and the fixture's
        // member.
        random->ItemsByCategory.Set(bouquets, {rose.get()});
        random->CategoriesList = {bouquets};
        // Halton sequences are deterministic, and each call to `Model` starts new ones with the
        // same arguments. Two missions thus draw the same orders, which the replay test depends
        // on.
        random->CategoryQuasiRandom = std::make_unique<QuasiRandomHalton>(2, 1, 0);
        random->InsideCategoryQuasiRandom = std::make_unique<QuasiRandomHalton>(3, 1, 0);
        random->OrderSizeQuasiRandom = std::make_unique<QuasiRandomHalton>(5, 1, 0);
        random->ItemPerCategoryRandom.Set(bouquets, std::make_unique<QuasiRandomHalton>(7, 1, 0));
        // Orders must hold a single item, because `ServeOneCustomer` gives the florist just one
        // rose per customer.
        random->CustomerOrderFixedSize = {{1, 100}};
        // Copies the pointers into a list of the interface type; the caller's `FlowMission` is
        // left as it was.
        std::vector<std::shared_ptr<IQuest>> goals(m.goals.begin(), m.goals.end());
        return std::make_shared<MissionRuntimeModel>(
            std::vector<std::shared_ptr<StationRuntimeModel>>{station},
            std::vector<std::shared_ptr<ItemRuntimeModel>>{rose},
            std::vector<std::shared_ptr<GroupRuntimeModel>>{group}, std::move(goals), settings, random,
            nullptr, std::make_shared<MissionHardOrdersRuntimeModel>());
    }

    /// Enters the mission and runs frames until the counters have opened.
    void Enter(const FlowMission& m) {
        // Entering spans many frames, so the task is kept in a member and polled. The limit of 40
        // frames, 4 seconds, turns a stuck entry into a failed test instead of an endless loop.
        entry = controller->OnEnterMissionAsync(Model(m));
        for (int i = 0; i < 40 && !entry.IsCompleted(); ++i)
            Frame();
        // A fatal assertion returns from this function only; the calling test carries on after it.
        ASSERT_TRUE(entry.IsCompletedSuccessfully());
    }

    /// One frame of `dt` seconds of real time; walks asked for are given the straight path.
    void Frame(float dt = 0.1f) {
        // The world's clock must step first, since everything below reads its delta. Mission
        // systems get the scaled one through `CTick`, so at a time scale of 0 they stand still
        // while the scheduler still sees real time passing.
        world->BeginFrame(dt);
        Mission().Set<game::CTick>(world->GetTime().deltaTime);
        frames.Tick(world->GetTime().deltaTime, world->GetTime().unscaledDeltaTime);
        app.Tick();
        location->Tick();
        // Walks requested during the ticks above are answered within the same frame. The loop runs
        // until the queue is empty, so a request raised by an answer is served too.
        while (!paths.requests.empty())
            paths.Answer();
        world->Update();
        world->EndFrame();
    }
    void Run(float seconds) {
        // Time is summed in steps of 0.1, so `Run(1.f)` makes ten frames. Longer runs can come out
        // a frame off through float rounding, so tests should leave some slack.
        for (float t = 0; t < seconds; t += 0.1f)
            Frame();
    }

    ecs::Entity* Player() { return Mission().AllOf<game::CPlayer>().GetSingleEntity(); }
    ecs::Entity* Counter() {
        // Returns the first match, which is enough for a scene with one counter, and null if no
        // entity has both components.
        for (ecs::Entity* e : Mission().AllOf<game::CCustomer, game::CStationGroup>().ToArray())
            return e;
        return nullptr;
    }
    TestStationView& CounterView() {
        return *area->GetTransform().Find("Counter")->Owner().GetComponent<TestStationView>();
    }
    TestPlayerAnimator& Florist() {
        return *area->GetTransform().Find("Florist")->Owner().GetComponent<TestPlayerAnimator>();
    }

    /// Waits for a customer, hands the florist what is ordered, taps the counter to hand it over and
    /// again to take the money.
    void ServeOneCustomer() {
        // Waits at most 60 frames, 6 seconds, for a customer who is ready to be served.
        for (int i = 0; i < 60 && !Mission().AllOf<game::CAwaitingService>().count(); ++i)
            Frame();
        ASSERT_GT(Mission().AllOf<game::CAwaitingService>().count(), 0u) << "no customer came";
        // The rose is created directly in the florist's possession, which skips picking and
        // crafting; what the tap then exercises is the handing over.
        location->Resolve<game::IMissionEcsFactory>()->CreateItemEntity(*rose, *Player());
        Tap(); // hands the order over
        // Compares with the count left by the previous call and not with zero, so this can be
        // called repeatedly: the second call starts at 1 and waits for 2.
        for (int i = 0; i < 10 && Mission().GetInt<game::CServedCustomers>() == served; ++i)
            Frame();
        ASSERT_GT(Mission().GetInt<game::CServedCustomers>(), served) << "the order was not handed over";
        // If this customer met the last goal, the mission may already have ended and collected the
        // payment, and then there is nothing left to tap.
        if (Mission().AllOf<game::CCollectingPayment>().count() > 0)
            Tap(); // takes the money, unless the end of the mission took it
        served = Mission().GetInt<game::CServedCustomers>();
    }
    void Tap() {
        // A copy, so the handler stays alive while it runs even if the click makes the mission
        // replace or clear the stored one.
        auto click = CounterView().click;
        ASSERT_TRUE(click);
        click(game::StationInputData{scene.screenOffset});
        // The tap's effects are picked up by the systems, so one frame is run before returning.
        Frame();
    }
    bool Finished() { return Mission().Has<game::CMissionFinished>(); }
    int Hard() {
        return static_cast<int>(
            game::CGameResourcesExtensions::Get(contexts->Game(), game::GameResourceId::HardCurrency));
    }

    // Declared first, so it is listening before any other member is built and is the last to be
    // destroyed.
    runtime::LogCapture log;
    runtime::ScopedTypeRegistry registry;
    std::unique_ptr<game::EcsContexts> contexts;
    game::GameData data;
    // Shared by the database and the container, so both see the same settings.
    std::shared_ptr<game::LogicConfig> logic = std::make_shared<game::LogicConfig>();
    game::ClientConfig config;
    SwitchedTutorial tutorial;
    FakeSound sound;
    runtime::FrameScheduler frames;
    engine::Input input;
    std::unique_ptr<engine::World> world;
    engine::SceneObject* area = nullptr;
    FakePathFinder paths;
    FakeScene scene;
    std::unique_ptr<FakeScreens> screens;
    FakeContinuations continuations;
    FakeBookkeeping bookkeeping;
    NoClueLocation noClues;
    NoAssets assets;
    runtime::di::WeakRef<game::IRewardNoticeController> notices;
    std::shared_ptr<game::FinanceProcessor> finance;
    std::shared_ptr<FakePurchases> purchases;
    std::shared_ptr<TestItemViews> itemViews;
    // Declared after the objects bound into it and before `location`, so that the child goes
    // first, then the parent, and the bound instances after both.
    runtime::di::Container app;
    std::unique_ptr<runtime::di::Container> location;
    std::shared_ptr<game::MissionModuleInitializer> initializer;
    std::shared_ptr<game::IPlayMissionController> controller;
    std::shared_ptr<game::IEcsRunner> runner;
    std::shared_ptr<game::ItemRuntimeModel> rose;
    runtime::Task<> entry;
    // How many served customers the fixture has accounted for in the current mission. A test that
    // enters another mission after serving must set it back to 0.
    int served = 0;
};

} // namespace mission_test
