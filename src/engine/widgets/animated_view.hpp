// Shows and hides a user-interface object with a short animation: a fade (through the object's
// canvas group, added when missing), a scale pop or a slide from one side. Visibility progress runs
// from 0 (hidden) to 1 (shown); each step of an animation reports it through `ProgressChanged`, and
// the last report is exactly 1 after a show and exactly 0 after a hide.
//
// The view runs on unscaled time (it plays while the game is paused) and is stepped by the world at
// the end of its late update, not by its own Update: it finishes even when the object or a parent is
// inactive. It never changes the object's active flag.
#pragma once

#include "engine/math/vector.hpp"
#include "engine/scene/component.hpp"
#include "runtime/event.hpp"

#include <cstdint>

namespace engine {

enum class ViewAnimationKind : std::uint8_t {
    None,
    Fade,
    ScalePop,
    SlideUp,
    SlideDown,
    SlideLeft,
    SlideRight
};
enum class ViewEase : std::uint8_t { Linear, InCubic, OutCubic, InOutCubic, OutBack };
enum class ViewState : std::uint8_t { Hidden, Showing, Shown, Hiding };

class AnimatedView final : public Behaviour {
public:
    ViewAnimationKind showAnimation = ViewAnimationKind::Fade;
    ViewAnimationKind hideAnimation = ViewAnimationKind::Fade;
    float showDuration = 0.25f; ///< seconds from hidden to shown
    float hideDuration = 0.2f;  ///< seconds from shown to hidden
    ViewEase showEase = ViewEase::OutCubic;
    ViewEase hideEase = ViewEase::InCubic;
    float popScale = 0.8f;     ///< the scale a pop starts from (and a hide pops to)
    float slideDistance = 300; ///< how far a slide starts away, in the parent's units
    bool startVisible = true;  ///< the state before the first show or hide

    /// Raised with the progress on every change (each frame of an animation, and instant changes).
    runtime::Event<float> ProgressChanged;

    /// Showing or shown.
    bool IsVisible() const { return _state == ViewState::Showing || _state == ViewState::Shown; }
    ViewState State() const { return _state; }
    float Progress() const { return _progress; }

    /// Starts showing from the current progress (at once when `instant` or the duration is 0).
    void Show(bool instant = false);
    /// Starts hiding from the current progress (at once when `instant` or the duration is 0).
    void Hide(bool instant = false);

    /// Advances a running animation by the world's unscaled delta (the world calls it each frame).
    void Step();

    static void Reflect(runtime::ClassBuilder<AnimatedView>& t);

protected:
    void Awake() override { Prepare(); }

private:
    void Prepare();
    void Settle(float progress);
    void Apply();

    ViewState _state = ViewState::Shown;
    float _progress = 1;
    bool _prepared = false;
    Vector3 _restScale{1, 1, 1};
    Vector2 _restPosition;
};

/// The eased value of `t` in 0..1; every ease starts at 0 and ends at 1.
float ApplyViewEase(ViewEase ease, float t);

} // namespace engine
