/*
 * Answers for a single location at a time, whose id alone counts as unlocked.
 */
#include "game/location/api/locations_service.hpp"

#include "app/configdb/db_entity_id.hpp"
#include "game/shell/api/location_models.hpp"

namespace game {

LevelType StandInLocationsService::GetLevelType() const {
    return LevelType::Campaign;
}

bool StandInLocationsService::IsUnlocked(const app::DbEntityId& locationId) {
    return locationId.Equals(_locationId);
}

void StandInLocationsService::SwitchToLocation(const std::string& locationId) {
    // Set before the hook runs, so the hook already finds the new location unlocked.
    _locationId = locationId;
    if (_hook)
        _hook(_context);
}

} // namespace game
