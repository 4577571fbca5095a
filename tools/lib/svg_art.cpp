/*
 * Reads layout settings from an SVG's root tag, replaces colours in its text and renders it to a
 * picture with straight alpha. Settings and colours are handled on the raw text without an XML
 * parser; only rendering goes through librsvg and cairo. Nothing is kept between calls, so a
 * recoloured text can be passed on to the rasteriser like any other drawing. Problems found in a
 * drawing are reported with the source name in front.
 */
#include "lib/svg_art.hpp"

#include "runtime/errors.hpp"

#include <algorithm>
#include <cairo.h>
#include <charconv>
#include <cmath>
#include <librsvg/rsvg.h>
#include <memory>
#include <optional>
#include <vector>

namespace tools {

namespace {

std::string Named(std::string_view sourceName, std::string_view message) {
    return std::string(sourceName) + ": " + std::string(message);
}

/// The text of the first `<svg ...>` start tag.
std::string_view RootTag(std::string_view svg, std::string_view sourceName) {
    std::size_t at = 0;
    while ((at = svg.find("<svg", at)) != std::string_view::npos) {
        // The character after "<svg" must end the element name, so a longer name such as "<svgx"
        // is passed over.
        const char next = at + 4 < svg.size() ? svg[at + 4] : '\0';
        if (next == ' ' || next == '\t' || next == '\n' || next == '\r' || next == '>' || next == '/') {
            break;
        }
        at += 4;
    }
    if (at == std::string_view::npos) {
        throw runtime::FormatException(Named(sourceName, "no <svg> element"));
    }
    // Holds the quote character that is currently open, or 0. A '>' inside a quoted value does not
    // end the tag, and an apostrophe between double quotes is ordinary text.
    char quote = 0;
    for (std::size_t i = at; i < svg.size(); ++i) {
        const char c = svg[i];
        if (quote != 0) {
            quote = c == quote ? 0 : quote;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '>') {
            return svg.substr(at, i - at);
        }
    }
    throw runtime::FormatException(Named(sourceName, "unterminated <svg> element"));
}

// Returns the raw value as a view into `tag`, with no entities decoded. An absent attribute and
// one whose closing quote is missing both give `nullopt`.
std::optional<std::string_view> Attribute(std::string_view tag, std::string_view name) {
    std::size_t at = 0;
    while ((at = tag.find(name, at)) != std::string_view::npos) {
        // Whitespace must come before the name, so "data-pivot" is not found inside
        // "my-data-pivot"; the '=' test below rejects longer names such as "data-pivot-x".
        const bool startsWord = at > 0 && (tag[at - 1] == ' ' || tag[at - 1] == '\t' || tag[at - 1] == '\n' ||
                                           tag[at - 1] == '\r');
        std::size_t i = at + name.size();
        // Advanced before the checks, so that each `continue` resumes the search behind this match
        // instead of finding it again forever.
        at = i;
        if (!startsWord) {
            continue;
        }
        while (i < tag.size() && tag[i] == ' ') {
            ++i;
        }
        if (i >= tag.size() || tag[i] != '=') {
            continue;
        }
        ++i;
        while (i < tag.size() && tag[i] == ' ') {
            ++i;
        }
        if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) {
            continue;
        }
        const char quote = tag[i];
        const auto end = tag.find(quote, i + 1);
        if (end == std::string_view::npos) {
            return std::nullopt;
        }
        return tag.substr(i + 1, end - i - 1);
    }
    return std::nullopt;
}

// Spaces, tabs and commas separate alike, so "0.5,0" and "0.5 0" both give two numbers. Any other
// count than `count` throws, which lets callers index the result directly.
std::vector<float> Numbers(std::string_view text, std::size_t count, std::string_view what,
                           std::string_view sourceName) {
    std::vector<float> values;
    const char* p = text.data();
    const char* end = text.data() + text.size();
    while (true) {
        while (p < end && (*p == ' ' || *p == ',' || *p == '\t')) {
            ++p;
        }
        if (p == end) {
            break;
        }
        float value = 0;
        auto [next, error] = std::from_chars(p, end, value);
        // `from_chars` also accepts "inf" and "nan", which the finiteness test turns away.
        if (error != std::errc() || !std::isfinite(value)) {
            throw runtime::FormatException(Named(sourceName, std::string(what) + " has a malformed number"));
        }
        values.push_back(value);
        p = next;
    }
    if (values.size() != count) {
        throw runtime::FormatException(
            Named(sourceName, std::string(what) + " needs " + std::to_string(count) + " numbers"));
    }
    return values;
}

bool IsHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// The hex digits already cover a to f, so the ranges from g on complete the alphabet.
bool IsWordChar(char c) {
    return IsHex(c) || (c >= 'g' && c <= 'z') || (c >= 'G' && c <= 'Z') || c == '_' || c == '-';
}

char Upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// The handle is a reference-counted GObject, so it is released with an unref and not with
// `delete`.
struct RsvgDeleter {
    void operator()(RsvgHandle* handle) const { g_object_unref(handle); }
};

} // namespace

// Attributes that are absent leave the defaults of `SvgSettings` in place. Border insets must not
// be negative, while the pivot may take any finite value.
SvgSettings ReadSvgSettings(std::string_view svg, std::string_view sourceName) {
    const auto tag = RootTag(svg, sourceName);
    SvgSettings settings;
    if (auto pivot = Attribute(tag, "data-pivot")) {
        const auto values = Numbers(*pivot, 2, "data-pivot", sourceName);
        settings.pivotX = values[0];
        settings.pivotY = values[1];
    }
    if (auto border = Attribute(tag, "data-border")) {
        const auto values = Numbers(*border, 4, "data-border", sourceName);
        for (std::size_t i = 0; i < 4; ++i) {
            if (values[i] < 0) {
                throw runtime::FormatException(Named(sourceName, "data-border is negative"));
            }
            settings.border[i] = values[i];
        }
    }
    return settings;
}

// Upper case gives each colour a single spelling, so "#ff8800" and "#FF8800" become the same key.
std::string NormaliseColour(std::string_view colour) {
    if (colour.size() != 7 || colour[0] != '#' ||
        !std::all_of(colour.begin() + 1, colour.end(), [](char c) { return IsHex(c); })) {
        throw runtime::FormatException("'" + std::string(colour) + "' is not a colour of the form #RRGGBB");
    }
    std::string result(colour);
    for (auto& c : result) {
        c = Upper(c);
    }
    return result;
}

// The keys of `replace` must be in the form `NormaliseColour` returns, because colours from the
// drawing are looked up in that form.
std::string ApplyColourVariant(std::string_view svg, const ColourMap& replace, std::string_view sourceName) {
    std::string result;
    result.reserve(svg.size());
    std::map<std::string, bool> used;
    for (std::size_t i = 0; i < svg.size(); ++i) {
        // Takes exactly six hex digits: if a word character follows, as in "#AABBCCDD", the text
        // is copied unchanged. The length test comes first and keeps the iterators in range.
        const bool colourHere = svg[i] == '#' && i + 7 <= svg.size() &&
                                std::all_of(svg.begin() + i + 1, svg.begin() + i + 7, IsHex) &&
                                (i + 7 == svg.size() || !IsWordChar(svg[i + 7]));
        if (colourHere) {
            const auto key = NormaliseColour(svg.substr(i, 7));
            if (auto found = replace.find(key); found != replace.end()) {
                // The replacement goes straight to the output and is not scanned again, so a map
                // that swaps two colours works.
                result += found->second;
                used[key] = true;
                // Skips six of the seven characters; the loop's own increment takes the last.
                i += 6;
                continue;
            }
        }
        result += svg[i];
    }
    for (const auto& [from, to] : replace) {
        if (!used.contains(from)) {
            throw runtime::FormatException(
                Named(sourceName, "the colour " + from + " is not used in the drawing"));
        }
    }
    return result;
}

Image RasteriseSvg(std::string_view svg, double scale, std::string_view sourceName) {
    // Written as a negation so that NaN is rejected too.
    if (!(scale > 0)) {
        throw runtime::ArgumentOutOfRangeException("scale", "The scale must be positive.");
    }
    GError* error = nullptr;
    std::unique_ptr<RsvgHandle, RsvgDeleter> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
    if (!handle) {
        std::string message = error != nullptr ? error->message : "unreadable SVG";
        if (error != nullptr) {
            g_error_free(error);
        }
        throw runtime::FormatException(Named(sourceName, message));
    }
    // Fixes the size of physical units: at 96 dots per inch, a width of 1in counts as 96 pixels.
    rsvg_handle_set_dpi(handle.get(), 96.0);

    gboolean hasWidth = FALSE;
    gboolean hasHeight = FALSE;
    gboolean hasViewBox = FALSE;
    RsvgLength width{};
    RsvgLength height{};
    RsvgRectangle viewBox{};
    rsvg_handle_get_intrinsic_dimensions(handle.get(), &hasWidth, &width, &hasHeight, &height, &hasViewBox,
                                         &viewBox);
    double unitsW = 0;
    double unitsH = 0;
    // The viewBox takes precedence over width and height: a 24 by 24 viewBox at scale 2 gives 48
    // by 48 pixels, whatever width the file states.
    if (hasViewBox) {
        unitsW = viewBox.width;
        unitsH = viewBox.height;
    } else if (!rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &unitsW, &unitsH)) {
        unitsW = unitsH = 0;
    }
    if (!(unitsW > 0 && unitsH > 0)) {
        throw runtime::FormatException(Named(sourceName, "the drawing has neither a viewBox nor a size"));
    }

    // Partial pixels round up, but the small allowance absorbs floating-point error: 100 * 1.1
    // comes out slightly above 110 and would otherwise give 111 pixels.
    const int pixelsW = static_cast<int>(std::ceil(unitsW * scale - 1e-6));
    const int pixelsH = static_cast<int>(std::ceil(unitsH * scale - 1e-6));
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixelsW, pixelsH);
    cairo_t* cr = cairo_create(surface);
    // Uses the unrounded size, so the drawing keeps its proportions and the last row or column may
    // be only partly covered.
    const RsvgRectangle viewport{0, 0, unitsW * scale, unitsH * scale};
    const bool drawn = rsvg_handle_render_document(handle.get(), cr, &viewport, &error);
    cairo_destroy(cr);
    // Cairo requires a flush before the pixel memory is read directly.
    cairo_surface_flush(surface);
    if (!drawn) {
        cairo_surface_destroy(surface);
        std::string message = error != nullptr ? error->message : "the drawing could not be rendered";
        if (error != nullptr) {
            g_error_free(error);
        }
        throw runtime::FormatException(Named(sourceName, message));
    }

    Image image(pixelsW, pixelsH);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < pixelsH; ++y) {
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < pixelsW; ++x) {
            // Cairo stores each pixel as one 32-bit word in the machine's byte order, so shifting
            // the word finds the channels on any platform. The stride counts bytes and may exceed
            // the row's width.
            const std::uint32_t argb = row[x];
            const unsigned a = argb >> 24;
            // The picture starts out transparent, so these pixels are already right, and skipping
            // them avoids a division by zero below.
            if (a == 0) {
                continue;
            }
            // Undoes cairo's premultiplied alpha, with `a / 2` rounding to the nearest value: a
            // channel of 64 at alpha 128 gives (16320 + 64) / 128 = 128.
            auto straight = [a](unsigned premultiplied) {
                return static_cast<std::uint8_t>(std::min(255u, (premultiplied * 255 + a / 2) / a));
            };
            image.Set(x, y,
                      {straight((argb >> 16) & 0xFF), straight((argb >> 8) & 0xFF), straight(argb & 0xFF),
                       static_cast<std::uint8_t>(a)});
        }
    }
    cairo_surface_destroy(surface);
    return image;
}

} // namespace tools
