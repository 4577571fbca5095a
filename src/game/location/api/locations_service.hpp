// Which location the player is in and how to move to another. The location meta-game owns the real
// service; until it lands, `StandInLocationsService` always answers the first location.
#pragma once

#include <string>

namespace game {

struct MissionModel;

class ILocationsService {
public:
    virtual ~ILocationsService() = default;
    /// The id of the active location.
    virtual const std::string& LocationId() const = 0;
    /// The name of the scene that shows the active location.
    virtual std::string GetSceneName() const = 0;
    /// Makes `locationId` the active location and starts the unload-location change.
    virtual void SwitchToLocation(const std::string& locationId) = 0;
    /// The current mission's row of the active location; null when none is known.
    virtual const MissionModel* GetCurrentMission() const = 0;
};

/// Stand-in until the location meta-game lands: one location, "Location01", shown by the scene of the
/// same name. Switching records the id and, when a switch hook is set, calls it (the state machine's
/// unload-location change in the game).
class StandInLocationsService final : public ILocationsService {
public:
    static constexpr const char* FirstLocation = "Location01";

    const std::string& LocationId() const override { return _locationId; }
    std::string GetSceneName() const override { return _locationId; }
    void SwitchToLocation(const std::string& locationId) override;
    /// Knows no missions: null.
    const MissionModel* GetCurrentMission() const override { return nullptr; }

    /// Called by `SwitchToLocation` after the id changed.
    void SetSwitchHook(void (*hook)(void* context), void* context) {
        _hook = hook;
        _context = context;
    }

private:
    std::string _locationId = FirstLocation;
    void (*_hook)(void*) = nullptr;
    void* _context = nullptr;
};

} // namespace game
