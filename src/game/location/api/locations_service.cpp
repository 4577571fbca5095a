#include "game/location/api/locations_service.hpp"

namespace game {

void StandInLocationsService::SwitchToLocation(const std::string& locationId) {
    _locationId = locationId;
    if (_hook)
        _hook(_context);
}

} // namespace game
