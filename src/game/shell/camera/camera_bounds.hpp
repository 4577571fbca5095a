// Rectangular camera bounds in world units and the utilities around them.
//
// `BoundedPlane` is the component that holds the bounds a pan is clamped to; `LocationCameraSettings`
// keeps two such rectangles for the framing. The world is the x-y plane: "height" above the ground
// plane is z.
#pragma once

#include "engine/math/rect.hpp"
#include "engine/math/vector.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"

#include <vector>

namespace engine {
class Camera;
class Transform;
} // namespace engine

namespace game {

struct BoundsRect {
    float MinX = 0;
    float MaxX = 0;
    float MinY = 0;
    float MaxY = 0;
};

/// A plane object whose bounds (relative to its own position) limit a point.
class BoundedPlane final : public engine::Behaviour {
public:
    BoundsRect Bounds;

    /// `point` limited to the bounds around the object's position on x and y; z kept.
    engine::Vector3 Clamp(engine::Vector3 point) const;
};

namespace CameraBounds {
/// The camera position limited so that its view stays inside the plane's bounds; where the view is
/// larger than the bounds the position is still limited to the span between the two ends. z kept.
engine::Vector3 ClampToBounds(const engine::Camera& camera, const BoundedPlane& plane);
} // namespace CameraBounds

/// One set of bounds, given by the rectangle of its UI object (local coordinates).
class CameraBoundsVariant final : public engine::Behaviour {
public:
    void Apply(BoundedPlane& plane) const;
};

/// The bounds variants under one object. Needs a `BoundedPlane` on the same object.
class CameraBoundsVariants final : public engine::Behaviour {
public:
    std::vector<CameraBoundsVariant*> Variants;
    engine::Ref<engine::Transform> CameraStart;

    /// Applies the variant at `index` limited into the list (negative gives the first, too large the
    /// last) and returns it; `InvalidOperationException` when there are none.
    CameraBoundsVariant& SetVariant(int index);
    void Reset() { _currentVariant = -1; }
    int CurrentVariant() const { return _currentVariant; }
    /// The start transform's position on the ground plane (x, y); zero when none is set.
    engine::Vector2 CameraStartPos() const;

protected:
    void Awake() override;

private:
    BoundedPlane* _plane = nullptr;
    int _currentVariant = -1;
};

} // namespace game
