// The mission's entity factory over the mission context and the game's configuration.
#pragma once

#include "game/mission/api/mission_ecs_factory.hpp"
#include "runtime/di/inject.hpp"

#include <memory>

namespace game {

class IGameData;
class IItemViewFactory;
class MissionContext;

// Keeps plain references to the mission context and the game data, so both must outlive the
// factory. The entities it returns belong to the context, and callers get references only.
class MissionEcsFactory final : public IMissionEcsFactory {
public:
    using Inject = runtime::di::Inject<MissionContext&, IGameData&, std::shared_ptr<IItemViewFactory>>;
    /// Without `views`, item views cannot be made.
    MissionEcsFactory(MissionContext& mission, IGameData& gameData,
                      std::shared_ptr<IItemViewFactory> views = nullptr);

    ecs::Entity& CreatePlayer(const std::string& playerId) override;
    // `station` may be null for a tap that hit no station.
    ecs::Entity& CreateTapEvent(engine::Vector2 screenPos, ecs::Entity* station) override;
    ecs::Entity& CreateSwipeEvent(engine::Vector2 screenPos, ecs::Entity* station) override;
    ecs::Entity& CreateStation(const StationRuntimeModel& model) override;
    // `holder` is the station entity that the item refers to.
    ecs::Entity& CreateItemEntity(const ItemRuntimeModel& model, ecs::Entity& holder) override;
    // The stations must already carry their `CStation`, as the group's flags are read from it.
    ecs::Entity& CreateStationGroup(const GroupRuntimeModel& model,
                                    const std::vector<ecs::Entity*>& stations) override;
    runtime::Task<DynamicItemEcsComponent*> CreateItemViewAsync(const ItemRuntimeModel& model,
                                                                bool keepDisabled, bool pooled) override;

private:
    MissionContext& _mission;
    IGameData& _gameData;
    // May be null; then only `CreateItemViewAsync` fails, and entities can still be created.
    std::shared_ptr<IItemViewFactory> _views;
};

} // namespace game
