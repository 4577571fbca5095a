// Flower pots: a group whose plants live for the group's time-out. Watering with the can gives them a
// full life again; withered plants (the pot's actions disarmed) are cut and then grow again, after
// which the pot is armed with a fresh life. Each step is a command on the pot's queue with a timer; a
// system per step sees the timer gone and raises the step's signal, whose handler moves the pot on.
// A life that runs out counts as one spoiled product.
#pragma once

#include "ecs/systems.hpp"
#include "game/mission/api/action_presets.hpp"
#include "game/mission/api/command_processor.hpp"
#include "game/mission/api/mission_commands.hpp"
#include "game/mission/stations/action_processor.hpp"
#include "game/shell/api/retained_walk.hpp"
#include "runtime/di/inject.hpp"

#include <string>

namespace ecs {
class Group;
}
namespace runtime::di {
class SignalBus;
}

namespace game {

class IStationGroupController;
class MissionContext;
struct CGrowingPlants;
struct CScrappingPlants;
struct CWateringPlants;
struct GrowPlantsCompleteSignal;
struct ScrapPlantsCompleteSignal;
struct WateringPlantsCompleteSignal;

/// Uses up the held can that is the preset's own can object (another can of the same id is not taken),
/// queues the watering and makes the player wait until the pot is `Idle`.
class WateringPlantsActionProcessor final : public BaseActionProcessor<WateringPlantsActionRuntimeModel> {
public:
    using Inject = runtime::di::Inject<MissionContext&, IStationGroupController&>;
    WateringPlantsActionProcessor(MissionContext& mission, IStationGroupController& groups)
        : _mission(mission)
        , _groups(groups) {}
    bool Process(ecs::Entity& action) override;

private:
    MissionContext& _mission;
    IStationGroupController& _groups;
};

/// Queues the cutting and the regrowing, throws away every held can, and for an engaging preset makes
/// the player wait until the regrowing starts. Always finishes the interaction.
class ScrapPlantsActionProcessor final : public BaseActionProcessor<ScrapPlantsActionRuntimeModel> {
public:
    using Inject = runtime::di::Inject<MissionContext&>;
    explicit ScrapPlantsActionProcessor(MissionContext& mission)
        : _mission(mission) {}
    bool Process(ecs::Entity& action) override;

private:
    MissionContext& _mission;
};

class WateringPlantsCommandProcessor final : public BaseCommandProcessor<WateringPlantsCommand> {
public:
    /// Handler of `WateringPlantsCompleteSignal`: a full life again, and the pot's cycle is complete.
    void OnPlantsWatered(const WateringPlantsCompleteSignal& signal);

protected:
    void DoProcess(const WateringPlantsCommand& command, ecs::Entity& group) override;
};

class ScrapPlantsGroupCommandProcessor final : public BaseCommandProcessor<ScrapPlantsCommand> {
public:
    /// Handler of `ScrapPlantsCompleteSignal`: the pot is `Idle`, so its queue goes on to the growing.
    void OnPlantsScrapped(const ScrapPlantsCompleteSignal& signal);

protected:
    void DoProcess(const ScrapPlantsCommand& command, ecs::Entity& group) override;
};

class GrowPlantsGroupCommandProcessor final : public BaseCommandProcessor<GrowPlantsGroupCommand> {
public:
    /// Handler of `GrowPlantsCompleteSignal`: the pot's cycle is complete.
    void OnPlantsGrown(const GrowPlantsCompleteSignal& signal);

protected:
    void DoProcess(const GrowPlantsGroupCommand& command, ecs::Entity& group) override;
};

/// Ends the step marked by `TStep` on each pot whose step timer has run out by raising `TSignal` for
/// it; with `DropsMark` the mark goes first. Walks only the pots in that step.
template <typename TStep, typename TSignal, bool DropsMark>
class PlantStepSystem : public ecs::IExecuteSystem {
public:
    void Execute() final;

protected:
    PlantStepSystem(MissionContext& mission, runtime::di::SignalBus& signals, std::string name);

private:
    ecs::Group& _groups;
    runtime::di::SignalBus& _signals;
    RetainedWalk _walk;
};

extern template class PlantStepSystem<CWateringPlants, WateringPlantsCompleteSignal, false>;
extern template class PlantStepSystem<CScrappingPlants, ScrapPlantsCompleteSignal, false>;
extern template class PlantStepSystem<CGrowingPlants, GrowPlantsCompleteSignal, true>;

class WateringPlantsSystem final
    : public PlantStepSystem<CWateringPlants, WateringPlantsCompleteSignal, false> {
public:
    using Inject = runtime::di::Inject<MissionContext&, runtime::di::SignalBus&>;
    WateringPlantsSystem(MissionContext& mission, runtime::di::SignalBus& signals)
        : PlantStepSystem(mission, signals, "WateringPlantsSystem") {}
};

class ScrappingPlantsSystem final
    : public PlantStepSystem<CScrappingPlants, ScrapPlantsCompleteSignal, false> {
public:
    using Inject = runtime::di::Inject<MissionContext&, runtime::di::SignalBus&>;
    ScrappingPlantsSystem(MissionContext& mission, runtime::di::SignalBus& signals)
        : PlantStepSystem(mission, signals, "ScrappingPlantsSystem") {}
};

class GrowingPlantsSystem final : public PlantStepSystem<CGrowingPlants, GrowPlantsCompleteSignal, true> {
public:
    using Inject = runtime::di::Inject<MissionContext&, runtime::di::SignalBus&>;
    GrowingPlantsSystem(MissionContext& mission, runtime::di::SignalBus& signals)
        : PlantStepSystem(mission, signals, "GrowingPlantsSystem") {}
};

/// Counts a pot whose life ran out as one spoiled product; a life renewed by watering does not count.
class ProductionSpoilSystem final : public ecs::ReactiveSystem {
public:
    using Inject = runtime::di::Inject<MissionContext&>;
    explicit ProductionSpoilSystem(MissionContext& mission);
    std::vector<ecs::MonitorPtr> Subscribe() override;

private:
    MissionContext& _mission;
    ecs::Group& _living;
};

} // namespace game
