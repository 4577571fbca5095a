// Promise-style waits on runtime tasks: seconds of real time and frames, counted by one hidden object
// ("DelayStarter", kept across scene loads, made again when it was destroyed), and a tween turned into
// a task. Destroying the delay object ends its pending waits cancelled.
#pragma once

#include "engine/scene/component.hpp"
#include "engine/tween/tween.hpp"
#include "runtime/tasks/task.hpp"
#include "runtime/tasks/task_completion_source.hpp"

#include <functional>
#include <type_traits>
#include <vector>

namespace engine {
class World;
}

namespace ui::PromiseEx {

class DelayStarter final : public engine::Behaviour {
public:
    /// The delay object's component in `world`, made when there is none.
    static DelayStarter& Get(engine::World& world);
    runtime::Task<> DoDelaySeconds(float seconds);
    /// 0 or fewer frames complete within the call.
    runtime::Task<> DoDelayFrames(int frames);

protected:
    void Update() override;

private:
    struct Wait {
        bool frames;
        double remaining;
        runtime::TaskCompletionSource<> source;
    };
    static engine::Ref<DelayStarter> _instance;
    std::vector<Wait> _waits;
};

/// Completes after `seconds` of real time (also at time scale 0).
runtime::Task<> Delay(engine::World& world, float seconds);
/// Completes after `frames` frames.
runtime::Task<> DelayFrames(engine::World& world, int frames);
/// Completes with the tween; cancelled when it is killed first; completed at once when it has ended.
runtime::Task<> ToPromise(const engine::TweenHandle& tweener);
/// `ToPromise`, then `onComplete` however it settled; the outcome passes on.
runtime::Task<> Finally(engine::TweenHandle tweener, std::function<void()> onComplete);

namespace detail {
runtime::Task<> ThenTask(engine::TweenHandle tweener, std::function<runtime::Task<>()> then);
runtime::Task<> ThenAction(engine::TweenHandle tweener, std::function<void()> then);
} // namespace detail

/// After the tween completes, `then` (an action, or a function giving the next task); a killed tween
/// cancels the result without calling it.
template <typename F>
    requires std::invocable<F>
runtime::Task<> Then(engine::TweenHandle tweener, F then) {
    if constexpr (std::is_void_v<std::invoke_result_t<F>>)
        return detail::ThenAction(std::move(tweener), std::function<void()>(std::move(then)));
    else
        return detail::ThenTask(std::move(tweener), std::function<runtime::Task<>()>(std::move(then)));
}

} // namespace ui::PromiseEx
