/*
 * Runs a station order as a bare read: an enabled station's model is looked up and the result
 * dropped.
 */
#include "game/mission/commands/order_command_processors.hpp"

#include "ecs/entity.hpp"
#include "game/mission/api/mission_components.hpp"

namespace game {

void StationOrderCommandProcessor::DoProcess(const StationOrderCommand& command, ecs::Entity&) {
    if (ecs::Entity* station = command.Entity(); station && station->isEnabled())
        (void)station->Get<CStation>();
}

} // namespace game
