// The tray and the trash can: the two actions that need no work over time.
// - Tray: the first item the player holds is put on the tray's station and the group becomes `Ready`
//   (waiting to be picked up again); nothing happens with empty hands.
// - Trash can: one held item is thrown away (marked `CRemoveItem`); with two or more, the first two
//   are weighed and the one an open order needs is kept (the first goes when neither or both are
//   needed). Each throw adds 1 to `CDiscardedItemsCount`. In a mission with a goal on discarded items,
//   queued repeat taps on the same trash can are dropped with the whole player queue.
#pragma once

#include "game/mission/api/action_presets.hpp"
#include "game/mission/stations/action_processor.hpp"

namespace game {

class IMissionData;
class MissionContext;

class TrayActionProcessor final : public BaseActionProcessor<TrayActionRuntimeModel> {
public:
    using Inject = runtime::di::Inject<MissionContext&>;
    explicit TrayActionProcessor(MissionContext& mission)
        : _mission(mission) {}
    bool Process(ecs::Entity& action) override;

private:
    MissionContext& _mission;
};

class TrashcanActionProcessor final : public BaseActionProcessor<TrashcanActionRuntimeModel> {
public:
    using Inject = runtime::di::Inject<MissionContext&, IMissionData&>;
    TrashcanActionProcessor(MissionContext& mission, IMissionData& missionData)
        : _mission(mission)
        , _missionData(missionData) {}
    bool Process(ecs::Entity& action) override;

    /// Some goal of the mission counts discarded items (false before the mission data is ready).
    static bool CountsDiscardedItems(const IMissionData& missionData);

private:
    MissionContext& _mission;
    IMissionData& _missionData;
};

} // namespace game
