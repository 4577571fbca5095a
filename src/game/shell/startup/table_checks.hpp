// The values of the configuration tables that the game cannot play with, refused while the tables
// load: before any location is entered and before the profile is written again, so that a broken
// table never costs a player their progress. The database itself takes every table it can read (two
// rows with one id included); these are the game's own rules on top of it.
#pragma once

namespace app {
class IDbContext;
}

namespace game::TableChecks {

/// Throws `app::DbValidationException` for the first value the game cannot work with, in one line
/// naming the table, the row and the field:
///   "tables/player_model: row 0: [PlayerModel.LivesRestoreTimeSec] must be above 0, not 0"
///   "tables/upgrades: row 4 ('buckets_time'): [UpgradeModel._id] 'buckets_time' is already the id of row 0"
/// Refused: two rows of one table with the same id; a negative `LivesMax` or `LivesMaxRestoreTimeSec`;
/// a `LivesRestoreTimeSec` that is not above 0; a mission's item category that names no category.
void Check(const app::IDbContext& db);

} // namespace game::TableChecks
