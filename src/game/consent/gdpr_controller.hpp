// The consent gate of the load-location state, and the tracking-authorization step that only the
// other mobile platform has: here it never starts and is never pending.
#pragma once

#include "game/consent/api/consent.hpp"
#include "runtime/di/inject.hpp"

namespace ui {
class IScreenManager;
}

namespace game {

class GameContext;

class GDPRController final : public IGDPRController {
public:
    using Inject = runtime::di::Inject<GameContext&, ui::IScreenManager&>;
    GDPRController(GameContext& game, ui::IScreenManager& screens)
        : _game(game)
        , _screens(screens) {}

    /// At once with `CGDPRApplied`; otherwise shows `GDPRScreen` and completes once it left the stack.
    /// A failing show fails the task.
    runtime::Task<> TryShowGDPRAsync() override;

private:
    GameContext& _game;
    ui::IScreenManager& _screens;
};

class TrackingAuthorizationController final : public ITrackingAuthorization {
public:
    /// The platform version from which the request exists there; nothing here uses it.
    static constexpr const char* _minVersion = "14.5";

    bool IsForceSettingsRequest() const { return false; }
    /// Has no effect here.
    void SetForceSettingsRequest(bool) {}
    bool TryRequestTracking() override { return false; }
    bool IsTrackingRequestPending() const override { return false; }
};

} // namespace game
