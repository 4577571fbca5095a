/*
 * Completes at once when consent is stored, and otherwise returns the task that shows `GDPRScreen`
 * and waits for it.
 */
#include "game/consent/gdpr_controller.hpp"

#include "game/consent/gdpr_screen.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "game/shell/api/save_components.hpp"
#include "ui/screens/screen_manager_extensions.hpp"

namespace game {

runtime::Task<> GDPRController::TryShowGDPRAsync() {
    // Only the component's presence counts, not its value.
    if (_game.Has<CGDPRApplied>())
        return runtime::Task<>::CompletedTask();
    return ui::ScreenManagerExtensions::ShowAndWaitAsync<GDPRScreen>(_screens);
}

} // namespace game
