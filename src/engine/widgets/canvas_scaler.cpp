/*
 * Derives the canvas's scale factor from the screen size and turns the pixel insets into canvas
 * units with that same factor. Both paths go through ScaleFor, so the safe area agrees with the
 * scale Apply sets for the same screen size.
 */
#include "engine/widgets/canvas_scaler.hpp"

#include "engine/scene/scene_object.hpp"
#include "engine/widgets/canvas.hpp"
#include "runtime/types/type_registry.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

float CanvasScaler::ScaleFor(Vector2 screenPixels) const {
    // Keeps zero and negative sizes out of the divisions and logarithms below.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screenPixels.x <= 0 ||
        screenPixels.y <= 0)
        return 1;
    float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    float logWidth = std::log2(screenPixels.x / referenceResolution.x);
    float logHeight = std::log2(screenPixels.y / referenceResolution.y);
    // With a 1280x720 reference, a 2560x720 screen has logarithms 1 and 0; a match of 0.5 gives
    // 2^0.5, about 1.41.
    return std::exp2(logWidth + (logHeight - logWidth) * match);
}

void CanvasScaler::Apply(Vector2 screenPixels) {
    if (Canvas* canvas = Owner().GetComponent<Canvas>())
        canvas->SetScaleFactor(ScaleFor(screenPixels));
}

Rect CanvasScaler::SafeArea(Vector2 screenPixels) const {
    float scale = ScaleFor(screenPixels);
    return {safeAreaInsets.x / scale, safeAreaInsets.y / scale,
            (screenPixels.x - safeAreaInsets.x - safeAreaInsets.z) / scale,
            (screenPixels.y - safeAreaInsets.y - safeAreaInsets.w) / scale};
}

void CanvasScaler::Reflect(runtime::ClassBuilder<CanvasScaler>& t) {
    t.Field("referenceResolution", &CanvasScaler::referenceResolution)
        .Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight)
        .Field("safeAreaInsets", &CanvasScaler::safeAreaInsets);
}

} // namespace engine
