/*
 * Converts between enum bit patterns and text, using the member lists held in the runtime type
 * information. Patterns travel as 64-bit numbers widened without sign, while members are stored as
 * signed values, so a member passes through `Bits` before it is compared or combined. `TryParse`
 * decides by the first character between a number and a list of names, and `ToEnum` builds on it,
 * adding an optional membership check and turning failure into an exception.
 */
#include "foundation/enums/enums.hpp"

#include "runtime/text/ascii.hpp"
#include "runtime/text/utf8.hpp"

#include <algorithm>
#include <charconv>

namespace foundation::Enums {

namespace {

const runtime::EnumInfo& InfoOf(const runtime::TypeInfo& type) {
    if (auto* e = type.AsEnum())
        return *e;
    throw runtime::ArgumentException("T must be an enumerated type but found " + std::string(type.Name()));
}

// A member's value as the enum's own unsigned bit pattern.
std::uint64_t Bits(const runtime::EnumInfo& e, std::int64_t value) {
    auto bits = static_cast<std::uint64_t>(value);
    // Cuts off the sign extension: -1 in a one-byte enum becomes 255. Eight-byte enums must skip
    // the mask, since shifting a 64-bit one by 64 places is undefined.
    if (e.width < 8)
        bits &= (std::uint64_t{1} << (8 * e.width)) - 1;
    return bits;
}

std::optional<std::uint64_t> ParseNumber(const runtime::EnumInfo& e, std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    std::uint64_t magnitude = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    // `from_chars` accepts no sign for an unsigned result, so a second sign fails here, as do
    // leftover characters such as the comma in "1,2".
    if (error != std::errc() || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    // Out-of-range numbers are refused, as the enum's own width cannot hold them.
    const std::uint64_t limit = e.width >= 8 ? ~std::uint64_t{0} : (std::uint64_t{1} << (8 * e.width)) - 1;
    if (negative) {
        // An unsigned enum still accepts "-0".
        if (!e.isSigned)
            return magnitude == 0 ? std::optional<std::uint64_t>(0) : std::nullopt;
        // The negative side reaches one further than the positive: for a signed byte `limit >> 1`
        // is 127, so -128 passes and becomes 128, while -129 is refused.
        if (magnitude > (limit >> 1) + 1)
            return std::nullopt;
        return Bits(e, -static_cast<std::int64_t>(magnitude));
    }
    if (magnitude > (e.isSigned ? limit >> 1 : limit))
        return std::nullopt;
    return magnitude;
}

} // namespace

std::optional<std::uint64_t> TryParse(const runtime::TypeInfo& enumType, std::string_view text,
                                      bool ignoreCase) {
    const auto& e = InfoOf(enumType);
    text = runtime::Utf8::Trim(text);
    if (text.empty())
        return std::nullopt;
    if ((text.front() >= '0' && text.front() <= '9') || text.front() == '-' || text.front() == '+')
        return ParseNumber(e, text);
    std::uint64_t bits = 0;
    while (true) {
        auto comma = text.find(',');
        auto name = runtime::Utf8::Trim(text.substr(0, comma));
        auto it = std::find_if(e.members.begin(), e.members.end(), [&](const auto& m) {
            return ignoreCase ? runtime::Ascii::EqualsIgnoreCase(m.name, name) : m.name == name;
        });
        // One unknown name rejects the whole list. Numbers inside a list are looked up as names
        // too.
        if (it == e.members.end())
            return std::nullopt;
        // With A = 1 and C = 4, "A, C" gives 5, which `IsDefined` accepts only if some member has
        // that value.
        bits |= Bits(e, it->value);
        if (comma == std::string_view::npos)
            return bits;
        text.remove_prefix(comma + 1);
    }
}

bool IsDefined(const runtime::TypeInfo& enumType, std::uint64_t bits) {
    const auto& e = InfoOf(enumType);
    return std::any_of(e.members.begin(), e.members.end(),
                       [&](const auto& m) { return Bits(e, m.value) == bits; });
}

std::size_t Count(const runtime::TypeInfo& enumType) {
    return InfoOf(enumType).members.size();
}

std::vector<std::uint64_t> Values(const runtime::TypeInfo& type) {
    const auto& e = InfoOf(type);
    std::vector<std::uint64_t> values;
    for (const auto& m : e.members)
        values.push_back(Bits(e, m.value));
    // Members sharing a value stay as duplicates, and negative ones sort last: a one-byte -1
    // counts as 255.
    std::stable_sort(values.begin(), values.end());
    return values;
}

std::uint64_t ToEnum(const runtime::TypeInfo& enumType, std::string_view text, bool ignoreCase,
                     bool requireDefined) {
    auto parsed = TryParse(enumType, text, ignoreCase);
    if (!parsed || (requireDefined && !IsDefined(enumType, *parsed)))
        throw runtime::InvalidOperationException("Unknown enum (" + std::string(enumType.Name()) +
                                                 ") value: '" + std::string(text) + "'");
    return *parsed;
}

std::string NameOf(const runtime::TypeInfo& enumType, std::uint64_t bits) {
    const auto& e = InfoOf(enumType);
    // When several members share the value, the first in the list gives the name.
    for (const auto& m : e.members)
        if (Bits(e, m.value) == bits)
            return m.name;
    if (e.isSigned && e.width <= 8) {
        // Show a negative value as one.
        const int shift = 64 - 8 * e.width;
        // Moves the enum's sign bit to the top and back, copying it downwards: for one byte, 255
        // shifted by 56 each way becomes -1.
        auto value = static_cast<std::int64_t>(bits << shift) >> shift;
        return std::to_string(value);
    }
    return std::to_string(bits);
}

} // namespace foundation::Enums
