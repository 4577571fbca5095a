// One running tween and the handle callers keep for it. Tweens are made by a `TweenManager`
// (see tween_manager.hpp), which owns them and advances them once per frame.
//
// Life of a tween: it waits out its delay, reads its start value (so a tween made now and delayed
// starts from wherever the value is when the delay ends), plays its loops and completes. Completion
// runs OnComplete, then resumes whoever awaits it, then kills it (OnKill). A tween killed without
// completing runs only OnKill and cancels its awaiters. A tween whose target died is killed quietly:
// no callbacks, awaiters cancelled. A duration of 0 completes on the first update after the delay.
//
// Cost: one heap block per tween plus its callbacks; a handle is a shared pointer.
#pragma once

#include "engine/tween/ease.hpp"
#include "runtime/tasks/cancellation.hpp"
#include "runtime/tasks/task.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace runtime {
template <typename T>
class TaskCompletionSource;
}

namespace engine {

class Object;
struct ObjectLife;
class TweenManager;

enum class LoopType : std::uint8_t {
    Restart,     ///< each loop starts again from the start value
    Yoyo,        ///< every other loop plays backwards (back and forth)
    Incremental, ///< each loop continues from where the last ended
};

/// Reads the start value and applies eased progress; one per kind of tweened value.
class ITweenDriver {
public:
    virtual ~ITweenDriver() = default;
    /// Called once, when the delay is over.
    virtual void Start() = 0;
    /// `progress` is the eased progress of the current loop; `loop` counts the finished loops of an
    /// incremental tween (0 for the others).
    virtual void Apply(float progress, int loop) = 0;
};

class Tween {
public:
    Tween(const Tween&) = delete;
    Tween& operator=(const Tween&) = delete;
    ~Tween();

private:
    friend class TweenManager;
    friend class TweenHandle;
    Tween() = default;

    enum class State : std::uint8_t { Active, Completed, Killed };

    TweenManager* _manager = nullptr;
    std::weak_ptr<Tween> _self;
    std::unique_ptr<ITweenDriver> _driver;
    float _duration = 0;
    float _delay = 0;
    Ease _ease = Ease::Unset;
    float _easePeriod = DefaultEasePeriod;
    int _loops = 1; ///< -1: endless
    LoopType _loopType = LoopType::Restart;
    bool _unscaled = false;
    bool _paused = false;
    bool _started = false;
    bool _running = false; ///< inside one of its own callbacks
    State _state = State::Active;
    double _elapsed = 0; ///< seconds played after the delay
    const void* _targetKey = nullptr;
    std::shared_ptr<ObjectLife> _targetLife;
    std::function<void()> _onUpdate, _onComplete, _onKill;
    std::unique_ptr<runtime::TaskCompletionSource<void>> _completion;
    std::vector<runtime::CancellationTokenRegistration> _cancellations;
};

/// The caller's side of a tween. Setters chain; they are meant for the frame the tween is made in
/// (changing the duration of a playing tween is allowed and takes effect at its next update). An empty
/// handle (or one whose tween ended) answers false to every test and ignores `Kill`; its setters throw
/// `NullReferenceException` when empty.
class TweenHandle {
public:
    TweenHandle() = default;

    TweenHandle& SetEase(Ease ease);
    /// The swing length of an elastic ease, as a fraction of the tween; 0 or less means the default.
    TweenHandle& SetEasePeriod(float period);
    TweenHandle& SetDelay(float seconds);
    /// `loops` < 0 loops for ever; 0 counts as 1.
    TweenHandle& SetLoops(int loops, LoopType type = LoopType::Restart);
    /// Advance with unscaled (real) time: the tween plays on at time scale 0.
    TweenHandle& SetUnscaledTime(bool unscaled = true);
    TweenHandle& SetDuration(float seconds);
    /// Associates the tween with an object: `KillTweensOf(target)` finds it, and it is killed quietly
    /// once the object is destroyed. Tweens of transforms already have their transform as target.
    TweenHandle& SetTarget(const Object& target);
    /// Associates the tween with any address, for `KillTweensOf(id)`; no liveness test.
    TweenHandle& SetId(const void* id);
    TweenHandle& OnUpdate(std::function<void()> callback);
    TweenHandle& OnComplete(std::function<void()> callback);
    TweenHandle& OnKill(std::function<void()> callback);

    /// Without `complete`: stops in place, runs OnKill, cancels awaiters. With it: jumps to the end
    /// value, then completes as usual (OnComplete, awaiters, OnKill). Nothing for an ended tween.
    void Kill(bool complete = false);
    /// The same as `Kill(true)`.
    void Complete() { Kill(true); }
    void Pause();
    void Play();

    /// Neither completed nor killed.
    bool IsActive() const;
    /// Active and not paused (the delay counts as playing).
    bool IsPlaying() const;
    /// It ended by completing.
    bool IsComplete() const;
    /// Seconds played after the delay, loops included.
    float Elapsed() const;
    /// The ease period in use (`DefaultEasePeriod` unless one was set); 0 for an ended tween.
    float EasePeriod() const;

    /// A task that completes when the tween completes and ends cancelled when it is killed first or
    /// when `token` is cancelled (which also kills the tween). For an ended tween: completed or
    /// cancelled at once, by how it ended.
    runtime::Task<> AwaitCompletion(runtime::CancellationToken token = {});

    explicit operator bool() const { return IsActive(); }
    friend bool operator==(const TweenHandle& a, const TweenHandle& b) { return a._tween == b._tween; }

private:
    friend class TweenManager;
    explicit TweenHandle(std::shared_ptr<Tween> tween)
        : _tween(std::move(tween)) {}
    Tween& Checked() const;

    std::shared_ptr<Tween> _tween;
};

} // namespace engine
