// The two instants of the player's lives, kept in the game context and saved with the global record.
// A stored instant at or before 0 ticks counts as absent.
#pragma once

#include "ecs/component.hpp"
#include "ecs/value_component.hpp"
#include "runtime/time/date_time.hpp"

namespace game {

/// Where the restoration of the next life is counted from; absent while the lives are full.
struct CLastSpentLivesTime final : ecs::ValueComponent<runtime::DateTime>, ecs::IUnique {};

/// When unlimited lives end; absent when none run.
struct CInfinityLivesBooster final : ecs::ValueComponent<runtime::DateTime>, ecs::IUnique {};

} // namespace game
