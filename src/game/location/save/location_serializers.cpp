/*
 * Copies the live entities and components of the game context into the two saved records and back.
 * Writing walks a group of entities and stores plain values and configuration ids; reading looks
 * each id up in the configuration and sets the component to the row it found. The location
 * serializer creates new upgrade entities, while the global one first searches for an existing
 * location entity.
 */
#include "game/location/save/location_serializers.hpp"

#include "engine/device/trusted_clock.hpp"
#include "game/location/api/location_components.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "game/shell/api/game_data.hpp"
#include "game/shell/api/location_models.hpp"
#include "game/shell/api/save_components.hpp"
#include "game/shell/api/station_models.hpp"

namespace game {

std::shared_ptr<LocationData> CurrentLocationDataSerializer::DoSerialize() {
    auto data = std::make_shared<LocationData>();
    // Read once, so that the component and the record carry the same instant.
    const runtime::DateTime now = _clock.UtcNow();
    _game.Set<CLocationSerializationTime>(now);
    data->SerializationTime = now.Ticks();

    std::vector<UpgradeData> upgrades;
    for (ecs::Entity* entity : _game.AllOf<CUpgrade>().ToArray()) {
        UpgradeData upgrade;
        upgrade.Id = entity->Get<CUpgrade>()->Value->_id;
        // Asked of every upgrade, with or without a delivery; reading uses the timer only when
        // `DeliveryLevel` is present too.
        upgrade.TimerData = GlobalTimerDataSerialization::Serialize(*entity);
        if (const CDelivery* delivery = entity->Get<CDelivery>())
            upgrade.DeliveryLevel = delivery->Value;
        upgrade.Lvl = entity->GetInt<CUpgradeLvl>();
        upgrades.push_back(std::move(upgrade));
    }
    data->StationUpgrades = std::move(upgrades);

    data->MissionIndex = _game.GetInt<CCurrentMissionIndex>();
    if (const CActiveMissionInfo* info = _game.Get<CActiveMissionInfo>())
        data->ActiveMission =
            ActiveMissionData{info->MissionId, info->StartTime, info->HasInfinityLives, info->MissionIndex};
    data->ReplayCount = _game.GetInt<CReplayCount>();
    return data;
}

void CurrentLocationDataSerializer::DoDeserialize(const LocationData& data) {
    _game.SetFromTicks<CLocationSerializationTime>(data.SerializationTime);

    if (data.StationUpgrades) {
        const auto upgrades = _data.All<UpgradeModel>();
        for (const UpgradeData& saved : *data.StationUpgrades) {
            const UpgradeModel* model = upgrades.TryFind(saved.Id);
            if (!model)
                continue;
            ecs::Entity& entity = _game.CreateEntity();
            entity.Set<CUpgrade>(model);
            if (saved.DeliveryLevel) {
                entity.Set<CDelivery>(*saved.DeliveryLevel);
                GlobalTimerDataSerialization::Deserialize(saved.TimerData, entity);
            }
            entity.Set<CUpgradeLvl>(saved.Lvl);
        }
    }

    _game.Set<CCurrentMissionIndex>(data.MissionIndex);

    // A record without a running mission clears the component, so that a mission set before the
    // read does not stay active.
    if (!data.ActiveMission) {
        _game.Remove<CActiveMissionInfo>();
    } else {
        // One change: the fields are written without events, then committed once.
        auto& info = _game.Add<CActiveMissionInfo>(true);
        info.MissionIndex = data.ActiveMission->MissionIndex;
        info.MissionId = data.ActiveMission->MissionId;
        info.StartTime = data.ActiveMission->StartTime;
        info.HasInfinityLives = data.ActiveMission->HasInfinityLives;
        _game.CommitChanges<CActiveMissionInfo>();
    }

    if (data.ReplayCount)
        _game.Set<CReplayCount>(*data.ReplayCount);
}

std::shared_ptr<LocationsGlobalData> LocationsGlobalDataSerializer::DoSerialize() {
    auto data = std::make_shared<LocationsGlobalData>();
    std::vector<LocationGlobalData> locations;
    for (ecs::Entity* entity : _game.AllOf<CLocation>().ToArray()) {
        LocationGlobalData location;
        location.Id = entity->Get<CLocation>()->Value->_id;
        const CLastPassiveIncomeTime* collected = entity->Get<CLastPassiveIncomeTime>();
        // Zero stands for "never collected"; reading turns it back into a missing component.
        location.LastPassiveIncomeTime = collected ? collected->Value.Ticks() : 0;
        locations.push_back(std::move(location));
    }
    data->Locations = std::move(locations);
    return data;
}

void LocationsGlobalDataSerializer::DoDeserialize(const LocationsGlobalData& data) {
    if (!data.Locations)
        return;
    const auto rows = _data.All<LocationModel>();
    for (const LocationGlobalData& saved : *data.Locations) {
        const LocationModel* model = rows.TryFind(saved.Id);
        if (!model)
            continue;
        // Rows are compared by address, since `CLocation` holds a pointer to the configuration
        // row. The search runs anew for each saved entry: if an id is saved twice, the second
        // entry meets the entity of the first and its time wins.
        ecs::Entity* entity = nullptr;
        for (ecs::Entity* candidate : _game.AllOf<CLocation>().ToArray())
            if (candidate->Get<CLocation>()->Value == model) {
                entity = candidate;
                break;
            }
        if (!entity)
            entity = &_game.CreateEntity();
        entity->Set<CLocation>(model);
        // Ticks of 1 and above are an instant. 0, the written form of "never", removes the
        // component, so that a time set before this read does not survive it.
        if (saved.LastPassiveIncomeTime >= 1)
            entity->Set<CLastPassiveIncomeTime>(
                runtime::DateTime(saved.LastPassiveIncomeTime, runtime::DateTimeKind::Utc));
        else
            entity->Remove<CLastPassiveIncomeTime>();
    }
}

} // namespace game
