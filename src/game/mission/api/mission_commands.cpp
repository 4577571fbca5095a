/*
 * Builds the production command's text; without an item it is just "Producing ".
 */
#include "game/mission/api/mission_commands.hpp"

#include "game/mission/api/mission_runtime_model.hpp"

namespace game {

std::string ItemProductionCommand::ToString() const {
    return "Producing " + (_itemModel ? _itemModel->Id().ToString() : std::string());
}

} // namespace game
