// The real game in an off-screen host, started over the game's content and a data folder of its own
// that survives `Restart` (a new process over the same folder), with taps by scene path. The game's
// wall clock moves with the stepped frames, from a fixed day.
#pragma once

#include "ecs/contexts.hpp"
#include "engine/app/headless_host.hpp"
#include "engine/device/stepped_device_clock.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/world.hpp"
#include "game/consent/gdpr_screen.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "game/shell/api/save_components.hpp"
#include "game/shell/startup/game_startup.hpp"
#include "game/shell/startup/loader_controller.hpp"
#include "game/shell/states/game_states.hpp"
#include "game/shell/states/location_scope.hpp"
#include "game/tutorial/api/tutorial_components.hpp"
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
#include <string>
#include <unistd.h>

namespace play {

/// The errors a whole run logged, one a line. A goal that counts a category's servings has no customer
/// effect of its own, and the game reports that as an error by design: that one is no fault of the run.
inline std::string RunErrors(const runtime::LogCapture& log) {
    std::string errors;
    for (const auto& record : log.Records())
        if (record.level == runtime::LogLevel::Error && record.text != "NothingToCollect")
            errors += record.text + "\n";
    return errors;
}

class PlayFixture : public testing::Test {
protected:
    PlayFixture() {
        runtime::TypeRegistry::SetCurrent(&registry);
        petal::RegisterAllTypes(registry);
        data = std::filesystem::temp_directory_path() /
               ("petal-play-" + std::to_string(::getpid()) + "-" +
                testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(data);
    }
    ~PlayFixture() override {
        Stop();
        std::filesystem::remove_all(data);
        runtime::TypeRegistry::SetCurrent(nullptr);
    }

    /// False (the test is skipped) when there is no off-screen GLES context.
    bool Start(engine::HeadlessOptions options = {}) {
        try {
            host = std::make_unique<engine::HeadlessHost>(options);
        } catch (const std::exception& e) {
            return false;
        }
        startup = std::make_unique<game::GameStartup>(host->App(),
                                                      game::StartupOptions{.contentFolder = content,
                                                                           .dataFolder = data.string(),
                                                                           .deviceClock = host->DeviceClock(),
                                                                           .steadyClock = host->DeviceClock(),
                                                                           .developer = developer});
        return true;
    }
    /// Ends the process's game: the startup, the host and the entity contexts go.
    void Stop() {
        startup.reset();
        host.reset();
        ecs::Contexts::DestroyInstance(); // the contexts hold this test's registry
    }
    bool Restart(engine::HeadlessOptions options = {}) {
        Stop();
        return Start(options);
    }

    runtime::di::Container& App() { return startup->Container(); }
    ui::IScreenManager& Screens() { return *App().Resolve<ui::IScreenManager>(); }
    game::GameStateMachine& Machine() { return *App().Resolve<game::GameStateMachine>(); }

    /// Whether T is the top screen and fully shown.
    template <typename T>
    bool Shown() {
        auto& screens = Screens();
        return ui::ScreenManagerExtensions::IsOnTop<T>(screens) &&
               screens.TopScreen()->State() == ui::ScreenState::Visible;
    }
    /// The short class names of the screen stack, bottom first.
    std::string Stack() {
        const std::string text = dynamic_cast<ui::ScreenManager&>(Screens()).ToString(); // "[stack=A,B]"
        return text.substr(7, text.size() - 8);
    }
    /// Whether every screen of the stack has finished its show.
    bool Settled() {
        for (const auto& screen : Screens().Stack())
            if (screen->State() != ui::ScreenState::Visible)
                return false;
        return true;
    }
    template <typename T>
    bool Reach(int frames = 600) {
        return host->StepUntil([&] { return Machine().IsActive<T>() || startup->Failure(); }, frames) &&
               Machine().IsActive<T>();
    }
    bool Until(const std::function<bool()>& done, int frames = 240) {
        return host->StepUntil([&] { return done() || startup->Failure(); }, frames) && done();
    }

    /// Waits for the consent window of a first start and accepts it by a tap; false when it does not
    /// come.
    bool AcceptConsent() {
        if (!Until([&] { return Shown<game::GDPRScreen>(); }, 600))
            return false;
        host->Tap("UiRoot/GDPR/Popup/Accept");
        return true;
    }
    /// The location is played and the loader gone: the hub takes taps.
    bool InShop() {
        return Reach<game::PlayLocationGameState>() &&
               Until([&] { return !App().Resolve<game::LoaderController>()->LoaderVisible(); }, 120);
    }

    /// For a test that is not about the tutorial, right after the consent: ends the tutorial before its
    /// first step starts, as a player who has been through it would have it (the whole interface,
    /// saving on, the shop's tags), then waits in the shop. With the tutorial already passed, only the
    /// latter.
    bool FinishTutorial() {
        auto& game = *App().Resolve<game::GameContext>();
        if (!game.Has<game::CTutorialPassed>()) {
            auto& scope = *App().Resolve<game::LocationScope>();
            std::shared_ptr<game::ITutorialController> tutorial;
            if (!Until(
                    [&] {
                        if (scope.IsOpen())
                            tutorial = scope.Container().TryResolve<game::ITutorialController>();
                        return tutorial != nullptr;
                    },
                    600))
                return false;
            auto done = tutorial->CompleteAllTutorialAsync();
            if (!Until([&] { return done.IsCompleted() && game.Has<game::CTutorialPassed>(); }, 600))
                return false;
        }
        return InShop();
    }

    /// Taps the object at `path` once it is there and active; false when it does not come.
    bool TapWhenThere(const std::string& path, int frames = 240) {
        if (!Until(
                [&] {
                    auto* object = host->GetWorld().Find(path);
                    return object && object->ActiveInHierarchy();
                },
                frames))
            return false;
        host->Tap(path);
        return true;
    }

    /// Steps until the autosave has written the profile again; false when it does not within 8 s.
    bool Autosaved() {
        auto& game = *App().Resolve<game::GameContext>();
        const auto* before = game.Get<game::CGlobalSerializationTime>();
        const auto last = before ? before->Value : runtime::DateTime{};
        return Until(
            [&] {
                const auto* now = game.Get<game::CGlobalSerializationTime>();
                return now && now->Value != last;
            },
            8 * 60);
    }

    /// The object at `path` is there and active.
    bool Visible(const std::string& path) {
        auto* object = host->GetWorld().Find(path);
        return object && object->ActiveInHierarchy();
    }
    /// The object at `path` is inactive (a hidden view, its hide played).
    bool Gone(const std::string& path) {
        auto* object = host->GetWorld().Find(path);
        return object && !object->ActiveInHierarchy();
    }

    runtime::TypeRegistry registry;
    std::filesystem::path data;
    /// The development tools of the next start; none by default.
    app::DeveloperOptions developer;
    /// The content folder the game starts over; the build's own unless a test names another.
    std::string content = PETAL_GAME_CONTENT;
    std::unique_ptr<engine::HeadlessHost> host;
    std::unique_ptr<game::GameStartup> startup;
};

} // namespace play
