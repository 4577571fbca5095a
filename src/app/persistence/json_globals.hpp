// The profile's JSON settings: compact, absent members left out, and these converters in this order
// for types without a converter of their own: migration, big integers, vectors, colours, rotations,
// flag sets, then the extra ones. The envelope of the document interfaces always wins for them.
#pragma once

#include "runtime/json/serializer.hpp"

#include <memory>
#include <vector>

namespace app {

struct JsonGlobalsConverters {
    /// The engine's two-, three- and four-component vector forms. Left empty until the toolkit's vector
    /// converters land; the composition root hands them in here.
    std::vector<std::shared_ptr<const runtime::json::JsonConverter>> vectors;
    /// The rotation form, from the same place as the vectors.
    std::vector<std::shared_ptr<const runtime::json::JsonConverter>> rotations;
    /// Anything else the application adds, consulted last.
    std::vector<std::shared_ptr<const runtime::json::JsonConverter>> extra;
};

class JsonGlobals {
public:
    /// Works with `registry`, or the current registry when null.
    explicit JsonGlobals(JsonGlobalsConverters converters = {}, runtime::TypeRegistry* registry = nullptr);

    const runtime::json::JsonSerializer& Serializer() const { return _serializer; }

    /// The converter order above, for a serializer of one's own.
    static runtime::json::JsonSerializerSettings MakeSettings(JsonGlobalsConverters converters);

private:
    runtime::json::JsonSerializer _serializer;
};

/// The engine colour as [r, g, b, a] bytes; reads four numbers 0..255 or an HTML colour text.
class ColorConverter final : public runtime::json::JsonConverter {
public:
    bool CanConvert(const runtime::TypeInfo& type) const override;
    runtime::json::Value Write(const void* value, const runtime::TypeInfo& type,
                               const runtime::json::JsonSerializer& serializer) const override;
    /// Failures are a `runtime::FormatException` "Error parsing Color from '<value>'" around the reason.
    void Read(const runtime::json::Value& json, const runtime::json::JsonReadTarget& target,
              const runtime::json::JsonSerializer& serializer) const override;
};

} // namespace app
