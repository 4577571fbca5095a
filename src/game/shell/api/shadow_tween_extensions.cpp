/*
 * Starts the fade through the `UiTweens` of the shadow's own world and returns the handle for the
 * caller to control.
 */
#include "game/shell/api/shadow_tween_extensions.hpp"

#include "toolkit/effects/ui_shadow.hpp"
#include "ui/controls/ui_tweens.hpp"

namespace game {

engine::TweenHandle ShadowTweenExtensions::FadeAlpha(toolkit::UIShadow& target, float endValue,
                                                     float duration) {
    return ui::UiTweens::Of(target.GetWorld()).Fade(target, endValue, duration).SetTarget(target);
}

} // namespace game
