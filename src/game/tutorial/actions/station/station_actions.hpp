// Tutorial actions that make the running mission do station work without the player's taps: produce
// an item (and hand it over), water a group's plants, collect a station's output, interact with a
// station as a tap would, and mark an item for removal. They send the commands the mission's own
// processors handle, so production, timers, views and goals react as in normal play.
//
// Outside a mission the actions that need the player fail with "Player Entity missing"; a wait for a
// produced item fails when its mission is left.
#pragma once

#include "app/configdb/db_entity_id.hpp"
#include "game/tutorial/api/tutorial_graph.hpp"

#include <memory>

namespace ecs {
class Entity;
}
namespace runtime {
class FrameScheduler;
}

namespace game {

class MissionContext;
class IStationGroupController;
class ICommandDispatcher;
class IMissionData;
class IPlayMissionController;

/// Starts producing `_item` at the station and, with `_waitForResult`, waits for it and gives it to
/// the player. Without waiting it completes in the frame it starts.
class ProduceItemTutorialAction final : public ITutorialAction {
public:
    ProduceItemTutorialAction(app::DbEntityId stationId, float timer, app::DbEntityId item,
                              bool waitForResult);
    runtime::Task<> ExecuteAsync() override;
    void Inject(runtime::di::Container& container) override;

private:
    app::DbEntityId _stationId;
    float _timer;
    app::DbEntityId _item;
    bool _waitForResult;
    std::shared_ptr<MissionContext> _missionContext;
    std::shared_ptr<IStationGroupController> _groupController;
    std::shared_ptr<ICommandDispatcher> _commandDispatcher;
    std::shared_ptr<IMissionData> _missionData;
    std::shared_ptr<runtime::FrameScheduler> _frames;
    std::shared_ptr<IPlayMissionController> _missions;
};

/// Waters the group's plants for `_timer` seconds and completes one second of real time after that,
/// whatever the game's time scale.
class WaterPlantsAction final : public ITutorialAction {
public:
    WaterPlantsAction(app::DbEntityId groupId, float timer);
    runtime::Task<> ExecuteAsync() override;
    void Inject(runtime::di::Container& container) override;

private:
    app::DbEntityId _groupId;
    float _timer;
    std::shared_ptr<ICommandDispatcher> _commandDispatcher;
    std::shared_ptr<MissionContext> _missionContext;
    std::shared_ptr<IStationGroupController> _groupController;
    std::shared_ptr<runtime::FrameScheduler> _frames;
    std::shared_ptr<IPlayMissionController> _missions;
};

/// Hands the station's ready output (or its pending payment) to the player; completes at once.
class CollectItemTutorialAction final : public ITutorialAction {
public:
    explicit CollectItemTutorialAction(app::DbEntityId stationId);
    runtime::Task<> ExecuteAsync() override;
    void Inject(runtime::di::Container& container) override;

private:
    app::DbEntityId _stationId;
    std::shared_ptr<MissionContext> _missionContext;
    std::shared_ptr<ICommandDispatcher> _commandDispatcher;
    std::shared_ptr<IStationGroupController> _groupController;
};

/// One interaction of the player with the station whose id `_itemId` holds, as a tap would start.
/// An id no station has is logged and changes nothing. Completes at once.
class TransferItemAction final : public ITutorialAction {
public:
    explicit TransferItemAction(app::DbEntityId itemId);
    runtime::Task<> ExecuteAsync() override;
    void Inject(runtime::di::Container& container) override;

private:
    app::DbEntityId _itemId;
    std::shared_ptr<MissionContext> _missionContext;
    std::shared_ptr<ICommandDispatcher> _commandDispatcher;
};

/// Marks the first item of kind `_item` for removal; nothing when there is none. Completes at once.
class RemoveItemWithId final : public ITutorialAction {
public:
    explicit RemoveItemWithId(app::DbEntityId item);
    runtime::Task<> ExecuteAsync() override;
    void Inject(runtime::di::Container& container) override;

private:
    app::DbEntityId _item;
    std::shared_ptr<MissionContext> _missionContext;
};

class ProduceItemTutorialNode final : public TutorialActionNode {
public:
    app::DbEntityId _stationId;
    float _timer = 0;
    app::DbEntityId _item;
    bool _waitForResult = false;
    std::shared_ptr<ITutorialAction> CreateAction() const override;
};

class WaterPlantsActionNode final : public TutorialActionNode {
public:
    app::DbEntityId _groupId;
    float _timer = 0;
    std::shared_ptr<ITutorialAction> CreateAction() const override;
};

class CollectItemActionNode final : public TutorialActionNode {
public:
    app::DbEntityId _stationId;
    std::shared_ptr<ITutorialAction> CreateAction() const override;
};

class TransferItemActionNode final : public TutorialActionNode {
public:
    app::DbEntityId _stationId;
    std::shared_ptr<ITutorialAction> CreateAction() const override;
};

class RemoveItemWithIdNode final : public TutorialActionNode {
public:
    app::DbEntityId _item;
    std::shared_ptr<ITutorialAction> CreateAction() const override;
};

} // namespace game
