// Runs routines on behalf of a scene object: add it to an object (or take the one it has through
// `Of`) and start routines on it. A routine takes its first step inside `StartRoutine`, then one step
// whenever what it yielded is satisfied (see routine.hpp):
//
//   nothing, or a value it does not know    the next frame's update
//   WaitForFrameEnd                          after every late update of the current frame (when
//                                            yielded at a frame's end, the next frame's end)
//   WaitForSeconds / WaitForSecondsRealtime  the first update at which that much scaled / real time has
//                                            passed since the yield
//   IPolledWait / AsyncOperation             the first update from the next frame on that finds it over
//   another Routine                          run nested at once; the caller resumes in the step in which
//                                            the nested one ends
//
// Routines step in the order they were started. Stopping one (by handle, or all) ends it without
// another step; a routine may stop itself or others from inside its step. An exception that escapes a
// routine ends it and is written to the log at error level with the object's path. Disabling the host
// (or deactivating or destroying its object) stops every routine.
//
// Cost: a started routine is one list node; an update visits each routine once.
#pragma once

#include "engine/routines/routine.hpp"
#include "engine/scene/component.hpp"
#include "runtime/event.hpp"

#include <cstdint>
#include <list>
#include <vector>

namespace engine {

/// Identifies one started routine; an empty handle refers to none.
struct RoutineHandle {
    std::int64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

class RoutineHost final : public Behaviour {
public:
    /// The host of `object`, added when it has none.
    static RoutineHost& Of(SceneObject& object);

    /// Starts `routine` and takes its first step now. An empty routine is
    /// `runtime::ArgumentNullException`; a host that is not active and enabled refuses with
    /// `runtime::InvalidOperationException`. A routine that ends in its first step gives a handle that
    /// is no longer running.
    RoutineHandle StartRoutine(Routine routine);
    /// Ends the routine without another step; nothing for one that has already ended.
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    bool IsRunning(RoutineHandle handle) const;
    /// Routines still running.
    int Count() const;

protected:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    enum class Wait : std::uint8_t { NextFrame, FrameEnd, ScaledTime, RealTime, Polled, Operation };
    struct Entry {
        std::int64_t id;
        std::vector<Routine> stack; ///< the started routine, then the nested ones it waits on
        Wait wait = Wait::NextFrame;
        double resumeAt = 0;
        RoutineValue waitingOn;
        std::int64_t yieldFrame = 0;
        bool ended = false;
    };

    /// Steps the innermost routine, unwinding finished nested ones, until something waits.
    void Advance(Entry& entry);
    bool IsDue(const Entry& entry) const;
    void AtFrameEnd();
    /// Forgets ended routines, unless a step is running somewhere below.
    void Purge();

    std::list<Entry> _entries;
    std::int64_t _lastId = 0;
    int _depth = 0;
    runtime::Connection _frameEnd;
};

} // namespace engine
