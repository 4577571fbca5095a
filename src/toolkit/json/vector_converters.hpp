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
#include <vector>

namespace toolkit {

class Vector2Converter final : public runtime::json::JsonConverter {
public:
    bool CanConvert(const runtime::TypeInfo& type) const override;
    runtime::json::Value Write(const void* value, const runtime::TypeInfo& type,
                               const runtime::json::JsonSerializer& serializer) const override;
    void Read(const runtime::json::Value& json, const runtime::json::JsonReadTarget& target,
              const runtime::json::JsonSerializer& serializer) const override;
};

class Vector3Converter final : public runtime::json::JsonConverter {
public:
    bool CanConvert(const runtime::TypeInfo& type) const override;
    runtime::json::Value Write(const void* value, const runtime::TypeInfo& type,
                               const runtime::json::JsonSerializer& serializer) const override;
    void Read(const runtime::json::Value& json, const runtime::json::JsonReadTarget& target,
              const runtime::json::JsonSerializer& serializer) const override;
};

class Vector4Converter final : public runtime::json::JsonConverter {
public:
    bool CanConvert(const runtime::TypeInfo& type) const override;
    runtime::json::Value Write(const void* value, const runtime::TypeInfo& type,
                               const runtime::json::JsonSerializer& serializer) const override;
    void Read(const runtime::json::Value& json, const runtime::json::JsonReadTarget& target,
              const runtime::json::JsonSerializer& serializer) const override;
};

class ColorConverter final : public runtime::json::JsonConverter {
public:
    bool CanConvert(const runtime::TypeInfo& type) const override;
    runtime::json::Value Write(const void* value, const runtime::TypeInfo& type,
                               const runtime::json::JsonSerializer& serializer) const override;
    void Read(const runtime::json::Value& json, const runtime::json::JsonReadTarget& target,
              const runtime::json::JsonSerializer& serializer) const override;
};

class QuaternionConverter final : public runtime::json::JsonConverter {
public:
    bool CanConvert(const runtime::TypeInfo& type) const override;
    runtime::json::Value Write(const void* value, const runtime::TypeInfo& type,
                               const runtime::json::JsonSerializer& serializer) const override;
    void Read(const runtime::json::Value& json, const runtime::json::JsonReadTarget& target,
              const runtime::json::JsonSerializer& serializer) const override;
};

/// The five in the profile's order: Vector2, Vector3, Vector4, Color, Quaternion.
std::vector<std::shared_ptr<const runtime::json::JsonConverter>> VectorConverters();

} // namespace toolkit
