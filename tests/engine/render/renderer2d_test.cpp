/*
 * Drives the 2D renderer through whole frames and checks the pixels read back or the counts it
 * reports. Most tests call the fixture's Draw helper with a target size, a clear colour and a
 * callback that submits quads, then probe the returned image. The others open passes themselves
 * with Begin and End, or create a window directly. World y runs up while image rows run down, so
 * on an 8-row target a quad reaching y 6 starts at row 2. Expected colours are worked out by hand
 * from the submitted values, with Near allowing for rounding.
 */
#include "engine/render/material.hpp"
#include "engine/render/texture.hpp"
#include "gl_fixture.hpp"
#include "runtime/errors.hpp"
#include "runtime/log.hpp"

#include <GLES3/gl3.h>

namespace engine {
namespace {

using testing::ExpectPixels;
using testing::GlTest;
using testing::Near;

constexpr Color32 Red{255, 0, 0, 255}, Green{0, 255, 0, 255}, Blue{0, 0, 255, 255}, White{255, 255, 255, 255};
constexpr Color32 Black{0, 0, 0, 255};

// Fills the image row by row from the top, so with w = 2 the third pixel (i = 2) lands at column
// 0, row 1. The list is expected to hold at most w * h colours, because the index isn't checked
// here.
Texture MakeTexture(int w, int h, std::initializer_list<Color32> pixels, TextureOptions options = {}) {
    Image image(w, h);
    int i = 0;
    for (Color32 c : pixels) {
        image.Set(i % w, i / w, c);
        ++i;
    }
    return Texture(image, options);
}

class Renderer2DTest : public GlTest {};

TEST_F(Renderer2DTest, ClearColourReadsBackFromTargetAndWindow) {
    // The callback submits nothing, so what is read back is purely the clear: 0.2, 0.4 and 0.6 of
    // 255 are 51, 102 and 153.
    Image image = Draw(8, 4, Color(0.2f, 0.4f, 0.6f, 1), [](Renderer2D&) {});
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 8; ++x)
            ASSERT_TRUE(Near(image.At(x, y), {51, 102, 153, 255}));

    Vector2Int size = window().SizeInPixels();
    // A null target sends the pass to the window instead of an off-screen target.
    renderer().Begin({Matrix4x4::Identity(), nullptr, std::nullopt, Color(1, 0.5f, 0, 1)});
    renderer().End();
    Image screen = window().ReadPixels();
    EXPECT_EQ(screen.width, size.x);
    // The last pixel is probed using the size in pixels, which shows that the clear reaches the
    // far corner. Green is 0.5 * 255 = 127.5, hence 128.
    EXPECT_TRUE(Near(screen.At(size.x - 1, size.y - 1), {255, 128, 0, 255}));
    window().Present();
}

TEST_F(Renderer2DTest, TexturedQuadLandsWhereItWasPutTheRightWayUp) {
    // Image rows are stored top first: red green over blue white.
    Texture texture = MakeTexture(2, 2, {Red, Green, Blue, White}, {.filter = FilterMode::Point});
    // The 2x2 texture is stretched over 4x4 pixels, two pixels to a texel. The four coloured
    // probes are the corners of the quad, one per texel, so a flip or mirror on either axis would
    // swap colours. The two black probes sit just outside the quad on the diagonal.
    Image image = Draw(8, 8, Color::Black(), [&](Renderer2D& r) {
        r.SubmitQuad({.texture = &texture}, Quad({2, 2, 4, 4})); // y up: covers image rows 2..5
    });
    ExpectPixels(image,
                 {{2, 2, Red}, {5, 2, Green}, {2, 5, Blue}, {5, 5, White}, {1, 1, Black}, {6, 6, Black}});
}

// Both quads have an alpha of 128 / 255, about 0.502, taken from the vertices in one and from the
// texture in the other. White over blue gives 255 * 0.502 = 128 in red and green, while blue stays
// at 255. Red over blue gives 128 red and leaves 255 * 0.498 = 127 blue. The target's own alpha
// has to stay at 255.
TEST_F(Renderer2DTest, BlendsStraightVertexAlphaAndTextureAlphaOverTheTarget) {
    Texture halfRed = MakeTexture(1, 1, {{255, 0, 0, 128}});
    Image image = Draw(4, 2, Color(0, 0, 1, 1), [&](Renderer2D& r) {
        r.SubmitQuad({}, Quad({0, 0, 2, 2}, {255, 255, 255, 128}));
        r.SubmitQuad({.texture = &halfRed}, Quad({2, 0, 2, 2}));
    });
    EXPECT_TRUE(Near(image.At(0, 0), {128, 128, 255, 255}));
    EXPECT_TRUE(Near(image.At(3, 0), {128, 0, 127, 255}));
}

// The colour must come back as submitted. A premultiplied result would show 200 * 128 / 255, about
// 100, in red instead of 200.
TEST_F(Renderer2DTest, ReadBackOfATranslucentTargetIsStraightAlpha) {
    Image image = Draw(2, 2, Color::Clear(),
                       [](Renderer2D& r) { r.SubmitQuad({}, Quad({0, 0, 2, 2}, {200, 100, 50, 128})); });
    EXPECT_TRUE(Near(image.At(0, 0), {200, 100, 50, 128}));
}

TEST_F(Renderer2DTest, ClipRectangleKeepsDrawingInside) {
    // The quad covers the whole target, so a black pixel can only come from the clip. The four
    // black probes lie one pixel beyond the left, right, top and bottom edges of the clip in turn.
    Image image = Draw(8, 8, Color::Black(),
                       [](Renderer2D& r) { r.SubmitQuad({.clip = Rect{1, 2, 3, 4}}, Quad({0, 0, 8, 8})); });
    // World (1..4, 2..6) is image columns 1..3 and rows 2..5.
    ExpectPixels(image,
                 {{1, 2, White}, {3, 5, White}, {0, 3, Black}, {4, 3, Black}, {2, 1, Black}, {2, 6, Black}});
}

// Each column isolates one level of the sort key. In columns 0 and 1 the expected winner is
// submitted first, so plain submission order would fail both. Column 2 needs ties to keep their
// order, which an unstable sort would not guarantee.
TEST_F(Renderer2DTest, SortsByLayerThenOrderThenSubmission) {
    Image image = Draw(3, 1, Color::Black(), [](Renderer2D& r) {
        // Column 0: a higher layer wins although submitted first.
        r.SubmitQuad({.layer = 1}, Quad({0, 0, 1, 1}, Red));
        r.SubmitQuad({.layer = 0}, Quad({0, 0, 1, 1}, Green));
        // Column 1: a higher order in the same layer wins.
        r.SubmitQuad({.order = 5}, Quad({1, 0, 1, 1}, Blue));
        r.SubmitQuad({.order = 2}, Quad({1, 0, 1, 1}, Green));
        // Column 2: equal keys keep submission order; the last one is on top.
        r.SubmitQuad({}, Quad({2, 0, 1, 1}, Green));
        r.SubmitQuad({}, Quad({2, 0, 1, 1}, Red));
    });
    ExpectPixels(image, {{0, 0, Red}, {1, 0, Blue}, {2, 0, Red}});
}

TEST_F(Renderer2DTest, BatchesBreakOnTextureMaterialOrClipChanges) {
    Texture a = MakeTexture(1, 1, {Red});
    Texture b = MakeTexture(1, 1, {Green});
    Material grey(EffectNames::GreyOut);
    struct Case {
        const char* name;
        // The callbacks capture the textures and the material by reference, so those have to
        // outlive the table.
        std::function<void(Renderer2D&)> submit;
        int drawCalls;
    };
    const Case cases[] = {
        {"one texture",
         [&](Renderer2D& r) {
             for (int i = 0; i < 50; ++i)
                 r.SubmitQuad({.texture = &a}, Quad({0, 0, 1, 1}));
         },
         1},
        {"interleaved",
         [&](Renderer2D& r) {
             // The quads alternate a, b, a, b with equal sort keys. Their order must be kept, so
             // no two neighbours share a texture and four draws result.
             for (int i = 0; i < 4; ++i)
                 r.SubmitQuad({.texture = i % 2 ? &b : &a}, Quad({0, 0, 1, 1}));
         },
         4},
        {"interleaved but sorted apart",
         [&](Renderer2D& r) {
             // The same four quads now carry layer 0 for a and layer 1 for b. Sorting turns them
             // into a, a, b, b, which needs two draws. Batches are therefore formed after sorting,
             // not while submitting.
             for (int i = 0; i < 4; ++i)
                 r.SubmitQuad({.texture = i % 2 ? &b : &a, .layer = i % 2}, Quad({0, 0, 1, 1}));
         },
         2},
        {"material",
         [&](Renderer2D& r) {
             r.SubmitQuad({.texture = &a}, Quad({0, 0, 1, 1}));
             r.SubmitQuad({.texture = &a, .material = &grey}, Quad({0, 0, 1, 1}));
             r.SubmitQuad({.texture = &a, .material = &grey}, Quad({0, 0, 1, 1}));
         },
         2},
        {"clip",
         [&](Renderer2D& r) {
             // The two equal clips merge. The narrower clip and the missing clip each start a new
             // batch, which makes three.
             r.SubmitQuad({.clip = Rect{0, 0, 2, 2}}, Quad({0, 0, 1, 1}));
             r.SubmitQuad({.clip = Rect{0, 0, 2, 2}}, Quad({0, 0, 1, 1}));
             r.SubmitQuad({.clip = Rect{0, 0, 1, 2}}, Quad({0, 0, 1, 1}));
             r.SubmitQuad({}, Quad({0, 0, 1, 1}));
         },
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Draw(4, 4, Color::Black(), c.submit);
        // The exact figures rely on the counts starting afresh with each Draw; totals carried over
        // from an earlier case would fail the next one.
        EXPECT_EQ(renderer().Stats().drawCalls, c.drawCalls);
    }
    Draw(4, 4, Color::Black(), cases[0].submit);
    // Fifty quads of four vertices make 200 vertices, and items counts the submissions, not the
    // batches.
    EXPECT_EQ(renderer().Stats().vertices, 200);
    EXPECT_EQ(renderer().Stats().items, 50);

    // With drawing off the counts are those of a drawn frame.
    renderer().SetDrawingEnabled(false);
    Material blur(EffectNames::Blur);
    Draw(4, 4, Color::Black(), [&](Renderer2D& r) {
        cases[1].submit(r);
        r.SubmitQuad({.material = &blur}, Quad({0, 0, 1, 1}));
    });
    renderer().SetDrawingEnabled(true);
    // The interleaved case accounts for 4 calls, as it did when drawn, and the single blurred quad
    // is expected to account for 3 more.
    EXPECT_EQ(renderer().Stats().drawCalls, 4 + 3);
}

// Two routes must give the same tiling over 8 pixels: texture coordinates running from 0 to 2, or
// the default coordinates doubled by the material's scale. A pixel spans 0.25 of the texture, so x
// = 2 samples at 0.625 and is green, and x = 4 samples at 1.125, which wraps to 0.125 and is red
// again.
TEST_F(Renderer2DTest, RepeatWrapAndTextureScaleTileTheTexture) {
    Texture stripes =
        MakeTexture(2, 1, {Red, Green}, {.filter = FilterMode::Point, .wrap = WrapMode::Repeat});
    Material twice;
    twice.textureScale = {2, 1};
    for (bool byMaterial : {false, true}) {
        SCOPED_TRACE(byMaterial ? "material scale" : "coordinates past 1");
        Image image = Draw(8, 1, Color::Black(), [&](Renderer2D& r) {
            if (byMaterial)
                r.SubmitQuad({.texture = &stripes, .material = &twice}, Quad({0, 0, 8, 1}));
            else
                r.SubmitQuad({.texture = &stripes}, Quad({0, 0, 8, 1}, White, {0, 0, 2, 1}));
        });
        const Color32 expected[8] = {Red, Red, Green, Green, Red, Red, Green, Green};
        for (int x = 0; x < 8; ++x)
            EXPECT_TRUE(Near(image.At(x, 0), expected[x])) << "x=" << x;
    }
}

TEST_F(Renderer2DTest, GreyOutRemovesSaturationAndTints) {
    // Nothing is set on this material, so the first probe also fixes the effect's default of
    // removing colour entirely. Pure red becomes 76, not the plain average of 255 / 3 = 85, so the
    // channels are weighted.
    Material grey(EffectNames::GreyOut);
    Material half(EffectNames::GreyOut);
    // A saturation of 1 leaves the colour alone, which isolates the tint: yellow's green channel
    // of 255 is halved to 128.
    half.SetFloat("_Saturation", 1);
    half.SetColor("_Color", Color(1, 0.5f, 1, 1));
    Image image = Draw(2, 1, Color::Black(), [&](Renderer2D& r) {
        r.SubmitQuad({.material = &grey}, Quad({0, 0, 1, 1}, Red));
        r.SubmitQuad({.material = &half}, Quad({1, 0, 1, 1}, {255, 255, 0, 255}));
    });
    EXPECT_TRUE(Near(image.At(0, 0), {76, 76, 76, 255}));
    EXPECT_TRUE(Near(image.At(1, 0), {255, 128, 0, 255}));
}

TEST_F(Renderer2DTest, BlurSpreadsALineAndKeepsItsEnergy) {
    // One white column on opaque black gives a known total of 255 along a row, so spread and lost
    // brightness can both be measured from the red channel.
    Image line(16, 4, {0, 0, 0, 255});
    for (int y = 0; y < 4; ++y)
        line.Set(8, y, White);
    Texture texture(line, {.filter = FilterMode::Point});
    Material blur(EffectNames::Blur);
    blur.SetFloat("_Radius", 3);

    // The quad maps one texel to one pixel, which makes this result comparable with the direct
    // call below.
    Image viaMaterial = Draw(16, 4, Color::Black(), [&](Renderer2D& r) {
        r.SubmitQuad({.texture = &texture, .material = &blur}, Quad({0, 0, 16, 4}));
    });
    RenderTarget direct(16, 4);
    // This call is made outside Begin and End. MisuseThrows expects a Blur call made while a pass
    // is open to throw.
    renderer().Blur(texture, direct, 3);
    // Both routes must meet the same limits: the peak drops, light reaches two columns away but
    // not six, and the two sides match to within 1. The row's total may drift by 12 from 255,
    // which leaves room for rounding in the separate pixels.
    for (const Image& image : {viaMaterial, direct.ReadPixels()}) {
        int total = 0;
        for (int x = 0; x < 16; ++x)
            total += image.At(x, 1).r;
        EXPECT_LT(image.At(8, 1).r, 200);
        EXPECT_GT(image.At(7, 1).r, 20);
        EXPECT_GT(image.At(10, 1).r, 0);
        EXPECT_EQ(image.At(2, 1).r, 0);
        EXPECT_NEAR(total, 255, 12);
        EXPECT_NEAR(image.At(7, 1).r, image.At(9, 1).r, 1);
    }
}

// The black quad turns transparent inside the circle, so the white seen there is the cleared
// background. The quad is 16 units wide on 16 pixels, so the centre and radius read the same in
// units and pixels.
TEST_F(Renderer2DTest, CircleCutoutClearsInsideTheCircle) {
    Material spotlight(EffectNames::CircleCutout);
    spotlight.SetFloat("_CenterX", 8);
    spotlight.SetFloat("_CenterY", 8);
    spotlight.SetFloat("_Radius", 4);
    spotlight.SetFloat("_Softness", 2);
    Image image = Draw(16, 16, Color::White(), [&](Renderer2D& r) {
        r.SubmitQuad({.material = &spotlight}, Quad({0, 0, 16, 16}, Black));
    });
    EXPECT_TRUE(Near(image.At(8, 8), White)); // centre
    EXPECT_TRUE(Near(image.At(0, 0), Black)); // far corner
    int edge = image.At(11, 8).r;             // in the soft band, 3.5 from the centre
    // The limits are wide on purpose of the check: they demand a partly transparent edge without
    // fixing the shape of the fall-off.
    EXPECT_GT(edge, 5);
    EXPECT_LT(edge, 250);
}

// An unknown effect name is accepted by the material and must still draw the quad in its own
// colour. Two frames are drawn so that a message logged per frame would be counted twice. The
// capture is created before the material, so it sees a message from either construction or
// drawing.
TEST_F(Renderer2DTest, UnknownEffectDrawsWithTheDefaultAndLogsOnce) {
    runtime::LogCapture log;
    Material odd("Sparkles");
    for (int frame = 0; frame < 2; ++frame) {
        Image image = Draw(1, 1, Color::Black(), [&](Renderer2D& r) {
            r.SubmitQuad({.material = &odd}, Quad({0, 0, 1, 1}, Green));
        });
        EXPECT_TRUE(Near(image.At(0, 0), Green));
    }
    int lines = 0;
    for (const auto& record : log.Records())
        lines += record.text.find("Sparkles") != std::string::npos;
    EXPECT_EQ(lines, 1);
}

TEST_F(Renderer2DTest, MisuseThrows) {
    Vertex three[3];
    // No pass is open yet, so both submitting and ending must be refused.
    EXPECT_THROW(renderer().SubmitTriangles({}, three), runtime::InvalidOperationException);
    EXPECT_THROW(renderer().End(), runtime::InvalidOperationException);
    RenderTarget target(2, 2);
    renderer().Begin({.viewProjection = Matrix4x4::Identity(), .target = &target});
    // With three vertices the valid indices are 0 to 2, so 3 is one past the end. Two indices do
    // not form a whole triangle, which is reported as a different exception.
    const std::uint32_t pastTheEnd[3] = {0, 1, 3};
    const std::uint32_t two[2] = {0, 1};
    EXPECT_THROW(renderer().Submit({}, three, pastTheEnd), runtime::ArgumentOutOfRangeException);
    EXPECT_THROW(renderer().Submit({}, three, two), runtime::ArgumentException);
    EXPECT_THROW(renderer().Begin({}), runtime::InvalidOperationException);
    EXPECT_THROW(renderer().Blur(target.ColorTexture(), target, 1), runtime::InvalidOperationException);
    // Ending normally shows that the rejected calls above left the pass open and usable.
    renderer().End();
}

// The viewport is given in fractions of the target, so 0.5 of 8 pixels starts at column 4. An
// orthographic size of 2 is half the view's height, giving 4 units over 4 pixels, and the quad
// from -2 to 2 fills the viewport exactly.
TEST_F(Renderer2DTest, CameraPassDrawsIntoItsViewportOnly) {
    RenderTarget target(8, 4);
    Camera2D camera;
    camera.targetSize = {8, 4};
    camera.viewport = {0.5f, 0, 0.5f, 1}; // the right half: 4x4 pixels
    camera.position = {0, 0, -10};
    camera.orthographicSize = 2;
    // This first pass gives the whole target a known transparent colour. The camera pass clears to
    // opaque black, so a clear that spilled out of its viewport would show as alpha 255 in the
    // left half.
    renderer().Begin({Matrix4x4::Identity(), &target, std::nullopt, Color::Clear()});
    renderer().End();
    renderer().Begin(CameraPass(camera, &target, Color::Black()));
    renderer().SubmitQuad({}, Quad({-2, -2, 4, 4}, Red));
    renderer().End();
    Image image = target.ReadPixels();
    EXPECT_TRUE(Near(image.At(1, 1), {0, 0, 0, 0})); // left half never cleared or drawn
    EXPECT_TRUE(Near(image.At(4, 0), Red));
    EXPECT_TRUE(Near(image.At(7, 3), Red));
}

// An off-screen surface swaps nothing: unless showing a frame finishes it, the software rasteriser
// keeps every frame's queued work, and the buffers it reads, for ever (a megabyte a frame in the game).
TEST_F(Renderer2DTest, ShowingAFrameOffScreenFinishesIt) {
    renderer().BeginFrame();
    renderer().Begin({Matrix4x4::Identity(), nullptr, std::nullopt, Color(0, 0, 0, 1)});
    for (int i = 0; i < 100; ++i)
        renderer().SubmitQuad({.order = i}, Quad({-1 + i * 0.01f, -1, 0.5f, 1.5f}, Green));
    renderer().End();
    // The fence is queued behind the draws above, so it signals once they have completed.
    GLsync drawn = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0);
    window().Present();
    // The query below does not wait. It can report the fence as signalled only if the work had
    // finished by then, so the test depends on Present having completed it. Starting from
    // unsignalled keeps a query that writes nothing from passing.
    GLint status = GL_UNSIGNALED;
    glGetSynciv(drawn, GL_SYNC_STATUS, 1, nullptr, &status);
    glDeleteSync(drawn);
    EXPECT_EQ(status, GL_SIGNALED);
}

TEST(Window, ReportsSizesAndTheDevice) {
    // The final 0 leaves a video driver already chosen in the environment in place.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    std::unique_ptr<Window> window;
    try {
        // This test has no GL fixture and makes its own window. Where that fails with a runtime
        // exception, the test is skipped, not failed.
        window = std::make_unique<Window>(WindowOptions{.width = 320, .height = 200, .hidden = true});
    } catch (const runtime::Exception& e) {
        GTEST_SKIP() << e.what();
    }
    EXPECT_EQ(window->SizeInPoints(), (Vector2Int{320, 200}));
    Vector2Int pixels = window->SizeInPixels();
    // Points and pixels differ on scaled displays: at a scale of 2, 320 points are 640 pixels. The
    // cast drops a fraction, as the reported size is expected to.
    EXPECT_EQ(pixels.x, static_cast<int>(320 * window->PixelScale()));
    EXPECT_FALSE(window->GpuName().empty());
}

} // namespace
} // namespace engine
