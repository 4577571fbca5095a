/*
 * Implements the station group's weak list, the running production's record and the facing
 * helpers. Stations are read through weak references on each call, so destroyed ones drop out of
 * the results without the list being edited.
 */
#include "game/mission/api/mission_components.hpp"

#include "ecs/entity.hpp"

namespace game {

app::FeatureId MissionFeature::Logic() {
    return app::FeatureId("Mission.Logic");
}

app::FeatureId MissionFeature::Visual() {
    return app::FeatureId("Mission.Visual");
}

void CStationGroup::Set(const std::vector<ecs::Entity*>& stations) {
    _stations.clear();
    _stations.reserve(stations.size());
    for (ecs::Entity* station : stations)
        _stations.push_back(std::make_unique<ecs::EntityWeakRef>(station));
}

// Dead stations are skipped but keep their slots: with one of three destroyed this returns two,
// while `Count()` still says 3.
std::vector<ecs::Entity*> CStationGroup::Stations() const {
    std::vector<ecs::Entity*> live;
    live.reserve(_stations.size());
    for (const auto& station : _stations)
        if (ecs::Entity* entity = station->Value())
            live.push_back(entity);
    return live;
}

// Stops at the first live station, so it can return a later one once the group's first is
// destroyed.
ecs::Entity* CStationGroup::FirstStation() const {
    for (const auto& station : _stations)
        if (ecs::Entity* entity = station->Value())
            return entity;
    return nullptr;
}

void CItemInProduction::Set(ecs::Entity* station, const ItemRuntimeModel* item, State stateWhenDone) {
    _station.Value(station);
    _item = item;
    _stateWhenDone = stateWhenDone;
}

std::string MovementFlags::ToString() const {
    return std::string(Down ? "Down" : "Up") + "\n" + (Right ? "Right" : "Left");
}

void CMovementEntityExtensions::Set(ecs::Entity& entity, bool down, bool right) {
    entity.Set<CMovementDirection>(MovementFlags{down, right});
}

} // namespace game
