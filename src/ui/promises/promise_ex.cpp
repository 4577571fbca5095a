/*
 * Turns real time, frame counts and tweens into tasks that coroutines can await. Delays become
 * entries in one component's list; its per-frame update counts them down and completes their
 * sources, which lets the waiters go on. Tween waits bypass that list and share one conversion,
 * which the finishing and chaining helpers await first.
 */
#include "ui/promises/promise_ex.hpp"

#include "engine/scene/scene_object.hpp"
#include "engine/scene/world.hpp"

namespace ui::PromiseEx {

engine::Ref<DelayStarter> DelayStarter::_instance;

DelayStarter& DelayStarter::Get(engine::World& world) {
    // The static reference can outlive a single world, so an instance that belongs to another
    // world is replaced, not returned.
    if (!_instance || &_instance->GetWorld() != &world) {
        auto& object = world.CreateObject("DelayStarter");
        _instance = &object.AddComponent<DelayStarter>();
        world.DontDestroyOnLoad(object);
    }
    return *_instance;
}

runtime::Task<> DelayStarter::DoDelaySeconds(float seconds) {
    Wait wait{false, seconds, {}};
    // The task is taken first because `wait` is moved into the list next.
    auto task = wait.source.GetTask();
    _waits.push_back(std::move(wait));
    return task;
}

runtime::Task<> DelayStarter::DoDelayFrames(int frames) {
    if (frames <= 0)
        return runtime::Task<>::CompletedTask();
    Wait wait{true, static_cast<double>(frames), {}};
    auto task = wait.source.GetTask();
    _waits.push_back(std::move(wait));
    return task;
}

void DelayStarter::Update() {
    const double real = GetWorld().GetTime().unscaledDeltaTime;
    std::vector<runtime::TaskCompletionSource<>> due;
    std::erase_if(_waits, [&](Wait& w) {
        w.remaining -= w.frames ? 1.0 : real;
        // A wait of 3 frames goes 3, 2, 1, 0 and is due on the third update. The tolerance absorbs
        // rounding: 1.0 less ten double steps of 0.1 leaves about 1.4e-16, which would otherwise
        // cost one more frame.
        if (w.remaining > 1e-9)
            return false;
        due.push_back(w.source);
        return true;
    });
    for (auto& source : due) // after the list is settled: a waiter may start the next delay
        source.TrySetResult();
}

runtime::Task<> Delay(engine::World& world, float seconds) {
    return DelayStarter::Get(world).DoDelaySeconds(seconds);
}

runtime::Task<> DelayFrames(engine::World& world, int frames) {
    return DelayStarter::Get(world).DoDelayFrames(frames);
}

runtime::Task<> ToPromise(const engine::TweenHandle& tweener) {
    if (!tweener.IsActive())
        return runtime::Task<>::CompletedTask();
    return engine::TweenHandle(tweener).AwaitCompletion();
}

runtime::Task<> Finally(engine::TweenHandle tweener, std::function<void()> onComplete) {
    // The outcome is stored so that `onComplete` runs on both paths before the failure goes on. If
    // `onComplete` itself throws, its exception leaves instead of the stored one.
    std::exception_ptr failure;
    try {
        co_await ToPromise(tweener);
    } catch (...) {
        failure = std::current_exception();
    }
    onComplete();
    if (failure)
        std::rethrow_exception(failure);
}

namespace detail {

// Handle and function are taken by value so that they live in the coroutine frame across the wait;
// references could dangle by the time `then` runs.
runtime::Task<> ThenTask(engine::TweenHandle tweener, std::function<runtime::Task<>()> then) {
    co_await ToPromise(tweener);
    co_await then();
}

runtime::Task<> ThenAction(engine::TweenHandle tweener, std::function<void()> then) {
    co_await ToPromise(tweener);
    then();
}

} // namespace detail

} // namespace ui::PromiseEx
