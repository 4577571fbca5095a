/*
 * Answers size queries by scanning an object's layout elements through one template, `Property`,
 * given the getter for the axis. Nothing is cached or calculated here, so a group's totals are
 * current only after its input step for that axis.
 */
#include "engine/widgets/layout_utility.hpp"

#include "engine/scene/rect_transform.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/widgets/layout_element.hpp"

#include <algorithm>

namespace engine::LayoutUtility {

namespace {

template <typename Get>
float Property(const RectTransform& rect, Get get) {
    float value = 0;
    int best = -1000000;
    for (auto* e : rect.Owner().GetComponents<ILayoutElement>()) {
        if (auto* b = dynamic_cast<const Behaviour*>(e); b && !b->IsActiveAndEnabled())
            continue;
        const int priority = e->LayoutPriority();
        if (priority < best)
            continue;
        const float v = get(*e);
        // Skipped before `best` is updated, so a silent element does not hide a lower priority: -1
        // at priority 1 and 80 at priority 0 give 80.
        if (v < 0)
            continue;
        if (priority > best) {
            value = v;
            best = priority;
        } else if (v > value) {
            value = v;
        }
    }
    return value;
}

} // namespace

float GetMinSize(const RectTransform& rect, int axis) {
    return axis == 0 ? Property(rect, [](const ILayoutElement& e) { return e.MinWidth(); })
                     : Property(rect, [](const ILayoutElement& e) { return e.MinHeight(); });
}

float GetPreferredSize(const RectTransform& rect, int axis) {
    const float preferred = axis == 0
                                ? Property(rect, [](const ILayoutElement& e) { return e.PreferredWidth(); })
                                : Property(rect, [](const ILayoutElement& e) { return e.PreferredHeight(); });
    // A minimum of 100 with a preferred 60 gives 100, even when the two come from different
    // elements.
    return std::max(GetMinSize(rect, axis), preferred);
}

float GetFlexibleSize(const RectTransform& rect, int axis) {
    return axis == 0 ? Property(rect, [](const ILayoutElement& e) { return e.FlexibleWidth(); })
                     : Property(rect, [](const ILayoutElement& e) { return e.FlexibleHeight(); });
}

// One live element asking for it is enough; priority plays no part.
bool IgnoresLayout(const RectTransform& rect) {
    for (auto* e : rect.Owner().GetComponents<LayoutElement>())
        if (e->IsActiveAndEnabled() && e->ignoreLayout)
            return true;
    return false;
}

} // namespace engine::LayoutUtility
