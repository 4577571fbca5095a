// Small shared values of a running mission: the state of the player and of station groups, the
// outcome of a mission, the two mission features and what a waiting player waits for.
#pragma once

#include "app/modules/feature_id.hpp"
#include "game/mission_view/api/entity_handle.hpp"

namespace ecs {
class Entity;
}

namespace game {

/// The state of the player or of a station group; it decides when queued commands run and when a
/// station can be used. A `CState` read without a value gives `Idle`.
enum class State {
    None = -1,
    Idle = 0,
    Interacting = 1,
    Busy = 2,
    Ready = 3,
    ReadyNonExclusive = 4,
    Complete = 5, ///< on a counter: free for the next customer
    Disabled = 6, ///< switched off
};

enum class EndLevelResult { Completed = 1, Failed = 2 };

namespace MissionFeature {
/// "Mission.Logic": every rule of the mission, run before the visual systems each frame.
app::FeatureId Logic();
/// "Mission.Visual": the views that follow the simulation.
app::FeatureId Visual();
} // namespace MissionFeature

/// What a waiting entity waits for: `Target` reaching `TargetState`. The target is held by a handle,
/// so a wait that outlives its station reads null rather than another entity in its place; a reader
/// still checks that the target is enabled.
class StationAwaitInfo {
public:
    StationAwaitInfo() = default;
    StationAwaitInfo(ecs::Entity* target, State targetState)
        : _target(target)
        , _targetState(targetState) {}

    /// Null once the awaited entity is destroyed, whatever its entity object holds afterwards.
    ecs::Entity* Target() const { return _target.Get(); }
    State TargetState() const { return _targetState; }

private:
    EntityHandle _target;
    State _targetState = State::None;
};

} // namespace game
