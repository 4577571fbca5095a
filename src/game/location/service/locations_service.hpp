// The registry of the game's locations and of the player's place among them, for the whole run of the
// application. It keeps one game-context entity per configured location, chooses the location to load
// at start-up, opens locations by the unlock chain, sets the passive-income flags and answers which
// mission is current, also past the last configured one.
#pragma once

#include "game/location/api/locations_service.hpp"
#include "game/shell/api/quasi_random.hpp"
#include "runtime/di/inject.hpp"

#include <vector>

namespace app {
class IPlayerProfileService;
class ISerializationService;
} // namespace app

namespace ecs {
class Entity;
}

namespace game {

class GameContext;
class IGameData;

class LocationsService final : public ILocationsService {
public:
    /// A mission id that always counts as passed: the unlock mission of locations open from the start.
    static constexpr const char* AlwaysUnlockedId = "unlocked";
    /// The location chosen when the profile holds no usable one.
    static constexpr const char* InitialLocationId = "Location01";

    using Inject = runtime::di::Inject<GameContext&, IGameData&, app::ISerializationService&,
                                       app::IPlayerProfileService&>;
    LocationsService(GameContext& game, IGameData& data, app::ISerializationService& serialization,
                     app::IPlayerProfileService& profile);

    /// Once, after the configuration is built: makes the missing location entities, chooses the
    /// starting location (the profile's greatest known location id, else "Location01") and runs the
    /// unlock rule. A configuration without "Location01" fails when nothing else qualifies.
    void Initialize();

    bool LevelLoadCompleted() const override { return _levelLoadCompleted; }
    runtime::Event<>& OnAfterLevelLoaded() override { return _afterLevelLoaded; }
    const LocationModel* Location() const override { return _location; }
    LevelType GetLevelType() const override;
    const std::string& LocationId() const override;
    std::string GetSceneName() const override;
    std::optional<std::string> GetActiveLocationId(LevelType type) const override;
    /// "Location '{id}' not found" when no location entity has the id.
    bool IsUnlocked(const app::DbEntityId& locationId) override;
    /// "Location #{id} not found!" or "Location #{id} is locked!" before anything changes; then saves,
    /// makes the location the one to load, blocks profile writes until the next location is entered
    /// and calls the switch hook.
    void SwitchToLocation(const std::string& locationId) override;
    /// Past the list, a repeating mission chosen by the index alone; the last mission when none
    /// repeats; null when the location has no missions or none is active.
    const MissionModel* GetCurrentMission() const override;
    /// Makes any missing location entities first, so the rule never meets an unknown location.
    void UpdateAvailableLocations() override;
    int CurrentMissionIndex() const override;
    bool IsOnInfinityMission() const override;

    /// Raised with the current and the next location id just before a switch.
    runtime::Event<const std::string&, const std::string&> OnBeforeGoNextLevel;
    /// "unlocked": true; empty: false; else whether the mission's location has moved past it.
    bool IsMissionPassed(const app::DbEntityId& missionId);
    /// False when already unlocked; "Location #{id} not found!" for an unknown row.
    bool UnlockLocation(const app::DbEntityId& locationId);
    /// The location's entity; "Location '{id}' not found" when none.
    ecs::Entity& GetLocation(const app::DbEntityId& locationId);
    /// The mission index saved in that location's part of the profile in memory; −1 when none.
    int GetStoredMissionIndexUnsafe(const app::DbEntityId& locationId) const;

    /// Set by the location's load and unload.
    void SetLevelLoadCompleted(bool completed);
    /// Called at the end of a switch to start the unload-location change.
    void SetSwitchHook(void (*hook)(void* context), void* context) {
        _hook = hook;
        _context = context;
    }

private:
    std::vector<const LocationModel*> Rows() const;
    const LocationModel* TryFindRow(const std::string& id) const;
    void CreateLocationEntities();
    void SetInternal(const std::string& id);
    /// The index of the mission the location is at: the live one for the active location when known.
    int MissionIndexOf(const LocationModel& location) const;

    GameContext& _game;
    IGameData& _data;
    app::ISerializationService& _serialization;
    app::IPlayerProfileService& _profile;
    const LocationModel* _location = nullptr;
    bool _levelLoadCompleted = false;
    runtime::Event<> _afterLevelLoaded;
    mutable QuasiRandomHalton _random{0, 0, 0};
    void (*_hook)(void*) = nullptr;
    void* _context = nullptr;
};

} // namespace game
