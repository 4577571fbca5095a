// The profile's JSON settings: compact, absent members left out, and these converters in this order
// for types without a converter of their own: migration, big integers, the 2-, 3- and 4-component
// vectors, colours, rotations, flag sets, then the extra ones. The envelope of the document interfaces always
// wins for them.
#pragma once

#include "runtime/json/serializer.hpp"

#include <memory>
#include <vector>

namespace app {

struct JsonGlobalsConverters {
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

} // namespace app
