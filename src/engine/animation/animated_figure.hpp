// A figure that plays one named clip at a time from its own list (a character on a screen, a mascot
// in a window): set a looping or one-shot animation, clear it, tint the whole figure's alpha, and run
// it at a speed (0 freezes it). Runs on unscaled time unless told otherwise, because figures on
// screens keep moving while the game is paused.
#pragma once

#include "engine/animation/clip.hpp"
#include "engine/animation/clip_bindings.hpp"
#include "engine/scene/component.hpp"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AnimatedFigure final : public Behaviour {
public:
    std::vector<std::shared_ptr<const AnimationClip>> clips;
    bool unscaledTime = true;

    /// Starts the named clip from its beginning; `loop` overrides the clip's own setting. An unknown
    /// name is an `ArgumentException`.
    void SetAnimation(std::string_view name, bool loop);
    /// Stops animating; the parts keep their current placement.
    void ClearAnimation();
    /// The playing clip's name; empty when none.
    std::string_view CurrentAnimation() const;
    /// A one-shot clip has reached its end.
    bool IsComplete() const;

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    float Alpha() const { return _alpha; }
    /// Sets the alpha of every tinted part of the figure (active or not).
    void SetAlpha(float alpha);

    void Step(float deltaTime);

protected:
    void Update() override;

private:
    const AnimationClip* _clip = nullptr;
    bool _loop = false;
    double _time = 0;
    float _speed = 1;
    float _alpha = 1;
    bool _bound = false;
    ClipBindings _bindings;
    Pose _pose;
};

} // namespace engine
