/*
 * Converts, rotates and tests engine vectors, colours, rectangles and rays, draws ranged and
 * weighted random values, places the screen's aspect ratio between two presets, and copies
 * material properties. The functions keep no state of their own; the random ones advance the
 * generator they are given. Results come back by value, so apart from the generator only the
 * material helpers change an argument. Integer draws rest on a range whose upper end is excluded,
 * which the inclusive variant has to work around at the top of the int range.
 */
#include "toolkit/math/math_extensions.hpp"

#include "engine/render/camera2d.hpp"
#include "engine/render/material.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace toolkit {

namespace MathExtensions {

double ClampInfinity(double v) {
    return v == std::numeric_limits<double>::infinity() ? std::numeric_limits<double>::max() : v;
}
float ClampInfinity(float v) {
    return v == std::numeric_limits<float>::infinity() ? std::numeric_limits<float>::max() : v;
}

runtime::BigInteger ToBigInteger(double v) {
    return runtime::BigInteger(ClampInfinity(v));
}
runtime::BigInteger ToBigInteger(float v) {
    // The clamp happens in float, before widening, so an infinite float becomes the largest float
    // and not the largest double.
    return runtime::BigInteger(static_cast<double>(ClampInfinity(v)));
}

engine::Vector2 ToXY(engine::Vector3 v) {
    return {v.x, v.y};
}
engine::Vector2 ToXZ(engine::Vector3 v) {
    return {v.x, v.z};
}
engine::Vector2 ToYZ(engine::Vector3 v) {
    return {v.y, v.z};
}
engine::Vector3 ToXY0(engine::Vector2 v, float z) {
    return {v.x, v.y, z};
}
engine::Vector3 ToXY0(engine::Vector3 v, float z) {
    return {v.x, v.y, z};
}
engine::Vector3 ToX0Z(engine::Vector2 v, float y) {
    return {v.x, y, v.y};
}
engine::Vector3 ToX0Z(engine::Vector3 v, float y) {
    return {v.x, y, v.z};
}
engine::Vector3 To0YZ(engine::Vector3 v, float x) {
    return {x, v.y, v.z};
}

engine::Color ReplaceA(const engine::Color& c, float a) {
    return {c.r, c.g, c.b, a};
}
engine::Color MulA(const engine::Color& c, float a) {
    return {c.r, c.g, c.b, c.a * a};
}
engine::Color MulRGB(const engine::Color& c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a};
}
engine::Vector4 ToVector4(const engine::Color& c) {
    return {c.r, c.g, c.b, c.a};
}

bool Contains(const engine::Rect& self, const engine::Rect& rect) {
    // The maximum corner has to pass the exclusive test too, so a rectangle does not contain
    // itself: with 0..10 on both axes, the corner (10, 10) fails.
    return self.Contains(rect.Min()) && self.Contains(rect.Max());
}

engine::Vector2 GetRotated(engine::Vector2 v, float degrees) {
    // Degrees to radians by pi / 180; (1, 0) turned by 90 gives about (0, 1).
    float r = degrees * 0.017453292f;
    float c = std::cos(r), s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

std::optional<engine::Vector3> Raycast(const engine::Plane& plane, const engine::Ray& ray) {
    float enter = 0;
    if (plane.Raycast(ray, enter))
        return ray.GetPoint(enter);
    return std::nullopt;
}

bool PointInFrustum(const engine::Camera2D& camera, engine::Vector3 worldPos) {
    auto p = camera.WorldToViewportPoint(worldPos);
    // The depth test is needed because a point behind the camera can still project into 0..1. No
    // far limit is tested.
    return p.x >= 0 && p.x <= 1 && p.y >= 0 && p.y <= 1 && p.z > 0;
}

float GetRandom(engine::Vector2 v, foundation::GlobalRandom& random) {
    return random.Range(v.x, v.y);
}
int GetRandom(engine::Vector2Int v, foundation::GlobalRandom& random) {
    return random.Range(v.x, v.y);
}

} // namespace MathExtensions

namespace VectorIntExtension {
engine::Vector3Int ToVector3Int(engine::Vector2Int v) {
    return {v.x, v.y, 0};
}
engine::Vector2Int ToVector2Int(engine::Vector3Int v) {
    return {v.x, v.y};
}
} // namespace VectorIntExtension

namespace GlobalRandomExtensions {

bool RandomBool(GlobalRandom& random) {
    return random.Range(0, 2) == 1;
}
float RandomPercent(GlobalRandom& random) {
    return random.Range(0.0f, 100.0f);
}
engine::Vector2 OnUnitCircle(GlobalRandom& random) {
    float a = random.Range(0.0f, 6.2831855f);
    // Sine goes to x, so the angle runs from +y towards +x: 0 gives (0, 1) and a quarter turn (1,
    // 0).
    return {std::sin(a), std::cos(a)};
}
float RandomFloat(float min, float max, GlobalRandom& random) {
    return random.Range(min, max);
}
int RandomInt(int min, int max, GlobalRandom& random) {
    // max + 1 in 64 bits: the draw covers [min, max] even at the top of the int range.
    const std::int64_t upper = std::int64_t{max} + 1;
    // For 5 to 10 this draws Range(5, 11).
    if (upper <= std::numeric_limits<int>::max())
        return random.Range(min, static_cast<int>(upper));
    // [min, INT_MAX]: draw in [min - 1, INT_MAX) and shift up by one.
    if (min == std::numeric_limits<int>::min()) {
        // every int: two 16-bit halves
        auto high = static_cast<std::uint32_t>(random.Range(0, 0x10000));
        auto low = static_cast<std::uint32_t>(random.Range(0, 0x10000));
        // Both halves lie in 0..65535, so they share no bits after the shift and each int comes
        // from exactly one pair.
        return static_cast<int>(high << 16 | low);
    }
    // min - 1 cannot overflow here, because the smallest int was handled above.
    return random.Range(min - 1, max) + 1;
}
float RandomRange(engine::Vector2 v, GlobalRandom& random) {
    return random.Range(v.x, v.y);
}

std::optional<std::size_t> RandomIndex(std::span<const float> chances, std::size_t count,
                                       GlobalRandom& random) {
    // Checked before the empty case, so weights given for zero items still throw.
    if (chances.size() != count)
        throw runtime::IndexOutOfRangeException("Chances array must be in same size as item array");
    if (count == 0)
        return std::nullopt;
    float sum = 0;
    for (float c : chances)
        sum += c;
    if (sum <= 0.001f)
        return static_cast<std::size_t>(random.Range(0, static_cast<int>(count)));
    // The weights act as lengths laid end to end. With {1, 3} the sum is 4; r = 2.5 exceeds 1,
    // drops to 1.5, then fits within 3, giving index 1.
    float r = random.Range(0.0f, sum);
    for (std::size_t i = 0; i < count; ++i) {
        if (r <= chances[i])
            return i;
        r -= chances[i];
    }
    // Reached when float rounding in the subtractions leaves r just above the last weight.
    return count - 1;
}

} // namespace GlobalRandomExtensions

namespace GfxUtils {

float CurrentAspectRatio(engine::Vector2Int screenSize) {
    float w = static_cast<float>(screenSize.x), h = static_cast<float>(screenSize.y);
    // A zero side would make the division below meaningless, so such a screen counts as square.
    if (w <= 0 || h <= 0)
        return 1;
    return std::max(w, h) / std::min(w, h);
}

float AspectRatioK(AspectRatio aspect1, AspectRatio aspect2, engine::Vector2Int screenSize) {
    if (aspect1 == aspect2)
        return 0;
    // The enum's numbers index AspectValue, so the two must keep the same order.
    float a = AspectValue[static_cast<std::size_t>(aspect1)];
    float b = AspectValue[static_cast<std::size_t>(aspect2)];
    // From 4:3 to 16:9, a 1600 x 1000 screen gives (1.6 - 1.333) / 0.444 = 0.6. With the wider
    // preset first, both differences turn negative and the quotient is still 0 at the first and 1
    // at the second.
    return std::clamp((CurrentAspectRatio(screenSize) - a) / (b - a), 0.0f, 1.0f);
}

} // namespace GfxUtils

namespace ShaderUtils {
void CopyColorFrom(engine::Material& target, const std::string& propertyId, const engine::Material& src) {
    if (target.HasColor(propertyId) && src.HasColor(propertyId))
        target.SetColor(propertyId, src.GetColor(propertyId));
}
void CopyFloatFrom(engine::Material& target, const std::string& propertyId, const engine::Material& src) {
    if (target.HasFloat(propertyId) && src.HasFloat(propertyId))
        target.SetFloat(propertyId, src.GetFloat(propertyId));
}
} // namespace ShaderUtils

namespace MaterialExtensions {
void SetKeyword(engine::Material& mat, const std::string& keyWord, bool isOn) {
    if (isOn)
        mat.EnableKeyword(keyWord);
    else
        mat.DisableKeyword(keyWord);
}
} // namespace MaterialExtensions

} // namespace toolkit
