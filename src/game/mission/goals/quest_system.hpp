// Starts the mission's goals when the mission's logic starts and ends them at its tear-down. Each
// completed goal lowers its decision counter by 1 through the context's change API, so the counter's
// group sees an update in the same call; counters may go below 0. A goal whose target is already met
// by its first report completes before it is listened to and lowers nothing.
#pragma once

#include "ecs/systems.hpp"
#include "runtime/di/inject.hpp"
#include "runtime/event.hpp"

#include <vector>

namespace game {

class GameContext;
class IMissionData;
class IQuest;
class MissionContext;

class QuestSystem final : public ecs::IInitializeSystem, public ecs::ITearDownSystem {
public:
    using Inject = runtime::di::Inject<MissionContext&, IMissionData&, GameContext&>;
    QuestSystem(MissionContext& mission, IMissionData& missionData, GameContext& game);
    ~QuestSystem() override;

    /// Every goal of the mission data, in table order: started, then listened to.
    void Initialize() override;
    /// Stops listening to the goals started last and disposes them (values back to 0).
    void TearDown() override;

    /// Lowers the counter of the goal's outcome; a goal without one of the three marker rewards is a
    /// `NotSupportedException` "<reward> is not one of the supported types: MissionCompleteReward,
    /// MissionFailedReward, MissionEndReward".
    void OnQuestCompleted(IQuest& quest);

private:
    MissionContext& _mission;
    IMissionData& _missionData;
    GameContext& _game;
    std::vector<IQuest*> _quests;
    runtime::ConnectionSet _connections;
};

} // namespace game
