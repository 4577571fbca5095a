// The mission's entity factory over the mission context and the game's configuration.
#pragma once

#include "game/mission/api/mission_ecs_factory.hpp"

namespace game {

class IGameData;
class MissionContext;

class MissionEcsFactory final : public IMissionEcsFactory {
public:
    MissionEcsFactory(MissionContext& mission, IGameData& gameData);

    ecs::Entity& CreatePlayer(const std::string& playerId) override;
    ecs::Entity& CreateTapEvent(engine::Vector2 screenPos, ecs::Entity* station) override;
    ecs::Entity& CreateSwipeEvent(engine::Vector2 screenPos, ecs::Entity* station) override;
    ecs::Entity& CreateStation(const StationRuntimeModel& model) override;
    ecs::Entity& CreateItemEntity(const ItemRuntimeModel& model, ecs::Entity& holder) override;
    ecs::Entity& CreateStationGroup(const GroupRuntimeModel& model,
                                    const std::vector<ecs::Entity*>& stations) override;

private:
    MissionContext& _mission;
    IGameData& _gameData;
};

} // namespace game
