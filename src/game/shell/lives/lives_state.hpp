// The lives as the lives rules read and write them: the "Lives" entry of the resource table as a whole
// number, and the two stored instants with every value at or below the earliest date taken as absent.
#pragma once

#include "runtime/time/date_time.hpp"

#include <cstdint>
#include <optional>

namespace game {

class GameContext;

namespace LivesState {

/// The "Lives" entry truncated toward zero (saturating; NaN is 0).
int Count(GameContext& game);
/// Writes the entry and commits the table, so lives prices are re-evaluated.
void SetCount(GameContext& game, std::int64_t lives);
/// `CLastSpentLivesTime`, or none.
std::optional<runtime::DateTime> LastSpent(GameContext& game);
/// `CInfinityLivesBooster`, or none.
std::optional<runtime::DateTime> InfinityEnd(GameContext& game);
/// Whether unlimited lives run at `now`.
bool IsInfinite(GameContext& game, runtime::DateTime now);

} // namespace LivesState
} // namespace game
