// How much patience a counter's customer has left.
#pragma once

namespace ecs {
class Entity;
}

namespace game {

/// `Current` / `Max` of the counter's patience countdown (`CTimeoutTimer`); 0 without one, or when its
/// maximum is not above 0. A patience share above 1 gives a ratio above 1.
float PatienceRatio(const ecs::Entity& counter);

} // namespace game
