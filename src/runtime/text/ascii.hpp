// Case-insensitive handling of identifiers (type, member and enum names), which are ASCII. Text that a
// player sees goes through `Utf8` instead.
#pragma once

#include <string>
#include <string_view>

namespace runtime::Ascii {

constexpr char ToLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

inline std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (auto& c : lower)
        c = ToLower(c);
    return lower;
}

constexpr bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (ToLower(a[i]) != ToLower(b[i]))
            return false;
    return true;
}

} // namespace runtime::Ascii
