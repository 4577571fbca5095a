// Tweens of an interface shadow.
#pragma once

#include "engine/tween/tween.hpp"

namespace toolkit {
class UIShadow;
}

namespace game::ShadowTweenExtensions {

/// Fades the shadow's colour alpha from where it is to `endValue` over `duration` seconds with the
/// interface's tweens; the shadow is the tween's target, so killing its tweens stops the fade.
engine::TweenHandle FadeAlpha(toolkit::UIShadow& target, float endValue, float duration);

} // namespace game::ShadowTweenExtensions
