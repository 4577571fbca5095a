/*
 * Turns marked-up text into a flat list of characters that each carry their own style.
 * `ParseRichText` scans the text once; `ApplyTag` updates the running `Style` for each tag it
 * knows, and a small lambda stamps that style on each character put out. A tag that is refused
 * changes nothing and appears as plain text. Positions keep counting through hidden tags, so they
 * refer to the original text.
 */
#include "engine/text/rich_text.hpp"

#include "runtime/text/utf8.hpp"

#include <charconv>

namespace engine {
namespace {

namespace Utf8 = runtime::Utf8;

bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && Utf8::EqualsIgnoreCase(text.substr(0, prefix.size()), prefix);
}

// Blanks outside the quotes go, those inside stay. Both quotes must be the same kind, and the
// length test keeps a lone quote from serving as both ends. The result points into the argument's
// text.
std::string_view Unquote(std::string_view s) {
    s = Utf8::Trim(s);
    if (s.size() >= 2 && (s.front() == '"' || s.front() == '\'') && s.back() == s.front())
        return s.substr(1, s.size() - 2);
    return s;
}

std::optional<float> ParseNumber(std::string_view s) {
    float value = 0;
    const auto* end = s.data() + s.size();
    const auto [ptr, error] = std::from_chars(s.data(), end, value);
    // The whole string must be a number, so "12px" fails. Written as `!(value > 0)`, the test also
    // refuses NaN along with zero and negatives, and the upper limit refuses infinity.
    if (error != std::errc() || ptr != end || !(value > 0) || value > 10000)
        return std::nullopt;
    return value;
}

/// The value of `name=` among the attributes, quoted or up to the next blank.
std::optional<std::string_view> Attribute(std::string_view attributes, std::string_view name) {
    std::size_t at = 0;
    // Steps over one `name=value` at a time: for `index=1 name="gold coin"` it passes `index`,
    // then returns `gold coin`. The first match wins, and an unclosed quote ends the search with
    // nothing.
    while (at < attributes.size()) {
        while (at < attributes.size() && attributes[at] == ' ')
            ++at;
        const std::size_t eq = attributes.find('=', at);
        if (eq == std::string_view::npos)
            return std::nullopt;
        const auto key = Utf8::Trim(attributes.substr(at, eq - at));
        std::size_t valueStart = eq + 1, valueEnd;
        if (valueStart < attributes.size() &&
            (attributes[valueStart] == '"' || attributes[valueStart] == '\'')) {
            const std::size_t close = attributes.find(attributes[valueStart], valueStart + 1);
            if (close == std::string_view::npos)
                return std::nullopt;
            valueEnd = close + 1;
        } else {
            // With no further blank, `find` gives npos and `min` turns that into the end of the
            // text.
            valueEnd = std::min(attributes.find(' ', valueStart), attributes.size());
        }
        if (Utf8::EqualsIgnoreCase(key, name))
            return Unquote(attributes.substr(valueStart, valueEnd - valueStart));
        at = valueEnd;
    }
    return std::nullopt;
}

// Sizes and colours are stacks, so a closing tag brings back the enclosing value; bold and strike
// need just a depth. The four are independent, so tags of different kinds may overlap.
struct Style {
    std::vector<float> sizes;
    std::vector<Color> colors;
    int bold = 0;
    int strike = 0;
};

/// Applies a tag to the style; false when it is not one this markup knows (then it is shown).
bool ApplyTag(std::string_view tag, float nominalSize, Style& style, RichText& out, RichCharacter& sprite) {
    if (Utf8::EqualsIgnoreCase(tag, "b")) {
        ++style.bold;
        return true;
    }
    if (Utf8::EqualsIgnoreCase(tag, "/b")) {
        // Clamped so that a stray closing tag can't cancel a later opening one. It is still
        // accepted and therefore hidden.
        style.bold = std::max(0, style.bold - 1);
        return true;
    }
    if (Utf8::EqualsIgnoreCase(tag, "s")) {
        ++style.strike;
        return true;
    }
    if (Utf8::EqualsIgnoreCase(tag, "/s")) {
        style.strike = std::max(0, style.strike - 1);
        return true;
    }
    if (Utf8::EqualsIgnoreCase(tag, "/size")) {
        if (!style.sizes.empty())
            style.sizes.pop_back();
        return true;
    }
    if (Utf8::EqualsIgnoreCase(tag, "/color")) {
        if (!style.colors.empty())
            style.colors.pop_back();
        return true;
    }
    if (StartsWithIgnoreCase(tag, "size=")) {
        auto value = Unquote(tag.substr(5));
        const bool percent = !value.empty() && value.back() == '%';
        if (percent)
            value.remove_suffix(1);
        const auto number = ParseNumber(Utf8::Trim(value));
        if (!number)
            return false;
        // Scales are relative to the nominal size, not to an enclosing tag: at nominal 20, both
        // "30" and "150%" give 1.5, and "50%" inside either gives 0.5.
        style.sizes.push_back(percent ? *number / 100.0f : *number / nominalSize);
        return true;
    }
    if (StartsWithIgnoreCase(tag, "color=")) {
        const auto value = Unquote(tag.substr(6));
        // Hex colours need their "#"; a value without it is looked up by name.
        const auto color = !value.empty() && value.front() == '#' ? ParseHtmlColor(value) : NamedColor(value);
        if (!color)
            return false;
        style.colors.push_back(*color);
        return true;
    }
    if (StartsWithIgnoreCase(tag, "sprite ")) {
        const auto name = Attribute(tag.substr(7), "name");
        if (!name || name->empty())
            return false;
        // Each sprite tag appends its name, repeated or not, and the character stores that index:
        // the third tag gets 2.
        out.sprites.emplace_back(*name);
        sprite.codePoint = RichCharacter::SpriteCodePoint;
        sprite.sprite = static_cast<std::uint32_t>(out.sprites.size() - 1);
        return true;
    }
    return false;
}

} // namespace

// Compares without regard to case; a name not in the table gives nothing, and its colour tag is
// then shown as text.
std::optional<Color> NamedColor(std::string_view name) {
    struct Named {
        std::string_view name;
        Color color;
    };
    static constexpr Named table[] = {
        {"black", {0, 0, 0, 1}},
        {"blue", {0, 0, 1, 1}},
        {"green", {0, 1, 0, 1}},
        {"grey", {0.5f, 0.5f, 0.5f, 1}},
        {"lightblue", {0.678f, 0.847f, 0.902f, 1}},
        {"orange", {1, 0.5f, 0, 1}},
        {"purple", {0.627f, 0.125f, 0.941f, 1}},
        {"red", {1, 0, 0, 1}},
        {"white", {1, 1, 1, 1}},
        {"yellow", {1, 1, 0, 1}},
    };
    for (const auto& entry : table)
        if (Utf8::EqualsIgnoreCase(entry.name, name))
            return entry.color;
    return std::nullopt;
}

RichText ParseRichText(std::string_view text, float nominalSize, bool markup) {
    RichText out;
    // Each character put out uses up at least one byte, so the byte length is an upper bound.
    out.characters.reserve(text.size());
    Style style;
    std::uint32_t source = 0;
    std::size_t at = 0;
    // Captures by reference, so each call sees the style and source index of that moment.
    auto current = [&](char32_t cp, std::size_t byte) {
        RichCharacter c;
        c.codePoint = cp;
        c.scale = style.sizes.empty() ? 1.0f : style.sizes.back();
        if (!style.colors.empty())
            c.color = style.colors.back();
        c.bold = style.bold > 0;
        c.strike = style.strike > 0;
        c.source = source;
        c.byteOffset = static_cast<std::uint32_t>(byte);
        return c;
    };
    while (at < text.size()) {
        if (markup && text[at] == '<') {
            const std::size_t close = text.find('>', at + 1);
            const std::size_t reopen = text.find('<', at + 1);
            // A "<" counts as a tag's start if a ">" follows before another "<". In "a < b
            // <b>c</b>" the first one is therefore kept as text.
            if (close != std::string_view::npos && (reopen == std::string_view::npos || reopen > close)) {
                const auto tag = text.substr(at + 1, close - at - 1);
                // Built before the tag is applied so that a sprite has the style and position at
                // its "<". Other tags leave its code point at 0 and put nothing out.
                RichCharacter sprite = current(0, at);
                if (ApplyTag(tag, nominalSize, style, out, sprite)) {
                    if (sprite.IsSprite())
                        out.characters.push_back(sprite);
                    // `source` counts code points and `at` counts bytes. In "é<b>x" the x has
                    // source 4 but byte offset 5, because "é" takes two bytes.
                    source += static_cast<std::uint32_t>(Utf8::Length(text.substr(at, close + 1 - at)));
                    at = close + 1;
                    continue;
                }
            }
        }
        // Also reached for a refused tag: its "<" goes out alone and scanning resumes right behind
        // it.
        const auto decoded = Utf8::DecodeAt(text, at);
        out.characters.push_back(current(decoded.codePoint, at));
        ++source;
        at += decoded.length;
    }
    return out;
}

} // namespace engine
