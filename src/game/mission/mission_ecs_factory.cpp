/*
 * Builds the entities a mission runs on: players, stations, station groups, items and input
 * events. Each method creates an entity in the mission context and gives it the components by
 * which systems find it, so the choice of components decides who handles it. Stations have to
 * exist before their group, since the group's flags are derived from the models its stations
 * carry. Item views are a separate matter and are handed on to the optional view factory.
 */
#include "game/mission/mission_ecs_factory.hpp"

#include "game/mission/api/action_presets.hpp"
#include "game/mission/api/command_buffer.hpp"
#include "game/mission/api/mission_components.hpp"
#include "game/mission/api/mission_runtime_model.hpp"
#include "game/mission_view/api/item_view_factory.hpp"
#include "game/shell/api/booster_models.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "game/shell/api/game_data.hpp"
#include "game/shell/api/timer_extensions.hpp"
#include "runtime/errors.hpp"

#include <algorithm>

namespace game {

namespace {

// Tests the station's order presets by their runtime type, so a class derived from `Preset` counts
// too. A null preset fails the cast and simply does not match.
template <typename Preset>
bool HasPreset(const StationRuntimeModel& station) {
    return std::ranges::any_of(station.OrderPresets(),
                               [](const std::shared_ptr<IActionRuntimeModel>& preset) {
                                   return dynamic_cast<const Preset*>(preset.get()) != nullptr;
                               });
}

// Null entities, entities without `CStation` and empty station models are passed over. An empty
// list gives false.
template <typename Preset>
bool AnyStationHas(const std::vector<ecs::Entity*>& stations) {
    return std::ranges::any_of(stations, [](ecs::Entity* station) {
        const CStation* model = station ? station->Get<CStation>() : nullptr;
        return model && model->Value && HasPreset<Preset>(*model->Value);
    });
}

} // namespace

MissionEcsFactory::MissionEcsFactory(MissionContext& mission, IGameData& gameData,
                                     std::shared_ptr<IItemViewFactory> views)
    : _mission(mission)
    , _gameData(gameData)
    , _views(std::move(views)) {}

runtime::Task<DynamicItemEcsComponent*>
MissionEcsFactory::CreateItemViewAsync(const ItemRuntimeModel& model, bool keepDisabled, bool pooled) {
    // This is no coroutine, so the exception leaves the call itself and is not stored in a
    // returned task.
    if (!_views)
        throw runtime::InvalidOperationException("No item view factory");
    return _views->CreateItemViewAsync(model, keepDisabled, pooled);
}

ecs::Entity& MissionEcsFactory::CreatePlayer(const std::string& playerId) {
    const auto& config = _gameData.Unique<PlayerModel>();
    ecs::Entity& player = _mission.CreateEntity();
    // The player's main queue is limited by the configured `ActionsQueueSize`, while the
    // interaction buffer below is made with the default constructor.
    player.Set<CCommandBuffer>(std::make_shared<QueueCommandBuffer>(config.ActionsQueueSize));
    player.Set<CState>(State::Idle);
    player.Set<CPlayer>(playerId);
    player.Set<CInteractionCommandBuffer>(std::make_shared<QueueCommandBuffer>());
    return player;
}

ecs::Entity& MissionEcsFactory::CreateTapEvent(engine::Vector2 screenPos, ecs::Entity* station) {
    ecs::Entity& tap = _mission.CreateEntity();
    tap.Set<CInputScreenPos>(screenPos);
    // Without a station the tap carries only its position, which `InputSystem` turns into a plain
    // walk.
    if (station)
        tap.Set<CInteractionTapInput>(station);
    return tap;
}

// The position is not stored, so a swipe never leads to a walk command.
ecs::Entity& MissionEcsFactory::CreateSwipeEvent(engine::Vector2, ecs::Entity* station) {
    ecs::Entity& swipe = _mission.CreateEntity();
    if (station)
        swipe.Set<CInteractionSwipeInput>(station);
    return swipe;
}

ecs::Entity& MissionEcsFactory::CreateStation(const StationRuntimeModel& model) {
    ecs::Entity& station = _mission.CreateEntity();
    // Only the model's address is kept, so the model must outlive the entity.
    station.Set<CStation>(&model);
    station.SetFlag<CCustomer>(HasPreset<CustomerActionRuntimeModel>(model));
    return station;
}

// `holder` becomes the item's station reference, and `model` is again passed by address.
ecs::Entity& MissionEcsFactory::CreateItemEntity(const ItemRuntimeModel& model, ecs::Entity& holder) {
    ecs::Entity& item = _mission.CreateEntity();
    item.Set<CItem>(&model);
    item.Set<CStationRef>(&holder);
    return item;
}

ecs::Entity& MissionEcsFactory::CreateStationGroup(const GroupRuntimeModel& model,
                                                   const std::vector<ecs::Entity*>& stations) {
    ecs::Entity& group = _mission.CreateEntity();
    group.Add<CStationGroup>(true).Set(stations);
    group.CommitChanges<CStationGroup>();
    group.Set<CCommandBuffer>(std::make_shared<QueueCommandBuffer>());
    group.Set<CState>(State::Idle);
    group.Set<CGroup>(&model);
    // One matching station is enough to flag the whole group: two stations, of which one has a
    // customer preset, make a customer group.
    group.SetFlag<CCustomer>(AnyStationHas<CustomerActionRuntimeModel>(stations));
    group.SetFlag<CFlowerPot>(AnyStationHas<WateringPlantsActionRuntimeModel>(stations));
    // Only a model with a timeout gets the flag and the timer, so the two appear together.
    if (const auto& timeout = model.Timeout()) {
        group.SetFlag<CTimeoutGroup>(true);
        CTimerEntityExtensions::Add<CTimeoutTimer>(group, *timeout, std::nullopt, true);
    }
    return group;
}

} // namespace game
