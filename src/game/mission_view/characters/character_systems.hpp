// The visual systems of the florist and the helper.
// - `PlayerVisualSystem` (every frame) poses the florist after the simulation's player: working at
//   the group it waits on (watering, cutting or ribbon tying, hands down, held items hidden, the
//   production effect), walking, facing, hands up by what they hold, and depth by height on screen.
//   It needs the florist's animator, socket and transform views (`InvalidOperationException` without
//   one).
// - `HelperCharacterVisualSystem` (reactive) sends the helper to its groups' helper places while they
//   produce and back home when none does, and plays their stations' effects; a group without a helper
//   place or a station without an effect view is skipped for that move or effect. Whether timers are
//   instant is read once, when the system starts. Tear-down sends the helper home and stops every
//   station effect.
#pragma once

#include "ecs/systems.hpp"
#include "runtime/di/inject.hpp"

#include <vector>

namespace ecs {
class Entity;
class Group;
} // namespace ecs

namespace game {

class ICharacterSceneViews;
class MissionContext;
class VisualContext;

class PlayerVisualSystem final : public ecs::IExecuteSystem {
public:
    /// Above this height on screen the florist draws behind the counters.
    static constexpr float FrontLineY = -230.f;
    static constexpr int FrontOrder = 30;
    static constexpr int BackOrder = 10;

    using Inject = runtime::di::Inject<MissionContext&, VisualContext&, ICharacterSceneViews&>;
    PlayerVisualSystem(MissionContext& mission, VisualContext& visual, ICharacterSceneViews& views);
    void Execute() override;

private:
    void Show(ecs::Entity& player);

    MissionContext& _mission;
    VisualContext& _visual;
    ICharacterSceneViews& _views;
    ecs::Group& _players;
};

class HelperCharacterVisualSystem final : public ecs::ReactiveSystem,
                                          public ecs::IInitializeSystem,
                                          public ecs::ITearDownSystem {
public:
    using Inject = runtime::di::Inject<MissionContext&, VisualContext&, ICharacterSceneViews&>;
    HelperCharacterVisualSystem(MissionContext& mission, VisualContext& visual, ICharacterSceneViews& views);

    void Initialize() override;
    std::vector<ecs::MonitorPtr> Subscribe() override;
    void TearDown() override;

private:
    void OnProductionChanged(const std::vector<ecs::Entity*>& groups);

    MissionContext& _mission;
    VisualContext& _visual;
    ICharacterSceneViews& _views;
    ecs::Group& _inProduction;
    ecs::Group& _helpers;
    bool _instantTimers = false;
};

} // namespace game
