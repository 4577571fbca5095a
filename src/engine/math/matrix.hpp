// A 4x4 matrix of floats, column-major (m[column][row]) as the renderer uploads it, and the plane and
// ray of hit tests.
#pragma once

#include "engine/math/quaternion.hpp"
#include "engine/math/vector.hpp"

#include <array>

namespace engine {

struct Matrix4x4 {
    std::array<std::array<float, 4>, 4> m{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}}};

    static Matrix4x4 Identity() { return {}; }
    static Matrix4x4 Translate(Vector3 t);
    static Matrix4x4 Rotate(const Quaternion& q);
    static Matrix4x4 Scale(Vector3 s);
    /// Translation, then rotation, then scale applied to a point (T * R * S).
    static Matrix4x4 TRS(Vector3 t, const Quaternion& r, Vector3 s);
    /// An orthographic projection to clip space (-1..1 on every axis).
    static Matrix4x4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);

    Vector4 Column(int i) const { return {m[i][0], m[i][1], m[i][2], m[i][3]}; }
    Matrix4x4 operator*(const Matrix4x4& o) const;
    Vector4 operator*(Vector4 v) const;
    Vector3 MultiplyPoint(Vector3 p) const;    ///< with the perspective divide
    Vector3 MultiplyPoint3x4(Vector3 p) const; ///< affine: no divide
    Vector3 MultiplyVector(Vector3 v) const;   ///< direction: no translation
    /// The inverse; the identity for a singular matrix.
    Matrix4x4 Inverse() const;
    bool operator==(const Matrix4x4&) const = default;
};

struct Ray {
    Vector3 origin;
    Vector3 direction; ///< normalized
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

struct Plane {
    Vector3 normal = Vector3::Forward(); ///< normalized
    float distance = 0; ///< from the origin along -normal, so points p satisfy Dot(n, p) + d = 0

    Plane() = default;
    Plane(Vector3 inNormal, Vector3 inPoint);
    float GetDistanceToPoint(Vector3 p) const { return Dot(normal, p) + distance; }
    /// The distance along the ray to the plane, when the ray meets it in front of its origin.
    bool Raycast(const Ray& ray, float& enter) const;
};

} // namespace engine
