// Which location the player is in, which locations are open, which mission is current, and how to move
// to another location. `LocationsService` (location/service) implements it.
#pragma once

#include "runtime/event.hpp"

#include <optional>
#include <string>

namespace app {
struct DbEntityId;
}

namespace game {

struct LocationModel;
struct MissionModel;
enum class LevelType;

class ILocationsService {
public:
    virtual ~ILocationsService() = default;
    /// True while a location is loaded.
    virtual bool LevelLoadCompleted() const = 0;
    /// Raised when a location has finished loading.
    virtual runtime::Event<>& OnAfterLevelLoaded() = 0;
    /// The active location's row; null while none is chosen.
    virtual const LocationModel* Location() const = 0;
    /// The active location's kind.
    virtual LevelType GetLevelType() const = 0;
    /// The id of the active location.
    virtual const std::string& LocationId() const = 0;
    /// The name of the scene that shows the active location.
    virtual std::string GetSceneName() const = 0;
    /// The greatest id (text order) among the profile's location parts whose row exists and is of
    /// `type`; none when no part qualifies.
    virtual std::optional<std::string> GetActiveLocationId(LevelType type) const = 0;
    /// Whether that location is open to the player.
    virtual bool IsUnlocked(const app::DbEntityId& locationId) = 0;
    /// Makes `locationId` the active location and starts the unload-location change.
    virtual void SwitchToLocation(const std::string& locationId) = 0;
    /// The current mission's row of the active location; null when none is known.
    virtual const MissionModel* GetCurrentMission() const = 0;
    /// Runs the unlock rule and sets the passive-income flags of every location.
    virtual void UpdateAvailableLocations() = 0;
    /// The current mission index, 0 when none is recorded.
    virtual int CurrentMissionIndex() const = 0;
    /// Whether the current mission repeats without end.
    virtual bool IsOnInfinityMission() const = 0;
};

} // namespace game
