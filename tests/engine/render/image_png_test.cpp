/*
 * Takes a small pattern through PNG encoding, files and a texture, expecting exact pixels from the
 * codec and near ones after drawing. Bad files and positions must raise the library's own
 * exceptions.
 */
#include "engine/render/image.hpp"
#include "engine/render/texture.hpp"
#include "gl_fixture.hpp"
#include "runtime/errors.hpp"

#include <cstdio>
#include <filesystem>

namespace engine {
namespace {

// Red follows x, green follows y, and the largest values, 4 * 50 and 2 * 100, fit in a byte. No
// two pixels match and the sides differ, so a flip or swapped axes would show.
Image Pattern() {
    Image image(5, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            image.Set(x, y,
                      {static_cast<std::uint8_t>(x * 50), static_cast<std::uint8_t>(y * 100), 7,
                       static_cast<std::uint8_t>(255 - x * 40)});
    return image;
}

TEST(Png, EncodesAndDecodesLosslesslyInMemoryAndOnDisk) {
    Image image = Pattern();
    std::vector<std::uint8_t> bytes = EncodePng(image);
    // A PNG signature takes 8 bytes, and its second byte is the letter P.
    ASSERT_GT(bytes.size(), 8u);
    EXPECT_EQ(bytes[1], 'P');
    EXPECT_EQ(DecodeImage(bytes), image);

    auto path = (std::filesystem::temp_directory_path() / "render_png_test.png").string();
    SavePng(image, path);
    EXPECT_EQ(LoadImageFile(path), image);
    std::filesystem::remove(path);
}

TEST(Png, BadInputNamesItsSource) {
    const std::uint8_t junk[] = {1, 2, 3, 4, 5};
    try {
        DecodeImage(junk, "art/broken.png");
        // FAIL returns from the test, unlike ADD_FAILURE, so the checks below are then skipped.
        FAIL() << "no exception";
    } catch (const runtime::FormatException& e) {
        EXPECT_NE(std::string(e.what()).find("art/broken.png"), std::string::npos);
    }
    EXPECT_THROW(LoadImageFile("/nonexistent/none.png"), runtime::Exception);
    // Columns run from 0 to 4, so 5 is the first one outside.
    EXPECT_THROW(Pattern().At(5, 0), runtime::IndexOutOfRangeException);
}

class PngTexture : public testing::GlTest {};

TEST_F(PngTexture, AScreenshotSurvivesAPngRoundTripThroughATexture) {
    Image pattern = Pattern();
    Texture texture = Texture::FromPngMemory(EncodePng(pattern), "pattern", {.filter = FilterMode::Point});
    EXPECT_EQ(texture.Size(), (Vector2Int{5, 3}));
    // Target and quad match the texture's size, so with point filtering each texel lands on one
    // pixel. Alpha falls to 255 - 160 = 95 and must survive the drawing as well.
    Image drawn = Draw(5, 3, Color::Clear(),
                       [&](Renderer2D& r) { r.SubmitQuad({.texture = &texture}, Quad({0, 0, 5, 3})); });
    Image again = DecodeImage(EncodePng(drawn));
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            EXPECT_TRUE(testing::Near(again.At(x, y), pattern.At(x, y), 3)) << x << "," << y;
}

} // namespace
} // namespace engine
