#include "engine/tween/tween_manager.hpp"

#include "engine/scene/object.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/scene/transform.hpp"
#include "engine/tween/color_target.hpp"
#include "foundation/random/random.hpp"
#include "runtime/errors.hpp"
#include "runtime/log.hpp"
#include "runtime/tasks/task_completion_source.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace engine {
namespace {

/// A value of type V between a start read when the tween starts and an end; `relative` ends at
/// start + end.
template <typename V, typename Get, typename Set>
class ValueDriver final : public ITweenDriver {
public:
    ValueDriver(Get get, Set set, V end, bool relative)
        : _get(std::move(get))
        , _set(std::move(set))
        , _end(end)
        , _relative(relative) {}
    void Start() override {
        _from = _get();
        _to = _relative ? _from + _end : _end;
    }
    void Apply(float progress, int loop) override {
        V span = _to - _from;
        _set(_from + span * (static_cast<float>(loop) + progress));
    }

protected:
    Get _get;
    Set _set;
    V _end;
    V _from{};
    V _to{};
    bool _relative;
};

template <typename V, typename Get, typename Set>
std::unique_ptr<ITweenDriver> MakeValue(Get get, Set set, V end, bool relative = false) {
    return std::make_unique<ValueDriver<V, Get, Set>>(std::move(get), std::move(set), end, relative);
}

float ShortestEnd(float from, float to) {
    float d = std::fmod(to - from, 360.0f);
    if (d > 180)
        d -= 360;
    else if (d < -180)
        d += 360;
    return from + d;
}

class RotateDriver final : public ITweenDriver {
public:
    RotateDriver(Transform& t, Vector3 value, bool relative)
        : _t(t)
        , _value(value)
        , _relative(relative) {}
    void Start() override {
        _from = _t.LocalEulerAngles();
        if (_relative)
            _to = _from + _value;
        else
            _to = {ShortestEnd(_from.x, _value.x), ShortestEnd(_from.y, _value.y),
                   ShortestEnd(_from.z, _value.z)};
    }
    void Apply(float progress, int loop) override {
        _t.SetLocalEulerAngles(_from + (_to - _from) * (static_cast<float>(loop) + progress));
    }

private:
    Transform& _t;
    Vector3 _value, _from, _to;
    bool _relative;
};

class ColorDriver final : public ITweenDriver {
public:
    ColorDriver(IColorTarget& target, engine::Color end, bool alphaOnly)
        : _target(target)
        , _end(end)
        , _alphaOnly(alphaOnly) {}
    void Start() override { _from = _target.GetColor(); }
    void Apply(float progress, int loop) override {
        float k = static_cast<float>(loop) + progress;
        if (_alphaOnly) {
            auto c = _target.GetColor();
            c.a = _from.a + (_end.a - _from.a) * k;
            _target.SetColor(c);
        } else {
            _target.SetColor(_from + (_end + _from * -1.0f) * k);
        }
    }

private:
    IColorTarget& _target;
    engine::Color _end, _from;
    bool _alphaOnly;
};

/// Offsets from the starting local position through a chain of points, one per vibrato step; each new
/// direction is the opposite of the last, turned by up to randomness/2 either way.
class ShakeDriver final : public ITweenDriver {
public:
    ShakeDriver(Transform& t, float duration, Vector3 strength, const ShakeOptions& options)
        : _t(t) {
        foundation::Random random(options.seed);
        int steps =
            std::max(2, static_cast<int>(std::lround(static_cast<float>(options.vibrato) * duration)));
        float angle = static_cast<float>(random.NextDouble() * 360.0);
        float randomness = std::clamp(options.randomness, 0.0f, 180.0f);
        _points.reserve(static_cast<size_t>(steps) + 1);
        _points.push_back(Vector3::Zero());
        for (int i = 1; i < steps; ++i) {
            float fade = options.fadeOut ? 1 - static_cast<float>(i - 1) / static_cast<float>(steps - 1) : 1;
            float turn = (static_cast<float>(random.NextDouble()) - 0.5f) * randomness;
            angle = angle + 180 + turn;
            float rad = angle * std::numbers::pi_v<float> / 180;
            _points.push_back({std::cos(rad) * strength.x * fade, std::sin(rad) * strength.y * fade, 0});
        }
        _points.push_back(Vector3::Zero());
    }
    void Start() override { _origin = _t.LocalPosition(); }
    void Apply(float progress, int) override {
        float f = progress * static_cast<float>(_points.size() - 1);
        size_t i = std::min(static_cast<size_t>(f), _points.size() - 2);
        float local = f - static_cast<float>(i);
        _t.SetLocalPosition(_origin + Lerp(_points[i], _points[i + 1], local));
    }

private:
    Transform& _t;
    std::vector<Vector3> _points;
    Vector3 _origin;
};

class NoDriver final : public ITweenDriver {
public:
    void Start() override {}
    void Apply(float, int) override {}
};

} // namespace

TweenManager::TweenManager() = default;

TweenManager::~TweenManager() {
    for (auto& list : {&_tweens, &_added})
        for (auto& t : *list)
            if (t->_state == Tween::State::Active) {
                t->_manager = nullptr;
                EndKilled(*t, false);
            }
}

void TweenManager::SetCapacity(int tweens) {
    _capacity = std::max(tweens, 0);
    _tweens.reserve(static_cast<size_t>(_capacity));
    _added.reserve(static_cast<size_t>(_capacity) / 4);
}

void TweenManager::Write(TweenLogType type, const std::string& text) {
    if (_logHook) {
        auto hook = _logHook; // the hook may replace itself
        try {
            if (hook(type, text))
                return;
        } catch (...) {
            // A failing hook must not cost the line.
        }
    }
    if (type == TweenLogType::Warning)
        runtime::Log::Warning(text);
    else
        runtime::Log::Error(text);
}

int TweenManager::ActiveCount() const {
    int n = 0;
    for (auto* list : {&_tweens, &_added})
        for (auto& t : *list)
            n += t->_state == Tween::State::Active ? 1 : 0;
    return n;
}

TweenHandle TweenManager::Add(std::unique_ptr<ITweenDriver> driver, float duration, const void* target,
                              std::shared_ptr<ObjectLife> life) {
    std::shared_ptr<Tween> t(new Tween());
    t->_self = t;
    t->_manager = this;
    t->_driver = std::move(driver);
    t->_duration = std::max(duration, 0.0f);
    t->_targetKey = target;
    t->_targetLife = std::move(life);
    const size_t count = _tweens.size() + _added.size() + 1;
    if (_capacity > 0 && count > static_cast<size_t>(_capacity)) {
        const int grown =
            _capacity > std::numeric_limits<int>::max() / 2 ? std::numeric_limits<int>::max() : _capacity * 2;
        Write(TweenLogType::Warning, "[Tween] More than " + std::to_string(_capacity) +
                                         " tweens at once: the capacity grows to " + std::to_string(grown));
        SetCapacity(grown);
    }
    if (_updating)
        _added.push_back(t);
    else
        _tweens.push_back(t);
    return TweenHandle(std::move(t));
}

TweenHandle TweenManager::AddTransform(Transform& t, std::unique_ptr<ITweenDriver> driver, float duration) {
    return Add(std::move(driver), duration, &t, t.Life());
}

void TweenManager::Invoke(const std::function<void()>& callback) {
    if (!callback)
        return;
    auto copy = callback; // the callback may replace itself
    try {
        copy();
    } catch (...) {
        Write(TweenLogType::Error, "Tween callback failed: " + runtime::MessageOf(std::current_exception()));
    }
}

void TweenManager::Update(float deltaTime, float unscaledDeltaTime) {
    if (_updating)
        throw runtime::InvalidOperationException("TweenManager::Update is not re-entrant.");
    _updating = true;
    for (size_t i = 0; i < _tweens.size(); ++i) {
        Tween& t = *_tweens[i];
        if (t._state == Tween::State::Active)
            Advance(t, deltaTime, unscaledDeltaTime);
    }
    std::erase_if(_tweens, [](const auto& t) { return t->_state != Tween::State::Active; });
    for (auto& t : _added)
        if (t->_state == Tween::State::Active)
            _tweens.push_back(std::move(t));
    _added.clear();
    _updating = false;
}

void TweenManager::Advance(Tween& t, float deltaTime, float unscaledDeltaTime) {
    if (t._targetLife && !t._targetLife->alive) {
        EndKilled(t, false);
        return;
    }
    if (t._paused)
        return;
    float dt = t._unscaled ? unscaledDeltaTime : deltaTime;
    if (t._delay > 0) {
        t._delay -= dt;
        if (t._delay > 0)
            return;
        dt = -t._delay;
        t._delay = 0;
    }
    t._elapsed += dt;
    Goto(t, false);
    if (t._state != Tween::State::Active)
        return;
    t._running = true;
    Invoke(t._onUpdate);
    t._running = false;
    if (t._state != Tween::State::Active)
        return;
    bool finite = t._loops >= 0;
    if (finite && t._elapsed >= static_cast<double>(t._duration) * t._loops)
        Finish(t);
}

void TweenManager::Goto(Tween& t, bool toEnd) {
    if (!t._started) {
        t._started = true;
        t._driver->Start();
    }
    int loop = 0;
    float linear = 1;
    bool finite = t._loops >= 0;
    if (t._duration <= 0 || toEnd || (finite && t._elapsed >= static_cast<double>(t._duration) * t._loops)) {
        if (finite)
            loop = t._loops - 1;
        else
            loop = t._duration > 0 ? static_cast<int>(t._elapsed / t._duration) : 0;
    } else {
        double loops = std::floor(t._elapsed / t._duration);
        loop = static_cast<int>(loops);
        linear = static_cast<float>((t._elapsed - loops * t._duration) / t._duration);
    }
    float eased;
    if (t._loopType == LoopType::Yoyo && loop % 2 == 1)
        eased = EaseValue(t._ease, 1 - linear, t._easePeriod);
    else
        eased = EaseValue(t._ease, linear, t._easePeriod);
    t._driver->Apply(eased, t._loopType == LoopType::Incremental ? loop : 0);
}

void TweenManager::Finish(Tween& t) {
    t._state = Tween::State::Completed;
    t._running = true;
    Invoke(t._onComplete);
    if (t._completion)
        t._completion->TrySetResult();
    Invoke(t._onKill);
    t._running = false;
    t._cancellations.clear();
}

void TweenManager::EndKilled(Tween& t, bool callbacks) {
    t._state = Tween::State::Killed;
    t._cancellations.clear();
    if (callbacks) {
        t._running = true;
        Invoke(t._onKill);
        t._running = false;
    }
    if (t._completion)
        t._completion->TrySetCanceled();
}

int TweenManager::KillWhere(const void* key, bool complete) {
    std::vector<std::shared_ptr<Tween>> hits;
    for (auto* list : {&_tweens, &_added})
        for (auto& t : *list)
            if (t->_state == Tween::State::Active && (key == nullptr || t->_targetKey == key))
                hits.push_back(t);
    for (auto& t : hits)
        TweenHandle(t).Kill(complete);
    return static_cast<int>(hits.size());
}

int TweenManager::KillTweensOf(const Object& target, bool complete) {
    return KillWhere(&target, complete);
}
int TweenManager::KillTweensOf(const void* id, bool complete) {
    return id ? KillWhere(id, complete) : 0;
}
int TweenManager::KillAll(bool complete) {
    return KillWhere(nullptr, complete);
}

// ---- factories ----

TweenHandle TweenManager::Custom(std::unique_ptr<ITweenDriver> driver, float duration) {
    if (!driver)
        throw runtime::ArgumentNullException("driver");
    return Add(std::move(driver), duration, nullptr, nullptr);
}

TweenHandle TweenManager::To(std::function<float()> getter, std::function<void(float)> setter, float end,
                             float duration) {
    if (!getter || !setter)
        throw runtime::ArgumentNullException(getter ? "setter" : "getter");
    return Custom(MakeValue<float>(std::move(getter), std::move(setter), end), duration);
}

TweenHandle TweenManager::Value(float from, float to, float duration, std::function<void(float)> onValue) {
    if (!onValue)
        throw runtime::ArgumentNullException("onValue");
    return Custom(MakeValue<float>([from] { return from; }, std::move(onValue), to), duration);
}

TweenHandle TweenManager::DelayedCall(float seconds, std::function<void()> callback, bool unscaledTime) {
    auto h = Custom(std::make_unique<NoDriver>(), seconds);
    h.SetEase(Ease::Linear).SetUnscaledTime(unscaledTime).OnComplete(std::move(callback));
    return h;
}

TweenHandle TweenManager::Move(Transform& t, Vector3 end, float duration) {
    return AddTransform(
        t, MakeValue<Vector3>([&t] { return t.Position(); }, [&t](Vector3 v) { t.SetPosition(v); }, end),
        duration);
}
TweenHandle TweenManager::MoveX(Transform& t, float end, float duration) {
    return AddTransform(t,
                        MakeValue<float>([&t] { return t.Position().x; },
                                         [&t](float v) {
                                             auto p = t.Position();
                                             p.x = v;
                                             t.SetPosition(p);
                                         },
                                         end),
                        duration);
}
TweenHandle TweenManager::MoveY(Transform& t, float end, float duration) {
    return AddTransform(t,
                        MakeValue<float>([&t] { return t.Position().y; },
                                         [&t](float v) {
                                             auto p = t.Position();
                                             p.y = v;
                                             t.SetPosition(p);
                                         },
                                         end),
                        duration);
}
TweenHandle TweenManager::LocalMove(Transform& t, Vector3 end, float duration) {
    return AddTransform(t,
                        MakeValue<Vector3>([&t] { return t.LocalPosition(); },
                                           [&t](Vector3 v) { t.SetLocalPosition(v); }, end),
                        duration);
}
TweenHandle TweenManager::LocalMoveX(Transform& t, float end, float duration) {
    return AddTransform(t,
                        MakeValue<float>([&t] { return t.LocalPosition().x; },
                                         [&t](float v) {
                                             auto p = t.LocalPosition();
                                             p.x = v;
                                             t.SetLocalPosition(p);
                                         },
                                         end),
                        duration);
}
TweenHandle TweenManager::LocalMoveY(Transform& t, float end, float duration) {
    return AddTransform(t,
                        MakeValue<float>([&t] { return t.LocalPosition().y; },
                                         [&t](float v) {
                                             auto p = t.LocalPosition();
                                             p.y = v;
                                             t.SetLocalPosition(p);
                                         },
                                         end),
                        duration);
}
TweenHandle TweenManager::AnchorPos(RectTransform& t, Vector2 end, float duration) {
    return AddTransform(t,
                        MakeValue<Vector2>([&t] { return t.AnchoredPosition(); },
                                           [&t](Vector2 v) { t.SetAnchoredPosition(v); }, end),
                        duration);
}
TweenHandle TweenManager::AnchorPosX(RectTransform& t, float end, float duration) {
    return AddTransform(
        t,
        MakeValue<float>([&t] { return t.AnchoredPosition().x; },
                         [&t](float v) { t.SetAnchoredPosition({v, t.AnchoredPosition().y}); }, end),
        duration);
}
TweenHandle TweenManager::AnchorPosY(RectTransform& t, float end, float duration) {
    return AddTransform(
        t,
        MakeValue<float>([&t] { return t.AnchoredPosition().y; },
                         [&t](float v) { t.SetAnchoredPosition({t.AnchoredPosition().x, v}); }, end),
        duration);
}
TweenHandle TweenManager::SizeDelta(RectTransform& t, Vector2 end, float duration) {
    return AddTransform(
        t, MakeValue<Vector2>([&t] { return t.SizeDelta(); }, [&t](Vector2 v) { t.SetSizeDelta(v); }, end),
        duration);
}
TweenHandle TweenManager::Scale(Transform& t, float end, float duration) {
    return Scale(t, Vector3(end, end, end), duration);
}
TweenHandle TweenManager::Scale(Transform& t, Vector3 end, float duration) {
    return AddTransform(
        t, MakeValue<Vector3>([&t] { return t.LocalScale(); }, [&t](Vector3 v) { t.SetLocalScale(v); }, end),
        duration);
}
TweenHandle TweenManager::Rotate(Transform& t, Vector3 endDegrees, float duration) {
    return AddTransform(t, std::make_unique<RotateDriver>(t, endDegrees, false), duration);
}
TweenHandle TweenManager::RotateBy(Transform& t, Vector3 byDegrees, float duration) {
    return AddTransform(t, std::make_unique<RotateDriver>(t, byDegrees, true), duration);
}
TweenHandle TweenManager::ShakePosition(Transform& t, float duration, const ShakeOptions& options) {
    return ShakePosition(t, duration, Vector3(options.strength, options.strength, 0), options);
}
TweenHandle TweenManager::ShakePosition(Transform& t, float duration, Vector3 strength,
                                        const ShakeOptions& options) {
    auto h = AddTransform(t, std::make_unique<ShakeDriver>(t, duration, strength, options), duration);
    h.SetEase(Ease::Linear);
    return h;
}

TweenHandle TweenManager::Color(IColorTarget& target, const engine::Color& end, float duration) {
    auto* object = dynamic_cast<Object*>(&target);
    return Add(std::make_unique<ColorDriver>(target, end, false), duration,
               object ? object : (const void*)&target, object ? object->Life() : nullptr);
}
TweenHandle TweenManager::Fade(IColorTarget& target, float endAlpha, float duration) {
    auto* object = dynamic_cast<Object*>(&target);
    return Add(std::make_unique<ColorDriver>(target, engine::Color(0, 0, 0, endAlpha), true), duration,
               object ? object : (const void*)&target, object ? object->Life() : nullptr);
}

} // namespace engine
