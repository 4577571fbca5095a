// The root of a user-interface tree. Its graphics draw in hierarchy order (a later sibling on top)
// within the canvas's sorting layer and order. Screen-space canvases are sized to the screen divided by
// their scale factor (see CanvasScaler); world-space canvases are placed by their transform among the
// sprites. A nested canvas draws with its root unless it overrides sorting.
#pragma once

#include "engine/render/camera.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"

namespace engine {

class RectTransform;

enum class RenderMode : std::uint8_t { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas final : public Behaviour {
public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera; ///< for ScreenSpaceCamera and for input on WorldSpace canvases
    float planeDistance = 100;
    int sortingLayer = 0;
    int sortingOrder = 0;
    bool overrideSorting = false; ///< a nested canvas with its own sorting layer and order

    /// Pixels per canvas unit; set by a CanvasScaler, 1 otherwise.
    float ScaleFactor() const { return _scaleFactor; }
    void SetScaleFactor(float scale);

    bool IsRootCanvas() const;
    /// The outermost enabled canvas above (or this one).
    Canvas& RootCanvas();
    /// The canvas whose sorting this canvas draws with: itself when root or overriding sorting.
    Canvas& SortingCanvas();
    RectTransform& Rect() const;

    /// Sizes a screen-space root canvas to the screen; the scene renderer calls it each frame.
    void FitToScreen(Vector2 screenPixels);
    /// The camera that turns screen points into this canvas's space: null for overlay canvases.
    const Camera* EventCamera() const;

    /// Bumped whenever a graphic under the canvas changes; renderers cache by it.
    std::uint64_t Version() const { return _version; }
    void MarkChanged() { ++_version; }
    /// Marks every canvas on `t` and above as changed (a group or mask below them changed).
    static void MarkChangedAbove(const Transform& t);
    /// The nearest enabled canvas on `t` or above; null when none. Allocates nothing.
    static Canvas* NearestAbove(const Transform& t);

    static void Reflect(runtime::ClassBuilder<Canvas>& t);

private:
    float _scaleFactor = 1;
    std::uint64_t _version = 1;
};

} // namespace engine
