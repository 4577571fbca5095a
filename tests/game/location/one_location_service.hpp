// A locations service for tests of features that need no more than one open location: "Location01",
// shown by the scene of the same name, with no missions. Switching records the id.
#pragma once

#include "app/configdb/db_entity_id.hpp"
#include "game/location/api/locations_service.hpp"
#include "game/shell/api/location_models.hpp"

#include <optional>
#include <string>

namespace game {

class OneLocationService final : public ILocationsService {
public:
    static constexpr const char* FirstLocation = "Location01";

    bool LevelLoadCompleted() const override { return false; }
    runtime::Event<>& OnAfterLevelLoaded() override { return _afterLevelLoaded; }
    const LocationModel* Location() const override { return nullptr; }
    LevelType GetLevelType() const override { return LevelType::Campaign; }
    const std::string& LocationId() const override { return _locationId; }
    std::string GetSceneName() const override { return _locationId; }
    std::optional<std::string> GetActiveLocationId(LevelType) const override { return _locationId; }
    bool IsUnlocked(const app::DbEntityId& locationId) override { return locationId.Equals(_locationId); }
    void SwitchToLocation(const std::string& locationId) override { _locationId = locationId; }
    const MissionModel* GetCurrentMission() const override { return nullptr; }
    void UpdateAvailableLocations() override {}
    int CurrentMissionIndex() const override { return 0; }
    bool IsOnInfinityMission() const override { return false; }

private:
    std::string _locationId = FirstLocation;
    runtime::Event<> _afterLevelLoaded;
};

} // namespace game
