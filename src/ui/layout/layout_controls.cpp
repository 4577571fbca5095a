/*
 * Fits transforms, canvas scaling and texture repeats to measured rectangles, and runs small
 * enable-time effects. References left empty are looked up on first use and cached. Docking and
 * aspect matching run once by themselves and again only when their public methods are called,
 * while the content and raw image scalers check every late update.
 */
#include "ui/layout/layout_controls.hpp"

#include "engine/scene/rect_transform.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/tween/tween_manager.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/canvas_scaler.hpp"
#include "engine/widgets/raw_image.hpp"
#include "toolkit/math/math_extensions.hpp"
#include "toolkit/scene/scene_object_extensions.hpp"
#include "ui/extensions/ui_extensions.hpp"

#include <cmath>

namespace ui {

engine::Rect UIRootView::SafeAreaRect() const {
    return UIExtensions::GetWorldRect(*_windowsSafeArea);
}

void UIDockInSafeArea::UpdateWindowPosition() {
    if (!_root)
        _root = Owner().GetComponentInParent<UIRootView>();
    if (!_root)
        return;
    // An assigned `_boundsTm` is only measured; the transform that moves is this component's own.
    const engine::RectTransform& boundsTm = _boundsTm ? *_boundsTm : UIExtensions::GetUIRect(*this);
    const engine::Rect bounds = UIExtensions::GetWorldRect(boundsTm);
    const engine::Rect safe = _root->SafeAreaRect();
    if (toolkit::MathExtensions::Contains(safe, bounds))
        return;
    // With the safe area from 20 to 100, a window from 5 to 60 gets 15 and one from 50 to 110 gets
    // -10.
    float dy;
    if (bounds.y < safe.y)
        dy = safe.y - bounds.y; // the bottom sticks out: move up
    else if (bounds.y + bounds.height > safe.y + safe.height)
        dy = (safe.y + safe.height) - (bounds.y + bounds.height); // the top sticks out: move down
    else
        return; // only sideways overflow, which stays
    engine::Transform& t = GetTransform();
    engine::Vector3 local{0, dy, 0};
    // `dy` is a world distance but the local position is in parent units. Converting two points
    // and subtracting removes the parent's position: under a parent scaled by 2, 10 becomes 5.
    if (const engine::Transform* parent = t.Parent())
        local = parent->InverseTransformPoint({0, dy, 0}) - parent->InverseTransformPoint({0, 0, 0});
    t.SetLocalPosition(t.LocalPosition() + local);
}

void UIAspectRatioScaler::UpdateAspectRatio() {
    if (!_canvasScaler)
        _canvasScaler = &toolkit::SceneObjectExtensions::GetExistingComponent<engine::CanvasScaler>(&Owner());
    using toolkit::GfxUtils::AspectRatio;
    using toolkit::GfxUtils::AspectRatioK;
    const engine::Vector2 size = UIExtensions::GetUIRect(*this).Size();
    const engine::Vector2Int screen{static_cast<int>(std::lround(size.x)),
                                    static_cast<int>(std::lround(size.y))};
    // Below 0.5 selects the 4:3 value, from 0.5 to below 1 the 16:10 value; from 1 on, a second
    // comparison decides between 16:10 and 16:9.
    const float a = AspectRatioK(AspectRatio::Aspect_4_3, AspectRatio::Aspect_16_10, screen);
    float value;
    if (a < 0.5f)
        value = _matchWidthOrHeight43;
    else if (a < 1)
        value = _matchWidthOrHeight1610;
    else
        value = AspectRatioK(AspectRatio::Aspect_16_10, AspectRatio::Aspect_16_9, screen) < 0.5f
                    ? _matchWidthOrHeight1610
                    : _matchWidthOrHeight169;
    _canvasScaler->matchWidthOrHeight = value;
}

void UIContentScaler::OnEnable() {
    _isEnabled = true;
    SetCurrentScale();
}

void UIContentScaler::LateUpdate() {
    if (_isEnabled)
        SetCurrentScale();
}

void UIContentScaler::OnDisable() {
    // Dropping the cached canvas makes the next enable search again, so a move to another canvas
    // is picked up.
    _rootCanvas.Reset();
    _isEnabled = false;
}

void UIContentScaler::SetCurrentScale() {
    engine::Transform& target = _scalingTransform ? *_scalingTransform : GetTransform();
    if (!_rootCanvas)
        _rootCanvas = UIExtensions::GetTopmostCanvas(target.Owner());
    // Without a canvas the scale stays as it is, and the next late update searches again.
    if (!_rootCanvas)
        return;
    const engine::Vector2 size = _rootCanvas->Rect().SizeDelta();
    // The reference sizes must not be zero. A 2250 by 2436 canvas with the default reference gives
    // scale (2, 1, 1).
    target.SetLocalScale({size.x / _referenceSizeWidth, size.y / _referenceSizeHeight, 1});
}

void UIRawImageScaler::OnEnable() {
    // Forgetting the width forces a fresh write even if the size has not changed.
    _prevWidth.reset();
    UpdatePosition();
}

void UIRawImageScaler::UpdatePosition() {
    if (!_image)
        _image = &toolkit::SceneObjectExtensions::GetExistingComponent<engine::RawImage>(&Owner());
    if (!_tm)
        _tm = &UIExtensions::GetUIRect(*this);
    const float width = _tm->GetRect().width;
    // A changed `_textureWidth` alone is not noticed until the width changes or the component is
    // enabled again. The second test guards the division below.
    if ((_prevWidth && *_prevWidth == width) || _textureWidth <= 0.0001f)
        return;
    _prevWidth = width;
    engine::Rect uv = _image->UvRect();
    // A width of 25 with a texture width of 10 shows 2.5 repeats; the offset and height of the UV
    // rectangle are kept.
    uv.width = width / _textureWidth;
    _image->SetUvRect(uv);
}

void UIRotateIt::OnEnable() {
    if (!tweens)
        return;
    // Each one-second loop adds `_degPerSec` to where the last ended, so 180 gives a full turn
    // every two seconds. The speed is read here, so a change waits for the next enable.
    _spin = tweens->RotateBy(GetTransform(), {0, 0, _degPerSec}, 1)
                .SetEase(engine::Ease::Linear)
                .SetLoops(-1, engine::LoopType::Incremental)
                .SetUnscaledTime();
}

void UIRotateIt::OnDisable() {
    // Addressed by transform, not through `_spin`, so other tweens of this transform on the same
    // manager end too.
    if (tweens)
        tweens->KillTweensOf(GetTransform());
    _spin = {};
}

void UIBringToFront::OnEnable() {
    GetTransform().SetAsLastSibling();
}

} // namespace ui
