/*
 * Writes the stored position to the transform in Awake and does not hold it there afterwards.
 */
#include "game/shell/widgets/reset_position_on_create.hpp"

#include "engine/scene/transform.hpp"

namespace game {

void ResetPositionOnCreate::Awake() {
    GetTransform().SetPosition(_position);
}

} // namespace game
