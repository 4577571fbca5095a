// Moves a bar to a new value at once or with a short tween, animating only the directions of change
// the caller allows (a bar may grow smoothly and drop back at once). Values are clamped to 0..1. A
// change inside the dead band (0.01 of a fill, 2 units of a width) does nothing at all, not even
// stopping a tween that runs.
#pragma once

#include "engine/tween/ease.hpp"
#include "engine/tween/tween.hpp"

#include <cstdint>

namespace engine {
class RectTransform;
class UiImage;
} // namespace engine

namespace ui {

/// The directions of change that may be animated.
enum class AnimDirection : std::int32_t { None = 0, Forward = 1, Back = 2, Both = 3, Default = 1 };

namespace FillImageUtility {

inline constexpr float DefaultDuration = 0.3f;
inline constexpr engine::Ease DefaultEase = engine::Ease::Linear;

/// The image's fill fraction to `value`; the started tween, or an empty handle.
engine::TweenHandle FillProgress(float value, engine::UiImage& filled, AnimDirection animDir,
                                 float duration = DefaultDuration, engine::Ease ease = DefaultEase);
/// The width of `filled` to `value` of `root`'s width, at least `minWidth`; only the width changes.
engine::TweenHandle FillProgress(float value, engine::RectTransform& filled,
                                 const engine::RectTransform& root, AnimDirection animDir,
                                 float duration = DefaultDuration, engine::Ease ease = DefaultEase,
                                 float minWidth = 0);

} // namespace FillImageUtility

} // namespace ui
