// Step routines run frame by frame on behalf of a behaviour, and a wrapper that keeps a routine's
// failure away from the runner.
//
// A routine started on a behaviour takes its first step inside the start call and one more step in
// every later frame's update, until it answers false. Its current value after a step says when the
// next one comes: `WaitForSeconds` (scaled time), `WaitForSecondsRealtime` (unscaled time), anything
// else (or nothing) the next frame. A routine ends early when its behaviour is destroyed or when the
// behaviour's object stops being active in the hierarchy; disabling the behaviour alone does not stop
// it (as its object keeps running). A step that throws is logged with the object's path and ends that
// routine only.
#pragma once

#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"
#include "runtime/tasks/step_routine.hpp"

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace toolkit {

/// Current value of a step: the next step comes after this many seconds of scaled time.
struct WaitForSeconds {
    float seconds = 0;
};
/// Current value of a step: the next step comes after this many seconds of unscaled time.
struct WaitForSecondsRealtime {
    float seconds = 0;
};

/// Identifies one started routine; an empty handle refers to none.
struct RoutineHandle {
    std::int64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

/// The runner that a scene object gets the first time a routine starts on one of its behaviours.
/// Routines step in the order they were started.
class RoutineRunner final : public engine::Behaviour {
public:
    /// Starts `routine` for `owner` (a behaviour of this runner's object) and takes its first step now.
    /// A routine that ends in that step gives a handle that is no longer running.
    RoutineHandle Run(engine::Behaviour& owner, std::unique_ptr<runtime::IStepRoutine> routine);
    bool IsRunning(RoutineHandle handle) const;
    /// Ends a routine without another step; nothing for one that already ended.
    void Stop(RoutineHandle handle);
    /// Ends every routine of `owner` (or of every behaviour, when null).
    void StopAll(const engine::Behaviour* owner = nullptr);
    int Count() const { return static_cast<int>(_routines.size()); }

protected:
    void Update() override;
    void OnDisable() override { StopAll(); }

private:
    struct Entry {
        std::int64_t id;
        engine::Ref<engine::Behaviour> owner;
        std::shared_ptr<runtime::IStepRoutine> routine;
        bool scaled = false;
        double resumeAt = -1; ///< time (scaled or real) of the next step; < 0: next frame
        std::int64_t stepFrame = 0;
    };
    /// One step; false when the routine is over (ended, failed or stopped).
    bool Step(std::int64_t id);
    void Remove(std::int64_t id);

    std::vector<Entry> _routines;
    std::int64_t _lastId = 0;
};

namespace RoutineExtensions {

/// Called with a routine's failure.
using ErrorCallback = std::function<void(std::exception_ptr)>;

/// A routine that steps `routine` and hands on each current value unchanged. When a step throws:
/// `error` gets the failure (or it is logged at error level when `error` is empty) and the wrapper
/// ends without calling `onComplete`. When `routine` ends normally, `onComplete` runs (when set) and
/// the wrapper ends. Nothing escapes `MoveNext`; `Reset` is `NotSupportedException`.
std::unique_ptr<runtime::IStepRoutine> RunThrowingIterator(std::unique_ptr<runtime::IStepRoutine> routine,
                                                           ErrorCallback error,
                                                           std::function<void()> onComplete = {});

/// Starts the wrapper of `routine` on `behaviour` (see the top of the file) and returns its handle.
RoutineHandle StartThrowingRoutine(engine::Behaviour& behaviour,
                                   std::unique_ptr<runtime::IStepRoutine> routine, ErrorCallback onError = {},
                                   std::function<void()> onComplete = {});

/// Starts a plain routine on `behaviour`.
RoutineHandle StartRoutine(engine::Behaviour& behaviour, std::unique_ptr<runtime::IStepRoutine> routine);
/// Ends a routine started on `behaviour`; nothing when it already ended.
void StopRoutine(engine::Behaviour& behaviour, RoutineHandle handle);

} // namespace RoutineExtensions

} // namespace toolkit
