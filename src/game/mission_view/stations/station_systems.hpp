// The visual systems of stations and station groups. They read the simulation and never change it,
// except that they remove the one-shot display events they have shown.
// - `StationAnimationsVisualSystem`: interaction fault, success and warning triggers; the production
//   effect that marks a finished orderable product, stopped when the product is handed on.
// - `ProductionIndicatorVisualSystem`: grow lamps follow their group's production (left alone while
//   instant timers are active); all off at tear-down.
// - `TimeoutVisualSystem`: places the rings of each group over its stations once, then fills them
//   every frame.
// - `PlayerPlanVisualSystem`: the queued-interaction checks over each station, every frame.
// Given the named effects (none: silent), they also sound: a refused interaction, a station starting
// its work (its animator's `WorkSound`), watering and cutting, a product that starts to spoil and one
// that has spoiled (`StationAnimationsVisualSystem`); the mission's last ten and five seconds
// (`TimeoutVisualSystem`); and each new tap the player queues (`PlayerPlanVisualSystem`).
#pragma once

#include "app/configdb/db_entity_id.hpp"
#include "ecs/systems.hpp"
#include "runtime/di/inject.hpp"
#include "runtime/event.hpp"

#include <string_view>
#include <vector>

namespace game {

class ISoundEffects;
class MissionContext;
class StationRuntimeModel;
class VisualContext;

class StationAnimationsVisualSystem final : public ecs::ReactiveSystem,
                                            public ecs::IInitializeSystem,
                                            public ecs::ITearDownSystem {
public:
    using Inject = runtime::di::Inject<MissionContext&, VisualContext&>;
    StationAnimationsVisualSystem(MissionContext& mission, VisualContext& visual,
                                  ISoundEffects* sounds = nullptr);

    std::vector<ecs::MonitorPtr> Subscribe() override;
    /// Starts watching productions that end, items that change hands and the spoiled count.
    void Initialize() override;
    void TearDown() override;

private:
    void Play(std::string_view sound) const;

    MissionContext& _mission;
    ISoundEffects* _sounds;
    int _spoiled = 0; // products spoiled so far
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
    TimeoutVisualSystem(MissionContext& mission, VisualContext& visual, ISoundEffects* sounds = nullptr);

    void Initialize() override;
    void Execute() override;

private:
    /// The first group whose model has that id, or null.
    ecs::Entity* GroupOf(const app::DbEntityId& id) const;
    void WarnOfMissionEnd();

    MissionContext& _mission;
    VisualContext& _visual;
    ISoundEffects* _sounds;
    float _missionTimeLeft = -1.f; // last frame's; -1 while there is no time limit
};

class PlayerPlanVisualSystem final : public ecs::IExecuteSystem {
public:
    using Inject = runtime::di::Inject<MissionContext&, VisualContext&>;
    PlayerPlanVisualSystem(MissionContext& mission, VisualContext& visual, ISoundEffects* sounds = nullptr);

    void Execute() override;

private:
    MissionContext& _mission;
    VisualContext& _visual;
    ISoundEffects* _sounds;
    std::vector<const StationRuntimeModel*> _planned;
    std::size_t _plannedBefore = 0;
};

} // namespace game
