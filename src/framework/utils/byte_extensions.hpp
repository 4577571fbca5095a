// Text forms of byte arrays and byte counts.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace framework {

namespace ByteArrayExtensions {
/// Two lower-case hexadecimal digits per byte, no separators: {0x0A, 0xFF} gives "0aff".
std::string ToPrettyString(std::span<const std::uint8_t> bytes);
} // namespace ByteArrayExtensions

namespace LongExtenstions {
/// "0B", "1023B", "1.5KB", "-2KB": the count in the largest unit of 1024 that keeps it at least 1,
/// rounded to one decimal (halves to even), up to "EB".
std::string BytesToString(std::uint64_t byteCount);
std::string BytesToString(std::int64_t byteCount);
} // namespace LongExtenstions

} // namespace framework
