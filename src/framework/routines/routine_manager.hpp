// The routine scheduler: steps every started routine once per frame of its time provider, in start
// order, each tied to a weakly held target. A routine started during the frame walk is stepped later
// in the same walk; a routine whose target is gone completes without another step. Stopped and
// finished routines leave the list in the next walk.
//
// A step that throws completes its routine and goes to the routine's own error handler, else to
// `OnError`, else out of the frame walk (to the time provider); the rest of that walk is skipped.
//
// Cost: a routine is one list node; a walk visits each once.
#pragma once

#include "engine/routines/routine.hpp"
#include "engine/scene/object.hpp"
#include "framework/managers/base_manager.hpp"
#include "framework/routines/enumerator_routine_processor.hpp"
#include "runtime/event.hpp"

#include <exception>
#include <functional>
#include <list>
#include <memory>

namespace framework {

/// Called with the routine's target (null when it is gone) and the failure.
using RoutineErrorHandler = std::function<void(const void* target, std::exception_ptr error)>;

/// The object a routine works for, held weakly: a `shared_ptr` object (watched through a weak
/// reference) or a scene object or component (watched through its handle, so a destroyed one is gone).
class RoutineTarget {
public:
    RoutineTarget() = default;
    template <typename T>
    RoutineTarget(const std::shared_ptr<T>& target)
        : _weak(target)
        , _address(static_cast<const void*>(target.get())) {}
    RoutineTarget(const engine::Object* target)
        : _address(target)
        , _life(target ? target->Life() : nullptr)
        , _isEngineObject(target != nullptr) {}
    RoutineTarget(const engine::Object& target)
        : RoutineTarget(&target) {}

    bool IsEngineObject() const { return _isEngineObject; }
    bool IsAlive() const;
    /// The target's address while it is alive; null after.
    const void* Get() const { return IsAlive() ? _address : nullptr; }
    bool Empty() const { return _address == nullptr; }

private:
    std::weak_ptr<const void> _weak;
    const void* _address = nullptr;
    std::shared_ptr<engine::ObjectLife> _life;
    bool _isEngineObject = false;
};

class IRoutineManager {
public:
    virtual ~IRoutineManager() = default;
    virtual ITimeProvider* TimeProvider() const = 0;
    virtual void SetTimeProvider(ITimeProvider* provider) = 0;
    virtual std::shared_ptr<IRoutineProcessorPausable>
    StartRoutine(RoutineTarget target, engine::Routine enumerator, RoutineErrorHandler handlerError = {}) = 0;
    virtual std::shared_ptr<IRoutineProcessorPausable> CreateProcessor(engine::Routine enumerator) = 0;
    virtual void StartProcessorImmediate(RoutineTarget target, IRoutineProcessor& processor,
                                         RoutineErrorHandler handlerError = {}) = 0;
    virtual void StopAllRoutinesForTarget(const void* target) = 0;
    virtual void StopAllRoutines() = 0;
};

class RoutineManager : public BaseManager, public IRoutineManager {
public:
    RoutineManager() = default;
    ~RoutineManager() override;

    ITimeProvider* TimeProvider() const override { return _timeProvider; }
    /// Moves the frame handler from the old provider's `OnUpdate` to the new one's (none detaches it).
    /// The provider must outlive its use here.
    void SetTimeProvider(ITimeProvider* provider) override;

    /// Schedules the routine; its first step comes in a frame walk, never inside this call. No time
    /// provider: `runtime::NullReferenceException` "TimeProvider"; no target: "parameter 'target'";
    /// no enumerator: "parameter 'enumerator'"; an enumerator already in the list:
    /// `DuplicateEnumeratorException`.
    std::shared_ptr<IRoutineProcessorPausable> StartRoutine(RoutineTarget target, engine::Routine enumerator,
                                                            RoutineErrorHandler handlerError = {}) override;
    /// A processor for the routine, with the checks of `StartRoutine` on the enumerator, that the
    /// caller steps itself.
    std::shared_ptr<IRoutineProcessorPausable> CreateProcessor(engine::Routine enumerator) override;
    /// Updates the processor until it completes, within the call. A processor that cannot complete
    /// without frames passing (paused, or waiting on time that does not flow, an outside wait or an
    /// operation) fails with `runtime::InvalidOperationException`. A failure goes to the handler when
    /// there is one (and the call returns), else to the caller.
    void StartProcessorImmediate(RoutineTarget target, IRoutineProcessor& processor,
                                 RoutineErrorHandler handlerError = {}) override;
    /// Completes every routine whose target is `target`; null is `runtime::NullReferenceException`.
    void StopAllRoutinesForTarget(const void* target) override;
    template <typename T>
    void StopAllRoutinesForTarget(const std::shared_ptr<T>& target) {
        StopAllRoutinesForTarget(static_cast<const void*>(target.get()));
    }
    void StopAllRoutines() override;

    /// The fallback error handler of routines started without one.
    runtime::Event<const void*, std::exception_ptr> OnError;

    /// Routines in the list (including completed ones that have not left it yet).
    std::size_t Count() const { return _entries.size(); }

protected:
    void Init() override {}
    /// Detaches from the time provider, clears `OnError` and stops every routine.
    void Uninit() override;

private:
    struct Entry {
        RoutineTarget target;
        RoutineErrorHandler handlerError;
        engine::Routine enumerator;
        std::shared_ptr<EnumeratorRoutineProcessor> processor;
    };

    std::shared_ptr<EnumeratorRoutineProcessor> CreateEnumeratorRoutine(engine::Routine enumerator);
    void FrameWalk();
    void Step(Entry& entry);

    ITimeProvider* _timeProvider = nullptr;
    runtime::Connection _frameHandler;
    std::list<Entry> _entries;
};

} // namespace framework
