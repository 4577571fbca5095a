/*
 * Looks up the character views, sets their mood, waits, and then resets them. The player view is
 * required and is checked before anything is changed, while the helper and the screens are
 * optional and tested at each use.
 */
#include "game/mission/flow/end_level_animation_controller.hpp"

#include "ecs/group.hpp"
#include "game/mission_view/api/mission_flow_screens.hpp"
#include "game/mission_view/api/view_contracts.hpp"
#include "game/mission_view/api/visual_components.hpp"
#include "game/shell/api/binding_components.hpp"
#include "game/shell/api/visual_context.hpp"
#include "game/shell/startup/client_config.hpp"
#include "runtime/errors.hpp"
#include "runtime/tasks/frame_scheduler.hpp"

namespace game {

EndLevelAnimationController::EndLevelAnimationController(VisualContext& visual, const ClientConfig& config,
                                                         runtime::FrameScheduler& frames,
                                                         std::function<IMissionScreens*()> screens)
    : _visual(visual)
    , _config(config)
    , _frames(frames)
    , _screens(std::move(screens)) {}

runtime::Task<> EndLevelAnimationController::PlayAnimAsync(EndLevelResult result) {
    IPlayerAnimatorEcsComponent* player = nullptr;
    // The assignment inside the condition stops at the first entity whose view is not null, so
    // entities with an empty component are passed over.
    for (ecs::Entity* e : _visual.AllOf<VPlayerAnimator>().ToArray())
        if ((player = e->Get<VPlayerAnimator>()->GetValue()))
            break;
    if (!player)
        throw runtime::InvalidOperationException("Couldn't find an entity with component VPlayerAnimator");
    IHelperCharacterEcsComponent* helper = nullptr;
    // The link is tested first, so a helper view without a logic entity is never picked.
    for (ecs::Entity* e : _visual.AllOf<VHelperCharacter, VLogicERef>().ToArray())
        if (e->Get<VLogicERef>()->GetValue() && (helper = e->Get<VHelperCharacter>()->GetValue()))
            break;
    IMissionScreens* screens = _screens ? _screens() : nullptr;

    player->ResetAnimator(false);
    if (helper)
        helper->ResetAnimator(false);
    // Any result other than `Failed` is treated as a win.
    if (result == EndLevelResult::Failed) {
        player->SetIsSad(true);
        if (helper)
            helper->SetIsSad(true);
    } else {
        player->SetIsHappy(true);
        if (helper)
            helper->SetIsHappy(true);
        if (screens)
            screens->EnableMissionCompletionVfx();
    }
    // The coroutine suspends here and uses the same pointers afterwards, so the views, the screens
    // and this controller must outlive the wait. Real time keeps the wait independent of the
    // game's time scale.
    co_await _frames.DelayRealtime(_config.DefaultAnimTime);
    player->ResetAnimator(true);
    if (helper)
        helper->ResetAnimator(true);
    // Also runs after a failure, when this call did not switch the effect on.
    if (screens)
        screens->DisableMissionCompletionVfx();
}

} // namespace game
