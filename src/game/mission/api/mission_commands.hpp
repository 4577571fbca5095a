// The mission's commands: what the player and the station groups are asked to do. Each waits in an
// entity's queue (or is dispatched at once) and is run by the processor registered for its exact
// class. Commands are immutable once made. A command may wait frames before it runs, and an entity it
// names (a customer, most of all) may be destroyed and its object reused by another one by then: each is
// held by a handle that reads null from the entity's destruction on, so a processor's null test covers
// both.
#pragma once

#include "engine/math/vector.hpp"
#include "game/mission/api/command_buffer.hpp"
#include "game/mission/api/mission_enums.hpp"
#include "game/mission_view/api/entity_handle.hpp"

#include <memory>
#include <string>

namespace ecs {
class Entity;
}

namespace game {

class IReward;
class ItemRuntimeModel;

/// Marks the commands that carry a model of their own work.
class ICommandModel : public ICommand {};
/// Marks commands that move items between holders; nothing implements it yet.
class IItemTransferCommand : public ICommand {};

/// Walk to a point in world units; `TargetEntity` is the tapped station, when there is one.
class TraversalCommand final : public ICommand {
public:
    TraversalCommand(engine::Vector2 targetPos, ecs::Entity* targetEntity)
        : _targetPos(targetPos)
        , _targetEntity(targetEntity) {}
    engine::Vector2 TargetPos() const { return _targetPos; }
    ecs::Entity* TargetEntity() const { return _targetEntity.Get(); }

private:
    engine::Vector2 _targetPos;
    EntityHandle _targetEntity;
};

/// Use a station the player stands at.
class InteractionCommand final : public ICommand {
public:
    explicit InteractionCommand(ecs::Entity* station)
        : _station(station) {}
    ecs::Entity* Station() const { return _station.Get(); }

private:
    EntityHandle _station;
};

/// Take the station's items to `Target`.
class RequestItemCommand final : public ICommand {
public:
    RequestItemCommand(ecs::Entity* station, ecs::Entity* group, ecs::Entity* target)
        : _station(station)
        , _group(group)
        , _target(target) {}
    ecs::Entity* Station() const { return _station.Get(); }
    ecs::Entity* Group() const { return _group.Get(); }
    ecs::Entity* Target() const { return _target.Get(); }

private:
    EntityHandle _station;
    EntityHandle _group;
    EntityHandle _target;
};

/// Wait until the group's state is `TargetState`.
class AwaitStateCommand final : public ICommand {
public:
    AwaitStateCommand(ecs::Entity* station, ecs::Entity* group, State targetState)
        : _station(station)
        , _group(group)
        , _targetState(targetState) {}
    ecs::Entity* Station() const { return _station.Get(); }
    ecs::Entity* Group() const { return _group.Get(); }
    State TargetState() const { return _targetState; }

private:
    EntityHandle _station;
    EntityHandle _group;
    State _targetState;
};

/// On a counter: bring the next customer.
class GenerateCustomerCommand final : public ICommand {};

/// On a counter: the served customer pays this.
class PaymentCommand final : public ICommand {
public:
    explicit PaymentCommand(std::shared_ptr<IReward> orderReward)
        : _orderReward(std::move(orderReward)) {}
    const std::shared_ptr<IReward>& OrderReward() const { return _orderReward; }

private:
    std::shared_ptr<IReward> _orderReward;
};

/// Produce one item on the station in `OrderPresetTimer` seconds; the group then takes
/// `ProductionState`. Text "Producing <item id>".
class ItemProductionCommand final : public ICommand {
public:
    ItemProductionCommand(ecs::Entity* station, const ItemRuntimeModel* itemModel, float orderPresetTimer,
                          State productionState)
        : _station(station)
        , _itemModel(itemModel)
        , _orderPresetTimer(orderPresetTimer)
        , _productionState(productionState) {}
    ecs::Entity* Station() const { return _station.Get(); }
    const ItemRuntimeModel* ItemModel() const { return _itemModel; }
    float OrderPresetTimer() const { return _orderPresetTimer; }
    State ProductionState() const { return _productionState; }
    std::string ToString() const override;

private:
    EntityHandle _station;
    const ItemRuntimeModel* _itemModel;
    float _orderPresetTimer;
    State _productionState;
};

/// The finished product on the station spoils after `ExpirationTimer` seconds.
class ItemExpirationCommand final : public ICommand {
public:
    ItemExpirationCommand(ecs::Entity* group, ecs::Entity* station, const ItemRuntimeModel* itemModel,
                          float expirationTimer)
        : _group(group)
        , _station(station)
        , _itemModel(itemModel)
        , _expirationTimer(expirationTimer) {}
    ecs::Entity* Group() const { return _group.Get(); }
    ecs::Entity* Station() const { return _station.Get(); }
    const ItemRuntimeModel* ItemModel() const { return _itemModel; }
    float ExpirationTimer() const { return _expirationTimer; }

private:
    EntityHandle _group;
    EntityHandle _station;
    const ItemRuntimeModel* _itemModel;
    float _expirationTimer;
};

/// Water the group's plants for `Time` seconds. Text "Watering".
class WateringPlantsCommand final : public ICommand {
public:
    explicit WateringPlantsCommand(float time)
        : _time(time) {}
    float Time() const { return _time; }
    std::string ToString() const override { return "Watering"; }

private:
    float _time;
};

/// Cut the group's plants in `Timer` seconds. Text "Scrapping plants".
class ScrapPlantsCommand final : public ICommand {
public:
    explicit ScrapPlantsCommand(float timer)
        : _timer(timer) {}
    float Timer() const { return _timer; }
    std::string ToString() const override { return "Scrapping plants"; }

private:
    float _timer;
};

/// Grow the group's plants again in `Timer` seconds. Text "Growing plants".
class GrowPlantsGroupCommand final : public ICommand {
public:
    explicit GrowPlantsGroupCommand(float timer)
        : _timer(timer) {}
    float Timer() const { return _timer; }
    std::string ToString() const override { return "Growing plants"; }

private:
    float _timer;
};

/// Give every item of the requester to `Target`. Nothing makes it in a mission.
class ItemsDumpCommand final : public ICommandModel {
public:
    explicit ItemsDumpCommand(ecs::Entity* target)
        : _target(target) {}
    ecs::Entity* Target() const { return _target.Get(); }

private:
    EntityHandle _target;
};

/// An order aimed at one entity. Nothing makes these in a mission.
class OrderCommand : public ICommand {
public:
    ecs::Entity* Entity() const { return _entity.Get(); }

protected:
    explicit OrderCommand(ecs::Entity* entity)
        : _entity(entity) {}

private:
    EntityHandle _entity;
};

/// An order for a station (`Entity`) of `Group`.
class StationOrderCommand final : public OrderCommand {
public:
    StationOrderCommand(ecs::Entity* station, ecs::Entity* group)
        : OrderCommand(station)
        , _group(group) {}
    ecs::Entity* Group() const { return _group.Get(); }

private:
    EntityHandle _group;
};

class TrashCanOrderCommand final : public OrderCommand {
public:
    explicit TrashCanOrderCommand(ecs::Entity* entity)
        : OrderCommand(entity) {}
};

class CustomerOrderCommand final : public OrderCommand {
public:
    explicit CustomerOrderCommand(ecs::Entity* entity)
        : OrderCommand(entity) {}
};

} // namespace game
