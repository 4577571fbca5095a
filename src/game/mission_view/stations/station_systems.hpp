// The visual systems of stations and station groups. They read the simulation and never change it,
// except that they remove the one-shot display events they have shown.
// - `StationAnimationsVisualSystem`: interaction fault, success and warning triggers; the production
//   effect that marks a finished orderable product, stopped when the product is handed on.
// - `ProductionIndicatorVisualSystem`: grow lamps follow their group's production (left alone while
//   instant timers are active); all off at tear-down.
// - `TimeoutVisualSystem`: places the rings of each group over its stations once, then fills them
//   every frame.
// - `PlayerPlanVisualSystem`: the queued-interaction checks over each station, every frame.
#pragma once

#include "app/configdb/db_entity_id.hpp"
#include "ecs/systems.hpp"
#include "runtime/di/inject.hpp"
#include "runtime/event.hpp"

#include <vector>

namespace game {

class MissionContext;
class StationRuntimeModel;
class VisualContext;

class StationAnimationsVisualSystem final : public ecs::ReactiveSystem,
                                            public ecs::IInitializeSystem,
                                            public ecs::ITearDownSystem {
public:
    using Inject = runtime::di::Inject<MissionContext&, VisualContext&>;
    StationAnimationsVisualSystem(MissionContext& mission, VisualContext& visual);

    std::vector<ecs::MonitorPtr> Subscribe() override;
    /// Starts watching productions that end and items that change hands.
    void Initialize() override;
    void TearDown() override;

private:
    MissionContext& _mission;
    std::vector<runtime::Connection> _handlers;
};

class ProductionIndicatorVisualSystem final : public ecs::ReactiveSystem, public ecs::ITearDownSystem {
public:
    using Inject = runtime::di::Inject<MissionContext&, VisualContext&>;
    ProductionIndicatorVisualSystem(MissionContext& mission, VisualContext& visual);

    std::vector<ecs::MonitorPtr> Subscribe() override;
    void TearDown() override;

private:
    void Show(const std::vector<ecs::Entity*>& groups);

    MissionContext& _mission;
    VisualContext& _visual;
};

class TimeoutVisualSystem final : public ecs::IInitializeSystem, public ecs::IExecuteSystem {
public:
    using Inject = runtime::di::Inject<MissionContext&, VisualContext&>;
    TimeoutVisualSystem(MissionContext& mission, VisualContext& visual);

    void Initialize() override;
    void Execute() override;

private:
    /// The first group whose model has that id, or null.
    ecs::Entity* GroupOf(const app::DbEntityId& id) const;

    MissionContext& _mission;
    VisualContext& _visual;
};

class PlayerPlanVisualSystem final : public ecs::IExecuteSystem {
public:
    using Inject = runtime::di::Inject<MissionContext&, VisualContext&>;
    PlayerPlanVisualSystem(MissionContext& mission, VisualContext& visual);

    void Execute() override;

private:
    MissionContext& _mission;
    VisualContext& _visual;
    std::vector<const StationRuntimeModel*> _planned;
};

} // namespace game
