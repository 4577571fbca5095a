/*
 * Plays a clip by advancing a clock, sampling the clip at that time into a pose and applying the
 * pose through bindings rooted at the figure's transform. Update feeds Step the frame's delta;
 * SetAnimation rewinds the clock and steps by zero, so the first pose shows at once.
 */
#include "engine/animation/animated_figure.hpp"

#include "engine/scene/scene_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/color_target.hpp"
#include "runtime/errors.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

void AnimatedFigure::SetAnimation(std::string_view name, bool loop) {
    auto it = std::find_if(clips.begin(), clips.end(), [&](const auto& c) { return c && c->name == name; });
    if (it == clips.end())
        throw runtime::ArgumentException("The figure has no animation \"" + std::string(name) + "\"");
    // A plain pointer: the clip must stay alive, normally through `clips`, while it plays.
    _clip = it->get();
    _loop = loop;
    _time = 0;
    Step(0);
}

void AnimatedFigure::ClearAnimation() {
    _clip = nullptr;
    _time = 0;
}

std::string_view AnimatedFigure::CurrentAnimation() const {
    return _clip ? std::string_view(_clip->name) : std::string_view();
}

bool AnimatedFigure::IsComplete() const {
    return _clip && !_loop && _time >= _clip->length;
}

void AnimatedFigure::SetAlpha(float alpha) {
    _alpha = alpha;
    for (auto* target : Owner().GetComponentsInChildren<IColorTarget>(true)) {
        auto c = target->GetColor();
        c.a = alpha;
        target->SetColor(c);
    }
}

void AnimatedFigure::Step(float deltaTime) {
    if (!_clip)
        return;
    if (!_bound) {
        _bindings.SetRoot(&GetTransform());
        _bound = true;
    }
    _time += static_cast<double>(deltaTime) * _speed;
    double length = _clip->length;
    // A one-shot clip holds its last pose once the clock passes the end.
    double local = std::min(_time, length);
    if (_loop && length > 0) {
        local = std::fmod(_time, length);
        // fmod keeps the sign, which matters at negative speed: with length 2, time -0.5 becomes
        // 1.5.
        if (local < 0)
            local += length;
    }
    // The pose is reused, so the previous step's flags are cleared first.
    std::fill(_pose.has.begin(), _pose.has.end(), std::uint8_t{0});
    _bindings.Sample(*_clip, static_cast<float>(local), _pose);
    _bindings.Apply(_pose);
}

void AnimatedFigure::Update() {
    const auto& time = GetWorld().GetTime();
    Step(unscaledTime ? time.unscaledDeltaTime : time.deltaTime);
}

} // namespace engine
