// The hidden host on which the development utilities run their engine routines (restart,
// screenshots). It lives on its own object "-DebugRoutineProcessor", kept across scene loads, and is
// made on first use.
//
// Process-wide state: the current instance; `Reset` forgets it (tests).
#pragma once

#include "engine/routines/routine_host.hpp"
#include "engine/scene/component.hpp"

namespace engine {
class World;
}

namespace framework {

class DebugRoutineProcessor final : public engine::Behaviour {
public:
    static constexpr const char* ObjectName = "-DebugRoutineProcessor";

    /// The host in `world`, made (with its object) when there is none or the last one was destroyed.
    static DebugRoutineProcessor& Instance(engine::World& world);
    /// The current host when it is alive; null otherwise. Makes nothing.
    static DebugRoutineProcessor* Current();
    static void Reset();

    /// Starts the routine on this object's routine runner (its first step runs now).
    engine::RoutineHandle StartRoutine(engine::Routine routine);
    engine::RoutineHost& Host();
};

} // namespace framework
