/*
 * Copies text and bytes one to one, with no encoding check, and shares one lazily built JSON
 * serializer.
 */
#include "app/persistence/storage_globals.hpp"

#include "runtime/json/serializer.hpp"

namespace app::StorageGlobals {

std::vector<std::uint8_t> Encode(std::string_view text) {
    return {text.begin(), text.end()};
}

std::string Decode(std::span<const std::uint8_t> bytes) {
    return {bytes.begin(), bytes.end()};
}

const runtime::json::JsonSerializerSettings& JsonSettings() {
    static const runtime::json::JsonSerializerSettings settings{runtime::json::Formatting::None, false, {}};
    return settings;
}

// Both statics are built on first call; the settings are finished before the serializer that takes
// them.
const runtime::json::JsonSerializer& JsonSerializer() {
    static const runtime::json::JsonSerializer serializer(JsonSettings());
    return serializer;
}

} // namespace app::StorageGlobals
