// The pots' and the watering can's visual systems. A mission does not run them: the pots show their
// skins as they are, and the can its plain look. Bound for whoever wants them.
// - `PlantsVisualSystem` (every frame) shows each linked pot's countdown: fresh while it is being
//   watered, dead once its group has no countdown; tear-down ends every cross-fade.
// - `WateringCanVisualSystem` (every frame) marks the can while nobody carries it and nothing is being
//   watered, and makes it golden while the auto-watering booster is active.
#pragma once

#include "ecs/systems.hpp"
#include "game/mission_view/api/view_ref.hpp"
#include "runtime/di/inject.hpp"

namespace ecs {
class Group;
}

namespace game {

class IStationGroupController;
class MissionContext;
class VisualContext;
class WateringCanEcsComponent;

class PlantsVisualSystem final : public ecs::IExecuteSystem, public ecs::ITearDownSystem {
public:
    /// What a watered or a dead pot shows, in seconds.
    static constexpr float FreshTime = 10.f;

    using Inject = runtime::di::Inject<VisualContext&, IStationGroupController&>;
    PlantsVisualSystem(VisualContext& visual, IStationGroupController& groups);
    void Execute() override;
    void TearDown() override;

private:
    ecs::Group& _pots;
    IStationGroupController& _groups;
};

class WateringCanVisualSystem final : public ecs::IExecuteSystem {
public:
    static constexpr const char* CanStationId = "wateringCan_1";
    static constexpr const char* CanItemId = "watering_can";
    static constexpr const char* AutoWateringBoosterId = "AutoWatering";

    using Inject = runtime::di::Inject<MissionContext&, VisualContext&>;
    WateringCanVisualSystem(MissionContext& mission, VisualContext& visual);
    void Execute() override;

private:
    WateringCanEcsComponent* FindCan();

    ecs::Group& _items;
    ecs::Group& _watering;
    ecs::Group& _boosters;
    ecs::Group& _cans;
    ViewRef<WateringCanEcsComponent> _can;
};

} // namespace game
