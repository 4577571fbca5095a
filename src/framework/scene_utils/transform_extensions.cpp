/*
 * Rounds local positions, optionally down the whole subtree, and places one transform directly
 * beside another among its siblings.
 */
#include "framework/scene_utils/transform_extensions.hpp"

#include "engine/scene/transform.hpp"

#include <cmath>

namespace framework::TransformExtensions {

void RoundPosition(engine::Transform& transform, bool includeChildren) {
    const auto p = transform.LocalPosition();
    // By default nearbyint rounds halves to the even number: 2.5 becomes 2 and 3.5 becomes 4.
    transform.SetLocalPosition({std::nearbyint(p.x), std::nearbyint(p.y), std::nearbyint(p.z)});
    if (!includeChildren)
        return;
    const auto children = transform.Children();
    for (auto* child : children)
        RoundPosition(*child, true);
}

void SetTransformAfterOrBefore(engine::Transform& currentTransform, engine::Transform& target,
                               bool isBefore) {
    // Sibling indexes compare only under one parent, so the move comes first.
    if (currentTransform.Parent() != target.Parent())
        currentTransform.SetParent(target.Parent(), true);
    const int t = target.GetSiblingIndex();
    const int wanted = isBefore ? t - 1 : t + 1;
    const int c = currentTransform.GetSiblingIndex();
    if (wanted == c)
        return;
    // Before a target at 4, a transform from 6 takes index 4, while one from 1 takes 3, since its
    // leaving shifts the target down.
    int index;
    if (isBefore)
        index = c > t ? t : wanted;
    else
        index = c < t ? t : wanted;
    currentTransform.SetSiblingIndex(index);
}

} // namespace framework::TransformExtensions
