// The tutorial's views in the running game: the real start-up off screen into the first location, past
// the consent, with the location's container at hand.
#pragma once

#include "ecs/contexts.hpp"
#include "engine/app/headless_host.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/scene/scene_loader.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/text/localization.hpp"
#include "game/consent/gdpr_screen.hpp"
#include "game/shell/startup/game_startup.hpp"
#include "game/shell/startup/loader_controller.hpp"
#include "game/shell/states/game_states.hpp"
#include "game/shell/states/location_scope.hpp"
#include "game/tutorial/api/lock_screen_view.hpp"
#include "game/tutorial/api/tutorial_controller.hpp"
#include "main/catalogue.hpp"
#include "runtime/di/container.hpp"
#include "runtime/log.hpp"
#include "runtime/types/type_registry.hpp"
#include "test_paths.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/screens/screen_manager_extensions.hpp"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>

namespace tutorial_views_test {

namespace fs = std::filesystem;

// Runs the whole game in a headless host so that tests meet the tutorial's views as the game
// builds them. The constructor prepares the type registry and an empty data folder; Start then
// steps the game until the location is active and the tutorial has completed. The accessors
// resolve from that running game without checking the startup pointer, so they need a Start that
// returned true. Stop takes the game down, and the destructor calls it before clearing the rest.
class TutorialViewsFixture : public ::testing::Test {
protected:
    // The process id in the folder name keeps test processes running side by side apart, and the
    // removal clears what an earlier process with the same id left behind.
    TutorialViewsFixture() {
        runtime::TypeRegistry::SetCurrent(&registry);
        petal::RegisterAllTypes(registry);
        data = fs::temp_directory_path() / ("petal-tutorial-views-" + std::to_string(::getpid()));
        fs::remove_all(data);
    }
    ~TutorialViewsFixture() override {
        Stop();
        fs::remove_all(data);
        runtime::TypeRegistry::SetCurrent(nullptr);
    }

    void Stop() {
        // The startup was built on the host's application, so it goes before the host.
        startup.reset();
        host.reset();
        ecs::Contexts::DestroyInstance(); // the contexts hold this test's registry
    }

    /// Starts the game into its first location; false without an off-screen context.
    bool Start(int width = 1280, int height = 720) {
        try {
            host = std::make_unique<engine::HeadlessHost>(
                engine::HeadlessOptions{.width = width, .height = height});
        } catch (const std::exception&) {
            return false;
        }
        startup = std::make_unique<game::GameStartup>(
            host->App(),
            game::StartupOptions{.contentFolder = PETAL_GAME_CONTENT, .dataFolder = data.string()});
        auto& machine = *startup->Container().Resolve<game::GameStateMachine>();
        auto& screens = *startup->Container().Resolve<ui::IScreenManager>();
        // The shipped story is ended before its first step starts: these tests drive the views alone.
        auto& scope = *startup->Container().Resolve<game::LocationScope>();
        // Stays empty until the tutorial is told to complete, so it marks the request as made and
        // also holds the task to wait for.
        std::optional<runtime::Task<>> ended;
        bool consented = false;
        const bool reached = host->StepUntil(
            [&] {
                if (ui::ScreenManagerExtensions::IsOnTop<game::GDPRScreen>(screens) &&
                    screens.TopScreen()->State() == ui::ScreenState::Visible) {
                    host->Tap("UiRoot/GDPR/Popup/Accept");
                    consented = true;
                }
                // The location's container is asked only while its scope is open. If it has no
                // controller yet, ended stays empty and the next evaluation tries again; once set,
                // the request is not repeated.
                if (!ended && consented && scope.IsOpen())
                    if (auto tutorial = scope.Container().TryResolve<game::ITutorialController>())
                        ended = tutorial->CompleteAllTutorialAsync();
                // A startup failure ends the wait at once instead of using up the limit, so a true
                // result does not yet mean success.
                return (machine.IsActive<game::PlayLocationGameState>() && ended && ended->IsCompleted()) ||
                       startup->Failure();
            },
            900);
        // The failure recorded here sets this false apart from the one above: a test that skips on
        // false is still reported as failed.
        if (!reached || startup->Failure()) {
            ADD_FAILURE() << startup->Failure().value_or("the location was not reached");
            return false;
        }
        auto loader = startup->Container().Resolve<game::LoaderController>();
        // The location can be active while the loader is still visible, hence this second wait.
        host->StepUntil([&] { return !loader->LoaderVisible(); }, 240);
        return true;
    }

    runtime::di::Container& Location() {
        return startup->Container().Resolve<game::LocationScope>()->Container();
    }
    ui::IScreenManager& Screens() { return *startup->Container().Resolve<ui::IScreenManager>(); }
    engine::Localization& Texts() { return *startup->Container().Resolve<engine::Localization>(); }
    engine::World& World() { return *Location().Resolve<engine::World>(); }
    template <typename T>
    T& View() {
        return *Location().Resolve<T>();
    }

    /// A kit button under the interface root, at that place.
    engine::SceneObject& Probe(const std::string& name, engine::Vector2 at) {
        auto& lock = View<game::LockScreenView>();
        // The root is reached as the lock screen's parent, so the probe becomes its sibling. The
        // lock screen must already sit under a parent.
        engine::Transform& root = lock.Owner().GetTransform().Parent()->Owner().GetTransform();
        auto& probe = startup->Container().Resolve<engine::SceneLoader>()->Instantiate("ui/button", &root);
        probe.SetName(name);
        probe.GetRectTransform()->SetAnchoredPosition(at);
        return probe;
    }

    /// Saves a picture of the screen into shots/tutorial beside the content.
    void Shot(const std::string& name) {
        const fs::path shots = fs::path(PETAL_GAME_CONTENT).parent_path() / "shots" / "tutorial";
        fs::create_directories(shots);
        host->SaveScreenshot((shots / (name + ".png")).string());
    }

    // Declared first and so destroyed last, after the startup and the host.
    runtime::TypeRegistry registry;
    fs::path data;
    std::unique_ptr<engine::HeadlessHost> host;
    std::unique_ptr<game::GameStartup> startup;
};

} // namespace tutorial_views_test
