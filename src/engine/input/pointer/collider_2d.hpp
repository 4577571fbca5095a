// Flat shapes in the x-y plane that make a world object hit-testable by the pointer. The shape follows
// the object's transform (position, rotation about z and scale).
#pragma once

#include "engine/math/vector.hpp"
#include "engine/scene/component.hpp"

namespace engine {

class Collider2D : public Behaviour {
public:
    Vector2 offset; ///< the shape's centre in the object's local space

    /// Whether the world point lies inside the shape.
    bool OverlapPoint(Vector2 worldPoint) const;

    static void Reflect(runtime::ClassBuilder<Collider2D>& t);

protected:
    Collider2D() = default;
    /// The test in the object's local space.
    virtual bool ContainsLocal(Vector2 local) const = 0;
};

class BoxCollider2D final : public Collider2D {
public:
    Vector2 size{1, 1};
    static void Reflect(runtime::ClassBuilder<BoxCollider2D>& t);

protected:
    bool ContainsLocal(Vector2 local) const override;
};

class CircleCollider2D final : public Collider2D {
public:
    float radius = 0.5f;
    static void Reflect(runtime::ClassBuilder<CircleCollider2D>& t);

protected:
    bool ContainsLocal(Vector2 local) const override;
};

} // namespace engine
