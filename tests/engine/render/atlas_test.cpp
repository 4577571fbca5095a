/*
 * Checks sprite sheets from JSON text through to drawn pixels. Parsing alone is tested for
 * defaults, round trips and error messages, then an atlas is built from files or from a ready
 * texture. Sheets count y down from the top of the picture while sprite rectangles count it up
 * from the bottom, so the expected rectangles and the drawn pixel both depend on that flip.
 */
#include "engine/render/atlas.hpp"
#include "engine/render/image.hpp"
#include "gl_fixture.hpp"
#include "runtime/errors.hpp"

#include <filesystem>
#include <fstream>

namespace engine {
namespace {

// The second sprite leaves out its pivot and border so that their defaults get tested. The
// rectangles need a texture of at least 24 x 16 pixels.
constexpr const char* Sheet = R"({"texture": "shop.png", "sprites": [
  {"name": "rose", "x": 0, "y": 0, "w": 16, "h": 8, "pivotX": 0.5, "pivotY": 0, "border": [2, 1, 3, 4]},
  {"name": "leaf", "x": 16, "y": 4, "w": 8, "h": 12}
]})";

TEST(AtlasSheet, ReadsTheSheetAndWritesItBack) {
    AtlasSheet sheet = ParseAtlasSheet(Sheet, "shop.json");
    EXPECT_EQ(sheet.texture, "shop.png");
    ASSERT_EQ(sheet.sprites.size(), 2u);
    EXPECT_EQ(sheet.sprites[0].border, (std::array<float, 4>{2, 1, 3, 4}));
    EXPECT_EQ(sheet.sprites[0].pivotY, 0);
    EXPECT_EQ(sheet.sprites[1].pivotX, 0.5f) << "pivot defaults to the centre";
    EXPECT_EQ(sheet.sprites[1].border, (std::array<float, 4>{}));
    EXPECT_EQ(ParseAtlasSheet(WriteAtlasSheet(sheet), "again.json"), sheet);
}

TEST(AtlasSheet, ErrorsNameTheSheetSpriteAndField) {
    struct Case {
        const char* json;
        // A piece of text that the error message must contain.
        const char* mentions;
    };
    // Each entry breaks one rule, so the message can be tied to one cause. The last one is cut off
    // mid-document and has no sprite or field to name, just the sheet.
    const Case cases[] = {
        {R"({"sprites": []})", "\"texture\""},
        {R"({"texture": "a.png"})", "\"sprites\""},
        {R"({"texture": "a.png", "sprites": [{"name": "rose", "x": 0, "y": 0, "h": 4}]})",
         "sprite 0 'rose': field \"w\""},
        {R"({"texture": "a.png", "sprites": [{"x": 0}]})", "sprite 0: field \"name\""},
        {R"({"texture": "a.png", "sprites": [{"name": "a", "x": 0, "y": 0, "w": 1, "h": 1, "border": [1, 2]}]})",
         "\"border\""},
        {R"({"texture": "a.png", "sprites": [{"name": "a", "x": "0", "y": 0, "w": 1, "h": 1}]})",
         "\"x\" must be a number"},
        {R"({"texture": "a.png", "sprites": [{"name": "a", "x": 0, "y": 0, "w": 1, "h": 1}, {"name": "a", "x": 0, "y": 0, "w": 1, "h": 1}]})",
         "sprite 1 'a': the name is used twice"},
        {R"({"texture": "a.png", )", "sheet.json"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        try {
            ParseAtlasSheet(c.json, "sheet.json");
            // Records the failure without throwing or returning, so the remaining cases still run.
            ADD_FAILURE() << "no exception";
        } catch (const runtime::FormatException& e) {
            std::string message = e.what();
            EXPECT_NE(message.find("'sheet.json'"), std::string::npos) << message;
            EXPECT_NE(message.find(c.mentions), std::string::npos) << message;
        }
    }
}

// Inside namespace engine, testing:: finds engine::testing from the fixture header before
// GoogleTest's own namespace.
class AtlasTest : public testing::GlTest {};

TEST_F(AtlasTest, LoadsFromFilesWithRectanglesTurnedYUp) {
    auto folder = std::filesystem::temp_directory_path() / "render_atlas_test";
    std::filesystem::create_directories(folder);
    Image png(32, 16, {10, 20, 30, 255});
    png.Set(17, 5, {255, 0, 0, 255}); // inside "leaf", one pixel below its top-left
    SavePng(png, (folder / "shop.png").string());
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // LoadFile opens it.
    std::ofstream((folder / "shop.json").string()) << Sheet;

    // The final 2 is pixels per unit, which makes the 16 x 8 pixel rose 8 x 4 units in size.
    Atlas atlas = Atlas::LoadFile((folder / "shop.json").string(), {.filter = FilterMode::Point}, 2);
    // The files can go already, because the checks below need just the loaded atlas.
    std::filesystem::remove_all(folder);

    ASSERT_EQ(atlas.Sprites().size(), 2u);
    const Sprite& rose = atlas.Get("rose");
    EXPECT_EQ(rose.rect, (Rect{0, 8, 16, 8})); // the top 8 rows of a 16-row texture
    EXPECT_EQ(rose.border, (Vector4{2, 1, 3, 4}));
    EXPECT_EQ(rose.pivot, (Vector2{0.5f, 0}));
    EXPECT_EQ(rose.Size(), (Vector2{8, 4}));
    // The pivot at half the width and the bottom edge puts x from -4 to 4 and y from 0 to 4.
    EXPECT_EQ(rose.LocalBounds(), (Rect{-4, 0, 8, 4}));
    // In a 32 x 16 texture, y 8 becomes 8 / 16 = 0.5 and width 16 becomes 16 / 32 = 0.5.
    EXPECT_EQ(rose.UvRect(), (Rect{0, 0.5f, 0.5f, 0.5f}));
    const Sprite& leaf = atlas.Get("leaf");
    // The flip gives y = 16 - 4 - 12 = 0, so the leaf touches the bottom of the texture.
    EXPECT_EQ(leaf.rect, (Rect{16, 0, 8, 12}));
    EXPECT_EQ(leaf.texture, atlas.Texture());
    EXPECT_EQ(atlas.Find("tulip"), nullptr);
    EXPECT_THROW(atlas.Get("tulip"), runtime::KeyNotFoundException);

    // Drawing the leaf's rectangle shows the marked pixel one row down, one column in.
    Image drawn = Draw(8, 12, Color::Black(), [&](Renderer2D& r) {
        Rect uv = leaf.UvRect();
        r.SubmitQuad({.texture = leaf.texture.get()}, Quad({0, 0, 8, 12}, {255, 255, 255, 255}, uv));
    });
    // Sheet pixel (17, 5) minus the leaf's corner (16, 4) is (1, 1), counted from the top-left
    // again.
    EXPECT_TRUE(testing::Near(drawn.At(1, 1), {255, 0, 0, 255}));
    EXPECT_TRUE(testing::Near(drawn.At(0, 0), {10, 20, 30, 255}));
}

TEST_F(AtlasTest, ARectangleOutsideTheTextureIsRefused) {
    const std::uint8_t pixels[16 * 4] = {};
    auto texture = std::make_shared<Texture>(4, 4, pixels);
    AtlasSheet sheet = ParseAtlasSheet(Sheet, "shop.json");
    // Parsing accepts this sheet since it knows no texture size. The constructor does, and a 16
    // pixel wide rose cannot fit into 4.
    EXPECT_THROW(Atlas(sheet, texture, "shop.json"), runtime::FormatException);
}

} // namespace
} // namespace engine
