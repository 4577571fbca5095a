/*
 * Runs an object's routines, each as an entry with a stack of nested calls. `StartRoutine` takes
 * the first step at once, `Update` resumes entries whose wait is over, and the world's
 * `LateUpdated` event resumes those waiting for the frame's end. All three go through `Advance`,
 * which records what the entry waits for next. Stopping only marks entries as ended; `Purge`
 * erases them once no step is on the call stack, which `_depth` tracks.
 */
#include "engine/routines/routine_host.hpp"

#include "engine/routines/async_operation.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/world.hpp"
#include "runtime/log.hpp"

#include <algorithm>

namespace engine {

namespace {
// Lets a timed wait end despite rounding in summed frame times: a wait until 2.5 is over at
// 2.4999999999.
constexpr double kTimeTolerance = 1e-9;
}

RoutineHost& RoutineHost::Of(SceneObject& object) {
    if (auto* host = object.GetComponent<RoutineHost>())
        return *host;
    return object.AddComponent<RoutineHost>();
}

RoutineHandle RoutineHost::StartRoutine(Routine routine) {
    if (!routine)
        throw runtime::ArgumentNullException("routine");
    if (!IsActiveAndEnabled())
        throw runtime::InvalidOperationException("A routine cannot start on the inactive object '" +
                                                 GetTransform().Path() + "'");
    auto& entry = _entries.emplace_back();
    entry.id = ++_lastId;
    entry.stack.push_back(std::move(routine));
    // Copied now, as `Purge` erases the entry if the routine ended in its first step; the handle
    // then matches nothing.
    const auto id = entry.id;
    ++_depth;
    Advance(entry);
    --_depth;
    Purge();
    return {id};
}

void RoutineHost::StopRoutine(RoutineHandle handle) {
    for (auto& e : _entries)
        if (e.id == handle.id)
            e.ended = true;
    Purge();
}

void RoutineHost::StopAllRoutines() {
    for (auto& e : _entries)
        e.ended = true;
    Purge();
}

bool RoutineHost::IsRunning(RoutineHandle handle) const {
    return std::any_of(_entries.begin(), _entries.end(),
                       [&](const Entry& e) { return e.id == handle.id && !e.ended; });
}

int RoutineHost::Count() const {
    return static_cast<int>(
        std::count_if(_entries.begin(), _entries.end(), [](const Entry& e) { return !e.ended; }));
}

void RoutineHost::OnEnable() {
    _frameEnd = GetWorld().LateUpdated.Subscribe([this] { AtFrameEnd(); });
}

void RoutineHost::OnDisable() {
    // Routines do not survive a disable; enabling again only renews the subscription.
    _frameEnd.Disconnect();
    StopAllRoutines();
}

void RoutineHost::Purge() {
    // At a depth above 0 some caller is still walking the list or holding an entry, so erasing
    // waits for the outermost one.
    if (_depth == 0)
        _entries.remove_if([](const Entry& e) { return e.ended; });
}

void RoutineHost::Advance(Entry& entry) {
    const auto& time = GetWorld().GetTime();
    while (!entry.ended) {
        Routine top = entry.stack.back(); // held: the step may stop this entry
        bool more = false;
        try {
            more = top.MoveNext();
        } catch (...) {
            // An escaped exception ends the whole stack: routines waiting for a nested one are
            // dropped without seeing it.
            entry.ended = true;
            runtime::Log::Failure("[Routine] " + GetTransform().Path() + ": ");
            return;
        }
        if (entry.ended)
            return; // stopped from inside its own step
        if (!more) {
            entry.stack.pop_back();
            if (entry.stack.empty())
                entry.ended = true;
            continue; // the caller of a finished nested routine resumes in the same step
        }
        const RoutineValue& value = top.Current();
        // An empty `Routine`, like a null wait or operation below, falls through to a wait for the
        // next frame.
        if (const auto* nested = std::get_if<Routine>(&value); nested && *nested) {
            entry.stack.push_back(*nested);
            continue;
        }
        entry.yieldFrame = time.frameCount;
        entry.waitingOn = value;
        entry.wait = Wait::NextFrame;
        if (std::holds_alternative<WaitForFrameEnd>(value)) {
            entry.wait = Wait::FrameEnd;
        } else if (const auto* scaled = std::get_if<WaitForSeconds>(&value)) {
            entry.wait = Wait::ScaledTime;
            // At time 2.0 a wait of 0.5 gives 2.5. It counts from the yield, not from the previous
            // deadline, so overshoot adds up over repeated waits.
            entry.resumeAt = time.time + scaled->seconds;
        } else if (const auto* real = std::get_if<WaitForSecondsRealtime>(&value)) {
            entry.wait = Wait::RealTime;
            entry.resumeAt = time.unscaledTime + real->seconds;
        } else if (const auto* polled = std::get_if<std::shared_ptr<IPolledWait>>(&value);
                   polled && *polled) {
            entry.wait = Wait::Polled;
        } else if (const auto* op = std::get_if<std::shared_ptr<AsyncOperation>>(&value); op && *op) {
            entry.wait = Wait::Operation;
        }
        return;
    }
}

bool RoutineHost::IsDue(const Entry& entry) const {
    const auto& time = GetWorld().GetTime();
    // A wait set this frame is not due until a later one, even `WaitForSeconds{0}`; this also
    // keeps routines started during `Update` from stepping twice.
    if (entry.ended || entry.yieldFrame >= time.frameCount)
        return false;
    switch (entry.wait) {
    case Wait::NextFrame:
        return true;
    case Wait::FrameEnd:
        // Left to `AtFrameEnd`, which ignores `yieldFrame`, so a wait yielded in `Update` can end
        // in the same frame.
        return false;
    case Wait::ScaledTime:
        return time.time + kTimeTolerance >= entry.resumeAt;
    case Wait::RealTime:
        return time.unscaledTime + kTimeTolerance >= entry.resumeAt;
    case Wait::Polled:
        return !std::get<std::shared_ptr<IPolledWait>>(entry.waitingOn)->KeepWaiting();
    case Wait::Operation:
        return std::get<std::shared_ptr<AsyncOperation>>(entry.waitingOn)->IsDone();
    }
    return false;
}

void RoutineHost::Update() {
    ++_depth;
    // Routines started during the walk are appended and have had their first step already.
    for (auto& entry : _entries)
        if (IsDue(entry))
            Advance(entry);
    --_depth;
    Purge();
}

void RoutineHost::AtFrameEnd() {
    // Only the waits that were already waiting when the frame's end came; a routine that yields the
    // frame end again here waits for the next frame's end.
    std::vector<std::int64_t> due;
    for (const auto& e : _entries)
        if (!e.ended && e.wait == Wait::FrameEnd)
            due.push_back(e.id);
    ++_depth;
    // An earlier step in this walk may have ended a listed entry, so its state is checked again.
    for (auto& entry : _entries)
        if (!entry.ended && entry.wait == Wait::FrameEnd &&
            std::find(due.begin(), due.end(), entry.id) != due.end())
            Advance(entry);
    --_depth;
    Purge();
}

} // namespace engine
