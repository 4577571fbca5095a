// Layout groups place their active children (in sibling order, skipping those that ignore layout)
// inside their own rectangle less `padding`. Children are anchored to the group's top-left corner.
// A group reports the sizes its children need, so groups nest and a content size fitter can size it.
//
// A group rebuilds before the next drawing after `SetDirty`, after being enabled or disabled, and
// when its child count, the number of active children or its own size changed; after editing other
// fields from code, call `SetDirty` (or `LayoutRebuilder::ForceRebuildLayoutImmediate`).
#pragma once

#include "engine/math/vector.hpp"
#include "engine/text/text_layout.hpp"
#include "engine/widgets/layout_element.hpp"

#include <cstdint>
#include <vector>

namespace engine {

class RectTransform;

struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    int Horizontal() const { return left + right; }
    int Vertical() const { return top + bottom; }
};

class LayoutGroup : public Behaviour, public ILayoutElement, public ILayoutGroup {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::UpperLeft;

    void CalculateLayoutInputHorizontal() override;
    float MinWidth() const override { return _totalMin.x; }
    float PreferredWidth() const override { return _totalPreferred.x; }
    float FlexibleWidth() const override { return _totalFlexible.x; }
    float MinHeight() const override { return _totalMin.y; }
    float PreferredHeight() const override { return _totalPreferred.y; }
    float FlexibleHeight() const override { return _totalFlexible.y; }
    int LayoutPriority() const override { return 0; }

    void SetDirty();
    /// True (and remembers the state) when children or size changed since the last look.
    bool ChangedSinceLastLook();

    static void Reflect(runtime::ClassBuilder<LayoutGroup>& t);

protected:
    LayoutGroup() = default;
    void OnEnable() override;
    void OnDisable() override { SetDirty(); }

    RectTransform& Rect() const;
    const std::vector<RectTransform*>& RectChildren() const { return _rectChildren; }
    float TotalMin(int axis) const { return axis == 0 ? _totalMin.x : _totalMin.y; }
    float TotalPreferred(int axis) const { return axis == 0 ? _totalPreferred.x : _totalPreferred.y; }
    float TotalFlexible(int axis) const { return axis == 0 ? _totalFlexible.x : _totalFlexible.y; }
    void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
    /// Where a block of `requiredSpaceWithoutPadding` starts along the axis (from the left or top).
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    /// 0, 0.5 or 1 along the axis (1 is right or bottom).
    float GetAlignmentOnAxis(int axis) const;
    /// Places a child at `pos` from the group's left or top edge, and sizes it when `size` >= 0.
    void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size = -1) const;

private:
    std::vector<RectTransform*> _rectChildren;
    Vector2 _totalMin, _totalPreferred, _totalFlexible;
    int _seenChildren = -1, _seenActive = -1;
    Vector2 _seenSize{-1, -1};
};

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0;
    bool childForceExpandWidth = true;
    bool childForceExpandHeight = true;
    bool childControlWidth = true;
    bool childControlHeight = true;

    static void Reflect(runtime::ClassBuilder<HorizontalOrVerticalLayoutGroup>& t);

protected:
    HorizontalOrVerticalLayoutGroup() = default;
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

private:
    void GetChildSizes(const RectTransform& child, int axis, bool control, bool expand, float& min,
                       float& preferred, float& flexible) const;
};

class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, false); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, false); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, false); }
    static void Reflect(runtime::ClassBuilder<HorizontalLayoutGroup>&) {}
};

class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
public:
    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override { CalcAlongAxis(1, true); }
    void SetLayoutHorizontal() override { SetChildrenAlongAxis(0, true); }
    void SetLayoutVertical() override { SetChildrenAlongAxis(1, true); }
    static void Reflect(runtime::ClassBuilder<VerticalLayoutGroup>&) {}
};

/// Children in cells of `cellSize`, row by row (or column by column) from `startCorner`.
class GridLayoutGroup final : public LayoutGroup {
public:
    enum class Corner : std::uint8_t { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis : std::uint8_t { Horizontal, Vertical };
    enum class Constraint : std::uint8_t { Flexible, FixedColumnCount, FixedRowCount };

    Corner startCorner = Corner::UpperLeft;
    Axis startAxis = Axis::Horizontal;
    Vector2 cellSize{100, 100};
    Vector2 spacing;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
    void SetLayoutVertical() override { SetCellsAlongAxis(1); }

    static void Reflect(runtime::ClassBuilder<GridLayoutGroup>& t);

private:
    void SetCellsAlongAxis(int axis);
};

} // namespace engine
