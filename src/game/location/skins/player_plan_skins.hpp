// The skin system's port over the florist's plan marks of the scene.
#pragma once

#include "game/location/skins/visual_skin_system.hpp"

namespace game {

class ScenePlayerPlanSkins final : public IPlayerPlanSkins {
public:
    void SetGroupSplit(const VPlayerPlan& plan, bool isGroupSplit) override;
};

} // namespace game
