// The trusted clock's UTC ticks of the profile's first start, kept in the game context. The initialize
// state records it when the context has none; the global save record carries it.
#pragma once

#include "ecs/component.hpp"
#include "ecs/value_component.hpp"

#include <cstdint>

namespace game {

struct CGameStartTime final : ecs::ValueComponent<std::int64_t>, ecs::IUnique {};

} // namespace game
