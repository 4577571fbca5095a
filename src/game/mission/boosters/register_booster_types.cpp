/*
 * Makes the booster controller and systems available to the location's container, which builds
 * them from the dependencies that each class lists in its `Inject` alias.
 */
#include "game/mission/boosters/register_booster_types.hpp"

#include "game/economy/api/finance_processor.hpp"
#include "game/mission/api/mission_data.hpp"
#include "game/mission/api/station_group_controller.hpp"
#include "game/mission/boosters/booster_systems.hpp"
#include "game/mission/boosters/mission_booster_controller.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "game/shell/api/game_data.hpp"
#include "game/shell/api/visual_context.hpp"
#include "runtime/di/container.hpp"

namespace game {

void InstallBoosterBindings(runtime::di::Container& c) {
    // The interface is bound along with the class because `BoosterUseBeforeMissionSystem` asks for
    // `IMissionBoosterController&`, not for the class itself.
    c.Bind<MissionBoosterController, IMissionBoosterController>().AsSingle();
    c.Bind<BoosterUseBeforeMissionSystem>().AsSingle();
    c.Bind<BoosterEffectApplySystem>().AsSingle();
    c.Bind<BoosterAutoDeleteSystem>().AsSingle();
    c.Bind<AutoWateringBoosterSystem>().AsSingle();
    c.Bind<InstantTimersBoosterSystem>().AsSingle();
}

} // namespace game
