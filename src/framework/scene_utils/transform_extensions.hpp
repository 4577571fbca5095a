// Rounding and reordering of scene transforms.
#pragma once

namespace engine {
class Transform;
}

namespace framework::TransformExtensions {

/// Rounds the local position's coordinates to whole numbers, exact halves to even; with
/// `includeChildren` also every descendant, depth first in child order.
void RoundPosition(engine::Transform& transform, bool includeChildren);

/// Moves `currentTransform` to just before or just after `target` among the target's siblings, first
/// moving it under the target's parent (keeping its world position) when the parents differ.
void SetTransformAfterOrBefore(engine::Transform& currentTransform, engine::Transform& target, bool isBefore);

} // namespace framework::TransformExtensions
