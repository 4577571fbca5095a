/*
 * Measures the children of horizontal, vertical and grid groups and places them, and lets layout
 * elements and size fitters ask for a rebuild. A layout takes four steps: horizontal input,
 * horizontal placement, vertical input, vertical placement. The first collects the child list that
 * the other three read, so it has to come first. Each input step stores totals through
 * `SetLayoutInputForAxis`; placement and enclosing groups read them back. Axis 0 is x and axis 1
 * is y; offsets run right and down from the top-left corner until `SetChildAlongAxis` turns them
 * into anchored positions.
 */
#include "engine/widgets/layout_group.hpp"

#include "engine/scene/rect_transform.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/widgets/content_size_fitter.hpp"
#include "engine/widgets/layout_rebuilder.hpp"
#include "engine/widgets/layout_utility.hpp"
#include "engine/widgets/rect_utility.hpp"
#include "engine/widgets/ui_frame.hpp"
#include "runtime/types/type_registry.hpp"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine {

namespace {

using RectTransformUtility::AxisOf;

} // namespace

// ---- LayoutElement, ContentSizeFitter ----

void LayoutElement::SetDirty() {
    // An object without a rectangle takes no part in layout, so the call then does nothing.
    if (auto* rect = Owner().GetRectTransform())
        LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

void LayoutElement::Reflect(runtime::ClassBuilder<LayoutElement>& t) {
    t.Field("ignoreLayout", &LayoutElement::ignoreLayout)
        .Field("minWidth", &LayoutElement::minWidth)
        .Field("minHeight", &LayoutElement::minHeight)
        .Field("preferredWidth", &LayoutElement::preferredWidth)
        .Field("preferredHeight", &LayoutElement::preferredHeight)
        .Field("flexibleWidth", &LayoutElement::flexibleWidth)
        .Field("flexibleHeight", &LayoutElement::flexibleHeight)
        .Field("layoutPriority", &LayoutElement::layoutPriority);
}

void ContentSizeFitter::SetDirty() {
    if (auto* rect = Owner().GetRectTransform())
        LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

// When a layout group sits on the same object, the sizes read here are the totals its last input
// step stored, so that step has to run before the fit for the same axis. An unconstrained axis
// keeps the size it has.
void ContentSizeFitter::Fit(int axis) {
    const FitMode fit = axis == 0 ? horizontalFit : verticalFit;
    auto* rect = Owner().GetRectTransform();
    if (fit == FitMode::Unconstrained || !rect)
        return;
    const float size = fit == FitMode::MinSize ? LayoutUtility::GetMinSize(*rect, axis)
                                               : LayoutUtility::GetPreferredSize(*rect, axis);
    rect->SetSizeWithCurrentAnchors(axis, size);
}

void ContentSizeFitter::Reflect(runtime::ClassBuilder<ContentSizeFitter>& t) {
    t.Field("horizontalFit", &ContentSizeFitter::horizontalFit)
        .Field("verticalFit", &ContentSizeFitter::verticalFit);
}

// ---- LayoutGroup ----

RectTransform& LayoutGroup::Rect() const {
    // Placement and measuring cannot go on without a rectangle, so this throws, with the object's
    // path in the message, where `SetDirty` quietly does nothing.
    auto* rect = Owner().GetRectTransform();
    if (!rect)
        throw runtime::InvalidOperationException(GetTransform().Path() +
                                                 ": a layout group needs a rectangle");
    return *rect;
}

void LayoutGroup::OnEnable() {
    UiFrame::Of(GetWorld()).AddGroup(*this);
    SetDirty();
}

void LayoutGroup::SetDirty() {
    if (auto* rect = Owner().GetRectTransform())
        LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

// The remembered counts start at -1, which no real count equals, so the first call returns true.
// All three values are stored on each call, so one change is reported once and a second call
// straight after returns false. Children are compared by number, not by identity or order.
bool LayoutGroup::ChangedSinceLastLook() {
    const Transform& t = GetTransform();
    int active = 0;
    for (auto* child : t.Children())
        active += child->Owner().ActiveSelf() ? 1 : 0;
    const Vector2 size = Rect().Size();
    const bool changed = t.ChildCount() != _seenChildren || active != _seenActive || size != _seenSize;
    _seenChildren = t.ChildCount();
    _seenActive = active;
    _seenSize = size;
    return changed;
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    // The list is rebuilt from scratch and holds plain pointers it does not own. It stays as it is
    // until the next horizontal input, so vertical input and both placements work on the same
    // children in the same order.
    _rectChildren.clear();
    for (auto* child : GetTransform().Children()) {
        auto* rect = child->Owner().GetRectTransform();
        if (!rect || !child->Owner().ActiveInHierarchy() || LayoutUtility::IgnoresLayout(*rect))
            continue;
        _rectChildren.push_back(rect);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    AxisOf(_totalMin, axis) = min;
    AxisOf(_totalPreferred, axis) = preferred;
    AxisOf(_totalFlexible, axis) = flexible;
}

// Treats the anchor as a cell of a 3 by 3 table numbered row by row. Value 5 gives 5 % 3 = 2, so 1
// across, and 5 / 3 = 1, so 0.5 down. The division must stay an integer one, or rows would blend
// into columns.
float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    const int a = static_cast<int>(childAlignment);
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float required = requiredSpaceWithoutPadding +
                           static_cast<float>(axis == 0 ? padding.Horizontal() : padding.Vertical());
    const float available = AxisOf(Rect().Size(), axis);
    // With a width of 200, paddings of 10 and a block of 100, the surplus is 200 - 120 = 80, and
    // centring starts the block at 10 + 40 = 50. A block that is too large makes the surplus
    // negative, so a centred one spills over both sides and a left-aligned one over the right.
    const float surplus = available - required;
    return static_cast<float>(axis == 0 ? padding.left : padding.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) const {
    // Both anchors sit on one point, the parent's top-left corner, so the size delta can be used
    // as the child's size, and the position no longer depends on the parent's size.
    child.SetAnchors({0, 1}, {0, 1});
    Vector2 sizeDelta = child.SizeDelta();
    // A negative size means the child keeps its own, which is still needed below to find the
    // pivot.
    if (size >= 0) {
        AxisOf(sizeDelta, axis) = size;
        child.SetSizeDelta(sizeDelta);
    } else {
        size = AxisOf(sizeDelta, axis);
    }
    Vector2 position = child.AnchoredPosition();
    const Vector2 pivot = child.Pivot();
    // The anchored position is that of the pivot, and y points up while `pos` runs down. For y
    // with pos 10, size 40 and pivot 0.5 this gives -10 - 20 = -30. The pivot is counted from the
    // bottom, hence 1 - pivot.y.
    AxisOf(position, axis) = axis == 0 ? pos + size * pivot.x : -pos - size * (1 - pivot.y);
    child.SetAnchoredPosition(position);
}

// Padding is exposed as four separate integers. Their setters store the value and nothing more, so
// a write through them does not mark the group for a rebuild.
void LayoutGroup::Reflect(runtime::ClassBuilder<LayoutGroup>& t) {
    t.Field("childAlignment", &LayoutGroup::childAlignment)
        .Property(
            "paddingLeft", [](const LayoutGroup& g) { return g.padding.left; },
            [](LayoutGroup& g, int v) { g.padding.left = v; })
        .Property(
            "paddingRight", [](const LayoutGroup& g) { return g.padding.right; },
            [](LayoutGroup& g, int v) { g.padding.right = v; })
        .Property(
            "paddingTop", [](const LayoutGroup& g) { return g.padding.top; },
            [](LayoutGroup& g, int v) { g.padding.top = v; })
        .Property(
            "paddingBottom", [](const LayoutGroup& g) { return g.padding.bottom; },
            [](LayoutGroup& g, int v) { g.padding.bottom = v; });
}

// ---- horizontal and vertical ----

void HorizontalOrVerticalLayoutGroup::GetChildSizes(const RectTransform& child, int axis, bool control,
                                                    bool expand, float& min, float& preferred,
                                                    float& flexible) const {
    // A child whose size the group does not control counts with its present size as both minimum
    // and preferred, so it cannot be squeezed.
    if (!control) {
        min = AxisOf(child.SizeDelta(), axis);
        preferred = min;
        flexible = 0;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    }
    // Forced expansion gives a child at least one share of the spare room: 0 becomes 1, while 3
    // stays 3. It applies to uncontrolled children too; their slot grows although their size does
    // not.
    if (expand)
        flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float combinedPadding = static_cast<float>(axis == 0 ? padding.Horizontal() : padding.Vertical());
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0;
    // True when the axis runs across the direction in which children are lined up: x for a
    // vertical group, y for a horizontal one. Across, the largest child decides; along, the
    // children add up.
    const bool alongOtherAxis = isVertical != (axis == 1);
    for (auto* child : RectChildren()) {
        float min, preferred, flexible;
        GetChildSizes(*child, axis, control, expand, min, preferred, flexible);
        if (alongOtherAxis) {
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing;
            totalPreferred += preferred + spacing;
            totalFlexible += flexible;
        }
    }
    // The loop adds a gap after each child, so the last one is taken off again. Three children of
    // 50 with spacing 10 and padding 20 give 20 + 180 - 10 = 190. An empty group has no gap to
    // remove and reports its padding alone.
    if (!alongOtherAxis && !RectChildren().empty()) {
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    // Keeps the preferred total from dropping below the minimum, since placement divides by their
    // difference.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

// Uses the totals `CalcAlongAxis` stored for this axis, so that must have run for the same
// children beforehand.
void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const float size = AxisOf(Rect().Size(), axis);
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    const float alignment = GetAlignmentOnAxis(axis);
    const float combinedPadding = static_cast<float>(axis == 0 ? padding.Horizontal() : padding.Vertical());
    const bool alongOtherAxis = isVertical != (axis == 1);
    if (alongOtherAxis) {
        const float inner = size - combinedPadding;
        for (auto* child : RectChildren()) {
            float min, preferred, flexible;
            GetChildSizes(*child, axis, control, expand, min, preferred, flexible);
            // In a group 200 wide with padding 20, a child with minimum 50 and preferred 100 gets
            // 100, or the full inner 180 if it is flexible. The inner `std::max` calls keep the
            // upper bound at or above the minimum, which `std::clamp` requires. A child whose
            // minimum exceeds the inner size overflows.
            const float required =
                std::clamp(inner, min, flexible > 0 ? std::max(min, size) : std::max(min, preferred));
            const float start = GetStartOffset(axis, required);
            // An uncontrolled child is shifted inside its slot instead of resized: 100 wide in a
            // slot of 180, centred, it moves by 40.
            if (control)
                SetChildAlongAxis(*child, axis, start, required);
            else
                SetChildAlongAxis(*child, axis,
                                  start + (required - AxisOf(child->SizeDelta(), axis)) * alignment);
        }
        return;
    }
    float pos = static_cast<float>(axis == 0 ? padding.left : padding.top);
    float flexibleMultiplier = 0;
    const float surplus = size - TotalPreferred(axis);
    // Spare room goes to flexible children in proportion: 400 available, 300 preferred and shares
    // of 1 and 3 give a multiplier of 25, so 25 and 75 extra. With no flexible child the whole
    // block is aligned instead; padding is taken out of the total because `GetStartOffset` adds it
    // again.
    if (surplus > 0) {
        if (TotalFlexible(axis) == 0)
            pos = GetStartOffset(axis, TotalPreferred(axis) - combinedPadding);
        else if (TotalFlexible(axis) > 0)
            flexibleMultiplier = surplus / TotalFlexible(axis);
    }
    float minMaxLerp = 0;
    // Between the two totals, children shrink evenly from preferred towards minimum: size 250
    // between 200 and 300 gives 0.5, halfway for each child. Equal totals would divide by zero, so
    // they leave the factor at 0, where minimum sizes apply.
    if (TotalMin(axis) != TotalPreferred(axis))
        minMaxLerp =
            std::clamp((size - TotalMin(axis)) / (TotalPreferred(axis) - TotalMin(axis)), 0.0f, 1.0f);
    for (auto* child : RectChildren()) {
        float min, preferred, flexible;
        GetChildSizes(*child, axis, control, expand, min, preferred, flexible);
        float childSize = min + (preferred - min) * minMaxLerp + flexible * flexibleMultiplier;
        if (control)
            SetChildAlongAxis(*child, axis, pos, childSize);
        else
            SetChildAlongAxis(*child, axis, pos + (childSize - AxisOf(child->SizeDelta(), axis)) * alignment);
        // Advances by the slot and not by the child's own size, so an uncontrolled child still
        // uses up its whole share.
        pos += childSize + spacing;
    }
}

void HorizontalOrVerticalLayoutGroup::Reflect(runtime::ClassBuilder<HorizontalOrVerticalLayoutGroup>& t) {
    t.Field("spacing", &HorizontalOrVerticalLayoutGroup::spacing)
        .Field("childForceExpandWidth", &HorizontalOrVerticalLayoutGroup::childForceExpandWidth)
        .Field("childForceExpandHeight", &HorizontalOrVerticalLayoutGroup::childForceExpandHeight)
        .Field("childControlWidth", &HorizontalOrVerticalLayoutGroup::childControlWidth)
        .Field("childControlHeight", &HorizontalOrVerticalLayoutGroup::childControlHeight);
}

void HorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
    // The base call must come first, as it refreshes the child list that `CalcAlongAxis` sums.
    LayoutGroup::CalculateLayoutInputHorizontal();
    CalcAlongAxis(0, false);
}

void VerticalLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    // Width runs across a vertical group, so the widest child sets it.
    CalcAlongAxis(0, true);
}

// ---- grid ----

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int count = static_cast<int>(RectChildren().size());
    int minColumns = 1, preferredColumns = 1;
    if (constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCount;
    } else if (constraint == Constraint::FixedRowCount) {
        // Rounds up, so a partly filled column still counts: 7 children in 3 rows need (7 + 2) / 3
        // = 3 columns.
        minColumns = preferredColumns = (count + constraintCount - 1) / std::max(1, constraintCount);
    } else {
        minColumns = 1;
        // Prefers a roughly square grid: 10 children give a root of about 3.16, so 4 columns,
        // while one column is the least it accepts.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    }
    const float pad = static_cast<float>(padding.Horizontal());
    // Each column brings a gap, and one is taken off: 4 columns of 100 with spacing 10 and padding
    // 20 need 20 + 440 - 10 = 450. The flexible size of -1 is negative, which `LayoutUtility`
    // skips as having no opinion.
    SetLayoutInputForAxis(pad + (cellSize.x + spacing.x) * static_cast<float>(minColumns) - spacing.x,
                          pad + (cellSize.x + spacing.x) * static_cast<float>(preferredColumns) - spacing.x,
                          -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int count = static_cast<int>(RectChildren().size());
    int minRows = 0;
    if (constraint == Constraint::FixedColumnCount) {
        minRows = (count + constraintCount - 1) / std::max(1, constraintCount);
    } else if (constraint == Constraint::FixedRowCount) {
        minRows = constraintCount;
    } else {
        // Reads the width already set by horizontal placement, so running this earlier would count
        // rows for an old width. The added 0.001 keeps a rounding error from losing a column that
        // fits exactly.
        const float width = Rect().Size().x;
        const int columns =
            std::max(1, static_cast<int>(std::floor(
                            (width - static_cast<float>(padding.Horizontal()) + spacing.x + 0.001f) /
                            (cellSize.x + spacing.x))));
        minRows = (count + columns - 1) / columns;
    }
    const float space = static_cast<float>(padding.Vertical()) +
                        (cellSize.y + spacing.y) * static_cast<float>(minRows) - spacing.y;
    SetLayoutInputForAxis(space, space, -1, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const auto& children = RectChildren();
    const int count = static_cast<int>(children.size());
    // The horizontal step only anchors and sizes the cells. Both coordinates are set in the
    // vertical step, because a flexible grid needs its final width and height to count cells.
    if (axis == 0) {
        for (auto* child : children) {
            child->SetAnchors({0, 1}, {0, 1});
            child->SetSizeDelta(cellSize);
        }
        return;
    }
    const Vector2 size = Rect().Size();
    int cellsX = 1, cellsY = 1;
    auto fit = [&](float length, float pad, float cell, float gap) {
        if (cell + gap <= 0)
            return INT_MAX;
        // A row of n cells has n - 1 gaps, so one gap is added before dividing: length 320 with
        // cells of 100 and gaps of 10 gives 330 / 110 = 3. Too short a length still yields one
        // cell.
        return std::max(1, static_cast<int>(std::floor((length - pad + gap + 0.001f) / (cell + gap))));
    };
    if (constraint == Constraint::FixedColumnCount) {
        cellsX = std::max(1, constraintCount);
        if (count > cellsX)
            cellsY = (count + cellsX - 1) / cellsX;
    } else if (constraint == Constraint::FixedRowCount) {
        cellsY = std::max(1, constraintCount);
        if (count > cellsY)
            cellsX = (count + cellsY - 1) / cellsY;
    } else {
        cellsX = fit(size.x, static_cast<float>(padding.Horizontal()), cellSize.x, spacing.x);
        cellsY = fit(size.y, static_cast<float>(padding.Vertical()), cellSize.y, spacing.y);
    }
    // Relies on the order of `Corner`: the remainder tells left from right and the quotient upper
    // from lower, so `LowerLeft`, 2, gives 0 and 1.
    const int cornerX = static_cast<int>(startCorner) % 2;
    const int cornerY = static_cast<int>(startCorner) / 2;
    const int perMain = startAxis == Axis::Horizontal ? cellsX : cellsY;
    const int lines = count == 0 ? 1 : (count + perMain - 1) / perMain;
    int actualX, actualY;
    if (startAxis == Axis::Horizontal) {
        // Only cells in use count towards the aligned block: 2 children in a row with room for 5
        // are centred as a block of 2.
        actualX = std::clamp(cellsX, 1, std::max(1, count));
        actualY = std::clamp(cellsY, 1, lines);
    } else {
        actualY = std::clamp(cellsY, 1, std::max(1, count));
        actualX = std::clamp(cellsX, 1, lines);
    }
    const Vector2 required{
        static_cast<float>(actualX) * cellSize.x + static_cast<float>(actualX - 1) * spacing.x,
        static_cast<float>(actualY) * cellSize.y + static_cast<float>(actualY - 1) * spacing.y};
    const Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
    for (int i = 0; i < count; ++i) {
        // Filling by rows of 3, child 4 lands in column 1 of row 1. A right-hand corner then
        // mirrors columns, so child 3 moves from column 0 to 3 - 1 - 0 = 2.
        int x = startAxis == Axis::Horizontal ? i % perMain : i / perMain;
        int y = startAxis == Axis::Horizontal ? i / perMain : i % perMain;
        if (cornerX == 1)
            x = actualX - 1 - x;
        if (cornerY == 1)
            y = actualY - 1 - y;
        SetChildAlongAxis(*children[static_cast<std::size_t>(i)], 0,
                          start.x + (cellSize.x + spacing.x) * static_cast<float>(x), cellSize.x);
        SetChildAlongAxis(*children[static_cast<std::size_t>(i)], 1,
                          start.y + (cellSize.y + spacing.y) * static_cast<float>(y), cellSize.y);
    }
}

void GridLayoutGroup::Reflect(runtime::ClassBuilder<GridLayoutGroup>& t) {
    t.Field("cellSize", &GridLayoutGroup::cellSize)
        .Field("spacing", &GridLayoutGroup::spacing)
        .Field("startCorner", &GridLayoutGroup::startCorner)
        .Field("startAxis", &GridLayoutGroup::startAxis)
        .Field("constraint", &GridLayoutGroup::constraint)
        .Field("constraintCount", &GridLayoutGroup::constraintCount);
}

} // namespace engine
