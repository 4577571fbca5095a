// Scales a screen-space root canvas with the screen: the layout is made for `referenceResolution` and
// the canvas's scale factor follows the screen's width, its height, or a logarithmic blend of the two
// (`matchWidthOrHeight` 0 = width, 1 = height), so a 4:3 and a 20:9 screen both keep the layout whole.
// The scene renderer calls `Apply` before it fits the canvas to the screen.
#pragma once

#include "engine/math/rect.hpp"
#include "engine/math/vector.hpp"
#include "engine/scene/component.hpp"

namespace engine {

class CanvasScaler final : public Behaviour {
public:
    Vector2 referenceResolution{1280, 720};
    float matchWidthOrHeight = 0.5f; ///< 0..1
    /// Insets of the screen's safe area in pixels (x left, y bottom, z right, w top); see SafeArea.
    Vector4 safeAreaInsets;

    /// The scale factor for a screen of `screenPixels`.
    float ScaleFor(Vector2 screenPixels) const;
    /// Sets the scale factor of the canvas on the same object (nothing without one).
    void Apply(Vector2 screenPixels);
    /// The safe area in canvas units, within the canvas's rectangle (from its bottom-left), for
    /// docking panels clear of notches.
    Rect SafeArea(Vector2 screenPixels) const;

    static void Reflect(runtime::ClassBuilder<CanvasScaler>& t);
};

} // namespace engine
