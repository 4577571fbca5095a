// Geometry and scrolling on user-interface rectangles. Rectangles are (x, y, width, height) with x, y
// the minimum corner and assume an unrotated transform (sizes come from the bottom-right and top-left
// corners). Main thread only.
#pragma once

#include "engine/math/color.hpp"
#include "engine/math/rect.hpp"
#include "engine/math/vector.hpp"

#include <string>
#include <string_view>

namespace engine {
class Camera;
class Canvas;
class Component;
class RectTransform;
class SceneObject;
class ScrollRect;
class Transform;
} // namespace engine

namespace ui::UIExtensions {

inline constexpr std::string_view ColorTag = "<color=#{0}>{1}</color>";

/// The object's transform as a rectangle transform; `InvalidCastException` when it is a plain one.
engine::RectTransform& GetUIRect(const engine::SceneObject& obj);
engine::RectTransform& GetUIRect(const engine::Component& obj);
/// The canvas of the outermost ancestor that has one, else the object's own; null when none.
engine::Canvas* GetTopmostCanvas(const engine::SceneObject& obj);
/// Lays out every rectangle of the subtree now, each child's subtree before its parent.
void RecursiveUpdateLayout(engine::Transform& obj);
/// The viewport is lower (narrower) than the content; a missing viewport or content throws.
bool NeedVerticalScroll(const engine::ScrollRect& scroll);
bool NeedHorizontalScroll(const engine::ScrollRect& scroll);
engine::Rect GetWorldRect(const engine::RectTransform& tm);
engine::Rect GetLocalRect(const engine::RectTransform& tm);
/// The world rectangle's corners as screen points through `camera` (null: an overlay canvas).
engine::Rect GetOverlayRectByWorld(const engine::RectTransform& tm, const engine::Camera* camera);
/// The local point inside `tm` under the screen point of a world point (z = 0).
engine::Vector2 GetLocalPoint(const engine::RectTransform& tm, engine::Vector2 worldUIPoint,
                              const engine::Camera* uiCamera);
/// A world rectangle in `tm`'s space; the size may come out negative.
engine::Rect ToLocalSpace(const engine::RectTransform& tm, engine::Rect worldUIRect,
                          const engine::Camera* uiCamera);
engine::Rect ToLocalSpace(const engine::RectTransform& tm, const engine::RectTransform& otherTM,
                          const engine::Camera* uiCamera);
/// Scrolls so that the child comes into view (to the content's anchored edge with `alwaysToTop`).
/// Nothing when the scroll view or the child is missing. The content must be anchored and pivoted at
/// the top for vertical lists and at the right for horizontal ones. A view scrolling both ways is a
/// `NotSupportedException`.
void ScrollToView(engine::ScrollRect* scroll, const engine::RectTransform* child, bool alwaysToTop);
void ScrollToView(engine::ScrollRect* scroll, engine::Rect childWorldRect, bool alwaysToTop);
void ScrollToCenter(engine::ScrollRect* scroll, engine::Rect childWorldRect);
/// "<color=#RRGGBB>input</color>"; alpha is ignored.
std::string GetColoredRichText(std::string_view input, const engine::Color& color);

} // namespace ui::UIExtensions

namespace ui::SpriteExtensions {
/// An object n levels below the root gets `sortingOrder + n * increment`; the root itself only with
/// `includeSelf`.
void SetSpritesSortingOrderRecursive(engine::Transform& spritesRoot, int sortingOrder, int increment,
                                     bool includeSelf);
} // namespace ui::SpriteExtensions
