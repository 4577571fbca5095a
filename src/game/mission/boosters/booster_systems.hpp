// The systems that turn the active boosters into the mission's rule changes, in the order they run:
// - `BoosterUseBeforeMissionSystem` (initialize): uses the boosters chosen before the mission, one after
//   the other; a failure is logged and stops the rest. The uses are not awaited by the initialisation
//   (they finish inside it when nothing suspends).
// - `BoosterEffectApplySystem` (initialize, then whenever a booster becomes active or goes): for each
//   effect the first active booster with it, in group order, decides: patience of every waiting
//   customer refilled; every customer order resolved at once; `CMovementSpeedUp` and
//   `CMissionIncomeBoost` set to its value or removed; `CAutoWatering` and `CInstantMissionTimers` set
//   or removed. The first two act on every run while such a booster is active.
// - `BoosterAutoDeleteSystem` (cleanup): destroys every auto-deleted booster whose countdown is gone, so
//   an instant booster lives one frame.
// - `AutoWateringBoosterSystem` (initialize, then on a new station, a change of `CAutoWatering` or a
//   visual station bound or unbound): while `CAutoWatering` is set, hides the views of every watering
//   station and sets the life countdown of its pot to the largest float, so pots do not wither. Nothing
//   is undone when the flag goes.
// - `InstantTimersBoosterSystem` (initialize, then on groups that start watering, scrapping or
//   producing, and on every change of `CInstantMissionTimers`): while the flag is set, ends the work
//   countdown (`CTimer`) of those groups at the next timer step; finished products waiting to spoil
//   are left alone.
#pragma once

#include "ecs/systems.hpp"
#include "game/shell/api/retained_walk.hpp"
#include "runtime/di/inject.hpp"
#include "runtime/tasks/task.hpp"

namespace ecs {
class Group;
}

namespace game {

class IMissionBoosterController;
class IMissionData;
class IStationGroupController;
class MissionContext;
class VisualContext;

class BoosterUseBeforeMissionSystem final : public ecs::IInitializeSystem {
public:
    using Inject = runtime::di::Inject<IMissionData&, IMissionBoosterController&>;
    BoosterUseBeforeMissionSystem(IMissionData& missionData, IMissionBoosterController& boosters)
        : _missionData(missionData)
        , _boosters(boosters) {}
    void Initialize() override;

private:
    IMissionData& _missionData;
    IMissionBoosterController& _boosters;
    runtime::Task<> _uses;
};

class BoosterEffectApplySystem final : public ecs::ReactiveSystem, public ecs::IInitializeSystem {
public:
    using Inject = runtime::di::Inject<MissionContext&>;
    explicit BoosterEffectApplySystem(MissionContext& mission);
    void Initialize() override;
    std::vector<ecs::MonitorPtr> Subscribe() override;

private:
    void Apply();

    MissionContext& _mission;
    ecs::Group& _active;
    ecs::Group& _patience;
    ecs::Group& _orders;
};

class BoosterAutoDeleteSystem final : public ecs::ICleanupSystem {
public:
    using Inject = runtime::di::Inject<MissionContext&>;
    explicit BoosterAutoDeleteSystem(MissionContext& mission);
    void Cleanup() override;

private:
    ecs::Group& _boosters;
    RetainedWalk _walk;
};

class AutoWateringBoosterSystem final : public ecs::ReactiveSystem, public ecs::IInitializeSystem {
public:
    using Inject = runtime::di::Inject<MissionContext&, VisualContext&, IStationGroupController&>;
    AutoWateringBoosterSystem(MissionContext& mission, VisualContext& visual,
                              IStationGroupController& groups);
    void Initialize() override;
    std::vector<ecs::MonitorPtr> Subscribe() override;

private:
    void Water();

    MissionContext& _mission;
    IStationGroupController& _groups;
    ecs::Group& _stations;
    ecs::Group& _watering;
    ecs::Group& _flag;
    ecs::Group& _views;
};

class InstantTimersBoosterSystem final : public ecs::ReactiveSystem, public ecs::IInitializeSystem {
public:
    using Inject = runtime::di::Inject<MissionContext&>;
    explicit InstantTimersBoosterSystem(MissionContext& mission);
    void Initialize() override;
    std::vector<ecs::MonitorPtr> Subscribe() override;

private:
    void Finish(const std::vector<ecs::Entity*>& working);
    void FinishAll();

    MissionContext& _mission;
    ecs::Group& _working;
    ecs::Group& _flag;
};

} // namespace game
