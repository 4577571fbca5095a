// Normalised scroll positions that bring an element of a scroll view's content into view, and
// visibility tests for it. Element positions are in content coordinates along the operation's axis;
// the horizontal operations use widths and the current horizontal position, the vertical ones heights.
// All arithmetic is in `float`; results are limited to [0, 1] (a NaN, as from content no larger than
// the viewport, passes through).
#pragma once

#include "engine/math/vector.hpp"

namespace engine {
class ScrollRect;
}

namespace framework {

/// One axis of a scroll view: the viewport's size, the content's size and the normalised position.
struct ScrollAxis {
    float viewport = 0;
    float content = 0;
    float position = 0;
};

/// The horizontal axis (widths, horizontal position) of a scroll view: the viewport is its own
/// rectangle when it has no viewport set; a view without content has content size 0.
ScrollAxis HorizontalAxis(engine::ScrollRect& scroll);
/// The vertical axis (heights, vertical position).
ScrollAxis VerticalAxis(engine::ScrollRect& scroll);

namespace ScrollViewExtensions {

float PositionOfCenterHorizontally(const ScrollAxis& horizontal, float localPos, float offset);
float PositionOfCenterVertically(const ScrollAxis& vertical, float localPos);
/// The position that just brings the element in from whichever side it is hidden on; the current
/// position when it is already fully in view.
float PositionOfVisibilityHorizontally(const ScrollAxis& horizontal, float elementPos, float elementWidth);
/// The position that shows the element's left edge with `margin`, `left` true; when that is the end of
/// the range, the position that shows its right edge instead, `left` false.
float PositionToLeftOrRight(const ScrollAxis& horizontal, float elementPos, float elementWidth, float margin,
                            bool& left);
bool IsVisibleFromTheRight(const ScrollAxis& horizontal, float elementPos, float elementWidth);
bool IsFullyVisible(const ScrollAxis& horizontal, float elementPos, float elementWidth);
/// The range of normalised positions, (low, high), around the element within which it is visible.
engine::Vector2 CalculateVisibleRangeForElement(const ScrollAxis& vertical, float elementPos,
                                                float elementHeight);
/// The vertical position of the row of `itemIndex` in a grid of `constraintCount` columns: 1 for the
/// first row, falling by a row's share per row. 1 when there is not a single full row.
float PositionOfRowVertically(int totalCount, int constraintCount, int itemIndex);

// The same on a scroll view, measured at the call.
float PositionOfCenterHorizontally(engine::ScrollRect& scroll, float localPos, float offset);
float PositionOfCenterVertically(engine::ScrollRect& scroll, float localPos);
float PositionOfVisibilityHorizontally(engine::ScrollRect& scroll, float elementPos, float elementWidth);
float PositionToLeftOrRight(engine::ScrollRect& scroll, float elementPos, float elementWidth, float margin,
                            bool& left);
bool IsVisibleFromTheRight(engine::ScrollRect& scroll, float elementPos, float elementWidth);
bool IsFullyVisible(engine::ScrollRect& scroll, float elementPos, float elementWidth);
engine::Vector2 CalculateVisibleRangeForElement(engine::ScrollRect& scroll, float elementPos,
                                                float elementHeight);

} // namespace ScrollViewExtensions
} // namespace framework
