/*
 * Steps routines from the frame update and can turn a routine's failure into a callback.
 * StartRoutine finds or adds the RoutineRunner on the behaviour's object; Run stores an entry and
 * takes the first step at once. Later, Update collects the ids that are due and hands them to
 * Step, which advances one routine and records when it may go on. A step may start or stop
 * routines and so change the list, which is why entries are found by id and not held across a
 * step.
 */
#include "toolkit/scene/routine_extensions.hpp"

#include "engine/scene/scene_object.hpp"
#include "engine/scene/world.hpp"
#include "runtime/log.hpp"
#include "toolkit/scene/scene_object_extensions.hpp"

#include <algorithm>

namespace toolkit {

namespace {

// Once `_ended` is set the wrapper answers false without touching the inner routine, so a finished
// routine cannot report its end twice.
class ThrowingRoutine final : public runtime::IStepRoutine {
public:
    ThrowingRoutine(std::unique_ptr<runtime::IStepRoutine> routine, RoutineExtensions::ErrorCallback error,
                    std::function<void()> onComplete)
        : _routine(std::move(routine))
        , _error(std::move(error))
        , _onComplete(std::move(onComplete)) {}

    bool MoveNext() override {
        if (_ended)
            return false;
        try {
            // A missing routine is raised here, inside the try, so it reaches the error callback
            // like a failure of the routine itself.
            if (!_routine)
                throw runtime::NullReferenceException();
            if (_routine->MoveNext()) {
                // Copied inside the try, so a value whose copy throws also counts as a failed
                // step.
                _current = _routine->Current();
                return true;
            }
        } catch (...) {
            // Set before the callback runs: a callback that steps this wrapper again just gets
            // false.
            _ended = true;
            _current.reset();
            auto failure = std::current_exception();
            if (_error) {
                auto error = _error; // the callback may drop this routine
                error(failure);
            } else {
                runtime::Log::Failure("", failure);
            }
            return false;
        }
        _ended = true;
        _current.reset();
        if (_onComplete) {
            auto done = _onComplete;
            done();
        }
        return false;
    }
    const std::any& Current() const override { return _current; }
    void Reset() override { throw runtime::NotSupportedException(); }

private:
    std::unique_ptr<runtime::IStepRoutine> _routine;
    RoutineExtensions::ErrorCallback _error;
    std::function<void()> _onComplete;
    std::any _current;
    bool _ended = false;
};

} // namespace

RoutineHandle RoutineRunner::Run(engine::Behaviour& owner, std::unique_ptr<runtime::IStepRoutine> routine) {
    if (!routine)
        throw runtime::ArgumentNullException("routine");
    // OnDisable ends the routines along with this runner's object, so an owner on another object
    // would have its routines tied to the wrong one.
    if (&owner.Owner() != &Owner())
        throw runtime::ArgumentException("The behaviour belongs to another object");
    if (!Owner().ActiveInHierarchy())
        throw runtime::InvalidOperationException("A routine cannot start on the inactive object '" +
                                                 SceneObjectExtensions::GetFullPath(&Owner()) + "'");
    // Incrementing first makes the first id 1, which leaves 0 for the empty handle.
    const auto id = ++_lastId;
    _routines.push_back({id, engine::Ref<engine::Behaviour>(owner), std::move(routine)});
    Step(id);
    return {id};
}

bool RoutineRunner::IsRunning(RoutineHandle handle) const {
    return std::any_of(_routines.begin(), _routines.end(), [&](const Entry& e) { return e.id == handle.id; });
}

void RoutineRunner::Stop(RoutineHandle handle) {
    Remove(handle.id);
}

void RoutineRunner::StopAll(const engine::Behaviour* owner) {
    // Entries whose owner was destroyed are dropped as well, whichever owner was asked for.
    std::erase_if(_routines, [&](const Entry& e) { return !owner || e.owner.Get() == owner || !e.owner; });
}

void RoutineRunner::Remove(std::int64_t id) {
    std::erase_if(_routines, [&](const Entry& e) { return e.id == id; });
}

bool RoutineRunner::Step(std::int64_t id) {
    auto it = std::find_if(_routines.begin(), _routines.end(), [&](const Entry& e) { return e.id == id; });
    if (it == _routines.end())
        return false;
    // The owner was destroyed since the last step, so the routine ends without another one.
    if (!it->owner) {
        _routines.erase(it);
        return false;
    }
    // The step may start or stop routines: hold the routine, not the entry.
    auto routine = it->routine;
    const auto& time = GetWorld().GetTime();
    bool more = false;
    try {
        more = routine->MoveNext();
    } catch (const std::exception&) {
        runtime::Log::Failure("[Routine] " + SceneObjectExtensions::GetFullPath(&Owner()) + ": ");
    }
    // The step may have added or erased entries, which invalidates the old iterator. Finding
    // nothing now means that the routine was stopped during its own step.
    it = std::find_if(_routines.begin(), _routines.end(), [&](const Entry& e) { return e.id == id; });
    if (it == _routines.end())
        return false;
    // `more` is still false after a logged exception, so failed and finished routines are removed
    // by the same branch.
    if (!more) {
        _routines.erase(it);
        return false;
    }
    it->stepFrame = time.frameCount;
    // Clears the previous wait; unless the current value is one of the two waits below, the
    // routine is due in the next frame.
    it->resumeAt = -1;
    const auto& current = routine->Current();
    if (const auto* wait = std::any_cast<WaitForSeconds>(&current)) {
        it->scaled = true;
        // A wait of 0.5 s returned at scaled time 10.0 gives 10.5, so an update at 10.4 skips the
        // routine and one at 10.6 steps it.
        it->resumeAt = time.time + wait->seconds;
    } else if (const auto* real = std::any_cast<WaitForSecondsRealtime>(&current)) {
        it->scaled = false;
        it->resumeAt = time.unscaledTime + real->seconds;
    }
    return true;
}

void RoutineRunner::Update() {
    const auto& time = GetWorld().GetTime();
    // Ids are collected before any step runs because a step may change `_routines` and break the
    // loop over it. A routine stopped by an earlier one in this list is not found by Step and is
    // passed over.
    std::vector<std::int64_t> due;
    for (const auto& e : _routines) {
        if (e.stepFrame == time.frameCount)
            continue; // started or stepped in this frame already
        // The small tolerance lets a time that rounding left just short of `resumeAt` count as
        // reached.
        if (e.resumeAt >= 0 && (e.scaled ? time.time : time.unscaledTime) + 1e-9 < e.resumeAt)
            continue;
        due.push_back(e.id);
    }
    for (auto id : due)
        Step(id);
}

namespace RoutineExtensions {

std::unique_ptr<runtime::IStepRoutine> RunThrowingIterator(std::unique_ptr<runtime::IStepRoutine> routine,
                                                           ErrorCallback error,
                                                           std::function<void()> onComplete) {
    return std::make_unique<ThrowingRoutine>(std::move(routine), std::move(error), std::move(onComplete));
}

RoutineHandle StartRoutine(engine::Behaviour& behaviour, std::unique_ptr<runtime::IStepRoutine> routine) {
    // One runner serves all behaviours of the object, hence the owner stored with each entry.
    auto& runner = SceneObjectExtensions::GetOrAddComponent<RoutineRunner>(behaviour.Owner());
    return runner.Run(behaviour, std::move(routine));
}

RoutineHandle StartThrowingRoutine(engine::Behaviour& behaviour,
                                   std::unique_ptr<runtime::IStepRoutine> routine, ErrorCallback onError,
                                   std::function<void()> onComplete) {
    return StartRoutine(behaviour,
                        RunThrowingIterator(std::move(routine), std::move(onError), std::move(onComplete)));
}

void StopRoutine(engine::Behaviour& behaviour, RoutineHandle handle) {
    // Looked up without adding one: an object that never started a routine has nothing to stop.
    if (auto* runner = behaviour.Owner().GetComponent<RoutineRunner>())
        runner->Stop(handle);
}

} // namespace RoutineExtensions

} // namespace toolkit
