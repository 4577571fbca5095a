/*
 * Passes the group-split flag on to the plan's view, and does nothing when the component holds no
 * view.
 */
#include "game/location/skins/player_plan_skins.hpp"

#include "game/mission_view/api/visual_components.hpp"
#include "game/mission_view/stations/station_marks.hpp"

namespace game {

void ScenePlayerPlanSkins::SetGroupSplit(const VPlayerPlan& plan, bool isGroupSplit) {
    if (auto* view = plan.GetValue())
        view->SetGroupSplit(isGroupSplit);
}

} // namespace game
