// Settings shared by the code that stores profiles outside the game's own service: the text encoding
// of stored text (UTF-8, written without a byte-order mark), a plain JSON serializer (compact, no
// converters, so values carry no envelope beyond their own), and the folder that tests of stored
// profiles keep their files in, relative to the working directory.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace runtime::json {
class JsonSerializer;
struct JsonSerializerSettings;
} // namespace runtime::json

namespace app::StorageGlobals {

inline constexpr std::string_view TestSavesDirectory = "Save.UnitTests";

/// The text's bytes as stored: UTF-8, no byte-order mark.
std::vector<std::uint8_t> Encode(std::string_view text);
/// Stored bytes as text, as they are.
std::string Decode(std::span<const std::uint8_t> bytes);

const runtime::json::JsonSerializerSettings& JsonSettings();
/// Uses the current type registry at each call.
const runtime::json::JsonSerializer& JsonSerializer();

} // namespace app::StorageGlobals
