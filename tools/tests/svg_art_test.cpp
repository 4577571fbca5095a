/*
 * Follows drawings through the atlas tools stage by stage: an SVG string is rasterised, its root
 * attributes are read and its colours swapped, then sheets and atlas descriptions are parsed from
 * JSON. The last test compares sheets already written to disk with the pixels of their pages. Most
 * inputs are strings held here, but the flower drawing and the sample atlas come from two
 * directories that the build passes in as macros, so the sample content must be built before the
 * tests run.
 */
#include "lib/atlas_build.hpp"
#include "lib/files.hpp"
#include "lib/png_file.hpp"
#include "lib/svg_art.hpp"
#include "runtime/errors.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <map>

namespace tools {
namespace {

const std::filesystem::path Source = PETAL_CONTENT_SOURCE;
const std::filesystem::path Built = PETAL_SAMPLE_CONTENT;

// The casts keep the low eight bits of each shift, so 0xFFC83D becomes {255, 200, 61, 255}.
constexpr Rgba Opaque(std::uint32_t rgb) {
    return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
            static_cast<std::uint8_t>(rgb), 255};
}

// A 10x10 drawing: left half red, right half blue, a transparent bottom row.
const std::string Squares = R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 10 10"
    data-pivot="0.25 0" data-border="1 2 3 4">
  <rect x="0" y="0" width="5" height="9" fill="#ff0000"/>
  <rect x="5" y="0" width="5" height="9" fill="#0000FF"/>
</svg>)";

TEST(SvgArt, RasterisesAtTheScaleToTheDrawnColours) {
    for (double scale : {1.0, 2.0, 1.5}) {
        SCOPED_TRACE(scale);
        const auto image = RasteriseSvg(Squares, scale, "squares.svg");
        const int size = static_cast<int>(std::ceil(10 * scale));
        ASSERT_EQ(image.width, size);
        ASSERT_EQ(image.height, size);
        // Sample points scale with the drawing and stay clear of the edges between shapes, where a
        // pixel may blend two colours. At 1.5 the colours meet at x = 7.5, while the samples are
        // at x = 3 and x = 12.
        EXPECT_EQ(image.At(static_cast<int>(2 * scale), static_cast<int>(4 * scale)), Opaque(0xFF0000));
        EXPECT_EQ(image.At(static_cast<int>(8 * scale), static_cast<int>(4 * scale)), Opaque(0x0000FF));
        // Index 3 is alpha. At 1.5 the rectangles end at 13.5, so row 13 is partly covered and row
        // 14, the last, is the one that must be empty.
        EXPECT_EQ(image.At(static_cast<int>(5 * scale), size - 1)[3], 0);
    }
    const auto flower = RasteriseSvg(ReadFile(Source / "art/flower.svg"), 1, "flower.svg");
    EXPECT_EQ(flower.At(16, 6), Opaque(0xFF0000));  // petal
    EXPECT_EQ(flower.At(16, 12), Opaque(0xFFC83D)); // heart
    EXPECT_EQ(flower.At(16, 28), Opaque(0x5DBB63)); // stem
    EXPECT_EQ(flower.At(2, 30)[3], 0);
}

TEST(SvgArt, RootAttributesGiveThePivotAndTheBorder) {
    const auto settings = ReadSvgSettings(Squares, "squares.svg");
    EXPECT_FLOAT_EQ(settings.pivotX, 0.25f);
    EXPECT_FLOAT_EQ(settings.pivotY, 0.0f);
    EXPECT_EQ(settings.border, (std::array<float, 4>{1, 2, 3, 4}));
    // The pivot on the inner group must be ignored: if it were read, the result would be 0 0
    // instead of the default centre, 0.5 0.5.
    const auto plain = ReadSvgSettings(R"(<svg viewBox="0 0 4 4"><g data-pivot="0 0"/></svg>)", "plain.svg");
    EXPECT_FLOAT_EQ(plain.pivotX, 0.5f);
    EXPECT_FLOAT_EQ(plain.pivotY, 0.5f);

    // In order: one number where a pivot takes two, words instead of numbers, a negative border,
    // and a root element that is not svg.
    for (const char* bad : {R"(<svg data-pivot="0.5"/>)", R"(<svg data-pivot="a b"/>)",
                            R"(<svg data-border="1 2 3 -4"/>)", R"(<rect/>)"}) {
        SCOPED_TRACE(bad);
        try {
            ReadSvgSettings(bad, "bad.svg");
            // This records a failure without leaving the loop, so the remaining inputs are still
            // tried. An exception of another type is not caught here and fails the test.
            ADD_FAILURE() << "accepted";
        } catch (const runtime::FormatException& error) {
            EXPECT_NE(std::string(error.what()).find("bad.svg"), std::string::npos) << error.what();
        }
    }
}

TEST(SvgArt, ColourVariantsSwapColoursOfOneDrawing) {
    // The drawing writes this red as #ff0000, so finding it through #FF0000 shows that matching
    // ignores case.
    const auto variant = ApplyColourVariant(Squares, {{"#FF0000", "#E84A5F"}}, "squares.svg");
    EXPECT_NE(variant.find("#E84A5F"), std::string::npos);
    EXPECT_NE(variant.find("#0000FF"), std::string::npos);
    const auto image = RasteriseSvg(variant, 1, "squares.svg");
    EXPECT_EQ(image.At(2, 4), Opaque(0xE84A5F));
    EXPECT_EQ(image.At(8, 4), Opaque(0x0000FF));

    // Only whole colours are swapped, and a swap of a colour the drawing lacks is a mistake.
    EXPECT_EQ(ApplyColourVariant("a #FF0000; b #FF00001", {{"#FF0000", "#000000"}}, "x"),
              "a #000000; b #FF00001");
    EXPECT_THROW(ApplyColourVariant(Squares, {{"#123456", "#000000"}}, "squares.svg"),
                 runtime::FormatException);
    EXPECT_THROW(NormaliseColour("red"), runtime::FormatException);
    EXPECT_EQ(NormaliseColour("#a1b2c3"), "#A1B2C3");
}

TEST(SpriteSheet, WritesAndReadsBackTheSameSheet) {
    // The fractions 0.25, 0.5 and 0.75 are exact in binary, so comparing whole sheets for equality
    // after the trip through text does not hinge on rounding.
    const SpriteSheet sheet{"items.png",
                            {{"coin", 2, 2, 48, 48, 0.5f, 0.0f, {0, 0, 0, 0}},
                             {"panel", 54, 2, 64, 30, 0.25f, 0.75f, {12, 8, 12, 10}}}};
    const auto text = WriteSheet(sheet);
    EXPECT_EQ(ReadSheet(text), sheet);
    EXPECT_NE(text.find("\"texture\": \"items.png\""), std::string::npos);
    EXPECT_THROW(ReadSheet(R"({"texture": "a.png", "sprites": [{"name": "x"}]})"), runtime::FormatException);
}

TEST(AtlasDescription, MistakesNameTheFileAndTheField) {
    // Each pair holds a description and the path of the field to blame. Indices count from 0, and
    // a repeated sprite is blamed on its second mention, hence sprites[1]. JSON that cannot be
    // parsed has no field to name and is reported as text.
    const std::vector<std::pair<std::string, std::string>> cases{
        {R"({"sprites": "flower.svg"})", "sprites"},
        {R"({"sprites": ["a.svg", "a.svg"]})", "sprites[1]"},
        {R"({"sprites": [{"source": "f.svg", "variants": {"red": {"#FF0000": "crimson"}}}]})",
         "sprites[0].variants.red.#FF0000"},
        {R"({"sprites": [{"name": "x"}]})", "sprites[0].source"},
        {R"({"scales": [0], "sprites": []})", "scales[0]"},
        {R"({"padding": -1, "sprites": []})", "padding"},
        {R"({"sprites": [)", "text"},
    };
    for (const auto& [json, field] : cases) {
        SCOPED_TRACE(json);
        try {
            ParseAtlasDescription(json, "/art/items.atlas.json");
            ADD_FAILURE() << "accepted";
        } catch (const runtime::FormatException& error) {
            // The field must come straight after the file name and a colon; the wording that
            // follows it is left open.
            EXPECT_NE(std::string(error.what()).find("items.atlas.json: " + field), std::string::npos)
                << error.what();
        }
    }
    const auto atlas = ParseAtlasDescription(
        R"({"sprites": ["a.svg", {"source": "f.svg", "variants": {"red": {"#ff0000": "#e84a5f"}, "blue": {}}}]})",
        "/art/items.atlas.json");
    EXPECT_EQ(atlas.name, "items");
    // The plain entry gives one sprite and f.svg gives one per variant, with no unvaried f beside
    // them: 1 + 2 = 3. The empty blue variant still counts, and variants keep their written order.
    ASSERT_EQ(atlas.sprites.size(), 3u);
    EXPECT_EQ(atlas.sprites[1].name, "f_red");
    EXPECT_EQ(atlas.sprites[1].colours.at("#FF0000"), "#E84A5F");
    EXPECT_EQ(atlas.sprites[2].name, "f_blue");
    // Both variants come from f.svg, so three sprites need two inputs.
    EXPECT_EQ(atlas.Inputs().size(), 2u);
}

// The sample atlas as the build wrote it: every sprite's pixels and extruded edges are where its sheet
// says, variants carry their colours, pivots and borders come from the drawings.
TEST(SampleAtlas, SheetsMatchTheirPages) {
    for (const auto& [stem, scale] : {std::pair{"sample", 1}, std::pair{"sample@2x", 2}}) {
        SCOPED_TRACE(stem);
        const auto sheet = ReadSheet(ReadFile(Built / "atlas" / (std::string(stem) + ".json")));
        EXPECT_EQ(sheet.texture, std::string(stem) + ".png");
        const auto page = DecodePng(ReadFile(Built / "atlas" / sheet.texture));
        std::map<std::string, SheetSprite> byName;
        for (const auto& sprite : sheet.sprites) {
            byName[sprite.name] = sprite;
            // Two pixels must remain free on each side for the extruded edges, and this margin is
            // the same at both scales.
            EXPECT_GE(sprite.x, 2);
            EXPECT_GE(sprite.y, 2);
            EXPECT_LE(sprite.x + sprite.w + 2, page.width);
            EXPECT_LE(sprite.y + sprite.h + 2, page.height);
        }
        // Sprites sharing a name would collapse into one map entry and make this count fall short.
        // The fatal check also stops the test before the lookups below.
        ASSERT_EQ(byName.size(), 4u);
        const auto& panel = byName.at("panel");
        EXPECT_EQ(panel.w, 48 * scale);
        // Borders are in page pixels and grow with the scale, 12 becoming 24 on the 2x sheet.
        // Pivots are fractions of the sprite, so the flower's is expected unchanged at both
        // scales.
        EXPECT_EQ(panel.border, (std::array<int, 4>{12 * scale, 12 * scale, 12 * scale, 12 * scale}));
        EXPECT_EQ(page.At(panel.x + panel.w / 2, panel.y + panel.h / 2), Opaque(0xFFF6E5));
        for (const auto& [name, colour] :
             {std::pair{"flower_red", 0xE84A5Fu}, std::pair{"flower_blue", 0x58B7E6u},
              std::pair{"flower_yellow", 0xFFC83Du}}) {
            const auto& flower = byName.at(name);
            EXPECT_FLOAT_EQ(flower.pivotY, 0.0f);
            EXPECT_EQ(page.At(flower.x + 16 * scale, flower.y + 6 * scale), Opaque(colour)) << name;
            // The stem touches the bottom edge; the extrusion repeats it below the sprite.
            const auto stem = page.At(flower.x + 16 * scale, flower.y + flower.h - 1);
            // Row y + h - 1 is the sprite's last and y + h + 1 is the second row below it, so a
            // match shows the extrusion is at least two pixels deep here.
            EXPECT_EQ(page.At(flower.x + 16 * scale, flower.y + flower.h + 1), stem) << name;
        }
    }
}

} // namespace
} // namespace tools
