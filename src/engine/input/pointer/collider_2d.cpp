/*
 * Tests world points against flat shapes: the shared step brings the point into local space
 * relative to the offset, then the concrete shape decides.
 */
#include "engine/input/pointer/collider_2d.hpp"

#include "engine/scene/transform.hpp"
#include "runtime/types/type_registry.hpp"

#include <cmath>

namespace engine {

bool Collider2D::OverlapPoint(Vector2 worldPoint) const {
    Vector3 local = GetTransform().InverseTransformPoint(Vector3(worldPoint.x, worldPoint.y, 0));
    // A non-finite position, as a zero scale can give, is a miss.
    if (!std::isfinite(local.x) || !std::isfinite(local.y))
        return false;
    // With offset (2, 0) and size (1, 1), local x 2.4 becomes 0.4, within the half size 0.5;
    // points on the edge count as inside.
    return ContainsLocal(Vector2(local.x, local.y) - offset);
}

bool BoxCollider2D::ContainsLocal(Vector2 local) const {
    return std::abs(local.x) <= size.x * 0.5f && std::abs(local.y) <= size.y * 0.5f;
}

bool CircleCollider2D::ContainsLocal(Vector2 local) const {
    return local.x * local.x + local.y * local.y <= radius * radius;
}

void Collider2D::Reflect(runtime::ClassBuilder<Collider2D>& t) {
    t.Field("offset", &Collider2D::offset);
}
void BoxCollider2D::Reflect(runtime::ClassBuilder<BoxCollider2D>& t) {
    t.Field("size", &BoxCollider2D::size);
}
void CircleCollider2D::Reflect(runtime::ClassBuilder<CircleCollider2D>& t) {
    t.Field("radius", &CircleCollider2D::radius);
}

} // namespace engine
