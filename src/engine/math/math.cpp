/*
 * Implements the vector, quaternion, matrix, plane and colour operations declared in the math
 * headers. Matrices are stored by column, as m[column][row], and multiply column vectors from the
 * left, so in a product the right-hand factor acts first; quaternions follow the same order.
 * Angles are degrees at the interface and radians inside. Degenerate input such as a zero vector
 * or a singular matrix mostly yields zero or identity instead of NaN, so callers cannot tell that
 * case from a real result.
 */
#include "engine/math/color.hpp"
#include "engine/math/matrix.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/math/vector.hpp"

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <glm/gtc/type_ptr.hpp>

namespace engine {

namespace {
constexpr float kDeg2Rad = 0.017453292f;
constexpr float kRad2Deg = 57.29578f;
constexpr float kNormalizeEpsilon = 1e-5f;

// Brings an angle into 0 up to but not including 360: fmod keeps the sign, so -90 becomes 270. A
// tiny negative such as -1e-6 rounds to exactly 360 after the addition, which the last line turns
// into 0.
float Wrap360(float degrees) {
    float r = std::fmod(degrees, 360.0f);
    if (r < 0)
        r += 360.0f;
    return r >= 360.0f ? 0.0f : r;
}

// Relies on the matrix being 16 consecutive floats in column order, the layout glm uses as well.
glm::mat4 ToGlm(const Matrix4x4& a) {
    return glm::make_mat4(&a.m[0][0]);
}
Matrix4x4 FromGlm(const glm::mat4& g) {
    Matrix4x4 r;
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 4; ++row)
            r.m[c][row] = g[c][row];
    return r;
}
} // namespace

// Lengths up to 1e-5 give exactly zero, since dividing by them would mostly amplify rounding
// errors. AngleAxis and LookRotation test for that zero in the 3D version.
Vector2 Vector2::Normalized() const {
    float len = Length();
    return len > kNormalizeEpsilon ? *this / len : Zero();
}

Vector3 Vector3::Normalized() const {
    float len = Length();
    return len > kNormalizeEpsilon ? *this / len : Zero();
}

// Lands exactly on `to` once it is within reach, so repeated calls end without overshooting: from
// 0 to 10 in steps of 4 gives 4, 8, 10. The zero-length test protects the division when `maxStep`
// is negative.
Vector2 MoveTowards(Vector2 from, Vector2 to, float maxStep) {
    Vector2 d = to - from;
    float len = d.Length();
    if (len <= maxStep || len == 0)
        return to;
    return from + d / len * maxStep;
}

Vector3 MoveTowards(Vector3 from, Vector3 to, float maxStep) {
    Vector3 d = to - from;
    float len = d.Length();
    if (len <= maxStep || len == 0)
        return to;
    return from + d / len * maxStep;
}

float Angle(Vector3 a, Vector3 b) {
    float denominator = std::sqrt(a.SqrLength() * b.SqrLength());
    if (denominator < 1e-15f)
        return 0;
    // Rounding can push the cosine of parallel vectors slightly past 1, where acos returns NaN.
    float c = std::clamp(Dot(a, b) / denominator, -1.0f, 1.0f);
    return std::acos(c) * kRad2Deg;
}

// ---- Quaternion ------------------------------------------------------------------------------------

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
    Vector3 n = axis.Normalized();
    if (n == Vector3::Zero())
        return Identity();
    // A quaternion holds the half angle: 90 degrees about (0, 1, 0) gives about (0, 0.707, 0,
    // 0.707).
    float half = degrees * kDeg2Rad * 0.5f;
    float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
    // Applied to a vector: z first, then x, then y.
    return AngleAxis(yDegrees, Vector3::Up()) * AngleAxis(xDegrees, Vector3::Right()) *
           AngleAxis(zDegrees, Vector3::Forward());
}

// Inverts Euler by reading the angles off the rotation matrix. The x angle comes from asin and so
// lies within 90 degrees of zero before wrapping; the result may differ from the angles put in
// while meaning the same rotation: (100, 0, 0) comes back as about (80, 180, 180).
Vector3 Quaternion::EulerAngles() const {
    Quaternion q = Normalized();
    // Rotation matrix elements (row, column) of R = Ry * Rx * Rz.
    float m00 = 1 - 2 * (q.y * q.y + q.z * q.z);
    float m02 = 2 * (q.x * q.z + q.w * q.y);
    float m10 = 2 * (q.x * q.y + q.w * q.z);
    float m11 = 1 - 2 * (q.x * q.x + q.z * q.z);
    float m12 = 2 * (q.y * q.z - q.w * q.x);
    float m20 = 2 * (q.x * q.z - q.w * q.y);
    float m22 = 1 - 2 * (q.x * q.x + q.y * q.y);
    float sx = std::clamp(-m12, -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    // With x near 90 or -90 degrees, y and z turn about the same axis and the usual elements are
    // close to zero. The other branch fixes z at 0 and gives the whole turn to y.
    if (std::abs(sx) < 0.99999f) {
        y = std::atan2(m02, m22);
        z = std::atan2(m10, m11);
    } else {
        y = std::atan2(-m20, m00);
        z = 0;
    }
    return {Wrap360(x * kRad2Deg), Wrap360(y * kRad2Deg), Wrap360(z * kRad2Deg)};
}

// Builds a right-handed set of axes from `forward` and turns it into a quaternion. `up` is only a
// hint, since the real up axis is recomputed to be perpendicular.
Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    Vector3 f = forward.Normalized();
    if (f == Vector3::Zero())
        return Identity();
    Vector3 r = Cross(up, f).Normalized();
    // The cross product vanishes when `up` is zero or parallel to `forward`. World up is tried
    // next, and a fixed right axis serves when `forward` is itself vertical.
    if (r == Vector3::Zero())
        r = Cross(Vector3::Up(), f).Normalized();
    if (r == Vector3::Zero())
        r = Vector3::Right();
    Vector3 u = Cross(f, r);
    // Columns r, u, f form the rotation matrix.
    float trace = r.x + u.y + f.z;
    Quaternion q;
    // Each branch derives one component from a square root and divides by four times that
    // component. Choosing a large one keeps `s` away from zero: a half turn about y has trace -1,
    // and the third branch gets s = 4 and y = 1.
    if (trace > 0) {
        float s = std::sqrt(trace + 1) * 2;
        q = {(u.z - f.y) / s, (f.x - r.z) / s, (r.y - u.x) / s, 0.25f * s};
    } else if (r.x > u.y && r.x > f.z) {
        float s = std::sqrt(1 + r.x - u.y - f.z) * 2;
        q = {0.25f * s, (u.x + r.y) / s, (f.x + r.z) / s, (u.z - f.y) / s};
    } else if (u.y > f.z) {
        float s = std::sqrt(1 + u.y - r.x - f.z) * 2;
        q = {(u.x + r.y) / s, 0.25f * s, (f.y + u.z) / s, (f.x - r.z) / s};
    } else {
        float s = std::sqrt(1 + f.z - r.x - u.y) * 2;
        q = {(f.x + r.z) / s, (f.y + u.z) / s, 0.25f * s, (r.y - u.x) / s};
    }
    return q.Normalized();
}

// Dividing by the squared length makes this correct for quaternions that are not of unit length as
// well.
Quaternion Quaternion::Inverse() const {
    float n = Dot(*this, *this);
    if (n <= 0)
        return Identity();
    return {-x / n, -y / n, -z / n, w / n};
}

Quaternion Quaternion::Normalized() const {
    float n = std::sqrt(Dot(*this, *this));
    if (n < 1e-12f)
        return Identity();
    return {x / n, y / n, z / n, w / n};
}

// The result applies `o` first and then this rotation. The order matters, as Euler shows.
Quaternion Quaternion::operator*(const Quaternion& o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
            w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
}

// Rotates without building a matrix. The shortcut holds only for a unit quaternion; another length
// distorts the result.
Vector3 Quaternion::operator*(Vector3 v) const {
    Vector3 u{x, y, z};
    Vector3 t = Cross(u, v) * 2.0f;
    return v + t * w + Cross(u, t);
}

// A quaternion and its negative are the same rotation, hence the absolute value. Near 1 acos is
// dominated by rounding, so angles below about 0.16 degrees are reported as 0.
float Angle(const Quaternion& a, const Quaternion& b) {
    float d = std::min(std::abs(Dot(a, b)), 1.0f);
    return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * kRad2Deg;
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    Quaternion end = b;
    float cosine = Dot(a, b);
    // Negating one end keeps the rotation but takes the shorter way round.
    if (cosine < 0) {
        cosine = -cosine;
        end = {-b.x, -b.y, -b.z, -b.w};
    }
    float k0, k1;
    // For nearly equal rotations sin(angle) approaches zero and the division would lose precision.
    // Linear weights are close enough there, and the final normalisation restores unit length.
    if (cosine > 0.9995f) {
        k0 = 1 - t;
        k1 = t;
    } else {
        float angle = std::acos(cosine);
        float s = std::sin(angle);
        k0 = std::sin((1 - t) * angle) / s;
        k1 = std::sin(t * angle) / s;
    }
    return Quaternion{a.x * k0 + end.x * k1, a.y * k0 + end.y * k1, a.z * k0 + end.z * k1,
                      a.w * k0 + end.w * k1}
        .Normalized();
}

// ---- Matrix4x4 -------------------------------------------------------------------------------------

Matrix4x4 Matrix4x4::Translate(Vector3 t) {
    Matrix4x4 r;
    r.m[3] = {t.x, t.y, t.z, 1};
    return r;
}

// Normalising first keeps a quaternion of another length from adding scale to the matrix.
Matrix4x4 Matrix4x4::Rotate(const Quaternion& q0) {
    Quaternion q = q0.Normalized();
    Matrix4x4 r;
    float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
    float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
    float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
    r.m[0] = {1 - 2 * (yy + zz), 2 * (xy + wz), 2 * (xz - wy), 0};
    r.m[1] = {2 * (xy - wz), 1 - 2 * (xx + zz), 2 * (yz + wx), 0};
    r.m[2] = {2 * (xz + wy), 2 * (yz - wx), 1 - 2 * (xx + yy), 0};
    return r;
}

Matrix4x4 Matrix4x4::Scale(Vector3 s) {
    Matrix4x4 r;
    r.m[0][0] = s.x;
    r.m[1][1] = s.y;
    r.m[2][2] = s.z;
    return r;
}

// Gives the same as Translate * Rotate * Scale without the two products, by scaling the rotation's
// columns. With no rotation, scale 2 and translation (5, 0, 0), the point (1, 0, 0) goes to (7, 0,
// 0).
Matrix4x4 Matrix4x4::TRS(Vector3 t, const Quaternion& q, Vector3 s) {
    Matrix4x4 r = Rotate(q);
    for (int row = 0; row < 3; ++row) {
        r.m[0][row] *= s.x;
        r.m[1][row] *= s.y;
        r.m[2][row] *= s.z;
    }
    r.m[3] = {t.x, t.y, t.z, 1};
    return r;
}

// Maps the box to -1..1 on each axis, looking down negative z: z = -zNear becomes -1 and z = -zFar
// becomes 1. For 0 to 800 across, x = 200 gives -0.5. The two bounds of a pair must differ, as
// their difference is a divisor.
Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
    Matrix4x4 r;
    r.m[0][0] = 2 / (right - left);
    r.m[1][1] = 2 / (top - bottom);
    r.m[2][2] = -2 / (zFar - zNear);
    r.m[3] = {-(right + left) / (right - left), -(top + bottom) / (top - bottom),
              -(zFar + zNear) / (zFar - zNear), 1};
    return r;
}

Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    Matrix4x4 r;
    for (int c = 0; c < 4; ++c)
        for (int row = 0; row < 4; ++row) {
            float sum = 0;
            for (int k = 0; k < 4; ++k)
                sum += m[k][row] * o.m[c][k];
            r.m[c][row] = sum;
        }
    return r;
}

Vector4 Matrix4x4::operator*(Vector4 v) const {
    return {m[0][0] * v.x + m[1][0] * v.y + m[2][0] * v.z + m[3][0] * v.w,
            m[0][1] * v.x + m[1][1] * v.y + m[2][1] * v.z + m[3][1] * v.w,
            m[0][2] * v.x + m[1][2] * v.y + m[2][2] * v.z + m[3][2] * v.w,
            m[0][3] * v.x + m[1][3] * v.y + m[2][3] * v.z + m[3][3] * v.w};
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    Vector4 r = *this * Vector4(p, 1);
    // The division matters for projections. A point with w = 0 has no finite image and is returned
    // undivided.
    return r.w != 0 ? Vector3{r.x / r.w, r.y / r.w, r.z / r.w} : r.XYZ();
}

Vector3 Matrix4x4::MultiplyPoint3x4(Vector3 p) const {
    return (*this * Vector4(p, 1)).XYZ();
}

Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    // With w = 0 the translation column drops out, as directions need.
    return (*this * Vector4(v, 0)).XYZ();
}

Matrix4x4 Matrix4x4::Inverse() const {
    glm::mat4 g = ToGlm(*this);
    // Very small scales count as singular too: a uniform scale of 1e-7 has determinant 1e-21 and
    // yields the identity.
    if (std::abs(glm::determinant(g)) < 1e-20f)
        return Identity();
    return FromGlm(glm::inverse(g));
}

// The distance uses the normalised member, so `normal` has to be declared before `distance` in the
// class. Normal (0, 2, 0) through (0, 3, 0) gives (0, 1, 0) and -3.
Plane::Plane(Vector3 inNormal, Vector3 inPoint)
    : normal(inNormal.Normalized())
    , distance(-Dot(normal, inPoint)) {}

// `enter` is measured in lengths of the ray's direction. From (0, 10, 0) straight down to the
// plane y = 3 it is 7. A plane behind the origin returns false with a negative `enter`, a parallel
// one false with 0.
bool Plane::Raycast(const Ray& ray, float& enter) const {
    float along = Dot(ray.direction, normal);
    float from = -Dot(ray.origin, normal) - distance;
    if (std::abs(along) < 1e-12f) {
        enter = 0;
        return false;
    }
    enter = from / along;
    return enter > 0;
}

// ---- Color -----------------------------------------------------------------------------------------

Color32 ToColor32(const Color& c) {
    auto byte = [](float v) {
        // Clamping comes before the cast, since converting an out-of-range float to a byte is
        // undefined.
        return static_cast<std::uint8_t>(std::nearbyint(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

std::optional<Color> ParseHtmlColor(std::string_view text) {
    if (!text.empty() && text.front() == '#')
        text.remove_prefix(1);
    auto hex = [](char ch) -> int {
        if (ch >= '0' && ch <= '9')
            return ch - '0';
        if (ch >= 'a' && ch <= 'f')
            return ch - 'a' + 10;
        if (ch >= 'A' && ch <= 'F')
            return ch - 'A' + 10;
        return -1;
    };
    // All characters are checked up front, so the conversions below never see -1. A second "#"
    // fails here.
    for (char ch : text)
        if (hex(ch) < 0)
            return std::nullopt;
    Color32 c;
    if (text.size() == 3) {
        // Multiplying by 17 repeats the digit: 8 becomes 0x88 = 136 and F becomes 255.
        c = {static_cast<std::uint8_t>(hex(text[0]) * 17), static_cast<std::uint8_t>(hex(text[1]) * 17),
             static_cast<std::uint8_t>(hex(text[2]) * 17), 255};
    } else if (text.size() == 6 || text.size() == 8) {
        auto at = [&](std::size_t i) {
            return static_cast<std::uint8_t>(hex(text[i]) * 16 + hex(text[i + 1]));
        };
        c = {at(0), at(2), at(4), text.size() == 8 ? at(6) : std::uint8_t{255}};
    } else {
        return std::nullopt;
    }
    return ToColor(c);
}

std::string ToHtmlColor(const Color& color) {
    static constexpr char digits[] = "0123456789ABCDEF";
    Color32 c = ToColor32(color);
    std::string text = "#";
    // High digit first, so 171 is written "AB". Alpha is written even when opaque, and
    // ParseHtmlColor reads the result back to within byte rounding.
    for (std::uint8_t v : {c.r, c.g, c.b, c.a}) {
        text += digits[v >> 4];
        text += digits[v & 15];
    }
    return text;
}

} // namespace engine
