// Inline tags of the text renderer. Values are written in their default text form; floats shortest
// ("120", "1.5").
#pragma once

#include "runtime/text/format.hpp"

#include <string>
#include <string_view>

namespace engine {
struct Color;
}

namespace game::RichTag {

namespace detail {
std::string Wrap(std::string_view format, float number, const std::string& text);
std::string ColoredText(std::string_view htmlStringRgb, const std::string& text);
std::string HtmlRgb(const engine::Color& color);
} // namespace detail

/// "<size={percent}%>text</size>".
template <typename T>
std::string RelScale(float percent, const T& text) {
    return detail::Wrap("<size={0}%>{1}</size>", percent, runtime::ToText(text));
}
/// "<size={fontSize}>text</size>".
template <typename T>
std::string FontSize(float fontSize, const T& text) {
    return detail::Wrap("<size={0}>{1}</size>", fontSize, runtime::ToText(text));
}
/// "<voffset={offset}om>text</voffset>" (the unit is "om").
template <typename T>
std::string VOffset(float offset, const T& text) {
    return detail::Wrap("<voffset={0}om>{1}</voffset>", offset, runtime::ToText(text));
}
/// "<style=value>", no closing tag.
std::string Style(std::string_view value);
/// "<color={html}>text</color>".
template <typename T>
std::string Colored(std::string_view htmlStringRgb, const T& text) {
    return detail::ColoredText(htmlStringRgb, runtime::ToText(text));
}
/// "<color=#RRGGBB>text</color>": channels clamped to 0..1, rounded to 0..255, upper case; no alpha.
std::string Colored(const engine::Color& color, std::string_view text);
/// The arrow sprite in grey.
std::string GrayArrow();
/// The number in green.
template <typename T>
std::string Number(const T& num) {
    return Colored("#48cd6f", num);
}
/// The number in green inside a 120 % size tag.
template <typename T>
std::string BigNumber(const T& num) {
    return RelScale(120, Number(num));
}

} // namespace game::RichTag

namespace game::AnalyticsExtensions {
/// "{id}_{duration / 60}min", the minutes written shortest ("Boost_2.5min").
std::string BoosterToString(std::string_view boosterId, float duration);
} // namespace game::AnalyticsExtensions
