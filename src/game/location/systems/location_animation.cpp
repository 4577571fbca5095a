/*
 * Drives the cat from the presence of `CCatUnlocked`. The controller reads that flag afresh on
 * each call and keeps no copy; the system calls it when the flag comes or goes, passing the flag's
 * state as the wish to animate.
 */
#include "game/location/systems/location_animation.hpp"

#include "ecs/collector.hpp"
#include "game/mission_view/api/visual_components.hpp"
#include "game/mission_view/plants/decoration_views.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "game/shell/api/save_components.hpp"
#include "game/shell/api/visual_context.hpp"

namespace game {

LocationAnimationController::LocationAnimationController(GameContext& game, VisualContext& visual)
    : _game(game)
    , _cats(visual.AllOf<VCatEcsComponent>()) {}

bool LocationAnimationController::IsCatUnlocked() const {
    return _game.Has<CCatUnlocked>();
}

void LocationAnimationController::SetAnimationState(bool isEnabled) {
    const auto cats = _cats.ToArray();
    if (cats.empty())
        return;
    // Only the first entity of the group is used; further cats would stay untouched.
    const auto* view = (*cats.begin())->Get<VCatEcsComponent>();
    CatEcsComponent* cat = view ? view->GetValue() : nullptr;
    if (!cat)
        return;
    const bool unlocked = IsCatUnlocked();
    cat->SetVisibility(unlocked);
    // A locked cat is hidden and its animation left alone, even when `isEnabled` is true.
    if (unlocked)
        cat->SetAnimation(isEnabled);
}

LocationAnimationSystem::LocationAnimationSystem(GameContext& game, ILocationAnimationController& controller)
    : _game(game)
    , _controller(controller) {}

std::vector<ecs::MonitorPtr> LocationAnimationSystem::Subscribe() {
    return {ecs::GroupExtension::OnAddedOrRemoved(
        _game.AllOf<CCatUnlocked>(),
        ecs::EventMonitorProcessor([this] { _controller.SetAnimationState(_game.Has<CCatUnlocked>()); }))};
}

} // namespace game
