/*
 * Checks how a string with settings and a rectangle becomes lines, placed characters and textured
 * quads. Layout measures and positions without an atlas; Generate also takes an atlas, which
 * supplies the glyph images its quads refer to. Expected positions are mostly computed from the
 * font's own metrics or from the generator's preferred size, so they follow the installed font
 * instead of fixed numbers. Vertical coordinates grow upwards, so later lines have smaller values.
 */
#include "engine/text/glyph_atlas.hpp"
#include "engine/text/text_generator.hpp"
#include "fonts_fixture.hpp"
#include "runtime/text/utf8.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

using testing::SystemFonts;

// Each test gets a new fixture, so changes to the settings or the atlas do not reach the next
// test; only the font set is shared.
class TextGeneratorTest : public ::testing::Test {
protected:
    TextGenerator generator{SystemFonts()};
    GlyphAtlas atlas{512};
    TextSettings settings;

    // Measures with no width limit, so nothing wraps. It reads the settings as they are at the
    // time of the call, so a test that needs the width at the original size must call it before
    // changing them.
    float Width(std::string_view text) const { return generator.PreferredSize(text, settings).x; }
    // Metrics are per unit of font size and must be scaled to compare with laid-out positions.
    float LineHeight() const { return SystemFonts().Primary().Metrics().lineHeight * settings.fontSize; }

    /// The text of each line as laid out, without the character that ended it.
    static std::vector<std::string> LineTexts(const TextLayout& layout) {
        std::vector<std::string> out;
        for (const auto& line : layout.lines) {
            std::string text;
            for (std::uint32_t i = 0; i < line.characterCount; ++i) {
                const auto cp = layout.characters[line.firstCharacter + i].codePoint;
                // Only the last character of a line can be its break. A word split by letter ends
                // in a letter and keeps it, and a line holding just a newline comes out as an
                // empty string.
                if (i + 1 == line.characterCount && (cp == U' ' || cp == U'\n'))
                    break;
                runtime::Utf8::Append(text, cp);
            }
            out.push_back(text);
        }
        return out;
    }

    /// No drawn glyph leaves the rectangle and no two lines' boxes overlap.
    static void ExpectInside(const TextLayout& layout, const Rect& rect) {
        for (const auto& q : layout.quads) {
            // Half a unit of slack allows for glyph images being whole pixels and slightly larger
            // than the shape.
            EXPECT_GE(q.position.x, rect.x - 0.5f);
            EXPECT_LE(q.position.x + q.position.width, rect.x + rect.width + 0.5f);
            EXPECT_GE(q.position.y, rect.y - 0.5f);
            EXPECT_LE(q.position.y + q.position.height, rect.y + rect.height + 0.5f);
        }
        // A lower line has smaller coordinates, so its top must not rise above the bottom of the
        // line before it.
        for (std::size_t l = 1; l < layout.lines.size(); ++l)
            EXPECT_LE(layout.lines[l].ascender, layout.lines[l - 1].descender + 1e-3f);
    }
};

TEST_F(TextGeneratorTest, OneLineAddsAdvancesAndKerning) {
    const auto layout = generator.Generate("To", {0, 0, 500, 100}, settings, atlas);
    ASSERT_EQ(layout.lines.size(), 1u);
    ASSERT_EQ(layout.characters.size(), 2u);
    const FontFace& face = SystemFonts().Primary();
    const unsigned t = face.GlyphIndex(U'T'), o = face.GlyphIndex(U'o');
    const float kern = face.Kerning(t, o) * settings.fontSize;
    // Guards the test itself: with kerning near zero, the position check below would pass even if
    // the generator ignored it.
    ASSERT_LT(kern, -1.0f);
    // The second letter starts where the first one's advance ends, moved by the kerning, which is
    // negative here and pulls it closer.
    EXPECT_NEAR(layout.characters[1].origin.x, face.Advance(t) * settings.fontSize + kern, 1e-3f);
    EXPECT_NEAR(layout.lines[0].width, layout.characters[1].origin.x + face.Advance(o) * settings.fontSize,
                1e-3f);
    EXPECT_EQ(layout.quads.size(), 2u);
    EXPECT_EQ(layout.visibleCharacterCount, 2u);
    // Generate had to draw both letters into the new atlas, which therefore has changes to upload.
    EXPECT_TRUE(atlas.AnyDirty());
}

TEST_F(TextGeneratorTest, NineAnchorsPlaceTheBlock) {
    const Rect rect{10, 20, 400, 300};
    const std::string text = "ab\nabcdef";
    const float wide = Width("abcdef"), narrow = Width("ab");
    const float height = generator.PreferredSize(text, settings).y;
    struct Case {
        TextAnchor anchor;
        float firstLineX, blockBottom;
    };
    // Lines are aligned one by one, so the expected x uses the width of the short first line and
    // not of the whole block.
    const float left = 10, center = 10 + (400 - narrow) / 2, right = 410 - narrow;
    // The rectangle spans 20 to 320 upwards. A block 80 high would have its bottom at 240 for the
    // upper anchors, 130 for the middle ones and 20 for the lower ones.
    const float top = 320 - height, middle = 20 + (300 - height) / 2, bottom = 20;
    const Case cases[] = {
        {TextAnchor::UpperLeft, left, top},         {TextAnchor::UpperCenter, center, top},
        {TextAnchor::UpperRight, right, top},       {TextAnchor::MiddleLeft, left, middle},
        {TextAnchor::MiddleCenter, center, middle}, {TextAnchor::MiddleRight, right, middle},
        {TextAnchor::LowerLeft, left, bottom},      {TextAnchor::LowerCenter, center, bottom},
        {TextAnchor::LowerRight, right, bottom},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.anchor));
        settings.anchor = c.anchor;
        const auto layout = generator.Layout(text, rect, settings);
        ASSERT_EQ(layout.lines.size(), 2u);
        EXPECT_NEAR(layout.lines[0].x, c.firstLineX, 1e-3f);
        EXPECT_NEAR(layout.characters[0].origin.x, c.firstLineX, 1e-3f);
        EXPECT_NEAR(layout.lines[1].width, wide, 1e-3f);
        EXPECT_NEAR(layout.bounds.y, c.blockBottom, 1e-3f);
        // The block ends exactly at the bottom of its last line, with no extra spacing below.
        EXPECT_NEAR(layout.lines[1].descender, c.blockBottom, 1e-3f);
    }
}

TEST_F(TextGeneratorTest, WrapsAtSpacesAndBreaksLongWordsByLetter) {
    // One spare unit keeps rounding from wrapping a line that should just fit.
    const float width = Width("three four") + 1;
    auto layout = generator.Layout("one two three four", {0, 0, width, 1000}, settings);
    EXPECT_EQ(LineTexts(layout), (std::vector<std::string>{"one two", "three four"}));
    // "one two " takes characters 0 to 7, including the space, so the second line starts at 8.
    EXPECT_EQ(layout.lines[1].firstCharacter, 8u);
    EXPECT_EQ(layout.lines[0].characterCount, 8u) << "the space where it wrapped ends the first line";
    EXPECT_TRUE(layout.fits);

    layout = generator.Layout("a\n\nb\n", {0, 0, width, 1000}, settings);
    EXPECT_EQ(LineTexts(layout), (std::vector<std::string>{"a", "", "b", ""}));
    // A final newline opens one more, empty line. It holds no characters, so its source index is
    // the length of the text, 5.
    EXPECT_EQ(layout.lines[3].firstSource, 5u);
    layout = generator.Layout("", {0, 0, width, 1000}, settings);
    // Empty text still has one line, so callers can read a first line without a special case.
    EXPECT_EQ(layout.lines.size(), 1u);
    EXPECT_TRUE(layout.characters.empty());

    const float narrow = Width("abc") + 1;
    layout = generator.Layout("x abcdefgh", {0, 0, narrow, 1000}, settings);
    EXPECT_EQ(LineTexts(layout), (std::vector<std::string>{"x", "abc", "def", "gh"}));
    // Every line is narrow enough and there is height to spare, but a word had to be split, and
    // that alone counts as not fitting. Automatic sizing depends on this to prefer smaller text
    // over broken words.
    EXPECT_FALSE(layout.fits);
    for (const auto& line : layout.lines)
        EXPECT_LE(line.width, narrow);

    settings.wordWrap = false;
    layout = generator.Layout("one two three four", {0, 0, width, 1000}, settings);
    // Without wrapping the text stays on one line even though it is wider than the rectangle.
    EXPECT_EQ(layout.lines.size(), 1u);
}

TEST_F(TextGeneratorTest, LineSpacingScalesTheBaselineStep) {
    const auto single = generator.Layout("a\nb", {0, 0, 300, 300}, settings);
    settings.lineSpacing = 1.5f;
    const auto spaced = generator.Layout("a\nb", {0, 0, 300, 300}, settings);
    const float step = single.lines[0].baseline - single.lines[1].baseline;
    EXPECT_NEAR(step, LineHeight(), 1e-3f);
    EXPECT_NEAR(spaced.lines[0].baseline - spaced.lines[1].baseline, 1.5f * step, 1e-3f);
    // Two lines have a single gap between them, so raising the spacing from 1 to 1.5 adds half a
    // step to the height, not half the block.
    EXPECT_NEAR(spaced.size.y, single.size.y + 0.5f * step, 1e-3f);
}

TEST_F(TextGeneratorTest, RussianWrapsWithinTheRectangleWithoutOverlap) {
    const std::string text = "Поздравляем! Вы выполнили задание и получили награду за свою работу";
    // The width is taken from the wanted first line, so the break after the second word holds
    // whatever the installed font measures.
    const Rect rect{0, 0, Width("Поздравляем! Вы") + 1, 400};
    const auto layout = generator.Generate(text, rect, settings, atlas);
    ASSERT_GT(layout.lines.size(), 2u);
    EXPECT_EQ(LineTexts(layout)[0], "Поздравляем! Вы");
    EXPECT_TRUE(layout.fits);
    ExpectInside(layout, rect);
    // Lines break only at spaces: every word stays whole.
    std::string joined;
    // Each wrapped line lost its ending space in LineTexts, so one is put back between lines. A
    // word broken in the middle would gain a space and no longer match the text.
    for (const auto& line : LineTexts(layout))
        joined += (joined.empty() ? "" : " ") + line;
    EXPECT_EQ(joined, text);
    for (const auto& line : layout.lines)
        EXPECT_LE(line.width, rect.width);
}

TEST_F(TextGeneratorTest, ShrinkToFitFindsTheLargestSizeThatFits) {
    const std::string texts[] = {
        "Deliver every bouquet before the shop closes tonight",
        "Доставьте все букеты до закрытия магазина сегодня вечером",
        "Нераспределённыепоступления",
    };
    const Rect rect{0, 0, 300, 120};
    settings.autoSize = true;
    settings.minSize = 10;
    settings.maxSize = 80;
    for (const auto& text : texts) {
        SCOPED_TRACE(text);
        // The third text is one long word, so it has no space to wrap at and must shrink until it
        // stands whole on one line.
        const auto layout = generator.Generate(text, rect, settings, atlas);
        EXPECT_TRUE(layout.fits);
        EXPECT_GT(layout.fontSize, settings.minSize);
        EXPECT_LT(layout.fontSize, settings.maxSize);
        ExpectInside(layout, rect);

        TextSettings fixed = settings;
        fixed.autoSize = false;
        fixed.fontSize = layout.fontSize;
        EXPECT_TRUE(generator.Layout(text, rect, fixed).fits);
        // The found size fits and one only 0.1 larger does not, so the search must come closer
        // than 0.1 to the true limit.
        fixed.fontSize = layout.fontSize + 0.1f;
        EXPECT_FALSE(generator.Layout(text, rect, fixed).fits);
    }

    // Short text takes the largest size; text that cannot fit stays at the smallest.
    EXPECT_EQ(generator.Layout("Hi", rect, settings).fontSize, 80.0f);
    // 400 letters without a space can only be split, so no size in the range fits and the lower
    // bound is used.
    const auto tooLong = generator.Layout(std::string(400, 'w'), rect, settings);
    EXPECT_EQ(tooLong.fontSize, 10.0f);
    EXPECT_FALSE(tooLong.fits);
}

TEST_F(TextGeneratorTest, VisibleCountCountsLettersNotBytes) {
    settings.maxVisibleCharacters = 4;
    const auto layout = generator.Generate("Жук ест <b>мёд</b>", {0, 0, 500, 100}, settings, atlas);
    // The tags take no characters: three words of three letters and two spaces make 11.
    ASSERT_EQ(layout.characters.size(), 11u);
    EXPECT_EQ(layout.characters[1].byteOffset, 2u);
    EXPECT_EQ(layout.characters[4].codePoint, U'е');
    // Three Cyrillic letters of two bytes each and a one-byte space put the fourth index at byte
    // 7.
    EXPECT_EQ(layout.characters[4].byteOffset, 7u);
    // Character 8 is the first letter inside the tag: 8 letters before it plus the 3 of "<b>" give
    // 11.
    EXPECT_EQ(layout.characters[8].source, 11u) << "source indices count the tag's letters";
    EXPECT_EQ(layout.visibleCharacterCount, 3u) << "Ж, у, к; the space counts but is never drawn";
    EXPECT_EQ(layout.quads.size(), 3u);
    for (std::size_t i = 0; i < layout.characters.size(); ++i)
        EXPECT_EQ(layout.characters[i].visible, i < 3) << i;

    // The layout itself does not change with the count.
    settings.maxVisibleCharacters = 0;
    const auto hidden = generator.Layout("Жук ест <b>мёд</b>", {0, 0, 500, 100}, settings);
    // Hidden characters keep their places, so text revealed letter by letter does not shift or
    // wrap anew as it grows.
    EXPECT_EQ(hidden.characters[10].origin, layout.characters[10].origin);
    EXPECT_EQ(hidden.visibleCharacterCount, 0u);
}

TEST_F(TextGeneratorTest, InlineSpriteReservesASquareOfTheLineHeight) {
    for (const std::string text : {"<sprite name=soft>100", "<sprite name=\"soft\">100"}) {
        SCOPED_TRACE(text);
        const auto layout = generator.Generate(text, {0, 0, 500, 100}, settings, atlas);
        // The sprite counts as one character, followed by the three digits.
        ASSERT_EQ(layout.characters.size(), 4u);
        const auto& sprite = layout.characters[0];
        EXPECT_EQ(sprite.sprite, "soft");
        EXPECT_NEAR(sprite.advance, LineHeight(), 1e-3f);
        EXPECT_NEAR(layout.characters[1].origin.x, sprite.origin.x + LineHeight(), 1e-3f);
        ASSERT_GE(sprite.quad, 0);
        const auto& quad = layout.quads[static_cast<std::size_t>(sprite.quad)];
        // Page -1 marks a quad that does not come from the glyph atlas; whoever draws it must
        // check this before using the page as an index.
        EXPECT_EQ(quad.page, -1);
        EXPECT_EQ(quad.sprite, "soft");
        EXPECT_NEAR(quad.position.width, LineHeight(), 1e-3f);
        EXPECT_NEAR(quad.position.height, LineHeight(), 1e-3f);
        // The square sits on the bottom of the line, not on the baseline, so it fills exactly the
        // line's height.
        EXPECT_NEAR(quad.position.y, layout.lines[0].descender, 1e-3f);
    }
}

TEST_F(TextGeneratorTest, TagsStyleTheTextAndUnknownTagsShowLiterally) {
    const auto layout = generator.Layout("<color=#FF000080>r</color><size=50%>s</size><color=yellow>y</color>"
                                         "<size=18>t</size><b>b</b>",
                                         {0, 0, 500, 100}, settings);
    ASSERT_EQ(layout.characters.size(), 5u);
    // The last two hex digits are alpha: 80 is 128 of 255, about half opaque.
    EXPECT_EQ(layout.characters[0].color, Color(1, 0, 0, 128 / 255.0f));
    // A percentage is taken of the label's font size, while a plain number such as 18 is used as
    // given.
    EXPECT_EQ(layout.characters[1].size, settings.fontSize / 2);
    // The closing tag before this letter must bring back the label's own colour.
    EXPECT_EQ(layout.characters[1].color, settings.color);
    EXPECT_EQ(layout.characters[2].color, Color(1, 1, 0, 1));
    EXPECT_EQ(layout.characters[3].size, 18.0f);
    EXPECT_GT(layout.characters[4].advance, 0.0f);

    // A tag that is unknown or has a bad or missing value is shown as typed. In "<<b>x" the first
    // bracket is plain text and the tag after it still works, and a closing tag with no opening
    // one is dropped.
    const std::pair<std::string, std::string> literal[] = {
        {"<i>x</i>", "<i>x</i>"},
        {"<size=big>a", "<size=big>a"},
        {"<color=nocolour>a", "<color=nocolour>a"},
        {"<sprite>a", "<sprite>a"},
        {"a < b > c", "a < b > c"},
        {"<<b>x", "<x"},
        {"</color>x", "x"},
    };
    for (const auto& [text, shown] : literal) {
        SCOPED_TRACE(text);
        std::string out;
        for (const auto& c : generator.Layout(text, {0, 0, 2000, 100}, settings).characters)
            runtime::Utf8::Append(out, c.codePoint);
        EXPECT_EQ(out, shown);
    }

    settings.richText = false;
    // With rich text off, the tags are ordinary letters: 3 + 1 + 4 makes 8.
    EXPECT_EQ(generator.Layout("<b>x</b>", {0, 0, 500, 100}, settings).characters.size(), 8u);
}

TEST_F(TextGeneratorTest, AbsoluteSizesShrinkWithTheLabel) {
    settings.autoSize = true;
    settings.fontSize = 40;
    settings.minSize = 10;
    settings.maxSize = 40;
    const auto layout =
        generator.Layout("<size=80>Big</size> words that need room", {0, 0, 200, 60}, settings);
    ASSERT_LT(layout.fontSize, 40.0f);
    // The tag's 80 is twice the label's 40, and that ratio is kept as the label shrinks: at 25 the
    // word would be 50. A fixed 80 would stop the label from ever fitting.
    EXPECT_NEAR(layout.characters[0].size, 2 * layout.fontSize, 1e-3f);
    EXPECT_TRUE(layout.fits);
}

TEST_F(TextGeneratorTest, TruncateHidesLinesThatLeaveTheRectangle) {
    // Two and a half line heights hold two whole lines, and the third crosses the bottom edge.
    const Rect rect{0, 0, 500, LineHeight() * 2.5f};
    settings.overflow = TextOverflow::Truncate;
    const auto layout = generator.Generate("one\ntwo\nthree", rect, settings, atlas);
    ASSERT_EQ(layout.lines.size(), 3u);
    EXPECT_TRUE(layout.lines[1].visible);
    EXPECT_FALSE(layout.lines[2].visible);
    // Only the letters of the first two lines count, 3 + 3; newlines are never visible.
    EXPECT_EQ(layout.visibleCharacterCount, 6u);
    EXPECT_FALSE(layout.fits);
    ExpectInside(layout, rect);

    settings.overflow = TextOverflow::Overflow;
    // The same text with overflow allowed shows all its letters, 3 + 3 + 5.
    EXPECT_EQ(generator.Layout("one\ntwo\nthree", rect, settings).visibleCharacterCount, 11u);
}

TEST_F(TextGeneratorTest, OutlinesAreDrawnFirstAndKeepInsideTheRectangle) {
    settings.outlineWidth = 3;
    settings.outlineColor = Color(0.36f, 0.23f, 0.16f, 1);
    // Leaves 3 units on both sides for the outline, plus half a unit for rounding.
    const Rect rect{0, 0, Width("Cocoa") + 6.5f, 200};
    const auto layout = generator.Generate("Cocoa", rect, settings, atlas);
    ASSERT_EQ(layout.lines.size(), 1u);
    // Every letter gives two quads. All five outlines come before the five fills, because quads
    // drawn in order would otherwise put a letter's outline over the fill of its neighbour.
    ASSERT_EQ(layout.quads.size(), 10u);
    for (std::size_t i = 0; i < 5; ++i) {
        const auto& c = layout.characters[i];
        ASSERT_EQ(c.outlineQuad, static_cast<int>(i));
        ASSERT_EQ(c.quad, static_cast<int>(i + 5));
        const Rect outline = layout.quads[i].position, fill = layout.quads[i + 5].position;
        EXPECT_LT(outline.x, fill.x);
        EXPECT_GT(outline.width, fill.width + 4);
        EXPECT_EQ(layout.quads[i].color, ToColor32(settings.outlineColor));
    }
    ExpectInside(layout, rect);
}

TEST_F(TextGeneratorTest, StrikeThroughDrawsBarsFromTheSolidBlock) {
    const auto layout = generator.Generate("<s>old</s> new", {0, 0, 500, 100}, settings, atlas);
    // Six letters give six quads and the space gives none; the other three are bars, one for each
    // struck letter, placed after all the letters.
    ASSERT_EQ(layout.quads.size(), 9u);
    const Vector2 solid = atlas.SolidUv(0);
    float covered = 0;
    for (std::size_t i = 6; i < 9; ++i) {
        // The bar uses one point of the atlas's fully covered block, so it shows as plain colour
        // without an image of its own.
        EXPECT_EQ(layout.quads[i].uvTopLeft, solid);
        EXPECT_GT(layout.quads[i].position.y, layout.lines[0].baseline);
        covered += layout.quads[i].position.width;
    }
    // The bar widths add up to the start of the fourth character, so the line runs through the
    // word without gaps.
    EXPECT_NEAR(covered, layout.characters[3].origin.x, 1e-3f);
}

TEST_F(TextGeneratorTest, PreferredSizeIsTheUnwrappedBlock) {
    const auto size = generator.PreferredSize("short\nmuch longer line", settings);
    // Newlines still break the text, and the width is that of the longest line.
    EXPECT_NEAR(size.x, Width("much longer line"), 1e-3f);
    EXPECT_NEAR(size.y, 2 * LineHeight(), 1e-3f);
    // The optional last argument limits the width and turns wrapping on for the measurement.
    const auto wrapped = generator.PreferredSize("much longer line", settings, Width("much longer") + 1);
    EXPECT_NEAR(wrapped.y, 2 * LineHeight(), 1e-3f);
    // The space at which the line wrapped is not part of the measured width.
    EXPECT_NEAR(wrapped.x, Width("much longer"), 1e-3f);
}

} // namespace
} // namespace engine
