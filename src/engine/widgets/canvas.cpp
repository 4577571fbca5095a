#include "engine/widgets/canvas.hpp"

#include "engine/scene/rect_transform.hpp"
#include "engine/scene/scene_object.hpp"
#include "runtime/types/type_registry.hpp"

namespace engine {

namespace {

/// The nearest enabled canvas strictly above `canvas`'s object.
Canvas* ParentCanvas(const Canvas& canvas) {
    // Reads the component lists directly: this runs every frame and must not allocate.
    for (Transform* t = canvas.GetTransform().Parent(); t; t = t->Parent())
        for (const auto& component : t->Owner().Components())
            if (auto* c = dynamic_cast<Canvas*>(component.get()); c && c->Enabled())
                return c;
    return nullptr;
}

} // namespace

void Canvas::SetScaleFactor(float scale) {
    if (scale <= 0)
        throw runtime::ArgumentOutOfRangeException("scale", "The scale factor must be positive.");
    if (scale == _scaleFactor)
        return;
    _scaleFactor = scale;
    MarkChanged();
}

bool Canvas::IsRootCanvas() const {
    return ParentCanvas(*this) == nullptr;
}

Canvas& Canvas::RootCanvas() {
    Canvas* root = this;
    while (Canvas* parent = ParentCanvas(*root))
        root = parent;
    return *root;
}

Canvas& Canvas::SortingCanvas() {
    Canvas* canvas = this;
    while (!canvas->overrideSorting) {
        Canvas* parent = ParentCanvas(*canvas);
        if (!parent)
            break;
        canvas = parent;
    }
    return *canvas;
}

RectTransform& Canvas::Rect() const {
    RectTransform* rect = Owner().GetRectTransform();
    if (!rect)
        throw runtime::InvalidOperationException("The canvas on '" + GetTransform().Path() +
                                                 "' needs a user-interface object.");
    return *rect;
}

void Canvas::FitToScreen(Vector2 screenPixels) {
    if (!IsRootCanvas() || renderMode == RenderMode::WorldSpace)
        return;
    RectTransform& rect = Rect();
    Vector2 pixels = screenPixels;
    Vector3 position{screenPixels.x * 0.5f, screenPixels.y * 0.5f, 0};
    float unitsPerPixel = 1;
    if (const Camera* camera = renderMode == RenderMode::ScreenSpaceCamera ? worldCamera.Get() : nullptr) {
        Camera2D view = camera->Compute(screenPixels);
        engine::Rect area = view.PixelRect();
        pixels = area.Size();
        unitsPerPixel = area.height > 0 ? 2 * view.orthographicSize / area.height : 1;
        position = {view.position.x, view.position.y, view.position.z + planeDistance};
    }
    Vector2 size = pixels / _scaleFactor;
    float scale = unitsPerPixel * _scaleFactor;
    // Only write what differs, so an unchanged screen leaves the transform versions alone.
    if (rect.AnchorMin() != Vector2{0, 0} || rect.AnchorMax() != Vector2{0, 0})
        rect.SetAnchors({0, 0}, {0, 0});
    if (rect.Pivot() != Vector2{0.5f, 0.5f})
        rect.SetPivot({0.5f, 0.5f});
    if (rect.SizeDelta() != size)
        rect.SetSizeDelta(size);
    if (rect.LocalScale() != Vector3{scale, scale, 1})
        rect.SetLocalScale({scale, scale, 1});
    if (rect.LocalPosition() != position)
        rect.SetLocalPosition(position);
}

void Canvas::MarkChangedAbove(const Transform& t) {
    for (const Transform* at = &t; at; at = at->Parent())
        for (const auto& component : at->Owner().Components())
            if (auto* canvas = dynamic_cast<Canvas*>(component.get()))
                canvas->MarkChanged();
}

Canvas* Canvas::NearestAbove(const Transform& t) {
    for (const Transform* at = &t; at; at = at->Parent())
        for (const auto& component : at->Owner().Components())
            if (auto* canvas = dynamic_cast<Canvas*>(component.get()); canvas && canvas->Enabled())
                return canvas;
    return nullptr;
}

const Camera* Canvas::EventCamera() const {
    switch (renderMode) {
    case RenderMode::ScreenSpaceOverlay:
        return nullptr;
    case RenderMode::ScreenSpaceCamera:
        return worldCamera.Get();
    case RenderMode::WorldSpace:
        if (Camera* camera = worldCamera.Get())
            return camera;
        return Camera::Main(GetWorld());
    }
    return nullptr;
}

void Canvas::Reflect(runtime::ClassBuilder<Canvas>& t) {
    t.Field("renderMode", &Canvas::renderMode)
        .Field("worldCamera", &Canvas::worldCamera)
        .Field("planeDistance", &Canvas::planeDistance)
        .Field("sortingLayer", &Canvas::sortingLayer)
        .Field("sortingOrder", &Canvas::sortingOrder)
        .Field("overrideSorting", &Canvas::overrideSorting)
        .Property("scaleFactor", &Canvas::ScaleFactor, &Canvas::SetScaleFactor);
}

} // namespace engine
