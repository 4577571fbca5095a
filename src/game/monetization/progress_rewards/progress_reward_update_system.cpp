/*
 * Turns mission index events into gift passes. Both the initial call and the event monitor lead to
 * `Run`, which checks that the location has started and leaves the rest to the controller.
 */
#include "game/monetization/progress_rewards/progress_reward_update_system.hpp"

#include "ecs/collector.hpp"
#include "game/location/api/location_components.hpp"
#include "game/location/api/play_location_controller.hpp"
#include "game/monetization/progress_rewards/progress_reward_controller.hpp"
#include "game/shell/api/game_contexts.hpp"

namespace game {

ProgressRewardUpdateSystem::ProgressRewardUpdateSystem(GameContext& game,
                                                       std::shared_ptr<ProgressRewardController> rewards,
                                                       std::shared_ptr<IPlayLocationController> location)
    : _game(game)
    , _rewards(std::move(rewards))
    , _location(std::move(location)) {}

void ProgressRewardUpdateSystem::Initialize() {
    Run();
}

// The monitor's callback captures `this`, so it must not fire after the system is gone.
std::vector<ecs::MonitorPtr> ProgressRewardUpdateSystem::Subscribe() {
    return {ecs::GroupExtension::OnAdded(_game.AllOf<CCurrentMissionIndex>(),
                                         ecs::EventMonitorProcessor([this] { Run(); }))};
}

// Calling this often does no harm: passes queue on the controller's lock and skip recorded gifts.
// The task is dropped, so a failed pass is not seen here.
void ProgressRewardUpdateSystem::Run() {
    if (_location && _location->IsStarted())
        (void)_rewards->ProcessRewardsAsync(); // in the location's scope
}

} // namespace game
