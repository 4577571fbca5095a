// Small float and integer vectors. Plain values; every operation is inline and allocation-free.
// Conventions: y points up, angles are in degrees unless a name says radians.
#pragma once

#include <cmath>
#include <cstdint>

namespace engine {

// Two floats passed by value. The operators return new vectors and the compound forms are built on
// them, so the arithmetic for each operation is in one place.
struct Vector2 {
    float x = 0, y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_)
        : x(x_)
        , y(y_) {}

    static constexpr Vector2 Zero() { return {0, 0}; }
    static constexpr Vector2 One() { return {1, 1}; }
    static constexpr Vector2 Up() { return {0, 1}; }
    static constexpr Vector2 Right() { return {1, 0}; }

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float k) const { return {x * k, y * k}; }
    // The divisor is not checked; under IEEE floats a zero k yields infinities or NaN, so callers
    // must rule it out first.
    constexpr Vector2 operator/(float k) const { return {x / k, y / k}; }
    constexpr Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    constexpr Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    constexpr Vector2& operator*=(float k) { return *this = *this * k; }
    // Exact comparison of each component with no tolerance: results of different calculations may
    // differ by rounding and compare unequal, and a vector holding NaN is not equal to itself.
    constexpr bool operator==(const Vector2&) const = default;

    float Length() const { return std::sqrt(x * x + y * y); }
    // Skips the square root yet keeps the order of lengths, which is enough to find the nearest of
    // several points. (3, 4) gives 25 where `Length` gives 5.
    constexpr float SqrLength() const { return x * x + y * y; }
    /// The unit vector, or zero when the vector is too short to normalize.
    Vector2 Normalized() const;
};
constexpr Vector2 operator*(float k, Vector2 v) {
    return v * k;
}
// Multiplies component by component and gives a vector, unlike `Dot`, which adds the products up.
constexpr Vector2 Scale(Vector2 a, Vector2 b) {
    return {a.x * b.x, a.y * b.y};
}
constexpr float Dot(Vector2 a, Vector2 b) {
    return a.x * b.x + a.y * b.y;
}
inline float Distance(Vector2 a, Vector2 b) {
    return (a - b).Length();
}
// t is not clamped, so values outside 0..1 extrapolate: from (0, 0) to (10, 0) with t = 1.5 gives
// (15, 0). At t = 1 rounding can leave the result slightly off b.
constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) {
    return a + (b - a) * t;
}
Vector2 MoveTowards(Vector2 from, Vector2 to, float maxStep);

struct Vector3 {
    float x = 0, y = 0, z = 0;

    constexpr Vector3() = default;
    // z may be left out, so two floats make a vector in the z = 0 plane.
    constexpr Vector3(float x_, float y_, float z_ = 0)
        : x(x_)
        , y(y_)
        , z(z_) {}
    // Not explicit on purpose of use: a Vector2 converts silently wherever a Vector3 is expected,
    // with z = 0.
    constexpr Vector3(Vector2 v, float z_ = 0)
        : x(v.x)
        , y(v.y)
        , z(z_) {}

    static constexpr Vector3 Zero() { return {0, 0, 0}; }
    static constexpr Vector3 One() { return {1, 1, 1}; }
    static constexpr Vector3 Up() { return {0, 1, 0}; }
    static constexpr Vector3 Right() { return {1, 0, 0}; }
    static constexpr Vector3 Forward() { return {0, 0, 1}; }

    // Drops z without any projection.
    constexpr Vector2 XY() const { return {x, y}; }
    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float k) const { return {x * k, y * k, z * k}; }
    constexpr Vector3 operator/(float k) const { return {x / k, y / k, z / k}; }
    constexpr Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    constexpr Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    constexpr Vector3& operator*=(float k) { return *this = *this * k; }
    constexpr bool operator==(const Vector3&) const = default;

    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    constexpr float SqrLength() const { return x * x + y * y + z * z; }
    /// The unit vector, or zero when the vector is too short to normalize.
    Vector3 Normalized() const;
};
constexpr Vector3 operator*(float k, Vector3 v) {
    return v * k;
}
constexpr Vector3 Scale(Vector3 a, Vector3 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}
constexpr float Dot(Vector3 a, Vector3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
// Perpendicular to both inputs, with a length that grows with the sine of the angle between them;
// parallel inputs give zero. Order matters: Right x Up = (0, 0, 1), which is `Forward`, while Up x
// Right is (0, 0, -1).
constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline float Distance(Vector3 a, Vector3 b) {
    return (a - b).Length();
}
constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) {
    return a + (b - a) * t;
}
/// The unsigned angle between two vectors, in degrees (0 when either is too short).
float Angle(Vector3 a, Vector3 b);
Vector3 MoveTowards(Vector3 from, Vector3 to, float maxStep);

// Four components, as used with 4x4 matrices. The default w is 0, so a default value is not a
// homogeneous point; that needs w = 1.
struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;

    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_)
        : x(x_)
        , y(y_)
        , z(z_)
        , w(w_) {}
    // By the usual homogeneous convention, pass w = 1 for a point, which a matrix translation
    // moves, and w = 0 for a direction, which it leaves alone.
    constexpr Vector4(Vector3 v, float w_)
        : x(v.x)
        , y(v.y)
        , z(v.z)
        , w(w_) {}

    // Discards w without dividing by it, so a projected point needs its perspective divide done
    // separately.
    constexpr Vector3 XYZ() const { return {x, y, z}; }
    constexpr Vector4 operator+(Vector4 o) const { return {x + o.x, y + o.y, z + o.z, w + o.w}; }
    constexpr Vector4 operator-(Vector4 o) const { return {x - o.x, y - o.y, z - o.z, w - o.w}; }
    constexpr Vector4 operator*(float k) const { return {x * k, y * k, z * k, w * k}; }
    constexpr bool operator==(const Vector4&) const = default;
};
constexpr float Dot(Vector4 a, Vector4 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
}

// Signed, so a cell left of or below a grid, such as (-1, 0), can be represented and then rejected
// by a bounds test. It has no constructors and is built as an aggregate, as in {x, y}. Sums that
// overflow 32 bits are undefined behaviour.
struct Vector2Int {
    std::int32_t x = 0, y = 0;
    constexpr Vector2Int operator+(Vector2Int o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2Int operator-(Vector2Int o) const { return {x - o.x, y - o.y}; }
    constexpr bool operator==(const Vector2Int&) const = default;
    // A named conversion, so the change to float shows at the call. Floats hold integers exactly
    // up to 16,777,216; beyond that the result may be rounded.
    constexpr Vector2 ToFloat() const { return {static_cast<float>(x), static_cast<float>(y)}; }
};

struct Vector3Int {
    std::int32_t x = 0, y = 0, z = 0;
    constexpr Vector3Int operator+(Vector3Int o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3Int operator-(Vector3Int o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr bool operator==(const Vector3Int&) const = default;
};

} // namespace engine
