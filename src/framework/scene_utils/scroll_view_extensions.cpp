/*
 * Computes scroll positions and visibility from three numbers per axis. HorizontalAxis and
 * VerticalAxis measure a live scroll view into a ScrollAxis, and the arithmetic works on that
 * alone. The overloads taking a ScrollRect only join these two steps. Content minus viewport is
 * the scrollable range, by which most formulas divide.
 */
#include "framework/scene_utils/scroll_view_extensions.hpp"

#include "engine/scene/rect_transform.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/widgets/scroll_rect.hpp"

namespace framework {

namespace {

// Both comparisons are false for NaN, so it is returned unchanged.
float Clamp01(float value) {
    if (value < 0.0f)
        return 0.0f;
    if (value > 1.0f)
        return 1.0f;
    return value;
}

// Falls back from the set viewport to the view's own rectangle, and to a zero size when there is
// neither.
engine::Vector2 ViewportSize(engine::ScrollRect& scroll) {
    if (auto* viewport = scroll.viewport.Get())
        return viewport->Size();
    if (auto* own = scroll.Owner().GetRectTransform())
        return own->Size();
    return {};
}

engine::Vector2 ContentSize(engine::ScrollRect& scroll) {
    if (auto* content = scroll.content.Get())
        return content->Size();
    return {};
}

} // namespace

ScrollAxis HorizontalAxis(engine::ScrollRect& scroll) {
    return {ViewportSize(scroll).x, ContentSize(scroll).x, scroll.HorizontalNormalizedPosition()};
}

ScrollAxis VerticalAxis(engine::ScrollRect& scroll) {
    return {ViewportSize(scroll).y, ContentSize(scroll).y, scroll.VerticalNormalizedPosition()};
}

namespace ScrollViewExtensions {

float PositionOfCenterHorizontally(const ScrollAxis& a, float localPos, float offset) {
    // With viewport 200, content 1000 and offset 0, a localPos of 500 gives (500 - 100) / 800 =
    // 0.5. An offset of 80 counts by half and gives 0.55.
    return Clamp01((localPos - a.viewport / 2 + offset / 2) / (a.content - a.viewport));
}

float PositionOfCenterVertically(const ScrollAxis& a, float localPos) {
    // Position 1 is the top and localPos falls below zero going down: -500 with viewport 200 and
    // content 1000 gives -400 / 800 + 1 = 0.5.
    return Clamp01((a.viewport / 2 + localPos) / (a.content - a.viewport) + 1);
}

float PositionOfVisibilityHorizontally(const ScrollAxis& a, float elementPos, float elementWidth) {
    const float range = a.content - a.viewport;
    const float half = elementWidth / 2;
    // The distance scrolled so far. With viewport 200, content 1000 and position 0.25 it is 200,
    // so an element at 500 of width 100 ends at 350, beyond the viewport, and the result is (550 -
    // 200) / 800 = 0.4375. The left edge is tested first and so wins for an element wider than the
    // viewport.
    const float shift = a.position * range;
    if (elementPos - half - shift < 0)
        return Clamp01((elementPos - half) / range);
    if (elementPos + half - shift > a.viewport)
        return Clamp01((elementPos + half - a.viewport) / range);
    return a.position;
}

float PositionToLeftOrRight(const ScrollAxis& a, float elementPos, float elementWidth, float margin,
                            bool& left) {
    const float range = a.content - a.viewport;
    const float half = elementWidth / 2;
    const float x = Clamp01((elementPos - half - margin) / range);
    // The exact comparison works because Clamp01 returns precisely 1.0f for anything above the
    // range.
    if (x != 1.0f) {
        left = true;
        return x;
    }
    left = false;
    return Clamp01((elementPos + half - a.viewport + margin) / range);
}

bool IsVisibleFromTheRight(const ScrollAxis& a, float elementPos, float elementWidth) {
    // Tests the right edge alone, so an element scrolled out on the left also answers true.
    return a.viewport >= elementPos + elementWidth / 2 - a.position * (a.content - a.viewport);
}

bool IsFullyVisible(const ScrollAxis& a, float elementPos, float elementWidth) {
    const float half = elementWidth / 2;
    const float shift = a.position * (a.content - a.viewport);
    return a.viewport >= elementPos + half - shift && elementPos - half - shift >= 0;
}

engine::Vector2 CalculateVisibleRangeForElement(const ScrollAxis& a, float elementPos, float elementHeight) {
    // Half the range as a share of the content: viewport 200, height 100 and content 1000 give 300
    // / 2000 = 0.15. The ends are not clamped.
    const float half = (a.viewport + elementHeight) / (2 * a.content);
    return {elementPos - half, elementPos + half};
}

float PositionOfRowVertically(int totalCount, int constraintCount, int itemIndex) {
    if (constraintCount == 0)
        return 1;
    // Integer division counts full rows only. With 20 items in 4 columns there are 5 rows; item 9
    // is in row 2 and gets 1 - 2 / 5 = 0.6.
    const int rows = totalCount / constraintCount;
    if (rows == 0)
        return 1;
    return 1 - static_cast<float>(itemIndex / constraintCount) / static_cast<float>(rows);
}

// The ScrollAxis argument selects the arithmetic overload above, so this does not call itself.
float PositionOfCenterHorizontally(engine::ScrollRect& scroll, float localPos, float offset) {
    return PositionOfCenterHorizontally(HorizontalAxis(scroll), localPos, offset);
}
float PositionOfCenterVertically(engine::ScrollRect& scroll, float localPos) {
    return PositionOfCenterVertically(VerticalAxis(scroll), localPos);
}
float PositionOfVisibilityHorizontally(engine::ScrollRect& scroll, float elementPos, float elementWidth) {
    return PositionOfVisibilityHorizontally(HorizontalAxis(scroll), elementPos, elementWidth);
}
float PositionToLeftOrRight(engine::ScrollRect& scroll, float elementPos, float elementWidth, float margin,
                            bool& left) {
    return PositionToLeftOrRight(HorizontalAxis(scroll), elementPos, elementWidth, margin, left);
}
bool IsVisibleFromTheRight(engine::ScrollRect& scroll, float elementPos, float elementWidth) {
    return IsVisibleFromTheRight(HorizontalAxis(scroll), elementPos, elementWidth);
}
bool IsFullyVisible(engine::ScrollRect& scroll, float elementPos, float elementWidth) {
    return IsFullyVisible(HorizontalAxis(scroll), elementPos, elementWidth);
}
engine::Vector2 CalculateVisibleRangeForElement(engine::ScrollRect& scroll, float elementPos,
                                                float elementHeight) {
    return CalculateVisibleRangeForElement(VerticalAxis(scroll), elementPos, elementHeight);
}

} // namespace ScrollViewExtensions
} // namespace framework
