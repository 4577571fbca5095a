/*
 * Measures rectangles in world, screen and local space and uses the world ones to move scroll
 * content. The public scroll calls measure the view and the child, then hand both to
 * `ScrollToViewInternal`, which lays the content out, picks the world point that should meet the
 * view's edge and writes the anchored position. The rest are lookups up the hierarchy, conversions
 * through screen space, rich text colouring and sprite ordering down a tree.
 */
#include "ui/extensions/ui_extensions.hpp"

#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/layout_rebuilder.hpp"
#include "engine/widgets/rect_utility.hpp"
#include "engine/widgets/scroll_rect.hpp"
#include "runtime/errors.hpp"

#include <algorithm>
#include <array>
#include <cmath>

namespace ui::UIExtensions {

namespace {

// Expects bottom-left, top-left, top-right, bottom-right. Corner 0 is taken as the minimum
// unchecked and corner 2 is not read: (0,0), (0,50), (100,50), (100,0) gives {0, 0, 100, 50}.
engine::Rect FromCorners(const std::array<engine::Vector3, 4>& c) {
    return {c[0].x, c[0].y, std::fabs(c[3].x - c[0].x), std::fabs(c[1].y - c[0].y)};
}

float XMax(const engine::Rect& r) {
    return r.x + r.width;
}
float YMax(const engine::Rect& r) {
    return r.y + r.height;
}

// `v` is the view and `c` the child, both in world space. Each branch chooses one world
// coordinate, `a` or `b`, that is to land on the view's right or top edge; this relies on the
// content being anchored and pivoted there.
void ScrollToViewInternal(engine::ScrollRect* scroll, engine::Rect v, engine::Rect c, bool alwaysToTop) {
    if (!scroll)
        return;
    RecursiveUpdateLayout(scroll->GetTransform());
    engine::RectTransform& content = *scroll->content;
    // Position and rectangle are read after the layout pass, since it may move or resize the
    // content.
    const engine::Vector3 p = content.Position();
    const engine::Rect k = GetWorldRect(content);
    auto& viewTm = scroll->GetTransform();
    const auto offset = [&](engine::Vector3 target) {
        // Subtracting two converted points cancels the view's own position and leaves a distance
        // in its local units, which is what an anchored position needs under a scaled canvas.
        const engine::Vector3 d = viewTm.InverseTransformPoint(p) - viewTm.InverseTransformPoint(target);
        return engine::Vector2{d.x, d.y};
    };
    if (scroll->horizontal && scroll->vertical)
        throw runtime::NotSupportedException("Implement when elements of this type will appear");
    if (scroll->horizontal) {
        if (!alwaysToTop && c.x >= v.x && XMax(c) <= XMax(v))
            return;
        float a;
        if (c.x <= v.x) {
            // The child's right edge goes to the view's right edge, unless less than a view's
            // width of content lies left of it; then the content's left edge meets the view's left
            // edge, so no gap opens.
            if (alwaysToTop)
                a = XMax(c) - k.x >= v.width ? XMax(c) : k.x + v.width;
            else
                a = c.x + v.width;
        } else {
            if (XMax(c) < XMax(v))
                return;
            a = c.width < v.width ? XMax(c) : c.x;
        }
        const engine::Vector2 d = offset({a, p.y, p.z});
        content.SetAnchoredPosition({d.x, content.AnchoredPosition().y});
        scroll->SetHorizontalNormalizedPosition(
            std::clamp(scroll->HorizontalNormalizedPosition(), 0.0f, 1.0f));
    } else if (scroll->vertical) {
        // A child already fully inside stays put, unless the caller insists on the top.
        if (!alwaysToTop && c.y >= v.y && YMax(c) <= YMax(v))
            return;
        float b;
        if (c.y >= v.y) {
            // With a view 100 high, content starting at -300 and a child top at -250, only 50
            // units remain below that top, so `b` becomes -200 and the content's bottom meets the
            // view's bottom.
            if (alwaysToTop)
                b = YMax(c) - k.y >= v.height ? YMax(c) : k.y + v.height;
            else
                b = c.y + v.height;
        } else {
            // The child sticks out at both ends and already fills the view, so nothing moves.
            if (YMax(c) > YMax(v))
                return;
            // With the view from 0 to 100, the content top at 100 and a child from -30 to -10, `b`
            // is -10 and the anchored y becomes 110 at scale 1, which lifts the child's top to
            // 100.
            b = YMax(c);
        }
        const engine::Vector2 d = offset({p.x, b, p.z});
        content.SetAnchoredPosition({content.AnchoredPosition().x, d.y});
        // Pulls the content back when the position just written lies beyond either end of the
        // scroll range.
        scroll->SetVerticalNormalizedPosition(std::clamp(scroll->VerticalNormalizedPosition(), 0.0f, 1.0f));
    }
}

// Children go first because a parent that sizes itself from them needs their finished sizes.
void RebuildBottomUp(engine::Transform& t) {
    for (int i = 0; i < t.ChildCount(); ++i) // by index: a rebuild may change the hierarchy
        RebuildBottomUp(t.GetChild(i));
    if (auto* rect = t.Owner().GetRectTransform())
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
}

} // namespace

engine::RectTransform& GetUIRect(const engine::SceneObject& obj) {
    if (auto* rect = obj.GetRectTransform())
        return *rect;
    throw runtime::InvalidCastException(obj.GetTransform().Path() +
                                        ": the transform is not a rectangle transform");
}

engine::RectTransform& GetUIRect(const engine::Component& obj) {
    return GetUIRect(obj.Owner());
}

engine::Canvas* GetTopmostCanvas(const engine::SceneObject& obj) {
    engine::Canvas* found = obj.GetComponent<engine::Canvas>();
    // Each canvas met on the way up replaces the previous one, so the walk must reach the root and
    // not stop at the first hit.
    for (const engine::Transform* t = obj.GetTransform().Parent(); t; t = t->Parent())
        if (auto* canvas = t->Owner().GetComponent<engine::Canvas>())
            found = canvas;
    return found;
}

void RecursiveUpdateLayout(engine::Transform& obj) {
    RebuildBottomUp(obj);
}

bool NeedVerticalScroll(const engine::ScrollRect& scroll) {
    // Equal sizes need no scrolling.
    return scroll.viewport->GetRect().height < scroll.content->GetRect().height;
}

bool NeedHorizontalScroll(const engine::ScrollRect& scroll) {
    return scroll.viewport->GetRect().width < scroll.content->GetRect().width;
}

engine::Rect GetWorldRect(const engine::RectTransform& tm) {
    return FromCorners(tm.GetWorldCorners());
}

engine::Rect GetLocalRect(const engine::RectTransform& tm) {
    const engine::Rect r = tm.GetRect();
    return FromCorners({engine::Vector3{r.x, r.y, 0}, engine::Vector3{r.x, YMax(r), 0},
                        engine::Vector3{XMax(r), YMax(r), 0}, engine::Vector3{XMax(r), r.y, 0}});
}

engine::Rect GetOverlayRectByWorld(const engine::RectTransform& tm, const engine::Camera* camera) {
    std::array<engine::Vector3, 4> corners = tm.GetWorldCorners();
    // All corners keep their order and lose their depth, so `FromCorners` can measure the screen
    // points the same way.
    for (auto& c : corners) {
        const engine::Vector2 s = engine::RectTransformUtility::WorldToScreenPoint(camera, c);
        c = {s.x, s.y, 0};
    }
    return FromCorners(corners);
}

engine::Vector2 GetLocalPoint(const engine::RectTransform& tm, engine::Vector2 worldUIPoint,
                              const engine::Camera* uiCamera) {
    const engine::Vector2 screen =
        engine::RectTransformUtility::WorldToScreenPoint(uiCamera, {worldUIPoint.x, worldUIPoint.y, 0});
    // Without an intersection the result is (0, 0), which callers cannot tell from a real hit
    // there.
    return engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(tm, screen, uiCamera)
        .value_or(engine::Vector2{});
}

engine::Rect ToLocalSpace(const engine::RectTransform& tm, engine::Rect worldUIRect,
                          const engine::Camera* uiCamera) {
    // The two opposite corners are converted separately, so the size follows the scale of `tm`.
    const engine::Vector2 min = GetLocalPoint(tm, worldUIRect.Min(), uiCamera);
    const engine::Vector2 max = GetLocalPoint(tm, worldUIRect.Min() + worldUIRect.Size(), uiCamera);
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

engine::Rect ToLocalSpace(const engine::RectTransform& tm, const engine::RectTransform& otherTM,
                          const engine::Camera* uiCamera) {
    return ToLocalSpace(tm, GetWorldRect(otherTM), uiCamera);
}

void ScrollToView(engine::ScrollRect* scroll, const engine::RectTransform* child, bool alwaysToTop) {
    if (!scroll || !child)
        return;
    ScrollToView(scroll, GetWorldRect(*child), alwaysToTop);
}

void ScrollToView(engine::ScrollRect* scroll, engine::Rect childWorldRect, bool alwaysToTop) {
    if (!scroll)
        return;
    ScrollToViewInternal(scroll, GetWorldRect(GetUIRect(*scroll)), childWorldRect, alwaysToTop);
}

void ScrollToCenter(engine::ScrollRect* scroll, engine::Rect c) {
    if (!scroll)
        return;
    const engine::Rect v = GetWorldRect(GetUIRect(*scroll));
    // The target is the child's rectangle resized to the view along the scroll axis, around the
    // same centre. In a vertical view 100 high, a child at y 200 with height 20 has its centre at
    // 210 and gives a target from 160 to 260.
    engine::Rect target = c;
    if (scroll->horizontal)
        target = {c.Center().x - v.width * 0.5f, c.y, v.width, c.height};
    else if (scroll->vertical)
        target = {c.x, c.Center().y - v.height * 0.5f, c.width, v.height};
    ScrollToViewInternal(scroll, v, target, false);
}

std::string GetColoredRichText(std::string_view input, const engine::Color& color) {
    const std::string hex = engine::ToHtmlColor(color).substr(1, 6); // "#RRGGBBAA" without '#' and alpha
    return "<color=#" + hex + ">" + std::string(input) + "</color>";
}

} // namespace ui::UIExtensions

namespace ui::SpriteExtensions {

void SetSpritesSortingOrderRecursive(engine::Transform& spritesRoot, int sortingOrder, int increment,
                                     bool includeSelf) {
    if (includeSelf)
        if (auto* sprite = spritesRoot.Owner().GetComponent<engine::SpriteRenderer>())
            sprite->sortingOrder = sortingOrder;
    // Objects without a sprite still use up a level. Starting at 10 with increment 2, children get
    // 12 and grandchildren 14, whether or not the root is included.
    for (int i = 0; i < spritesRoot.ChildCount(); ++i)
        SetSpritesSortingOrderRecursive(spritesRoot.GetChild(i), sortingOrder + increment, increment, true);
}

} // namespace ui::SpriteExtensions
