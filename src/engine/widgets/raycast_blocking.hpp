// What stops a pointer from reaching a graphic even though its shape is under the point: a canvas
// group above it that does not block raycasts, or a rectangular mask above it that clips the point.
#pragma once

#include "engine/math/vector.hpp"

namespace engine {

class Camera;
class SceneObject;

/// Whether the point reaches `object` through the groups and masks of its parents (itself included).
bool RaycastPassesParents(const SceneObject& object, Vector2 screenPoint, const Camera* camera);

/// Whether every canvas group at or above `object` lets its controls be used.
bool GroupsAllowInteraction(const SceneObject& object);

/// Sets the alpha of the object's canvas group, adding one when there is none.
void SetGroupAlpha(SceneObject& object, float alpha);

} // namespace engine
