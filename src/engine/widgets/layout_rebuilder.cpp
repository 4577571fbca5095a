/*
 * Walks the rectangle tree for the layout passes and finds the root a change has to rebuild.
 * Results travel between passes inside the components themselves, which is why the order of the
 * four walks matters. Marking only records a root with the world's `UiFrame`, whose
 * `RebuildLayouts` handles it later.
 */
#include "engine/widgets/layout_rebuilder.hpp"

#include "engine/scene/rect_transform.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/widgets/layout_element.hpp"
#include "engine/widgets/ui_frame.hpp"

namespace engine::LayoutRebuilder {

namespace {

// A component that is not a `Behaviour` has no enabled state and counts as live.
template <typename T>
std::vector<T*> LiveComponents(const SceneObject& object) {
    std::vector<T*> live;
    for (auto* c : object.GetComponents<T>())
        if (auto* b = dynamic_cast<Behaviour*>(c); !b || b->IsActiveAndEnabled())
            live.push_back(c);
    return live;
}

bool HasLayoutGroup(const Transform* t) {
    return t && !LiveComponents<ILayoutGroup>(t->Owner()).empty();
}

// Children go first, so a group sums sizes that are already fresh. Without a live group the walk
// stops at this object's own elements.
template <typename Fn>
void Calculate(RectTransform& rect, Fn action) {
    if (!rect.Owner().ActiveInHierarchy())
        return;
    auto elements = LiveComponents<ILayoutElement>(rect.Owner());
    if (!LiveComponents<ILayoutGroup>(rect.Owner()).empty())
        for (auto* child : rect.Children())
            if (auto* r = child->Owner().GetRectTransform())
                Calculate(*r, action);
    for (auto* e : elements)
        action(*e);
}

template <typename Fn>
void Control(RectTransform& rect, Fn action) {
    if (!rect.Owner().ActiveInHierarchy())
        return;
    auto controllers = LiveComponents<ILayoutController>(rect.Owner());
    if (controllers.empty())
        return;
    // Self controllers run before the others, so groups place children inside the rectangle's new
    // size; the children follow last for the same reason.
    for (auto* c : controllers)
        if (dynamic_cast<ILayoutSelfController*>(c))
            action(*c);
    for (auto* c : controllers)
        if (!dynamic_cast<ILayoutSelfController*>(c))
            action(*c);
    for (auto* child : rect.Children())
        if (auto* r = child->Owner().GetRectTransform())
            Control(*r, action);
}

} // namespace

void ForceRebuildLayoutImmediate(RectTransform& rect) {
    Calculate(rect, [](ILayoutElement& e) { e.CalculateLayoutInputHorizontal(); });
    Control(rect, [](ILayoutController& c) { c.SetLayoutHorizontal(); });
    // Heights may depend on widths, so this waits until the horizontal sizes are set.
    Calculate(rect, [](ILayoutElement& e) { e.CalculateLayoutInputVertical(); });
    Control(rect, [](ILayoutController& c) { c.SetLayoutVertical(); });
}

void MarkLayoutForRebuild(RectTransform& rect) {
    RectTransform* root = &rect;
    while (true) {
        Transform* parent = root->Parent();
        auto* parentRect = parent ? parent->Owner().GetRectTransform() : nullptr;
        if (!parentRect || !HasLayoutGroup(parentRect))
            break;
        root = parentRect;
    }
    // With no group above and no live controller here, there is nothing to lay out.
    if (root == &rect && LiveComponents<ILayoutController>(rect.Owner()).empty())
        return;
    UiFrame::Of(rect.GetWorld()).MarkRoot(*root);
}

void RebuildMarked(World& world) {
    UiFrame::Of(world).RebuildLayouts();
}

} // namespace engine::LayoutRebuilder
