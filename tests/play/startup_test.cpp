// The whole start-up in an off-screen host: the loader comes up with the version, the consent screen
// asks once, the state chain walks into the first location, a location switch with work in flight is
// clean, and a broken content folder ends the run with one line that names the cause.
#include "app/assets/asset_provider.hpp"
#include "ecs/contexts.hpp"
#include "engine/app/headless_host.hpp"
#include "engine/device/device_info.hpp"
#include "engine/input/pointer/event_system.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/world.hpp"
#include "engine/text/localization.hpp"
#include "engine/widgets/label.hpp"
#include "game/consent/gdpr_screen.hpp"
#include "game/location/api/locations_service.hpp"
#include "game/shell/api/core_components.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "game/shell/api/location_models.hpp"
#include "game/shell/api/logic_config.hpp"
#include "game/shell/api/save_components.hpp"
#include "game/shell/camera/camera_move.hpp"
#include "game/shell/camera/camera_zoom.hpp"
#include "game/shell/ecs_runner.hpp"
#include "game/shell/game_data.hpp"
#include "game/shell/quality/quality_settings_service.hpp"
#include "game/shell/startup/client_config.hpp"
#include "game/shell/startup/game_startup.hpp"
#include "game/shell/startup/loader_controller.hpp"
#include "game/shell/startup/loader_view.hpp"
#include "game/shell/states/game_start_time.hpp"
#include "game/shell/states/game_states.hpp"
#include "game/shell/states/location_scope.hpp"
#include "main/catalogue.hpp"
#include "runtime/di/container.hpp"
#include "runtime/log.hpp"
#include "runtime/tasks/frame_scheduler.hpp"
#include "runtime/types/type_registry.hpp"
#include "test_paths.hpp"
#include "ui/screens/screen_manager_extensions.hpp"
#include "ui/views/ui_globals.hpp"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

class StartupTest : public testing::Test {
protected:
    StartupTest() {
        runtime::TypeRegistry::SetCurrent(&registry);
        petal::RegisterAllTypes(registry);
        data = fs::temp_directory_path() / ("petal-play-" + std::to_string(::getpid()));
        fs::remove_all(data);
    }
    ~StartupTest() override {
        startup.reset();
        host.reset();
        ecs::Contexts::DestroyInstance(); // the contexts hold this test's registry

        fs::remove_all(data);
        fs::remove_all(brokenContent);
        runtime::TypeRegistry::SetCurrent(nullptr);
    }

    void Start(const std::string& content = PETAL_GAME_CONTENT) {
        try {
            host =
                std::make_unique<engine::HeadlessHost>(engine::HeadlessOptions{.width = 1280, .height = 720});
        } catch (const std::exception& e) {
            GTEST_SKIP() << e.what();
        }
        startup = std::make_unique<game::GameStartup>(
            host->App(), game::StartupOptions{.contentFolder = content, .dataFolder = data.string()});
    }

    runtime::di::Container& App() { return startup->Container(); }
    game::GameStateMachine& Machine() { return *App().Resolve<game::GameStateMachine>(); }
    /// Steps until the state T is current; a consent screen on the way is accepted by a tap unless
    /// `acceptConsent` is false.
    template <typename T>
    bool Reach(int frames = 600, bool acceptConsent = true) {
        return host->StepUntil(
                   [&] {
                       if (acceptConsent && ConsentShown())
                           host->Tap("UiRoot/GDPR/Popup/Accept");
                       return Machine().IsActive<T>() || startup->Failure();
                   },
                   frames) &&
               Machine().IsActive<T>();
    }
    bool ConsentShown() {
        auto& screens = *App().Resolve<ui::IScreenManager>();
        return ui::ScreenManagerExtensions::IsOnTop<game::GDPRScreen>(screens) &&
               screens.TopScreen()->State() == ui::ScreenState::Visible;
    }

    /// A copy of the game's content with one file replaced.
    std::string ContentWith(const std::string& file, const std::string& text) {
        brokenContent = data.string() + "-content";
        fs::remove_all(brokenContent);
        fs::copy(PETAL_GAME_CONTENT, brokenContent, fs::copy_options::recursive);
        std::ofstream(brokenContent / file, std::ios::trunc) << text;
        return brokenContent.string();
    }

    runtime::TypeRegistry registry;
    fs::path data;
    fs::path brokenContent;
    std::unique_ptr<engine::HeadlessHost> host;
    std::unique_ptr<game::GameStartup> startup;
};

TEST_F(StartupTest, LoaderShowsTheVersionAndTheChainReachesTheFirstLocation) {
    Start();
    if (!host)
        return;
    auto loader = App().Resolve<game::LoaderController>();
    ASSERT_TRUE(Reach<game::LoadLocationGameState>());
    EXPECT_TRUE(loader->LoaderVisible());
    EXPECT_EQ(loader->View().Version(), "0.27.0 (27)");
    // Each table step that moves the bar waits for its growth's ease period (0.3 s), so on the stepped
    // clock the tables alone take seconds.
    EXPECT_GT(host->GetWorld().GetTime().unscaledTime, 2.0);

    ASSERT_TRUE(Reach<game::PlayLocationGameState>()) << startup->Failure().value_or("");
    EXPECT_NE(host->GetWorld().FindScene("Location01"), nullptr);
    EXPECT_NE(host->GetWorld().FindScene("UiScene"), nullptr);
    EXPECT_TRUE(App().Resolve<game::LocationScope>()->IsOpen());
    // The shop's camera rig gives the location its pan and zoom, and the application reaches the
    // shop's camera and the interface's through their holders.
    auto& location = App().Resolve<game::LocationScope>()->Container();
    EXPECT_NE(location.TryResolve<game::CameraMove>(), nullptr);
    EXPECT_NE(location.TryResolve<game::CameraZoom>(), nullptr);
    auto camera = [&](game::GameCameraType id) {
        return App()
            .Resolve<runtime::di::WeakRef<engine::Camera>>(std::to_string(static_cast<int>(id)))
            ->Get();
    };
    EXPECT_EQ(camera(game::GameCameraType::World), engine::Camera::Main(host->GetWorld()));
    ASSERT_NE(camera(game::GameCameraType::UI), nullptr);
    EXPECT_EQ(camera(game::GameCameraType::UI)->Owner().Name(), "UICamera");
    // What initialization set up: the database, the level, the interface's configuration, the start
    // time, and the location's runner ticking "Location.Global".
    EXPECT_EQ(App().Resolve<game::IGameData>()->Unique<game::LogicConfig>().CustomerWaitingSteps, 5);
    EXPECT_EQ(App()
                  .Resolve<game::IGameData>()
                  ->Get<game::LocationModel>(app::DbEntityId("Location01"))
                  .Missions.size(),
              20u);
    EXPECT_TRUE(App().Resolve<game::QualitySettingsService>()->HasQuality());
    EXPECT_NE(ui::UIGlobals::S, nullptr);
    // The device names this installation (the settings and the support mail show its id) and the game.
    auto device = App().TryResolve<engine::IDevice>();
    ASSERT_NE(device, nullptr);
    EXPECT_EQ(device->DeviceId().size(), 32u);
    EXPECT_EQ(device->DeviceId(), device->DeviceId());
    EXPECT_EQ(device->ApplicationVersion(), "0.27.0");
    // Sprites asked for by name alone are found through the build's sprite-to-atlas map.
    auto sprite = App().Resolve<app::IAssetProvider>()->LoadAsync<engine::Sprite>("Panel");
    ASSERT_TRUE(sprite.IsCompleted());
    EXPECT_EQ(sprite.Result()->name, "panel");
    game::GameContext& context = *App().Resolve<game::GameContext>();
    ASSERT_TRUE(context.Has<game::CGameStartTime>());
    EXPECT_GT(context.Get<game::CGameStartTime>()->Value, 621355968000000000);
    auto& runner = *App().Resolve<game::LocationScope>()->Container().Resolve<game::EcsRunner>();
    EXPECT_FALSE(runner.IsPaused());
    EXPECT_TRUE(runner.IsStarted(game::FeatureIds::LocationGlobal));
    // The features in the order the modules first register them, which is the order they run in.
    namespace Ids = game::FeatureIds;
    EXPECT_EQ(runner.Features(),
              (std::vector<app::FeatureId>{Ids::LocationLogic, Ids::MissionLogic, Ids::MissionVisual,
                                           Ids::LocationGlobal, Ids::LocationVisual}));
    host->Step(2);
    EXPECT_TRUE(context.Has<game::CTick>()) << "the frame tick reached the game context";
    // The loader goes a second of real time after the location is entered.
    EXPECT_TRUE(host->StepUntil([&] { return !loader->LoaderVisible(); }, 90));
    EXPECT_FALSE(startup->Failure());
}

// The loader's line follows the language chosen in the game, also when it comes up to open another shop.
TEST_F(StartupTest, TheLoaderSpeaksTheCurrentLanguage) {
    Start();
    if (!host)
        return;
    auto loader = App().Resolve<game::LoaderController>();
    auto line = [&] {
        engine::Transform* found = loader->View().Owner().GetTransform().Find("Loading");
        return found ? found->Owner().GetComponent<engine::Label>()->Text() : std::string("(no line)");
    };
    ASSERT_TRUE(Reach<game::LoadLocationGameState>());
    EXPECT_EQ(line(), "Opening the shop…");
    ASSERT_TRUE(Reach<game::PlayLocationGameState>()) << startup->Failure().value_or("");
    App().Resolve<engine::Localization>()->SetCurrentLanguage("Russian");
    App().Resolve<game::ILocationsService>()->SwitchToLocation("Location01");
    ASSERT_TRUE(Reach<game::UnloadLocationGameState>());
    ASSERT_TRUE(host->StepUntil([&] { return loader->LoaderVisible(); }, 10));
    EXPECT_EQ(line(), "Открываем магазин…");
    ASSERT_TRUE(Reach<game::PlayLocationGameState>()) << startup->Failure().value_or("");
    EXPECT_FALSE(startup->Failure());
}

// A first start stops on the consent screen over the loader; a tap on its accept button lets the
// chain go on. Once saving is allowed the consent reaches the profile, and the next start goes
// straight into the location, its hub under the loader taking no taps until the loader has gone.
TEST_F(StartupTest, TheConsentScreenAsksOnceAndAnAcceptedConsentIsKept) {
    Start();
    if (!host)
        return;
    ASSERT_TRUE(host->StepUntil([&] { return ConsentShown() || startup->Failure(); }, 600))
        << startup->Failure().value_or("");
    host->Step(20);
    EXPECT_TRUE(Machine().IsActive<game::LoadLocationGameState>());
    host->Step(60);
    EXPECT_TRUE(Machine().IsActive<game::LoadLocationGameState>()) << "the state waits for an answer";
    host->PressKey(engine::Key::Escape);
    EXPECT_TRUE(ConsentShown()) << "the back key does not close it";
    host->SaveScreenshot("consent_en.png");
    App().Resolve<engine::Localization>()->SetCurrentLanguage("Russian");
    host->Step(2);
    host->SaveScreenshot("consent_ru.png");
    App().Resolve<engine::Localization>()->SetCurrentLanguage("English");

    host->Tap("UiRoot/GDPR/Popup/Accept");
    ASSERT_TRUE(Reach<game::PlayLocationGameState>(600, false)) << startup->Failure().value_or("");
    game::GameContext& context = *App().Resolve<game::GameContext>();
    EXPECT_TRUE(context.Has<game::CGDPRApplied>());
    // The tutorial's opening step allows saving once the location has started; the autosave then
    // writes within 7 s.
    EXPECT_TRUE(host->StepUntil([&] { return context.Has<game::CEcsSerialization>(); }, 60));
    EXPECT_TRUE(host->StepUntil([&] { return context.Has<game::CGlobalSerializationTime>(); }, 8 * 60));

    startup.reset();
    host.reset();
    ecs::Contexts::DestroyInstance(); // a new process starts with empty contexts
    Start();
    ASSERT_TRUE(Reach<game::PlayLocationGameState>(600, false)) << startup->Failure().value_or("");
    EXPECT_FALSE(ConsentShown());
    EXPECT_TRUE(App().Resolve<game::GameContext>()->Has<game::CGDPRApplied>());
    auto loader = App().Resolve<game::LoaderController>();
    // While the loader still covers the hub, a tap lands on the loader and not on the hub under it.
    ASSERT_TRUE(loader->LoaderVisible());
    const auto* events = engine::EventSystem::Current(host->GetWorld());
    ASSERT_NE(events, nullptr);
    for (const engine::Vector2 at :
         {engine::Vector2{640, 360}, engine::Vector2{1200, 60}, engine::Vector2{640, 40}}) {
        const auto hits = events->RaycastAll({.position = at});
        ASSERT_FALSE(hits.empty());
        EXPECT_TRUE(hits[0].object.Get()->GetTransform().IsChildOf(loader->View().GetTransform()))
            << hits[0].object.Get()->Name() << " at " << at.x << "," << at.y;
    }
    EXPECT_FALSE(startup->Failure());
}

TEST_F(StartupTest, SwitchingLocationRepeatedlyWithTasksInFlightIsClean) {
    Start();
    if (!host)
        return;
    ASSERT_TRUE(Reach<game::PlayLocationGameState>()) << startup->Failure().value_or("");
    auto scope = App().Resolve<game::LocationScope>();
    auto& frames = host->App().Scheduler();
    int resumed = 0;
    for (int round = 0; round < 3; ++round) {
        // Work of the location that would outlive it: it must end with the location's container.
        (void)scope->Tasks().Start(
            [](runtime::FrameScheduler& f, int& count) -> runtime::Task<> {
                co_await f.Delay(30.0);
                ++count;
            },
            frames, resumed);
        App().Resolve<game::ILocationsService>()->SwitchToLocation("Location01");
        ASSERT_TRUE(Reach<game::UnloadLocationGameState>()) << startup->Failure().value_or("");
        ASSERT_TRUE(Reach<game::PlayLocationGameState>()) << startup->Failure().value_or("");
    }
    host->Step(5);
    EXPECT_EQ(resumed, 0);
    EXPECT_EQ(scope->OpenCount(), 4);
    EXPECT_FALSE(startup->Failure());
}

TEST_F(StartupTest, ABrokenTableOrAMissingSceneEndsTheRunWithOneLine) {
    struct Case {
        std::string file, text, expected;
    };
    // A mission row whose list holds a number: the table rules look at fields, not at the shape of a
    // row, and the database's reader names the table, the row and the field.
    std::ifstream missionsFile(fs::path(PETAL_GAME_CONTENT) / "text/missions.json");
    std::string missions((std::istreambuf_iterator<char>(missionsFile)), std::istreambuf_iterator<char>());
    const std::string firstMission = "\"Id\": \"1001\", ";
    ASSERT_NE(missions.find(firstMission), std::string::npos);
    missions.insert(missions.find(firstMission) + firstMission.size(), "\"Requirements\": 7, ");
    const Case cases[] = {
        {"settings/version.json", "{\"versionString\": \"0.27.0\"}", "version"},
        {"text/Location01.json",
         "{\"objects\": [{\"name\": \"Broken\", \"components\": [{\"type\": \"Ui.Nope\"}]}]}",
         "Location01.json: object 'Broken'"},
        {"text/UiScene.json", "{\"objects\": [", "UiScene.json"},
        {"text/missions.json", missions, "tables/missions: row 0: [MissionModel.Requirements]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        runtime::LogCapture quiet;
        // A failure while the container is built is thrown; one in a later state ends the run.
        std::string line;
        try {
            Start(ContentWith(c.file, c.text));
            if (!host)
                return;
            host->StepUntil([&] { return startup->Failure().has_value(); }, 600);
            ASSERT_TRUE(startup->Failure());
            line = *startup->Failure();
            EXPECT_FALSE(host->App().RunFrame()) << "the failure asks the application to quit";
        } catch (const std::exception& e) {
            line = e.what();
        }
        EXPECT_NE(line.find(c.expected), std::string::npos) << line;
        EXPECT_EQ(line.find('\n'), std::string::npos) << line;
        startup.reset();
        host.reset();
    }
    // A location whose scene the content does not have.
    runtime::LogCapture quiet;
    std::ifstream tableFile(fs::path(PETAL_GAME_CONTENT) / "text/locations.json");
    std::string table((std::istreambuf_iterator<char>(tableFile)), std::istreambuf_iterator<char>());
    const std::string scene = "\"SceneName\": \"Location01\"";
    ASSERT_NE(table.find(scene), std::string::npos);
    table.replace(table.find(scene), scene.size(), "\"SceneName\": \"Location99\"");
    Start(ContentWith("text/locations.json", table));
    if (!host)
        return;
    host->StepUntil([&] { return startup->Failure().has_value(); }, 600);
    ASSERT_TRUE(startup->Failure());
    EXPECT_EQ(*startup->Failure(),
              "start-up failed in Game.States.LoadLocationGameState: No scene 'Location99'");
}

} // namespace
