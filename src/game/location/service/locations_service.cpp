/*
 * Joins three sources: the configured rows, the entities that carry the unlock flags, and the
 * mission progress, live for the active location and read from the profile for the others.
 * `Initialize` must run first, since it creates the entities and sets the active location. After
 * that, progress flows through `MissionIndexOf` into `IsMissionPassed`, which drives the unlocks
 * and then the passive-income flags. A switch saves the old location before it replaces the active
 * one.
 */
#include "game/location/service/locations_service.hpp"

#include "app/persistence/player_profile_service.hpp"
#include "app/persistence/serialization_service.hpp"
#include "ecs/entity.hpp"
#include "game/location/api/location_components.hpp"
#include "game/location/save/location_records.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "game/shell/api/game_data.hpp"
#include "game/shell/api/location_models.hpp"
#include "runtime/errors.hpp"
#include "runtime/log.hpp"

#include <algorithm>
#include <functional>

namespace game {

LocationsService::LocationsService(GameContext& game, IGameData& data,
                                   app::ISerializationService& serialization,
                                   app::IPlayerProfileService& profile)
    : _game(game)
    , _data(data)
    , _serialization(serialization)
    , _profile(profile) {}

std::vector<const LocationModel*> LocationsService::Rows() const {
    return _data.All<LocationModel>().Items();
}

const LocationModel* LocationsService::TryFindRow(const std::string& id) const {
    if (id.empty())
        return nullptr;
    return _data.TryGet<LocationModel>(app::DbEntityId(id));
}

void LocationsService::Initialize() {
    CreateLocationEntities();
    std::string id = GetActiveLocationId(LevelType::Campaign).value_or(std::string());
    if (id.empty())
        id = InitialLocationId;
    SetInternal(id);
    UpdateAvailableLocations();
}

void LocationsService::CreateLocationEntities() {
    // Rows are compared with the entities that existed before the call, so a repeated call adds
    // nothing for a row that already has one.
    const auto entities = _game.AllOf<CLocation>().ToArray();
    for (const LocationModel* row : Rows()) {
        const bool present = std::any_of(entities.begin(), entities.end(), [&](ecs::Entity* entity) {
            const LocationModel* model = entity->Get<CLocation>()->Value;
            return model && model->_id == row->_id;
        });
        if (!present)
            _game.CreateEntity().Set<CLocation>(row);
    }
}

void LocationsService::SetInternal(const std::string& id) {
    runtime::Log::Info("[LevelService] SetLevel #" + id);
    // The row is looked up before the serialization service is told anything, so an id that fails
    // here leaves the save state alone.
    _location = &_data.Get<LocationModel>(app::DbEntityId(id));
    _serialization.AddLocation(id, false);
    _serialization.SetLocationToLoad(id);
}

LevelType LocationsService::GetLevelType() const {
    return _location ? _location->GetLevelType() : LevelType::Campaign;
}

const std::string& LocationsService::LocationId() const {
    // The method returns a reference, so the empty result needs storage that outlives the call.
    static const std::string none;
    return _location ? _location->_id.ToString() : none;
}

std::string LocationsService::GetSceneName() const {
    return _location ? _location->SceneName : std::string();
}

std::optional<std::string> LocationsService::GetActiveLocationId(LevelType type) const {
    std::vector<std::string> ids = _serialization.ActiveLocationIds();
    // Greatest id first: of "Location01" and "Location02" the second is tried first. The
    // comparison is by text, so ids follow their numbers only while these have the same count of
    // digits. Ids without a row, or of another level type, are passed over.
    std::stable_sort(ids.begin(), ids.end(), std::greater<>());
    for (const std::string& id : ids) {
        const LocationModel* row = TryFindRow(id);
        if (row && row->GetLevelType() == type)
            return id;
    }
    return std::nullopt;
}

ecs::Entity& LocationsService::GetLocation(const app::DbEntityId& locationId) {
    for (ecs::Entity* entity : _game.AllOf<CLocation>().ToArray()) {
        const LocationModel* model = entity->Get<CLocation>()->Value;
        if (model && model->_id == locationId)
            return *entity;
    }
    throw runtime::KeyNotFoundException("Location '" + locationId.ToString() + "' not found");
}

bool LocationsService::IsUnlocked(const app::DbEntityId& locationId) {
    return GetLocation(locationId).Has<CUnlocked>();
}

bool LocationsService::UnlockLocation(const app::DbEntityId& locationId) {
    if (IsUnlocked(locationId))
        return false;
    if (!TryFindRow(locationId.ToString()))
        throw runtime::KeyNotFoundException("Location #" + locationId.ToString() + " not found!");
    GetLocation(locationId).SetFlag<CUnlocked>(true);
    return true;
}

// Reads the first `LocationData` segment of the part with this id. Every missing step, from the
// document down to the segment, gives −1, which is below any mission position and so counts as no
// mission passed.
int LocationsService::GetStoredMissionIndexUnsafe(const app::DbEntityId& locationId) const {
    const auto& document = _profile.RawData();
    if (!document || !document->Locations())
        return -1;
    for (const auto& part : *document->Locations()) {
        if (!part || part->Id() != locationId.ToString())
            continue;
        if (!part->Data())
            return -1;
        for (const auto& segment : *part->Data())
            if (const auto* data = dynamic_cast<const LocationData*>(segment.get()))
                return data->MissionIndex;
        return -1;
    }
    return -1;
}

int LocationsService::MissionIndexOf(const LocationModel& location) const {
    // The rows are compared by address, since both pointers come from the same configuration. The
    // live index wins because the stored one may be older than the play in progress.
    if (&location == _location && _game.Has<CCurrentMissionIndex>())
        return _game.GetInt<CCurrentMissionIndex>();
    return GetStoredMissionIndexUnsafe(location._id);
}

bool LocationsService::IsMissionPassed(const app::DbEntityId& missionId) {
    if (missionId.Equals(AlwaysUnlockedId))
        return true;
    if (missionId.IsEmpty())
        return false;
    for (const LocationModel* row : Rows()) {
        const auto& missions = row->Missions;
        const auto found = std::find_if(missions.begin(), missions.end(),
                                        [&](const MissionModel* m) { return m && m->_id == missionId; });
        if (found == missions.end())
            continue;
        // The index points at the mission to play now, so only the positions before it are passed:
        // with missions A, B, C and index 2, A and B are passed and C is not. The first row that
        // lists the mission decides the answer.
        return static_cast<int>(found - missions.begin()) < MissionIndexOf(*row);
    }
    return false;
}

void LocationsService::UpdateAvailableLocations() {
    // After an unload the entities come back only from the global save, which may hold none.
    CreateLocationEntities();
    const auto rows = Rows();
    // Repeats until a pass opens nothing. `UnlockLocation` returns true only for a location that
    // was still locked, so the loop ends.
    bool changed = true;
    while (changed) {
        changed = false;
        for (const LocationModel* row : rows)
            if (IsMissionPassed(row->MissionToUnlock))
                changed = UnlockLocation(row->_id) || changed;
    }
    // A separate pass after the unlocks, so a location opened just now can get its income flag in
    // the same call.
    for (const LocationModel* row : rows) {
        ecs::Entity& entity = GetLocation(row->_id);
        const int index = MissionIndexOf(*row);
        // Adding 1 turns the zero-based index into a mission number: with a required number of 3,
        // index 1 gives 2 and stays off, while index 2 gives 3 and turns the flag on. The flag is
        // also cleared when the condition no longer holds.
        entity.SetFlag<CPassiveIncomeEnabled>(entity.Has<CUnlocked>() &&
                                              index + 1 >= row->UnlockPassiveIncomeMissionNum);
    }
}

int LocationsService::CurrentMissionIndex() const {
    return _game.GetInt<CCurrentMissionIndex>();
}

const MissionModel* LocationsService::GetCurrentMission() const {
    if (!_location || _location->Missions.empty())
        return nullptr;
    const auto& missions = _location->Missions;
    const int count = static_cast<int>(missions.size());
    int index = CurrentMissionIndex();
    // Inside the list the index is used directly; a negative one gives the first mission.
    if (index < count)
        return missions[static_cast<std::size_t>(std::max(index, 0))];

    // With five missions, of which those at 3 and 4 repeat, index 7 leaves two candidates; the
    // draw is clamped to 0 or 1 and so gives mission 3 or 4. When none repeats, index 7 is cut to
    // 4, the last mission.
    std::vector<int> repeating;
    for (int i = 0; i < count; ++i)
        if (missions[static_cast<std::size_t>(i)]->InfinityRepeat)
            repeating.push_back(i);
    const int n = static_cast<int>(repeating.size());
    const int k = _random.GetCustomInt(n - 1, index, 0, n);
    if (n > 0)
        index = repeating[static_cast<std::size_t>(std::clamp(k, 0, n - 1))];
    return missions[static_cast<std::size_t>(std::min(index, count - 1))];
}

bool LocationsService::IsOnInfinityMission() const {
    const MissionModel* mission = GetCurrentMission();
    return mission && mission->InfinityRepeat;
}

void LocationsService::SwitchToLocation(const std::string& locationId) {
    const LocationModel* row = TryFindRow(locationId);
    if (!row)
        throw runtime::KeyNotFoundException("Location #" + locationId + " not found!");
    if (!IsUnlocked(row->_id))
        throw runtime::InvalidOperationException("Location #" + locationId + " is locked!");
    const std::string current = LocationId();
    // Raised while the old location is still the active one and ahead of `Serialize`, so what
    // listeners change can still reach this save.
    OnBeforeGoNextLevel.Raise(current, locationId);
    _serialization.Serialize();
    _serialization.AddLocation(locationId, false);
    _serialization.SetLocationToLoad(locationId);
    SetInternal(locationId);
    // Blocks writes only after the save above; blocked any earlier, the old location's progress
    // could be kept out of it.
    _serialization.EnableTag(app::SerializationTag::DisableByGameLoading(), app::Operation::Write, false);
    // Comes last, so the hook finds the new location already active and set as the one to load.
    if (_hook)
        _hook(_context);
}

void LocationsService::SetLevelLoadCompleted(bool completed) {
    // The flag is set before the event, so a listener that asks `LevelLoadCompleted` gets true.
    _levelLoadCompleted = completed;
    if (completed)
        _afterLevelLoaded.Raise();
}

} // namespace game
