/*
 * Checks how system font files become faces, how characters are matched to a face, and how
 * rendered glyphs are packed into atlas pages. A lookup gives a face and a glyph index; that pair,
 * with a pixel size and an optional outline width, is what the atlas is asked for. The tests share
 * one font set that is opened on first use, while each atlas test builds its own atlas so that its
 * page, glyph and dirty state starts fresh.
 */
#include "engine/text/glyph_atlas.hpp"
#include "fonts_fixture.hpp"
#include "runtime/errors.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

using testing::SystemFonts;

TEST(FontSet, FindsTheTypefaceWithBoldAndFallback) {
    const auto files = FontFiles::FindSystem();
    EXPECT_EQ(files.regular.filename(), "Comfortaa-Regular.ttf");
    EXPECT_EQ(files.bold.filename(), "Comfortaa-Bold.ttf");
    ASSERT_EQ(files.fallbacks.size(), 1u);
    EXPECT_EQ(files.fallbacks[0].filename(), "DejaVuSans.ttf");

    // A search that finds nothing must throw with the searched folder in its message, so a failed
    // start tells the user where fonts were expected.
    const std::vector<std::filesystem::path> nowhere{"/nonexistent/fonts"};
    try {
        FontFiles::Find(nowhere);
        FAIL() << "no typeface in an empty folder list";
    } catch (const runtime::InvalidOperationException& error) {
        EXPECT_NE(std::string(error.what()).find("/nonexistent/fonts"), std::string::npos);
    }
    EXPECT_THROW(FontFace::Load("/nonexistent/x.ttf"), runtime::ArgumentException);
}

TEST(FontSet, ResolvesCyrillicInThePrimaryAndOthersInTheFallback) {
    const FontSet& fonts = SystemFonts();
    EXPECT_EQ(fonts.Resolve(U'Ж', false).face, &fonts.Primary());
    // Bold is a separate face, so the same letter resolves away from the primary one when bold is
    // asked for.
    EXPECT_NE(fonts.Resolve(U'Ж', true).face, &fonts.Primary());
    EXPECT_TRUE(fonts.Resolve(U'Ж', true).face->IsBold());

    // A star is in the fallback only; a private-use code point is nowhere.
    const char32_t star = U'\u2605';
    ASSERT_FALSE(fonts.Primary().HasGlyph(star));
    const auto resolved = fonts.Resolve(star, false);
    EXPECT_NE(resolved.face, &fonts.Primary());
    EXPECT_NE(resolved.index, 0u);
    // Index 0 is the missing glyph in a font, so callers can tell from it that no face has the
    // character.
    EXPECT_EQ(fonts.Resolve(U'\uE000', false).index, 0u);
}

TEST(FontFace, ReadsPairKerningFromThePositioningTable) {
    const FontFace& face = SystemFonts().Primary();
    const auto kern = [&](char32_t a, char32_t b) {
        return face.Kerning(face.GlyphIndex(a), face.GlyphIndex(b));
    };
    // Kerning and metrics are fractions of the font size: at size 40, -0.05 pulls the pair
    // together by 2 units.
    EXPECT_LT(kern(U'T', U'o'), -0.05f);
    EXPECT_LT(kern(U'A', U'V'), 0.0f);
    EXPECT_EQ(kern(U'o', U'o'), 0.0f);
    EXPECT_GT(face.Metrics().ascender, 0.5f);
    // The descender is added here, so it is a positive distance below the baseline, not a negative
    // coordinate.
    EXPECT_GE(face.Metrics().lineHeight, face.Metrics().ascender + face.Metrics().descender);
}

bool Overlap(const RectInt& a, const RectInt& b) {
    // Edges that only touch do not count. Boxes at x 0 and x 10, both 10 wide, give 10 < 10, which
    // is false, so glyphs may be packed side by side.
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST(GlyphAtlas, PacksManyGlyphsWithoutOverlapAndOpensPages) {
    const FontSet& fonts = SystemFonts();
    GlyphAtlas atlas(128);
    // These pointers are kept while later calls add glyphs and pages, so the atlas must not move
    // entries it has already handed out.
    std::vector<const AtlasGlyph*> glyphs;
    std::u32string letters;
    for (char32_t c = U'A'; c <= U'Z'; ++c)
        letters += c;
    for (char32_t c = U'а'; c <= U'я'; ++c)
        letters += c;
    for (const char32_t c : letters) {
        const auto g = fonts.Resolve(c, false);
        glyphs.push_back(&atlas.Get(*g.face, g.index, 28));
    }
    // 26 Latin and 32 Cyrillic letters make 58 entries, provided no two of them share a glyph.
    EXPECT_EQ(atlas.GlyphCount(), letters.size());
    EXPECT_GT(atlas.PageCount(), 1u);
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        const auto& g = *glyphs[i];
        ASSERT_GT(g.pixels.width, 0);
        const auto& page = atlas.Page(static_cast<std::size_t>(g.page));
        EXPECT_LE(g.pixels.x + g.pixels.width, page.width);
        EXPECT_LE(g.pixels.y + g.pixels.height, page.height);
        for (std::size_t j = 0; j < i; ++j)
            if (glyphs[j]->page == g.page)
                EXPECT_FALSE(Overlap(g.pixels, glyphs[j]->pixels)) << i << " overlaps " << j;
    }

    // The pixels are the rendered glyph.
    const auto w = fonts.Resolve(U'W', false);
    const auto& entry = atlas.Get(*w.face, w.index, 28);
    const auto bitmap = w.face->Rasterize(w.index, 28);
    const auto& page = atlas.Page(static_cast<std::size_t>(entry.page));
    ASSERT_EQ(bitmap.width, entry.pixels.width);
    for (int y = 0; y < bitmap.height; ++y)
        for (int x = 0; x < bitmap.width; ++x)
            ASSERT_EQ(bitmap.pixels[y * bitmap.width + x],
                      page.pixels[(entry.pixels.y + y) * page.width + entry.pixels.x + x]);
    EXPECT_EQ(&entry, glyphs[static_cast<std::size_t>(U'W' - U'A')]);
}

TEST(GlyphAtlas, TracksTheDirtyRectangleAndOutlinesGrowTheGlyph) {
    const FontSet& fonts = SystemFonts();
    GlyphAtlas atlas(256);
    const auto o = fonts.Resolve(U'o', false);
    const auto& fill = atlas.Get(*o.face, o.index, 40);
    ASSERT_TRUE(atlas.AnyDirty());
    // Cleaning first means that whatever is dirty later was caused by the calls below.
    atlas.MarkAllClean();
    EXPECT_FALSE(atlas.AnyDirty());

    atlas.Get(*o.face, o.index, 40);
    EXPECT_FALSE(atlas.AnyDirty()) << "a cached glyph changes nothing";

    const auto& outline = atlas.Get(*o.face, o.index, 40, 3);
    const auto& page = atlas.Page(static_cast<std::size_t>(outline.page));
    EXPECT_TRUE(page.dirty);
    // The page was clean, so the dirty area must be the new outline glyph and nothing more.
    EXPECT_EQ(page.dirtyRect, outline.pixels);
    // An outline of 3 adds 3 pixels on both sides, hence 6 in width and height, while left and top
    // move out by 3. One pixel of slack covers rounding to whole pixels.
    EXPECT_NEAR(outline.pixels.width, fill.pixels.width + 6, 1);
    EXPECT_NEAR(outline.pixels.height, fill.pixels.height + 6, 1);
    EXPECT_NEAR(outline.left, fill.left - 3, 1);
    EXPECT_NEAR(outline.top, fill.top + 3, 1);

    // The solid block is fully covered.
    const Vector2 uv = atlas.SolidUv(0);
    const auto& first = atlas.Page(0);
    // Texture coordinates run from 0 to 1 across the page, so multiplying by the page size gives
    // the pixel to read.
    const int x = static_cast<int>(uv.x * first.width), y = static_cast<int>(uv.y * first.height);
    EXPECT_EQ(first.pixels[y * first.width + x], 255);
}

} // namespace
} // namespace engine
