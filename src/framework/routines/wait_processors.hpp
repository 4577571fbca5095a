// The processors of the waits a routine can yield. None of them can be paused, and `Stop` does
// nothing: the routine that waits on one is stopped instead.
#pragma once

#include "framework/routines/routine_processor.hpp"

#include <functional>
#include <memory>

namespace engine {
class AsyncOperation;
}

namespace framework {

/// Counts the frame lengths down from `seconds`; complete at 0 or below. Every query that finds it
/// complete raises `OnComplete`.
class WaitForSecondsRoutineProcessor : public RoutineProcessorBase<IRoutineProcessor> {
public:
    WaitForSecondsRoutineProcessor(ITimeProvider* timeProvider, double seconds, bool unscaled);
    bool IsCompleted() override;
    void Update() override;
    void Stop() override {}
    bool IsStalled() override;
    double Remaining() const { return _remaining; }

protected:
    bool TimeIsUp() const { return _remaining <= 0; }

private:
    double _remaining;
    ITimeProvider* _timeProvider;
    bool _unscaled;
};

/// The same countdown, also complete as soon as `until` answers true (asked only while time remains).
class WaitForSecondsOrUntilRoutineProcessor final : public WaitForSecondsRoutineProcessor {
public:
    WaitForSecondsOrUntilRoutineProcessor(ITimeProvider* timeProvider, double seconds,
                                          std::function<bool()> until, bool unscaled);
    bool IsCompleted() override;
    bool IsStalled() override;

private:
    bool Done() const;
    std::function<bool()> _until;
};

/// Complete once the object stops asking to keep waiting.
class CustomWaitRoutineProcessor final : public RoutineProcessorBase<IRoutineProcessor> {
public:
    explicit CustomWaitRoutineProcessor(std::shared_ptr<engine::IPolledWait> wait);
    bool IsCompleted() override;
    void Update() override {}
    void Stop() override {}
    bool IsStalled() override { return _wait->KeepWaiting(); }

private:
    std::shared_ptr<engine::IPolledWait> _wait;
    bool _completed;
};

/// Complete once the operation is done.
class AsyncOperationProcessor final : public RoutineProcessorBase<IRoutineProcessor> {
public:
    explicit AsyncOperationProcessor(std::shared_ptr<engine::AsyncOperation> operation);
    bool IsCompleted() override;
    void Update() override {}
    void Stop() override {}
    bool IsStalled() override;

private:
    std::shared_ptr<engine::AsyncOperation> _operation;
    bool _completed;
};

} // namespace framework
