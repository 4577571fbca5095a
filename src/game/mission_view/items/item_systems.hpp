// The systems that give the mission's items their pictures:
// - `ItemCreationVisualSystem` asks the factory for a pooled view for every new item and links it when
//   it arrives; an item destroyed meanwhile sends the view straight back to the pool. Loads still
//   running when the system stops are cancelled.
// - `ItemSocketVisualSystem` puts an item's view into the first free socket of whoever holds it, when
//   the view arrives and whenever the holder changes; given the named effects (none: silent), an item
//   that lands in the player's hands sounds once a batch.
// - `LogicRefCleanupSystem` (in "Mission.Logic") returns an item's view to the pool as the item is
//   destroyed.
#pragma once

#include "ecs/systems.hpp"
#include "runtime/di/inject.hpp"
#include "runtime/event.hpp"
#include "runtime/tasks/task_scope.hpp"

#include <vector>

namespace game {

class IItemViewFactory;
class ISoundEffects;
class IVisualEcsBinder;
class ItemParentEcsComponent;
class MissionContext;
class VisualContext;

class ItemCreationVisualSystem final : public ecs::ReactiveSystem, public ecs::ITearDownSystem {
public:
    using Inject = runtime::di::Inject<MissionContext&, VisualContext&, IVisualEcsBinder&, IItemViewFactory&>;
    ItemCreationVisualSystem(MissionContext& mission, VisualContext& visual, IVisualEcsBinder& binder,
                             IItemViewFactory& factory);
    ~ItemCreationVisualSystem() override;

    std::vector<ecs::MonitorPtr> Subscribe() override;
    /// Cancels the loads still running; their items keep `CGenerating`.
    void TearDown() override;

private:
    void Create(const std::vector<ecs::Entity*>& items);

    MissionContext& _mission;
    VisualContext& _visual;
    IVisualEcsBinder& _binder;
    IItemViewFactory& _factory;
    std::unique_ptr<runtime::TaskScope> _scope;
};

class ItemSocketVisualSystem final : public ecs::ReactiveSystem {
public:
    using Inject = runtime::di::Inject<MissionContext&, VisualContext&>;
    ItemSocketVisualSystem(MissionContext& mission, VisualContext& visual, ISoundEffects* sounds = nullptr);

    std::vector<ecs::MonitorPtr> Subscribe() override;

private:
    void Place(const std::vector<ecs::Entity*>& items);
    ItemParentEcsComponent* ViewOf(const ecs::Entity& item) const;

    MissionContext& _mission;
    VisualContext& _visual;
    ISoundEffects* _sounds;
};

class LogicRefCleanupSystem final : public ecs::IInitializeSystem, public ecs::ITearDownSystem {
public:
    using Inject = runtime::di::Inject<MissionContext&>;
    explicit LogicRefCleanupSystem(MissionContext& mission);

    void Initialize() override;
    void TearDown() override;

private:
    MissionContext& _mission;
    runtime::Connection _destroying;
};

} // namespace game
