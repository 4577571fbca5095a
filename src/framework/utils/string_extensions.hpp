// Text tests and edits over UTF-8. Lengths count code points; white space and case follow the
// runtime's Unicode tables. An absent text is an empty optional where the difference matters.
#pragma once

#include "foundation/strings/string_extensions.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace framework::StringExtensions {

using foundation::StringComparison;

/// True for an absent or empty text and for one made only of white space.
bool IsBlank(const std::optional<std::string_view>& str);
bool IsNotBlank(const std::optional<std::string_view>& str);
/// True when the text is present and not empty (white space counts as content).
bool IsNotEmpty(const std::optional<std::string_view>& str);

/// The text without `prefix` when it starts with it under `comparison`; otherwise unchanged.
std::optional<std::string> TrimStart(const std::optional<std::string_view>& str, std::string_view prefix,
                                     StringComparison comparison);
/// The same at the end.
std::optional<std::string> TrimEnd(const std::optional<std::string_view>& str, std::string_view suffix,
                                   StringComparison comparison);

bool ContainsIgnoreCase(std::string_view a, std::string_view b);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

/// "loadingScreenView" gives "Loading Screen View": the first letter upper-cased, a space before
/// every A-Z that follows an a-z, white space trimmed.
std::optional<std::string> SplitCamelCase(const std::optional<std::string_view>& s);

} // namespace framework::StringExtensions
