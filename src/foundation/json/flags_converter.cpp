/*
 * Converts flag enums between their bits and a JSON array of names. Writing and reading both work
 * on unsigned 64-bit values cut to the enum's width, so signed and unsigned enums follow the same
 * path. The writer selects members by testing their bits against the value, while the reader
 * parses each element on its own and combines the results.
 */
#include "foundation/json/flags_converter.hpp"

#include "runtime/errors.hpp"
#include "runtime/types/type_info.hpp"

#include <algorithm>
#include <charconv>
#include <optional>

namespace foundation {

namespace {

// Ones across the enum's width in bytes: width 1 gives (1 << 8) - 1 = 0xFF. Width 8 is a case of
// its own because shifting a 64-bit value by 64 is undefined.
std::uint64_t Mask(const runtime::EnumInfo& e) {
    return e.width >= 8 ? ~std::uint64_t{0} : (std::uint64_t{1} << (8 * e.width)) - 1;
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

/// A member name, a decimal number or a comma list of either; none when any part fails.
std::optional<std::uint64_t> ParseFlags(const runtime::EnumInfo& e, std::string_view text) {
    std::uint64_t bits = 0;
    while (true) {
        auto comma = text.find(',');
        std::string_view part = Trim(text.substr(0, comma));
        if (part.empty())
            return std::nullopt;
        if ((part[0] >= '0' && part[0] <= '9') || part[0] == '-' || part[0] == '+') {
            // `from_chars` accepts a leading minus but not a plus.
            if (part[0] == '+')
                part.remove_prefix(1);
            std::int64_t n = 0;
            auto [end, ec] = std::from_chars(part.data(), part.data() + part.size(), n);
            // The number must fill the whole part and fit a signed 64-bit integer, so "3x" fails.
            if (ec != std::errc() || end != part.data() + part.size())
                return std::nullopt;
            // A negative number sets the high bits too: -1 becomes 64 ones, which the mask on
            // return cuts to 0xFF for a one-byte enum.
            bits |= static_cast<std::uint64_t>(n);
        } else {
            auto it = std::find_if(e.members.begin(), e.members.end(),
                                   [&](const auto& m) { return m.name == part; });
            if (it == e.members.end())
                return std::nullopt;
            bits |= static_cast<std::uint64_t>(it->value);
        }
        if (comma == std::string_view::npos)
            return bits & Mask(e);
        // After a trailing comma the rest is empty, so the next round fails the whole text.
        text.remove_prefix(comma + 1);
    }
}

} // namespace

bool FlagsConverter::CanConvert(const runtime::TypeInfo& type) const {
    return type.IsEnum() && type.HasAttribute<runtime::FlagsAttribute>();
}

runtime::json::Value FlagsConverter::Write(const void* value, const runtime::TypeInfo& type,
                                           const runtime::json::JsonSerializer&) const {
    const auto& e = *type.AsEnum();
    // Masked like the members below, so that a one-byte -128 is 0x80 on both sides and not a
    // sign-extended 64-bit value.
    std::uint64_t v = static_cast<std::uint64_t>(e.toInt(value)) & Mask(e);
    // (unsigned value, declaration position): ascending value, ties in declaration order.
    std::vector<std::pair<std::uint64_t, std::size_t>> order;
    for (std::size_t i = 0; i < e.members.size(); ++i)
        order.emplace_back(static_cast<std::uint64_t>(e.members[i].value) & Mask(e), i);
    std::sort(order.begin(), order.end());
    auto array = runtime::json::Value::Array();
    // With A=1, B=2, AB=3 and C=4, the value 3 gives A, B, AB; C has a bit outside the value.
    for (auto [bits, i] : order)
        if ((bits & ~v) == 0)
            array.Append(runtime::json::Value::String(e.members[i].name));
    return array;
}

void FlagsConverter::Read(const runtime::json::Value& json, const runtime::json::JsonReadTarget& target,
                          const runtime::json::JsonSerializer&) const {
    if (!json.IsArray())
        throw runtime::JsonException("StartArray required but found " + std::string(TokenName(json.Kind())));
    const auto& e = *target.Type().AsEnum();
    std::uint64_t bits = 0;
    for (const auto& item : json.Items()) {
        if (item.IsNull() || item.IsArray() || item.IsObject())
            continue;
        // An element counts in full or not at all: one unknown name in a comma list drops the
        // known ones beside it.
        if (auto parsed = ParseFlags(e, item.ScalarText()))
            bits |= *parsed;
    }
    // Stored once, after the loop; an empty array, or one with no readable element, gives 0.
    e.fromInt(target.Storage(), static_cast<std::int64_t>(bits));
}

} // namespace foundation
