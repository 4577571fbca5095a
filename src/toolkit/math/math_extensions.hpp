// Small functions over the engine's math values, its random source, the screen's aspect ratio and
// materials. Random draws come from a `foundation::GlobalRandom` passed in (the process default when
// left out); integer draws exclude their upper end unless named inclusive.
#pragma once

#include "engine/math/color.hpp"
#include "engine/math/matrix.hpp"
#include "engine/math/rect.hpp"
#include "engine/math/vector.hpp"
#include "foundation/random/global_random.hpp"
#include "runtime/errors.hpp"
#include "runtime/numeric/big_integer.hpp"

#include <array>
#include <optional>
#include <span>
#include <string>

namespace engine {
struct Camera2D;
struct Material;
} // namespace engine

namespace toolkit {

namespace MathExtensions {

/// The largest finite value for +infinity; anything else (NaN, -infinity) unchanged.
double ClampInfinity(double v);
float ClampInfinity(float v);
/// `ClampInfinity(v)` truncated towards zero; NaN and -infinity are `ArgumentOutOfRangeException`.
runtime::BigInteger ToBigInteger(double v);
runtime::BigInteger ToBigInteger(float v);

engine::Vector2 ToXY(engine::Vector3 v);
engine::Vector2 ToXZ(engine::Vector3 v);
engine::Vector2 ToYZ(engine::Vector3 v);
engine::Vector3 ToXY0(engine::Vector2 v, float z = 0);
engine::Vector3 ToXY0(engine::Vector3 v, float z = 0);
engine::Vector3 ToX0Z(engine::Vector2 v, float y = 0);
engine::Vector3 ToX0Z(engine::Vector3 v, float y = 0);
engine::Vector3 To0YZ(engine::Vector3 v, float x = 0);

engine::Color ReplaceA(const engine::Color& c, float a);
engine::Color MulA(const engine::Color& c, float a);
engine::Color MulRGB(const engine::Color& c, float k);
engine::Vector4 ToVector4(const engine::Color& c);

/// Both corners of `rect` pass `self`'s point test (minimum inclusive, maximum exclusive).
bool Contains(const engine::Rect& self, const engine::Rect& rect);
/// Turned counter-clockwise by `degrees`.
engine::Vector2 GetRotated(engine::Vector2 v, float degrees);
/// The hit point of the ray on the plane, in front of its origin.
std::optional<engine::Vector3> Raycast(const engine::Plane& plane, const engine::Ray& ray);
/// The point's viewport position lies within 0..1 on both axes and in front of the camera.
bool PointInFrustum(const engine::Camera2D& camera, engine::Vector3 worldPos);

/// A float in [v.x, v.y].
float GetRandom(engine::Vector2 v, foundation::GlobalRandom& random = foundation::GlobalRandom::Default());
/// An integer in [v.x, v.y), the upper end excluded.
int GetRandom(engine::Vector2Int v, foundation::GlobalRandom& random = foundation::GlobalRandom::Default());

} // namespace MathExtensions

namespace VectorIntExtension {
engine::Vector3Int ToVector3Int(engine::Vector2Int v);
engine::Vector2Int ToVector2Int(engine::Vector3Int v);
} // namespace VectorIntExtension

namespace GlobalRandomExtensions {

using foundation::GlobalRandom;

bool RandomBool(GlobalRandom& random = GlobalRandom::Default());
float RandomPercent(GlobalRandom& random = GlobalRandom::Default());
/// (sin a, cos a) for an angle a drawn in [0, 2 pi].
engine::Vector2 OnUnitCircle(GlobalRandom& random = GlobalRandom::Default());
float RandomFloat(float min, float max, GlobalRandom& random = GlobalRandom::Default());
/// An integer in [min, max], both ends possible (also for max = INT_MAX).
int RandomInt(int min, int max, GlobalRandom& random = GlobalRandom::Default());
float RandomRange(engine::Vector2 v, GlobalRandom& random = GlobalRandom::Default());
/// An index drawn by the weights in `chances` (uniform when they add up to 0.001 or less); none for
/// no items; an `IndexOutOfRangeException` when the lengths differ.
std::optional<std::size_t> RandomIndex(std::span<const float> chances, std::size_t count,
                                       GlobalRandom& random = GlobalRandom::Default());

template <typename T>
T RandomItem(std::span<const T> items, std::span<const float> chances,
             GlobalRandom& random = GlobalRandom::Default()) {
    auto index = RandomIndex(chances, items.size(), random);
    return index ? items[*index] : T{};
}

} // namespace GlobalRandomExtensions

namespace GfxUtils {

enum class AspectRatio { Aspect_4_3 = 0, Aspect_16_10 = 1, Aspect_16_9 = 2, Aspect_20_9 = 3 };

inline constexpr std::array<float, 4> AspectValue{4.0f / 3.0f, 16.0f / 10.0f, 16.0f / 9.0f, 20.0f / 9.0f};

/// The longer side over the shorter (at least 1, the same in either orientation).
float CurrentAspectRatio(engine::Vector2Int screenSize);
/// Where the current ratio lies between the two (0 at the first, 1 at the second), clamped to 0..1;
/// 0 when both are the same.
float AspectRatioK(AspectRatio aspect1, AspectRatio aspect2, engine::Vector2Int screenSize);

} // namespace GfxUtils

namespace ShaderUtils {
/// Copies the property when both materials have it; nothing otherwise.
void CopyColorFrom(engine::Material& target, const std::string& propertyId, const engine::Material& src);
void CopyFloatFrom(engine::Material& target, const std::string& propertyId, const engine::Material& src);
} // namespace ShaderUtils

namespace MaterialExtensions {
void SetKeyword(engine::Material& mat, const std::string& keyWord, bool isOn);
} // namespace MaterialExtensions

} // namespace toolkit
