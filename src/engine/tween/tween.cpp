#include "engine/tween/tween.hpp"

#include "engine/scene/object.hpp"
#include "engine/tween/tween_manager.hpp"
#include "runtime/errors.hpp"
#include "runtime/tasks/task_completion_source.hpp"

#include <algorithm>

namespace engine {

Tween::~Tween() = default;

Tween& TweenHandle::Checked() const {
    if (!_tween)
        throw runtime::NullReferenceException("The tween handle is empty.");
    return *_tween;
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
    Checked()._ease = ease;
    return *this;
}
TweenHandle& TweenHandle::SetEasePeriod(float period) {
    Checked()._easePeriod = period > 0 ? period : DefaultEasePeriod;
    return *this;
}
TweenHandle& TweenHandle::SetDelay(float seconds) {
    Checked()._delay = seconds;
    return *this;
}
TweenHandle& TweenHandle::SetLoops(int loops, LoopType type) {
    auto& t = Checked();
    t._loops = loops < 0 ? -1 : std::max(loops, 1);
    t._loopType = type;
    return *this;
}
TweenHandle& TweenHandle::SetUnscaledTime(bool unscaled) {
    Checked()._unscaled = unscaled;
    return *this;
}
TweenHandle& TweenHandle::SetDuration(float seconds) {
    Checked()._duration = std::max(seconds, 0.0f);
    return *this;
}
TweenHandle& TweenHandle::SetTarget(const Object& target) {
    auto& t = Checked();
    t._targetKey = &target;
    t._targetLife = target.Life();
    return *this;
}
TweenHandle& TweenHandle::SetId(const void* id) {
    auto& t = Checked();
    t._targetKey = id;
    t._targetLife.reset();
    return *this;
}
TweenHandle& TweenHandle::OnUpdate(std::function<void()> callback) {
    Checked()._onUpdate = std::move(callback);
    return *this;
}
TweenHandle& TweenHandle::OnComplete(std::function<void()> callback) {
    Checked()._onComplete = std::move(callback);
    return *this;
}
TweenHandle& TweenHandle::OnKill(std::function<void()> callback) {
    Checked()._onKill = std::move(callback);
    return *this;
}

void TweenHandle::Kill(bool complete) {
    if (!IsActive())
        return;
    auto keep = _tween; // a callback may drop this handle
    if (keep->_running && complete)
        complete = false; // completing from inside its own callback: the update is already there
    if (!keep->_manager) {
        keep->_state = Tween::State::Killed;
        return;
    }
    if (complete) {
        keep->_manager->Goto(*keep, true);
        keep->_manager->Finish(*keep);
    } else {
        keep->_manager->EndKilled(*keep, true);
    }
}

void TweenHandle::Pause() {
    if (IsActive())
        _tween->_paused = true;
}
void TweenHandle::Play() {
    if (IsActive())
        _tween->_paused = false;
}

bool TweenHandle::IsActive() const {
    return _tween && _tween->_state == Tween::State::Active;
}
bool TweenHandle::IsPlaying() const {
    return IsActive() && !_tween->_paused;
}
bool TweenHandle::IsComplete() const {
    return _tween && _tween->_state == Tween::State::Completed;
}
float TweenHandle::Elapsed() const {
    return _tween ? static_cast<float>(_tween->_elapsed) : 0.0f;
}

float TweenHandle::EasePeriod() const {
    return IsActive() ? _tween->_easePeriod : 0.0f;
}

runtime::Task<> TweenHandle::AwaitCompletion(runtime::CancellationToken token) {
    if (!_tween || _tween->_state == Tween::State::Killed)
        return runtime::Task<>::FromCanceled();
    if (_tween->_state == Tween::State::Completed)
        return runtime::Task<>::CompletedTask();
    auto& t = *_tween;
    if (!t._completion)
        t._completion = std::make_unique<runtime::TaskCompletionSource<void>>();
    auto task = t._completion->GetTask();
    if (token.CanBeCanceled()) {
        Tween* raw = &t;
        auto registration = token.Register([raw] { TweenHandle(raw->_self.lock()).Kill(false); });
        if (t._state == Tween::State::Active)
            t._cancellations.push_back(std::move(registration));
    }
    return task;
}

} // namespace engine
