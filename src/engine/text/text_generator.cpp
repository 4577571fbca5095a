/*
 * Turns marked-up text into placed lines, characters and quads. `Build` parses the text, lets
 * `ChooseSize` settle the size, runs one more `Builder` pass at that size, then walks the lines
 * downwards and the characters rightwards to fill the layout. A `Pass` is the shared currency: its
 * character list has the same indices as the parsed text and the output, and its per-line lists
 * match its spans. `QuadWriter` joins in only when there is an atlas, so `Layout` runs the same
 * placement without rasterising. `PreferredSize` stops after a single pass.
 */
#include "engine/text/text_generator.hpp"

#include "engine/text/font_set.hpp"
#include "engine/text/glyph_atlas.hpp"
#include "engine/text/rich_text.hpp"
#include "runtime/errors.hpp"
#include "runtime/text/utf8.hpp"

#include <cmath>

namespace engine {
namespace {

// Slack for comparing summed widths and heights in label units, so that rounding does not wrap or
// reject text that exactly fills its room.
constexpr float Epsilon = 1e-3f;

/// A character measured at one size.
struct Measured {
    // Stays null for line feeds and for control characters below 0x20 other than tab. Those are
    // also `blank`, which is what keeps `Kerning` and `QuadWriter::Add` from following the null
    // pointer.
    FontFace* face = nullptr;
    unsigned glyph = 0;
    float size = 0;
    float advance = 0;
    float ascender = 0;
    float descender = 0;  ///< below the baseline, the face's line gap included
    float kernBefore = 0; ///< adjustment after the previous character, when on the same line
    bool blank = false;   ///< white space or a control character: nothing to draw
    bool breakable = false;
    bool newline = false;
};

// A half-open range of character indices. The spans of a pass follow each other without gaps, and
// a line feed or the space at a wrap belongs to the line it ends.
struct Span {
    std::size_t start, end;
};

/// One layout pass at one size: measured characters, line spans and their extents.
struct Pass {
    std::vector<Measured> chars;
    std::vector<Span> spans;
    // One entry per span, as with the ascenders and descenders below; `Extents` appends them in
    // line order.
    std::vector<float> widths;
    std::vector<float> ascenders, descenders;
    float height = 0;
    float width = 0;
    // Set when a line had to be cut between letters. `Fits` then refuses the size even if the
    // measurements are small enough, which makes `ChooseSize` prefer smaller text to a split word.
    bool brokeWord = false;
};

// Measures and wraps one parsed text at any size. It keeps only references, so the fonts, text and
// settings must outlive it, and a run leaves nothing behind that could affect the next.
class Builder {
public:
    Builder(const FontSet& fonts, const RichText& rich, const TextSettings& settings)
        : _fonts(fonts)
        , _rich(rich)
        , _settings(settings) {}

    Pass Run(float size, float wrapWidth) const {
        // The order matters: breaking needs the advances and kerning, and the extents need the
        // finished spans.
        Pass pass;
        Measure(size, pass);
        Break(wrapWidth, pass);
        Extents(size, pass);
        return pass;
    }

    bool Fits(const Pass& pass, Vector2 room) const {
        return !pass.brokeWord && pass.width <= room.x + Epsilon && pass.height <= room.y + Epsilon;
    }

private:
    float Kerning(const Pass& pass, std::size_t left, std::size_t right) const {
        const auto& a = pass.chars[left];
        const auto& b = pass.chars[right];
        // Kerning applies only between two drawn letters of the same face and size. The blank test
        // also covers characters whose face is null.
        if (a.face != b.face || a.size != b.size || a.blank || b.blank || _rich.characters[left].IsSprite() ||
            _rich.characters[right].IsSprite())
            return 0;
        return a.face->Kerning(a.glyph, b.glyph) * a.size;
    }

    void Measure(float size, Pass& pass) const {
        // Line metrics come from the primary face even when a glyph resolves to another one, so a
        // substituted face does not change the line height. With ascender 0.9, line height 1.2 and
        // size 20, the ascender is 18 and the descender 6.
        const FontMetrics& metrics = _fonts.Primary().Metrics();
        pass.chars.resize(_rich.characters.size());
        for (std::size_t i = 0; i < _rich.characters.size(); ++i) {
            const RichCharacter& rc = _rich.characters[i];
            Measured& m = pass.chars[i];
            m.size = size * rc.scale;
            m.ascender = metrics.ascender * m.size;
            m.descender = (metrics.lineHeight - metrics.ascender) * m.size;
            const char32_t cp = rc.codePoint;
            // A sprite is a square as wide as the line is high. It is neither blank nor breakable,
            // so it counts towards the line width and wraps like a letter.
            if (rc.IsSprite()) {
                m.face = &_fonts.Primary();
                m.advance = metrics.lineHeight * m.size;
                continue;
            }
            m.newline = cp == U'\n';
            m.blank = cp < 0x20 || cp == 0x7F || runtime::Utf8::IsWhiteSpace(cp) || cp == 0x200B;
            // Narrower than `blank`: a no-break space (U+00A0) is not listed, so a line does not
            // wrap at it.
            m.breakable = cp == U' ' || cp == U'\t' || cp == 0x200B || cp == 0x3000;
            // These keep a zero advance and no glyph, but their ascender and descender are already
            // set, so a line holding just a line feed still has height.
            if (m.newline || (cp < 0x20 && cp != U'\t'))
                continue;
            // A tab borrows the space glyph and advances four times its width; it does not align
            // to tab stops.
            const auto resolved = _fonts.Resolve(cp == U'\t' ? U' ' : cp, rc.bold);
            m.face = resolved.face;
            m.glyph = resolved.index;
            m.advance = resolved.face->Advance(resolved.index) * m.size * (cp == U'\t' ? 4.0f : 1.0f);
            if (cp == 0x200B)
                m.advance = 0;
        }
        // A second loop, because kerning compares the face and size of both neighbours, which must
        // be measured first.
        for (std::size_t i = 1; i < pass.chars.size(); ++i)
            pass.chars[i].kernBefore = Kerning(pass, i - 1, i);
    }

    // Greedy wrapping. With every advance 10 and a width of 50, "aaa bbb" reaches 60 at the second
    // b, so the line ends after the space as {0, 4}; the scan returns to index 4 and the rest
    // becomes {4, 7}.
    void Break(float wrapWidth, Pass& pass) const {
        const bool wrap = _settings.wordWrap && std::isfinite(wrapWidth);
        const std::size_t n = pass.chars.size();
        std::size_t start = 0, i = 0;
        // Index of the latest break opportunity on the current line, or -1 for none; signed for
        // that reason.
        std::ptrdiff_t lastSpace = -1;
        float x = 0;
        while (i < n) {
            const Measured& m = pass.chars[i];
            if (m.newline) {
                pass.spans.push_back({start, i + 1});
                start = ++i;
                x = 0;
                lastSpace = -1;
                continue;
            }
            const float right = x + (i > start ? m.kernBefore : 0.0f) + m.advance;
            // Breakable characters never start a wrap, so spaces at the end of a line may hang
            // past the edge. Requiring `i > start` leaves at least one character on each wrapped
            // line, so the loop advances even when the width is smaller than a letter.
            if (wrap && !m.breakable && i > start && right > wrapWidth + Epsilon) {
                if (lastSpace >= static_cast<std::ptrdiff_t>(start)) {
                    pass.spans.push_back({start, static_cast<std::size_t>(lastSpace) + 1});
                    // Goes back to the first character after the space, so the part of the word
                    // already passed is added up again from the new line's start.
                    start = i = static_cast<std::size_t>(lastSpace) + 1;
                } else {
                    pass.spans.push_back({start, i});
                    start = i;
                    pass.brokeWord = true;
                }
                x = 0;
                lastSpace = -1;
                continue;
            }
            x = right;
            if (m.breakable)
                lastSpace = static_cast<std::ptrdiff_t>(i);
            ++i;
        }
        // Added unconditionally: empty text gives one empty line and a final line feed gives an
        // empty last line. `Extents` and `Build` rely on there being at least one span when they
        // call `front()`.
        pass.spans.push_back({start, n});
    }

    void Extents(float size, Pass& pass) const {
        const FontMetrics& metrics = _fonts.Primary().Metrics();
        for (std::size_t l = 0; l < pass.spans.size(); ++l) {
            const Span span = pass.spans[l];
            float pen = 0, width = 0, ascender = 0, descender = 0;
            for (std::size_t i = span.start; i < span.end; ++i) {
                const Measured& m = pass.chars[i];
                if (i > span.start)
                    pen += m.kernBefore;
                pen += m.advance;
                // The width stops at the last non-blank character, while leading and inner blanks
                // count. Advances 10, 10 and 5 for "ab " give a pen of 25 but a width of 20.
                if (!m.blank)
                    width = pen;
                ascender = std::max(ascender, m.ascender);
                descender = std::max(descender, m.descender);
            }
            // Only the last span can be empty, since the others hold at least a line feed, a space
            // or a letter.
            if (span.start == span.end) {
                // An empty line keeps the height of the character before it, or of the label.
                const float s = span.start > 0 ? pass.chars[span.start - 1].size : size;
                ascender = metrics.ascender * s;
                descender = (metrics.lineHeight - metrics.ascender) * s;
            }
            pass.widths.push_back(width);
            pass.ascenders.push_back(ascender);
            pass.descenders.push_back(descender);
            pass.width = std::max(pass.width, width);
        }
        // Line spacing affects only the distances between baselines. Three lines with ascender 18,
        // descender 6 and spacing 1.5 give 18 + 2 * 36 + 6 = 96.
        pass.height = pass.ascenders.front() + pass.descenders.back();
        for (std::size_t l = 1; l < pass.spans.size(); ++l)
            pass.height += Step(pass, l);
    }

public:
    /// Distance from the baseline of line `l - 1` to that of line `l`.
    float Step(const Pass& pass, std::size_t l) const {
        // Used for both the block height and the placement in `Build`, so the last line ends where
        // the measured block does.
        return (pass.descenders[l - 1] + pass.ascenders[l]) * _settings.lineSpacing;
    }

private:
    const FontSet& _fonts;
    const RichText& _rich;
    const TextSettings& _settings;
};

Rect Inset(const Rect& rect, float by) {
    // Limited to half of each side, so a wide outline collapses the rectangle to its centre
    // instead of turning it inside out: a width of 10 inset by 8 becomes 0.
    const float dx = std::min(by, rect.width * 0.5f), dy = std::min(by, rect.height * 0.5f);
    return {rect.x + dx, rect.y + dy, rect.width - 2 * dx, rect.height - 2 * dy};
}

float ChooseSize(const Builder& builder, const TextSettings& settings, const Rect& inner) {
    if (!settings.autoSize)
        return settings.fontSize;
    // The two limits may be given in either order.
    float lo = std::min(settings.minSize, settings.maxSize),
          hi = std::max(settings.minSize, settings.maxSize);
    if (!(lo > 0))
        throw runtime::ArgumentOutOfRangeException("minSize", "Font sizes must be positive");
    // Each candidate needs a full pass, because the line breaks change with the size.
    const auto fits = [&](float size) { return builder.Fits(builder.Run(size, inner.width), inner.Size()); };
    if (fits(hi))
        return hi;
    if (!fits(lo))
        return lo;
    // From here on `lo` is a size that fitted and `hi` one that did not. The default range of 18
    // to 72 takes 11 halvings, and returning `lo` gives a size that was actually tested.
    while (hi - lo > 0.05f) {
        const float mid = (lo + hi) * 0.5f;
        if (fits(mid))
            lo = mid;
        else
            hi = mid;
    }
    return lo;
}

/// Collects the quads of drawn characters in their three layers.
class QuadWriter {
public:
    QuadWriter(GlyphAtlas* atlas, const TextSettings& settings)
        : _atlas(atlas)
        , _settings(settings)
        , _outline(std::max(0.0f, settings.outlineWidth)) {}

    /// Adds the quads of character `index`; `strike` asks for its strike-through bar.
    void Add(CharacterInfo& c, const Measured& m, bool sprite, bool strike, std::uint32_t index) {
        const Color32 color = ToColor32(c.color);
        // Comes before the visibility test because a space inside struck text has no glyph yet
        // needs its piece of the bar. `c.advance` includes the kerning to the next character, so
        // neighbouring pieces meet.
        if (strike) {
            const Vector2 uv = _atlas->SolidUv(0);
            // At least one atlas pixel thick: at size 10 and raster scale 1, 0.6 is raised to 1.
            const float thickness = std::max(m.size * 0.06f, 1.0f / _settings.rasterScale);
            const Rect bar{c.origin.x, c.baseline + m.size * 0.28f - thickness * 0.5f, c.advance, thickness};
            _strikes.push_back({bar, uv, uv, 0, color, {}, index});
        }
        if (!c.visible)
            return;
        if (sprite) {
            // Counts within the fill layer only, until `Finish` shifts it.
            c.quad = static_cast<int>(_fills.size());
            const Rect square{c.origin.x, c.descender, m.advance, m.advance};
            // A sprite keeps its own colours and takes only the opacity of the text colour.
            const Color32 tint = ToColor32(Color::White().WithAlpha(c.color.a));
            _fills.push_back({square, {0, 0}, {1, 1}, -1, tint, c.sprite, index});
            return;
        }
        // Glyphs are rasterised at whole pixel sizes, and `k` turns atlas pixels back into label
        // units, absorbing the rounding. Size 15 at raster scale 1.5 gives 22.5, rounded to 23, so
        // `k` is 15 / 23.
        const int pixels = std::max(1, static_cast<int>(std::lround(m.size * _settings.rasterScale)));
        const float k = m.size / static_cast<float>(pixels);
        const auto place = [&](const AtlasGlyph& g) {
            const float w = static_cast<float>(g.pixels.width) * k;
            const float h = static_cast<float>(g.pixels.height) * k;
            const float top = c.baseline + static_cast<float>(g.top) * k;
            return Rect{c.origin.x + static_cast<float>(g.left) * k, top - h, w, h};
        };
        if (_outline > 0) {
            // Dividing by `k` turns the outline width from label units into atlas pixels.
            const AtlasGlyph& g = _atlas->Get(*m.face, m.glyph, pixels, _outline / k);
            if (g.pixels.width > 0) {
                c.outlineQuad = static_cast<int>(_outlines.size());
                // Multiplied by the character's opacity, so the outline fades together with its
                // letter.
                const Color tone = _settings.outlineColor.WithAlpha(_settings.outlineColor.a * c.color.a);
                _outlines.push_back(
                    {place(g), g.uvTopLeft, g.uvBottomRight, g.page, ToColor32(tone), {}, index});
            }
        }
        const AtlasGlyph& g = _atlas->Get(*m.face, m.glyph, pixels);
        if (g.pixels.width > 0) {
            const Rect box = place(g);
            // Replaces the advance box set by `Build` with the box of the glyph's pixels.
            c.bottomLeft = box.Min();
            c.topRight = box.Max();
            c.quad = static_cast<int>(_fills.size());
            _fills.push_back({box, g.uvTopLeft, g.uvBottomRight, g.page, color, {}, index});
        }
    }

    /// The quads in draw order; fill indices of `characters` become indices into that list.
    std::vector<TextQuad> Finish(std::vector<CharacterInfo>& characters) {
        // Outlines come first in the joined list, so their indices already hold, while fill 0
        // after 3 outlines becomes quad 3. The layers are moved out, so this is called once, after
        // the last `Add`.
        const int fillBase = static_cast<int>(_outlines.size());
        for (auto& c : characters)
            if (c.quad >= 0)
                c.quad += fillBase;
        std::vector<TextQuad> all = std::move(_outlines);
        all.insert(all.end(), std::make_move_iterator(_fills.begin()), std::make_move_iterator(_fills.end()));
        all.insert(all.end(), std::make_move_iterator(_strikes.begin()),
                   std::make_move_iterator(_strikes.end()));
        return all;
    }

private:
    GlyphAtlas* _atlas;
    const TextSettings& _settings;
    float _outline;
    std::vector<TextQuad> _outlines, _fills, _strikes;
};

} // namespace

TextGenerator::TextGenerator(const FontSet& fonts)
    : _fonts(fonts) {}

TextLayout TextGenerator::Generate(std::string_view text, const Rect& rect, const TextSettings& settings,
                                   GlyphAtlas& atlas) const {
    return Build(text, rect, settings, &atlas);
}

TextLayout TextGenerator::Layout(std::string_view text, const Rect& rect,
                                 const TextSettings& settings) const {
    return Build(text, rect, settings, nullptr);
}

namespace {

RichText Parse(std::string_view text, const TextSettings& settings) {
    // Absolute sizes are resolved against `fontSize`, even when auto-sizing. With `fontSize` 36,
    // <size=18> becomes a scale of 0.5, drawn at 12 if the chosen size is 24.
    RichText rich = ParseRichText(text, settings.fontSize, settings.richText);
    if (settings.bold)
        for (RichCharacter& c : rich.characters)
            c.bold = true;
    return rich;
}

} // namespace

Vector2 TextGenerator::PreferredSize(std::string_view text, const TextSettings& settings,
                                     float wrapWidth) const {
    if (!(settings.fontSize > 0))
        throw runtime::ArgumentOutOfRangeException("fontSize", "Font sizes must be positive");
    const RichText rich = Parse(text, settings);
    const Builder builder(_fonts, rich, settings);
    const float outline = std::max(0.0f, settings.outlineWidth);
    // The outline takes room on both sides, as `Inset` does in `Build`: a wrap width of 100 with
    // outline 2 wraps at 96, and 4 is added back to the result. An infinite width stays infinite
    // and so does not wrap.
    const Pass pass = builder.Run(settings.fontSize, wrapWidth - 2 * outline);
    return {pass.width + 2 * outline, pass.height + 2 * outline};
}

TextLayout TextGenerator::Build(std::string_view text, const Rect& rect, const TextSettings& settings,
                                GlyphAtlas* atlas) const {
    // Checked even when auto-sizing, because the markup is scaled against this size. The negated
    // test also rejects NaN.
    if (!(settings.fontSize > 0))
        throw runtime::ArgumentOutOfRangeException("fontSize", "Font sizes must be positive");
    const RichText rich = Parse(text, settings);
    const Builder builder(_fonts, rich, settings);
    const Rect inner = Inset(rect, std::max(0.0f, settings.outlineWidth));

    TextLayout out;
    out.fontSize = ChooseSize(builder, settings, inner);
    const Pass pass = builder.Run(out.fontSize, inner.width);
    out.fits = builder.Fits(pass, inner.Size());
    out.size = {pass.width, pass.height};

    const auto h = HorizontalOf(settings.anchor);
    const auto v = VerticalOf(settings.anchor);
    // With y up, the block hangs down from `top`. A block 40 high centred in a height of 100 has
    // its top at 70 and its bottom at 30.
    const float top = v == VerticalAlignment::Top      ? inner.y + inner.height
                      : v == VerticalAlignment::Middle ? inner.y + (inner.height + pass.height) * 0.5f
                                                       : inner.y + pass.height;
    const float blockLeft = h == HorizontalAlignment::Left     ? inner.x
                            : h == HorizontalAlignment::Center ? inner.x + (inner.width - pass.width) * 0.5f
                                                               : inner.x + inner.width - pass.width;
    out.bounds = {blockLeft, top - pass.height, pass.width, pass.height};

    const bool truncate = settings.overflow == TextOverflow::Truncate;
    out.characters.resize(rich.characters.size());
    out.lines.resize(pass.spans.size());
    QuadWriter quads(atlas, settings);
    const auto textLength = static_cast<std::uint32_t>(runtime::Utf8::Length(text));
    float baseline = top - pass.ascenders.front();
    for (std::size_t l = 0; l < pass.spans.size(); ++l) {
        if (l > 0)
            baseline -= builder.Step(pass, l);
        const Span span = pass.spans[l];
        LineInfo& line = out.lines[l];
        line.firstCharacter = static_cast<std::uint32_t>(span.start);
        line.characterCount = static_cast<std::uint32_t>(span.end - span.start);
        // An empty last line has no first character and points to the end of the source: for
        // "ab\n" the second line gets 3.
        line.firstSource =
            span.start < rich.characters.size() ? rich.characters[span.start].source : textLength;
        line.width = pass.widths[l];
        // Each line is aligned by its own width, which leaves out trailing blanks, so a space at a
        // wrap does not shift centred or right-aligned text.
        line.x = h == HorizontalAlignment::Left     ? inner.x
                 : h == HorizontalAlignment::Center ? inner.x + (inner.width - line.width) * 0.5f
                                                    : inner.x + inner.width - line.width;
        line.baseline = baseline;
        line.ascender = baseline + pass.ascenders[l];
        line.descender = baseline - pass.descenders[l];
        // A line is hidden whole when its top or bottom leaves the rectangle. This uses the full
        // rectangle, not the one inset for the outline.
        line.visible = !truncate || (line.ascender <= rect.y + rect.height + Epsilon &&
                                     line.descender >= rect.y - Epsilon);

        float pen = line.x;
        for (std::size_t i = span.start; i < span.end; ++i) {
            const RichCharacter& rc = rich.characters[i];
            const Measured& m = pass.chars[i];
            CharacterInfo& c = out.characters[i];
            if (i > span.start)
                pen += m.kernBefore;
            c.codePoint = rc.codePoint;
            if (rc.IsSprite())
                c.sprite = rich.sprites[rc.sprite];
            c.source = rc.source;
            c.byteOffset = rc.byteOffset;
            c.line = static_cast<std::uint32_t>(l);
            c.size = m.size;
            c.origin = {pen, baseline};
            c.baseline = baseline;
            c.ascender = baseline + m.ascender;
            c.descender = baseline - m.descender;
            c.color = rc.color.value_or(settings.color);
            c.advance = m.advance;
            c.bottomLeft = {pen, c.descender};
            c.topRight = {pen + m.advance, c.ascender};
            // Characters are cut off at the sides only when truncating without word wrap.
            const bool inside =
                !truncate || settings.wordWrap ||
                (pen >= inner.x - Epsilon && pen + m.advance <= inner.x + inner.width + Epsilon);
            // The limit is compared with the index among parsed characters, so blanks and line
            // feeds use it up too. The positions are already fixed, so revealing more letters does
            // not move the text.
            const bool shown = line.visible && inside && i < settings.maxVisibleCharacters;
            c.visible = shown && !m.blank;
            pen += m.advance;
            // Reported in the advance only; the pen takes this kerning at the start of the next
            // round, so it is not added twice.
            if (i + 1 < span.end)
                c.advance += pass.chars[i + 1].kernBefore;
            if (c.visible)
                ++out.visibleCharacterCount;
            if (!atlas)
                continue;

            // Uses `shown` rather than `c.visible` so that inner spaces are struck, and the
            // position test leaves trailing blanks without a bar.
            quads.Add(c, m, rc.IsSprite(), rc.strike && shown && c.origin.x < line.x + line.width - Epsilon,
                      static_cast<std::uint32_t>(i));
        }
    }

    if (atlas)
        out.quads = quads.Finish(out.characters);
    return out;
}

} // namespace engine
