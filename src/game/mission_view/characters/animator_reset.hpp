// Puts a character's state machine back at rest.
#pragma once

#include <string_view>

namespace engine {
class Animator;
}

namespace game {

/// Every boolean parameter off, every trigger reset, and `state` played at once.
void ResetAnimatorTo(engine::Animator& machine, std::string_view state);

} // namespace game
