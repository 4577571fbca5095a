/*
 * Holds the throw for `GetPlayer`, keeping the errors header out of the template's header.
 */
#include "game/shell/api/game_contexts.hpp"

#include "runtime/errors.hpp"

namespace game {

void MissionContext::ThrowPlayerMissing() {
    throw runtime::InvalidOperationException("Player Entity missing");
}

} // namespace game
