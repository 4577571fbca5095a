// Starts routines on the routine manager for one owner and tracks them until they complete, so that
// the owner can stop whatever still runs in one call (`Uninit`). The aggregator is the routines'
// target: they run while it lives. Create it with `std::make_shared`. Its routines have no error
// handler of their own: failures go to the routine manager's `OnError` or out of the frame walk.
#pragma once

#include "framework/routines/routine_manager.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace framework {

class IProcessAggregator {
public:
    virtual ~IProcessAggregator() = default;
    virtual std::shared_ptr<IRoutineProcessor> RegisterRoutine(engine::Routine enumerator) = 0;
    virtual bool UnregisterRoutineProcessor(IRoutineProcessor& processor) = 0;
    virtual void Uninit() = 0;
};

class ProcessAggregator final : public IProcessAggregator,
                                public std::enable_shared_from_this<ProcessAggregator> {
public:
    explicit ProcessAggregator(IRoutineManager* routineManager);
    ~ProcessAggregator() override;

    /// Starts the routine with this aggregator as its target and tracks it until it completes.
    std::shared_ptr<IRoutineProcessor> RegisterRoutine(engine::Routine enumerator) override;
    /// Runs `callback` after `frames` frame walks have passed: at the routine's first step for 0, one
    /// walk later for 1, and so on.
    std::shared_ptr<IRoutineProcessor> FireOnNextFrame(std::function<void()> callback, int frames);
    /// Stops tracking the processor; stops it when it is not complete (tracked or not). True when it was
    /// tracked.
    bool UnregisterRoutineProcessor(IRoutineProcessor& processor) override;
    /// Stops every tracked processor that is not complete and forgets them all.
    void Uninit() override;

    /// The text form of every tracked processor, each followed by "\n".
    std::string GetDebugInfo() const;
    std::size_t Count() const { return _processors.size(); }

private:
    struct Tracked {
        std::shared_ptr<IRoutineProcessor> processor;
        runtime::Connection onComplete;
    };

    IRoutineManager* _routineManager;
    std::vector<Tracked> _processors;
};

} // namespace framework
