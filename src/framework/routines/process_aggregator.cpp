/*
 * Starts routines through the routine manager and tracks them, so that they can be stopped
 * together. Each entry pairs a processor with its completion subscription, whose callback removes
 * the entry when the routine completes. `Uninit` stops what is left. The aggregator must itself be
 * held by a `shared_ptr`, since registering calls `shared_from_this`.
 */
#include "framework/routines/process_aggregator.hpp"

#include <algorithm>

namespace framework {

namespace {
// With `frames` 2 the routine yields twice and calls back in its third step; with 0 or less it
// calls back in the first.
engine::Routine Delayed(std::function<void()> callback, int frames) {
    for (int i = 0; i < frames; ++i)
        co_yield nullptr;
    callback();
}
} // namespace

ProcessAggregator::ProcessAggregator(IRoutineManager* routineManager)
    : _routineManager(routineManager) {
    if (!_routineManager)
        throw runtime::ArgumentNullException("routineManager");
}

ProcessAggregator::~ProcessAggregator() = default;

std::shared_ptr<IRoutineProcessor> ProcessAggregator::RegisterRoutine(engine::Routine enumerator) {
    std::shared_ptr<IRoutineProcessor> processor =
        _routineManager->StartRoutine(RoutineTarget(shared_from_this()), std::move(enumerator));
    // A shared pointer here would close a cycle from the aggregator over the processor and its
    // callback back to the aggregator.
    std::weak_ptr<ProcessAggregator> self = weak_from_this();
    auto connection = processor->OnComplete().Subscribe([self](IRoutineProcessor& completed) {
        if (auto aggregator = self.lock())
            aggregator->UnregisterRoutineProcessor(completed);
    });
    _processors.push_back({processor, std::move(connection)});
    return processor;
}

std::shared_ptr<IRoutineProcessor> ProcessAggregator::FireOnNextFrame(std::function<void()> callback,
                                                                      int frames) {
    return RegisterRoutine(Delayed(std::move(callback), frames));
}

bool ProcessAggregator::UnregisterRoutineProcessor(IRoutineProcessor& processor) {
    auto it = std::find_if(_processors.begin(), _processors.end(),
                           [&](const Tracked& t) { return t.processor.get() == &processor; });
    const bool tracked = it != _processors.end();
    std::shared_ptr<IRoutineProcessor> keep;
    if (tracked) {
        // Erasing the entry may drop the last reference, and `processor` is still used below.
        keep = it->processor;
        it->onComplete.Release(); // stays subscribed; it holds this aggregator weakly
        _processors.erase(it);
    }
    // Stopping comes after the entry is erased, so the completion callback finds nothing left to
    // remove.
    if (!processor.IsCompleted())
        processor.Stop();
    return tracked;
}

void ProcessAggregator::Uninit() {
    // Moved out first, so that nothing triggered by `Stop` can change the list being walked.
    auto tracked = std::move(_processors);
    _processors.clear();
    for (auto& t : tracked) {
        // Disconnected before stopping, so that `Stop` does not call back into
        // `UnregisterRoutineProcessor`.
        t.onComplete.Disconnect();
        if (!t.processor->IsCompleted())
            t.processor->Stop();
    }
}

std::string ProcessAggregator::GetDebugInfo() const {
    std::string info;
    for (const auto& t : _processors)
        info += t.processor->ToString() + "\n";
    return info;
}

} // namespace framework
