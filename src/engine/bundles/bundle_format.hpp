// The bundle archive: a little-endian file of "PRBUNDL1", an entry count (u32), then per entry its
// name, its type name (each a u32 length and UTF-8 bytes) and its data (a u64 length and the bytes).
// Entry names are unique without regard to ASCII case. The checksum of a bundle is the CRC-32 (the
// reflected 0xEDB88320 polynomial) of the whole file.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

struct BundleEntry {
    std::string name;
    std::string type; ///< "text" for UTF-8 text; anything else is kept as bytes
    std::vector<std::uint8_t> data;
};

/// The archive bytes of these entries, in the given order. A repeated name is `runtime::ArgumentException`.
std::vector<std::uint8_t> PackBundle(const std::vector<BundleEntry>& entries);

/// The entries of an archive; anything malformed (wrong signature, a length past the end, trailing
/// bytes, a repeated name) is `runtime::FormatException`.
std::vector<BundleEntry> ParseBundle(std::span<const std::uint8_t> bytes);

std::uint32_t Crc32(std::span<const std::uint8_t> bytes);

} // namespace engine
