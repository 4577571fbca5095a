/*
 * Builds rich text tags and an analytics id by joining strings. Text is put between tags
 * unescaped, so markup inside it stays active; `GrayArrow` relies on this to colour a sprite tag.
 */
#include "game/shell/api/rich_tag.hpp"

#include "engine/math/color.hpp"
#include "runtime/text/number_text.hpp"

namespace game::RichTag {

namespace detail {
std::string Wrap(std::string_view format, float number, const std::string& text) {
    return runtime::Format(format, number, text);
}
std::string ColoredText(std::string_view htmlStringRgb, const std::string& text) {
    return runtime::Format("<color={0}>{1}</color>", htmlStringRgb, text);
}
std::string HtmlRgb(const engine::Color& color) {
    return engine::ToHtmlColor(color).substr(0, 7); // "#RRGGBB" of "#RRGGBBAA"
}
} // namespace detail

std::string Style(std::string_view value) {
    return "<style=" + std::string(value) + ">";
}

std::string Colored(const engine::Color& color, std::string_view text) {
    return "<color=" + detail::HtmlRgb(color) + ">" + std::string(text) + "</color>";
}

std::string GrayArrow() {
    return Colored("#b5b5cb", "<sprite name=arrow>");
}

} // namespace game::RichTag

namespace game::AnalyticsExtensions {
std::string BoosterToString(std::string_view boosterId, float duration) {
    // `duration` is in seconds and divided as a float: 1800 gives 30, and 90 gives 1.5 rather than
    // 1.
    return runtime::Format("{0}_{1}min", boosterId, duration / 60);
}
} // namespace game::AnalyticsExtensions
