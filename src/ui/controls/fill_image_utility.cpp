#include "ui/controls/fill_image_utility.hpp"

#include "engine/scene/rect_transform.hpp"
#include "engine/scene/world.hpp"
#include "engine/widgets/ui_image.hpp"
#include "ui/controls/ui_tweens.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ui::FillImageUtility {

namespace {
bool Allowed(AnimDirection animDir, AnimDirection direction) {
    auto d = static_cast<std::int32_t>(direction);
    return (static_cast<std::int32_t>(animDir) & d) == d;
}
bool Positive(float duration) {
    return duration > std::numeric_limits<float>::denorm_min();
}
} // namespace

engine::TweenHandle FillProgress(float value, engine::UiImage& filled, AnimDirection animDir, float duration,
                                 engine::Ease ease) {
    value = std::clamp(value, 0.0f, 1.0f);
    float current = filled.FillAmount();
    if (std::fabs(current - value) < 0.01f)
        return {};
    engine::TweenManager& tweens = UiTweens::Of(filled.GetWorld());
    bool animate = false;
    if (Positive(duration))
        animate = Allowed(animDir, value > current ? AnimDirection::Forward : AnimDirection::Back);
    tweens.KillTweensOf(filled);
    if (!animate) {
        filled.SetFillAmount(value);
        return {};
    }
    engine::Ref<engine::UiImage> image(filled);
    return tweens
        .To([image] { return image ? image->FillAmount() : 0.0f; },
            [image](float v) {
                if (image)
                    image->SetFillAmount(v);
            },
            value, duration)
        .SetTarget(filled)
        .SetEase(ease);
}

engine::TweenHandle FillProgress(float value, engine::RectTransform& filled,
                                 const engine::RectTransform& root, AnimDirection animDir, float duration,
                                 engine::Ease ease, float minWidth) {
    value = std::clamp(value, 0.0f, 1.0f);
    engine::Vector2 size = filled.SizeDelta();
    engine::Vector2 target{std::max(minWidth, value * root.GetRect().width), size.y};
    if (std::fabs(size.x - target.x) < 2)
        return {};
    bool animate = Positive(duration) &&
                   Allowed(animDir, target.x > size.x ? AnimDirection::Forward : AnimDirection::Back);
    engine::TweenManager& tweens = UiTweens::Of(filled.GetWorld());
    tweens.KillTweensOf(filled);
    if (!animate) {
        filled.SetSizeDelta(target);
        return {};
    }
    return tweens.SizeDelta(filled, target, duration).SetEase(ease);
}

} // namespace ui::FillImageUtility
