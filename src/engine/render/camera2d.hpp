// The orthographic camera's math, as a value a scene camera owns. The camera looks along +z at the
// world's x-y plane; `orthographicSize` is half of the visible height in world units and the width
// follows the viewport's aspect. Three spaces:
//   world    - scene units, y up;
//   screen   - pixels of the whole target, origin at its bottom-left, y up;
//   viewport - 0..1 across the camera's own viewport rectangle, origin at its bottom-left.
// Points keep a z: in screen and viewport space it is the distance in front of the camera. Depth does
// not reach the rasteriser (the projection flattens it), so draw order comes from sort keys alone.
#pragma once

#include "engine/math/matrix.hpp"
#include "engine/math/rect.hpp"
#include "engine/math/vector.hpp"

namespace engine {

struct Camera2D {
    Vector3 position{0, 0, -10};
    float orthographicSize = 5;
    Rect viewport{0, 0, 1, 1};     ///< normalized rectangle of the target that the camera draws into
    Vector2 targetSize{1280, 720}; ///< pixels of the whole target (screen or render target)

    /// A camera whose world units are the target's pixels, origin at the bottom-left corner.
    static Camera2D PixelPerfect(Vector2 targetSize);

    /// The viewport in target pixels.
    Rect PixelRect() const;
    /// Width over height of the pixel rectangle (1 when it is empty).
    float Aspect() const;
    /// Half the visible width in world units.
    float HalfWidth() const { return orthographicSize * Aspect(); }
    /// The world rectangle that the camera sees.
    Rect WorldBounds() const;

    Matrix4x4 ViewMatrix() const;
    Matrix4x4 ProjectionMatrix() const;
    /// World to clip space for the camera's viewport: what a render pass takes.
    Matrix4x4 ViewProjection() const;

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewportPoint) const;
    Vector3 WorldToScreenPoint(Vector3 world) const;
    Vector3 ScreenToWorldPoint(Vector3 screen) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    Vector3 ViewportToScreenPoint(Vector3 viewportPoint) const;

    bool operator==(const Camera2D&) const = default;
};

} // namespace engine
