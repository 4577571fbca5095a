// The layout system's contracts. Layout runs in two passes per axis, horizontal first: elements
// report their sizes bottom-up (`CalculateLayoutInput*`), then controllers set rectangles top-down
// (`SetLayout*`). Sizes below 0 mean "no opinion".
#pragma once

#include "engine/scene/component.hpp"

namespace engine {

class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float MinWidth() const = 0;
    virtual float PreferredWidth() const = 0;
    virtual float FlexibleWidth() const = 0;
    virtual float MinHeight() const = 0;
    virtual float PreferredHeight() const = 0;
    virtual float FlexibleHeight() const = 0;
    /// Among an object's elements, the highest priority with an opinion wins.
    virtual int LayoutPriority() const = 0;
};

/// Sets rectangles: of its children (layout groups) or of its own object (self controllers).
class ILayoutController {
public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};
/// A controller of its own rectangle; runs before the object's other controllers.
class ILayoutSelfController : public ILayoutController {};
/// A controller of its children's rectangles.
class ILayoutGroup : public ILayoutController {};

/// Overrides the sizes a layout group reads for its object, or takes it out of layout.
class LayoutElement final : public Behaviour, public ILayoutElement {
public:
    bool ignoreLayout = false;
    float minWidth = -1;
    float minHeight = -1;
    float preferredWidth = -1;
    float preferredHeight = -1;
    float flexibleWidth = -1;
    float flexibleHeight = -1;
    int layoutPriority = 1;

    float MinWidth() const override { return minWidth; }
    float PreferredWidth() const override { return preferredWidth; }
    float FlexibleWidth() const override { return flexibleWidth; }
    float MinHeight() const override { return minHeight; }
    float PreferredHeight() const override { return preferredHeight; }
    float FlexibleHeight() const override { return flexibleHeight; }
    int LayoutPriority() const override { return layoutPriority; }

    /// Asks for the layout around this element to be rebuilt before the next drawing.
    void SetDirty();

    static void Reflect(runtime::ClassBuilder<LayoutElement>& t);

protected:
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }
};

} // namespace engine
