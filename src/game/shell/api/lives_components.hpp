// The two instants of the player's lives, unique components of the game context. Both are trusted-clock
// UTC dates; a value at or below the earliest date (0 ticks) counts as absent. The global save segment
// writes them as ticks, 0 for absent.
#pragma once

#include "ecs/component.hpp"
#include "ecs/value_component.hpp"
#include "runtime/time/date_time.hpp"

namespace game {

/// From when the next life's restoration is counted; absent while the lives are full.
struct CLastSpentLivesTime final : ecs::ValueComponent<runtime::DateTime>, ecs::IUnique {};

/// When unlimited lives end; absent when none run.
struct CInfinityLivesBooster final : ecs::ValueComponent<runtime::DateTime>, ecs::IUnique {};

} // namespace game
