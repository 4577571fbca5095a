/*
 * Turns bytes into hexadecimal text and byte counts into short sizes with a unit. Both
 * `BytesToString` overloads reduce their count to an unsigned magnitude and a sign, which
 * `MagnitudeText` scales and prints.
 */
#include "framework/utils/byte_extensions.hpp"

#include "runtime/text/number_text.hpp"

#include <array>
#include <cmath>
#include <string_view>

namespace framework {

std::string ByteArrayExtensions::ToPrettyString(std::span<const std::uint8_t> bytes) {
    static constexpr char hex[] = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (auto b : bytes) {
        text += hex[b >> 4];
        text += hex[b & 0x0F];
    }
    return text;
}

namespace {

constexpr std::array<std::string_view, 7> _suf{"B", "KB", "MB", "GB", "TB", "PB", "EB"};

std::string MagnitudeText(std::uint64_t magnitude, bool negative) {
    if (magnitude == 0)
        return std::string("0") + std::string(_suf[0]);
    std::size_t place = 0;
    std::uint64_t unit = 1;
    // For 1536 one step gives unit 1024, then 1536 / 1024 is 1 and the loop stops at "KB".
    // Stopping at the last suffix also keeps `unit` at 1024^6 at most, which fits 64 bits.
    while (place + 1 < _suf.size() && magnitude / unit >= 1024) {
        unit *= 1024;
        ++place;
    }
    // Rounding follows the choice of unit, so 1048575 gives "1024KB".
    const double value =
        std::nearbyint(static_cast<double>(magnitude) / static_cast<double>(unit) * 10.0) / 10.0;
    return (negative ? "-" : "") + runtime::NumberText::ToString(value) + std::string(_suf[place]);
}

} // namespace

std::string LongExtenstions::BytesToString(std::uint64_t byteCount) {
    return MagnitudeText(byteCount, false);
}

std::string LongExtenstions::BytesToString(std::int64_t byteCount) {
    // The magnitude of the smallest count does not fit a signed 64-bit number.
    const auto magnitude = byteCount < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(byteCount)
                                         : static_cast<std::uint64_t>(byteCount);
    return MagnitudeText(magnitude, byteCount < 0);
}

} // namespace framework
