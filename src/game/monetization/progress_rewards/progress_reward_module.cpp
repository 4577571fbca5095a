/*
 * Wires the gift feature into a location's container and hands its update system to the location
 * logic systems; `Bind` has to run first, because the registration resolves what it bound.
 */
#include "game/monetization/progress_rewards/progress_reward_module.hpp"

#include "app/modules/ecs_systems.hpp"
#include "app/persistence/serialization_types.hpp"
#include "game/economy/api/finance_processor.hpp"
#include "game/economy/api/reward_notice.hpp"
#include "game/location/api/locations_service.hpp"
#include "game/location/api/play_location_controller.hpp"
#include "game/monetization/progress_rewards/progress_reward_controller.hpp"
#include "game/monetization/progress_rewards/progress_reward_serializer.hpp"
#include "game/monetization/progress_rewards/progress_reward_update_system.hpp"
#include "game/shell/api/ecs_runner.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "game/shell/api/game_data.hpp"
#include "game/tutorial/api/tutorial_controller.hpp"
#include "runtime/di/container.hpp"
#include "runtime/tasks/task_scope.hpp"

namespace game {

// The controller must stay a single instance: its lock is a member, so a second one would run
// passes that do not wait for the first. The update system asks for it by its concrete type, other
// users can ask for the interface.
void ProgressRewardInstaller::Bind(runtime::di::Container& c) {
    c.Bind<ProgressRewardController, IProgressRewardController>().AsSingle();
    c.Bind<ProgressRewardSerializer, app::IProfileSegmentSerializer>().AsSingle();
    c.Bind<ProgressRewardUpdateSystem>().AsSingle();
}

void ProgressRewardEcsRegistrator::RegisterEcsSystems(runtime::di::Container& c, app::IEcsSystems& systems) {
    systems.Register(FeatureIds::LocationLogic, {c.Resolve<ProgressRewardUpdateSystem>()});
}

} // namespace game
