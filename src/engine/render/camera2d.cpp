/*
 * Converts points between world, viewport and screen space and builds the matrices for drawing.
 * Everything derives from position, orthographicSize, viewport and targetSize; nothing is cached,
 * so a changed field takes effect on the next call. Viewport space is the hub: world-to-screen and
 * screen-to-world each chain two conversions through it.
 */
#include "engine/render/camera2d.hpp"

namespace engine {

Camera2D Camera2D::PixelPerfect(Vector2 targetSize) {
    Camera2D camera;
    camera.targetSize = targetSize;
    camera.orthographicSize = targetSize.y * 0.5f;
    // For a 1280x720 target the centre is (640, 360) and the half height 360, so the view spans
    // 0..1280 by 0..720.
    camera.position = {targetSize.x * 0.5f, targetSize.y * 0.5f, -10};
    return camera;
}

Rect Camera2D::PixelRect() const {
    return {viewport.x * targetSize.x, viewport.y * targetSize.y, viewport.width * targetSize.x,
            viewport.height * targetSize.y};
}

float Camera2D::Aspect() const {
    Rect pixels = PixelRect();
    return pixels.width > 0 && pixels.height > 0 ? pixels.width / pixels.height : 1.0f;
}

Rect Camera2D::WorldBounds() const {
    float hw = HalfWidth();
    return {position.x - hw, position.y - orthographicSize, hw * 2, orthographicSize * 2};
}

Matrix4x4 Camera2D::ViewMatrix() const {
    return Matrix4x4::Translate(-position);
}

Matrix4x4 Camera2D::ProjectionMatrix() const {
    Matrix4x4 p;
    float hw = HalfWidth();
    // A zero extent gives a zero scale rather than a division by zero.
    p.m[0][0] = hw != 0 ? 1 / hw : 0;
    p.m[1][1] = orthographicSize != 0 ? 1 / orthographicSize : 0;
    p.m[2][2] = 0; // flatten depth: nothing is clipped by distance
    return p;
}

Matrix4x4 Camera2D::ViewProjection() const {
    // The translation applies first, so the scale works on camera-relative coordinates.
    return ProjectionMatrix() * ViewMatrix();
}

Vector3 Camera2D::WorldToViewportPoint(Vector3 world) const {
    float hw = HalfWidth();
    // With the camera at x = 0 and a half width of 5, world x = 5 gives 5 / 10 + 0.5 = 1, the
    // right edge.
    float vx = hw != 0 ? (world.x - position.x) / (2 * hw) + 0.5f : 0.5f;
    float vy = orthographicSize != 0 ? (world.y - position.y) / (2 * orthographicSize) + 0.5f : 0.5f;
    return {vx, vy, world.z - position.z};
}

Vector3 Camera2D::ViewportToWorldPoint(Vector3 v) const {
    float hw = HalfWidth();
    return {position.x + (v.x - 0.5f) * 2 * hw, position.y + (v.y - 0.5f) * 2 * orthographicSize,
            position.z + v.z};
}

Vector3 Camera2D::ViewportToScreenPoint(Vector3 v) const {
    Rect pixels = PixelRect();
    return {pixels.x + v.x * pixels.width, pixels.y + v.y * pixels.height, v.z};
}

Vector3 Camera2D::ScreenToViewportPoint(Vector3 s) const {
    Rect pixels = PixelRect();
    // An empty pixel rectangle has no inverse, so its coordinate becomes 0.
    return {pixels.width != 0 ? (s.x - pixels.x) / pixels.width : 0,
            pixels.height != 0 ? (s.y - pixels.y) / pixels.height : 0, s.z};
}

Vector3 Camera2D::WorldToScreenPoint(Vector3 world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera2D::ScreenToWorldPoint(Vector3 screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

} // namespace engine
