// The saved profile's JSON forms of the engine's small math values:
//
//   Vector2, Vector3, Vector4   [x, y], [x, y, z], [x, y, z, w] of 32-bit floats
//   Quaternion                  its Euler angles in degrees [x, y, z] (written each in 0..360)
//   Color                       [r, g, b, a] of bytes 0..255; also read from "#RRGGBB" or "#RRGGBBAA"
//
// Floats are written with the shortest digits that read back as the same float ("1.0" for whole
// numbers); a non-finite component is the string "NaN", "Infinity" or "-Infinity" and reads back as
// such. The reading rules bind: an element count other than the form's, a non-number element or any
// other token is a `runtime::FormatException` "Error parsing <Type> from '<token>'" whose inner error
// says what was wrong. These forms are stricter than the scene files' (which take colour floats).
#pragma once

#include "runtime/json/converter.hpp"

#include <memory>
#include <typeinfo>
#include <vector>

namespace engine {
struct Vector2;
struct Vector3;
struct Vector4;
struct Color;
struct Quaternion;
} // namespace engine

namespace toolkit {

/// One converter class per value type; `CanConvert` matches exactly that type.
template <typename T>
class MathJsonConverter final : public runtime::json::JsonConverter {
public:
    bool CanConvert(const runtime::TypeInfo& type) const override;
    runtime::json::Value Write(const void* value, const runtime::TypeInfo& type,
                               const runtime::json::JsonSerializer& serializer) const override;
    void Read(const runtime::json::Value& json, const runtime::json::JsonReadTarget& target,
              const runtime::json::JsonSerializer& serializer) const override;
};

extern template class MathJsonConverter<engine::Vector2>;
extern template class MathJsonConverter<engine::Vector3>;
extern template class MathJsonConverter<engine::Vector4>;
extern template class MathJsonConverter<engine::Color>;
extern template class MathJsonConverter<engine::Quaternion>;

using Vector2Converter = MathJsonConverter<engine::Vector2>;
using Vector3Converter = MathJsonConverter<engine::Vector3>;
using Vector4Converter = MathJsonConverter<engine::Vector4>;
using ColorConverter = MathJsonConverter<engine::Color>;
using QuaternionConverter = MathJsonConverter<engine::Quaternion>;

/// The five in the profile's order: Vector2, Vector3, Vector4, Color, Quaternion.
std::vector<std::shared_ptr<const runtime::json::JsonConverter>> VectorConverters();

} // namespace toolkit
