// Marks on and over a station: the grow lamp that shows a production at work, and the checks that
// show how many interactions the florist has queued there.
#pragma once

#include "engine/scene/object.hpp"
#include "game/mission_view/api/ecs_view.hpp"
#include "game/mission_view/api/view_contracts.hpp"

#include <map>

namespace engine {
class SceneObject;
class SpriteRenderer;
} // namespace engine

namespace game {

/// A grow lamp (`VProductionIndicator`). A change of state shows two frames after it is asked for;
/// asks that come while one is waiting are dropped. The sprites come from the skin.
class FitoLampEcsComponent final : public EcsViewBehaviour<LocationAndMissionScope>,
                                   public IProductionIndicatorEcsComponent {
public:
    /// May be empty: then a change only ends the wait.
    engine::Ref<engine::SpriteRenderer> LampSprite;
    engine::Ref<engine::SceneObject> Glow;

    void AddToEntity(ecs::Entity& entity) override;

    void SetIndicatorState(bool isOn) override;
    void SetIndicatorViews(const std::map<ProductionIndicatorStatus, SpritePtr>& views) override;
    bool RequireViews() const override { return true; }

protected:
    void Update() override;

private:
    void Show(bool isOn);

    std::map<ProductionIndicatorStatus, SpritePtr> _views;
    int _framesLeft = 0;
    bool _pendingOn = false;
};

/// The queued-interaction checks over a station (`VPlayerPlan`): two checks and, optionally, a mark
/// for a finished product waiting there.
class PlayerPlanEcsComponent final : public EcsViewBehaviour<LocationAndMissionScope> {
public:
    engine::Ref<engine::SceneObject> FirstCheck;
    engine::Ref<engine::SceneObject> SecondCheck;
    /// May be empty.
    engine::Ref<engine::SceneObject> TakeProductionCheck;

    void AddToEntity(ecs::Entity& entity) override;

    /// `numOfActionsOnStation` interactions queued here; `haveProducedItems` when a product lies here.
    /// Without a split group, a product takes the first queued interaction for itself.
    void SetNumber(int numOfActionsOnStation, bool haveProducedItems);
    void SetGroupSplit(bool split) { _groupSplitted = split; }

protected:
    /// Hides every mark.
    void OnEnable() override;

private:
    bool _groupSplitted = false;
};

} // namespace game
