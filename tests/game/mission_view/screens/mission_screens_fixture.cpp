/*
 * Builds and takes down the off-screen game in which the mission windows are tested. Start makes
 * the host, the assets, the texts and the renderer and places the window templates under one
 * canvas; Finish adds the screen manager and the container that binds the services. Between the
 * two a test fills the data tables with boosters and goals. Finish uses the host, contexts, texts
 * and asset provider, so it cannot run before a successful Start. The destructor undoes all this
 * by hand, because hooks and services refer to one another, and it also copes with a setup that
 * stopped halfway.
 */
#include "mission_screens_fixture.hpp"

#include "game/economy/api/game_resource_ids.hpp"
#include "game/economy/api/game_resources_extensions.hpp"
#include "game/mission_view/screens/mission_goals_screen.hpp"
#include "game/mission_view/screens/mission_lose_screen.hpp"
#include "game/mission_view/screens/mission_pause_screen.hpp"
#include "game/mission_view/screens/mission_screen.hpp"
#include "game/mission_view/screens/mission_win_screen.hpp"
#include "game/tutorial/api/tutorial_components.hpp"
#include "test_paths.hpp"

namespace game::testing {

namespace {
// A type no window can have, as it is local to this file. It only fills the type argument when all
// windows are hidden; the virtual destructor makes it polymorphic.
struct NoScreen {
    virtual ~NoScreen() = default;
};
// A sibling of the content folder: with content in out/content the pictures go to out/kit.
const std::filesystem::path Shots = std::filesystem::path(PETAL_GAME_CONTENT).parent_path() / "kit";
} // namespace

// The order of the resets matters: whatever uses an object goes before that object. Each step also
// has to work on null members, since Start may have failed or Finish may not have been called.
MissionScreensTest::~MissionScreensTest() {
    if (_host && screens) { // as a location's end does: the windows leave before their services
        (void)ui::ScreenManagerExtensions::HideAllScreensAsync<NoScreen>(*screens);
        // Hiding takes frames, and its task is not awaited, so the host has to be stepped while
        // the container and services still exist.
        _host->Step(30);
    }
    _container.reset();
    // The hook calls into the screen manager, so it is cut off before the manager goes.
    _tick.Disconnect();
    screens.reset();
    toolkit::ObjectPool::Unbind();
    // The draw hook dereferences the renderer without a check, so it must be gone before the
    // renderer is.
    _draw.Disconnect();
    _renderer.reset();
    _text.reset();
    if (_host)
        _host->GetWorld().GetTime().timeScale = 1;
    // The scene assets were made over the asset system and have to give back what they hold while
    // it still exists.
    if (_sceneAssets)
        _sceneAssets->Release();
    _sceneAssets.reset();
    _loader.reset();
    _provider.reset();
    _assets.reset();
    _files.reset();
    _host.reset();
    contexts.reset();
    ecs::Contexts::DestroyInstance();
    // The current registry is a member of this fixture. Clearing the pointer keeps it from
    // outliving the object it points to.
    runtime::TypeRegistry::SetCurrent(nullptr);
}

std::string MissionScreensTest::TextOf(std::string_view address) {
    auto loaded = _assets->Load<engine::TextAsset>(address);
    // The text is copied before the release, since the asset need not survive it.
    std::string text = loaded.asset->text;
    _assets->Release(loaded.handle);
    return text;
}

// Only a failure to make the host turns into false. Exceptions from the later steps, such as a
// missing asset, leave the function and fail the test.
bool MissionScreensTest::Start(int width, int height) {
    _size = {static_cast<float>(width), static_cast<float>(height)};
    try {
        _host =
            std::make_unique<engine::HeadlessHost>(engine::HeadlessOptions{.width = width, .height = height});
    } catch (const std::exception&) {
        return false;
    }
    contexts = std::make_unique<EcsContexts>();
    engine::World& world = _host->GetWorld();
    _files = std::make_unique<engine::FolderFileAccess>(PETAL_GAME_CONTENT);
    _assets = std::make_unique<engine::AssetSystem>(*_files, "manifest.json");
    // The loaders are registered before the first asset is loaded through them.
    RegisterAtlasLoader(*_assets);
    app::RegisterAssetLoaders(*_assets);
    _sceneAssets = std::make_unique<ContentSceneAssets>(*_assets);
    _loader = std::make_unique<engine::SceneLoader>(world, _sceneAssets.get());
    _provider = std::make_unique<app::LabeledAssetProvider>(*_assets);
    auto init = _provider->InitializeAsync();
    // Initialization runs along with the host's frames, so they are stepped here instead of
    // blocking on the task.
    _host->StepUntil([&] { return init.IsCompleted(); }, 60);
    init.Result();

    texts = std::make_shared<engine::Localization>();
    texts->AddLanguage("English", TextOf("texts/en"), "texts/en.json");
    texts->AddLanguage("Russian", TextOf("texts/ru"), "texts/ru.json");
    _fonts = std::make_unique<engine::FontSet>(engine::FontSet::Load(engine::FontFiles::FindSystem()));
    // Takes the texts as a raw pointer; the shared pointer in the fixture keeps them alive until
    // after the destructor's body.
    _text = std::make_unique<engine::TextServices>(*_fonts, texts.get());
    _text->Install(world);
    _renderer = std::make_unique<engine::SceneRenderer>(_host->App().Renderer());
    _draw = _host->App().AddDrawHook([this](engine::Renderer2D&) {
        _renderer->Render(_host->GetWorld(), _size, nullptr, engine::Color{0.55f, 0.78f, 0.62f, 1});
    });

    auto& root = world.CreateUIObject("UiRoot");
    root.AddComponent<engine::Canvas>().FitToScreen(_size);
    root.AddComponent<engine::GraphicRaycaster>();
    auto& events = world.CreateObject("EventSystem").AddComponent<engine::EventSystem>();
    events.SetInputSource(&_host->App().GetInput());
    // The templates become children of UiRoot, which is why the paths that tests tap begin with
    // that name.
    for (const char* name : {"ui/mission_hud", "ui/mission_goals", "ui/mission_pause", "ui/mission_win",
                             "ui/mission_lose", "ui/lock_screen"})
        _loader->Instantiate(name, &root.GetTransform());
    _host->Step();
    // Boosters and pause button are both allowed from the start; a test that wants fewer sets the
    // flags again.
    Game().Set<CAvailableShowViews>(TutorialViewType::MissionBoosters | TutorialViewType::MissionPause);
    auto config = std::make_shared<LogicConfig>();
    config->DoubleRewardsMinMissionIndex = 5;
    gameData.Put<LogicConfig>({config});
    return true;
}

// Binds the fixture's own objects, so the windows and the test share the same instances and a test
// can read what the windows did to them.
void MissionScreensTest::Finish() {
    screens = std::make_unique<ui::ScreenManager>(_host->App().Scheduler(), _host->App().GetInput());
    screens->SetCanGoBack([] { return true; });
    // The manager does not tick by itself; without this hook its windows would not advance as the
    // host steps.
    _tick = _host->App().AddHook(engine::FramePhase::Tick, [this] {
        if (screens)
            screens->Tick();
    });
    _container = std::make_unique<runtime::di::Container>();
    auto& c = *_container;
    engine::World& world = _host->GetWorld();
    c.Bind<engine::World>().FromInstance(world);
    c.Bind<engine::Localization>().FromInstance(texts);
    c.Bind<app::IAssetProvider>().FromInstance(*_provider);
    c.Bind<IEcsContexts>().FromInstance(*contexts);
    c.Bind<IGameData>().FromInstance(gameData);
    c.Bind<IMissionData>().FromInstance(missionData);
    c.Bind<IMissionBoosterController>().FromInstance(boosterUse);
    c.Bind<IMissionFailController>().FromInstance(fail);
    c.Bind<IContextClueController>().FromInstance(clues);
    c.Bind<ISoundService>().FromInstance(sound);
    c.Bind<ISoundEffects>().FromInstance(effects);
    c.Bind<IFinanceProcessor>().FromInstance(finance);
    c.Bind<IPurchaseTracker>().FromInstance(purchases);
    c.Bind<ILocationsService>().FromInstance(locations);
    c.Bind<ui::IScreenManager>().FromInstance(*screens);
    // The lock screen comes from a template and not from the fixture, so it is bound only if one
    // was found in the world.
    auto locks = world.FindObjectsOfType<LockScreenView>(true);
    if (!locks.empty())
        c.Bind<LockScreenView>().FromInstance(*locks.front());
    InstallMissionScreenBindings(c);
    c.Finish();
    // The manager was made before the container it needs, and gets it only now that all bindings
    // are complete.
    screens->Resolve(c);
}

void MissionScreensTest::Shoot(const std::string& name) {
    std::filesystem::create_directories(Shots);
    // Frames are stepped first, so the picture shows changes the test has just made.
    _host->Step(2);
    _host->SaveScreenshot((Shots / (name + ".png")).string());
}

// The flag goes into each booster's filter and decides both display and purchase. Models are
// appended to the list while the table is replaced, so a second call would leave the first four in
// front.
void MissionScreensTest::PutBoosters(bool displayable) {
    auto make = [&](std::string id, BoosterEffect effect, BoosterUsage usage) {
        auto b = std::make_shared<BoosterModel>();
        b->_id = app::DbEntityId(id);
        b->_effect = effect;
        b->_usage = usage;
        b->_iconName = "Icon_Booster_" + std::string(id);
        b->_effectTimeout = 20;
        // Each booster has a filter of its own, so a test can change one without touching the
        // others.
        b->_viewFilters.push_back(std::make_shared<AllowFilter>(displayable));
        boosters.push_back(b);
        return std::static_pointer_cast<app::IDbEntity>(b);
    };
    // A braced list is evaluated from left to right, so the boosters list has the same order as
    // the table. Tests rely on these indexes: the before-mission booster is number 1.
    gameData.Put<BoosterModel>(
        {make("CloseAllOrders", BoosterEffect::CloseAllOrders, BoosterUsage::Mission),
         make("AutoWatering", BoosterEffect::AutoWatering, BoosterUsage::BeforeMission),
         make("ResetCustomerTimers", BoosterEffect::ResetCustomerTimers, BoosterUsage::Mission),
         make("MovementSpeedUp", BoosterEffect::MovementSpeedUp, BoosterUsage::Mission)});
}

std::shared_ptr<FakeQuest> MissionScreensTest::Goal(std::string id, QuestViewType kind, float max,
                                                    float current, std::string desc) {
    return std::make_shared<FakeQuest>(std::move(id), kind, max, current, std::move(desc));
}

void MissionScreensTest::PutGoals(std::vector<std::shared_ptr<FakeQuest>> goals) {
    // Only the pointers are converted to the base type. The test's goals and the table's rows are
    // the same objects, so a later Report reaches the windows.
    std::vector<std::shared_ptr<app::IDbEntity>> rows(goals.begin(), goals.end());
    // Filed under the interface and not under FakeQuest, because tables are found by the exact
    // type asked for. A second call replaces the goals of the first.
    missionData.Put<IQuest>(std::move(rows));
}

} // namespace game::testing
