/*
 * Builds small scenes of canvases, images, labels and sprites in a World, renders them through
 * SceneRenderer and probes the resulting pixels, layout values and rebuild counts. The fixture
 * supplies helpers that place images by their bottom-left corner and render into a fresh 200x100
 * target. Without a scaler one canvas unit is one pixel, so rectangles and probes share the same
 * numbers. The scene renderer keeps canvas drawings between frames, so several tests render
 * repeatedly with one fixture to see what is reused and what is rebuilt.
 */
#include "../text/fonts_fixture.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/image.hpp"
#include "engine/render/scene_renderer.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/scene/world.hpp"
#include "engine/text/localization.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/canvas_group.hpp"
#include "engine/widgets/canvas_scaler.hpp"
#include "engine/widgets/label.hpp"
#include "engine/widgets/localized_label.hpp"
#include "engine/widgets/rect_mask_2d.hpp"
#include "engine/widgets/text_services.hpp"
#include "engine/widgets/ui_image.hpp"
#include "gl_fixture.hpp"

#include <filesystem>

namespace engine {
namespace {

using testing::Near;

constexpr int W = 200, H = 100;
constexpr Color32 Red{255, 0, 0, 255}, Green{0, 255, 0, 255}, Blue{0, 0, 255, 255}, Black{0, 0, 0, 255};

/// A pixel counted from the bottom-left, as the scene's y axis runs.
Color32 At(const engine::Image& image, int x, int y) {
    // With 100 rows, scene y 11 is stored row 88.
    return image.At(x, image.height - 1 - y);
}

/// A solid texture sprite, or one with a two-pixel red frame around a green middle (borders 2).
std::shared_ptr<Sprite> MakeSprite(bool framed, Color32 fill = {255, 255, 255, 255}) {
    constexpr int N = 6;
    std::vector<std::uint8_t> rgba(N * N * 4);
    for (int y = 0; y < N; ++y)
        for (int x = 0; x < N; ++x) {
            // With N = 6 the green middle is the 2x2 block at columns and rows 2 and 3. The fill
            // colour has no effect on a framed sprite.
            bool edge = x < 2 || y < 2 || x >= N - 2 || y >= N - 2;
            Color32 c = framed ? (edge ? Red : Green) : fill;
            std::uint8_t* p = &rgba[(y * N + x) * 4];
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
    auto sprite = std::make_shared<Sprite>();
    // Point filtering keeps red and green from mixing when the sprite is stretched, so the probes
    // can expect pure colours.
    sprite->texture = std::make_shared<Texture>(N, N, rgba, TextureOptions{.filter = FilterMode::Point});
    sprite->rect = {0, 0, N, N};
    if (framed)
        sprite->border = {2, 2, 2, 2};
    return sprite;
}

class SceneRendererTest : public testing::GlTest {
protected:
    // Runs before the fixture's members are destroyed. Tests that never asked for text have no
    // services, hence the null check.
    void TearDown() override {
        if (_text)
            _text->ReleaseTextures();
    }

    Canvas& OverlayCanvas() {
        auto& object = world.CreateUIObject("Canvas");
        return object.AddComponent<Canvas>();
    }
    // Both anchors and the pivot sit at the parent's bottom-left corner. The size delta is then
    // the full size, and the position is an offset from that corner, so nested offsets add up. The
    // world owns the object; the returned reference is valid while the component lives.
    UiImage& AddImage(Transform& parent, Rect rect, Color color, const char* name = "Image") {
        auto& object = world.CreateUIObject(name, &parent);
        auto& rt = *object.GetRectTransform();
        rt.SetAnchors({0, 0}, {0, 0});
        rt.SetPivot({0, 0});
        rt.SetSizeDelta(rect.Size());
        rt.SetAnchoredPosition(rect.Min());
        auto& image = object.AddComponent<UiImage>();
        image.SetColor(color);
        return image;
    }
    // Clearing to transparent lets tests read an alpha of 0 as "nothing was drawn here". The
    // target is new on each call, but whatever the scene renderer has cached carries over.
    engine::Image Render() {
        RenderTarget target(W, H);
        scene.Render(world, {W, H}, &target, Color::Clear());
        return target.ReadPixels();
    }
    // Created on first use, so tests without labels do not load fonts. Both label tests call this
    // before adding their labels.
    TextServices& Text() {
        if (!_text) {
            _text = std::make_unique<TextServices>(testing::SystemFonts(), &localization, 512);
            _text->Install(world);
        }
        return *_text;
    }

    World world;
    SceneRenderer scene{renderer()};
    Localization localization;
    // Holds a pointer to the localization and is installed in the world, so it is declared after
    // both: members are destroyed in reverse order, and this one goes first.
    std::unique_ptr<TextServices> _text;
};

TEST_F(SceneRendererTest, OverlayImageFillsItsRectangleAndASlicedImageKeepsItsBorders) {
    auto& canvas = OverlayCanvas();
    // The image covers x 20 to 60 and y 10 to 40, so (58, 38) is inside while x 61 and y 41 are
    // just outside.
    AddImage(canvas.GetTransform(), {20, 10, 40, 30}, Color(1, 0, 0, 1));
    auto& sliced = AddImage(canvas.GetTransform(), {100, 20, 80, 60}, Color::White(), "Sliced");
    sliced.SetSprite(MakeSprite(true));
    sliced.SetType(ImageType::Sliced);

    engine::Image pixels = Render();
    EXPECT_TRUE(Near(At(pixels, 21, 11), Red));
    EXPECT_TRUE(Near(At(pixels, 58, 38), Red));
    EXPECT_EQ(At(pixels, 61, 20).a, 0);
    EXPECT_EQ(At(pixels, 30, 41).a, 0);
    // The two-unit frame stays two units wide on a large rectangle; the middle stretches.
    EXPECT_TRUE(Near(At(pixels, 100, 50), Red));
    EXPECT_TRUE(Near(At(pixels, 101, 50), Red));
    // Plain stretching would make a texel 80 / 6, about 13, pixels wide, and the red frame would
    // still cover x 103. Slicing keeps the frame to x 100 and 101. At the top, the rectangle ends
    // at y 80, so red begins at 78.
    EXPECT_TRUE(Near(At(pixels, 103, 50), Green));
    EXPECT_TRUE(Near(At(pixels, 140, 77), Green));
    EXPECT_TRUE(Near(At(pixels, 140, 78), Red));
}

TEST_F(SceneRendererTest, MasksClipNestedAndGroupsFade) {
    auto& canvas = OverlayCanvas();
    // The mask's own image is fully transparent, yet its rectangle of 10 to 70 on both axes must
    // still clip.
    auto& maskImage = AddImage(canvas.GetTransform(), {10, 10, 60, 60}, Color(0, 0, 0, 0), "Mask");
    maskImage.Owner().AddComponent<RectMask2D>();
    auto& inner = AddImage(maskImage.GetTransform(), {20, 20, 100, 100}, Color(0, 0, 1, 1), "Inner");
    // Inner starts at 10 + 20 = 30 and is 100 wide, ending at 130; 75 of right padding brings its
    // clip to 55. The mask sits on the same object as the blue image, so it must clip that image
    // too, not just children.
    inner.Owner().AddComponent<RectMask2D>().SetPadding({0, 0, 75, 0}); // clips at x 55

    auto& faded = AddImage(canvas.GetTransform(), {120, 10, 40, 40}, Color::White(), "Faded");
    auto& group = faded.Owner().AddComponent<CanvasGroup>();
    group.SetAlpha(0.5f);

    engine::Image pixels = Render();
    EXPECT_TRUE(Near(At(pixels, 35, 35), Blue));
    EXPECT_EQ(At(pixels, 75, 35).a, 0) << "outside the outer mask";
    EXPECT_EQ(At(pixels, 35, 75).a, 0);
    // x 53 and 58 are both within the outer mask, so the difference between them comes from the
    // inner mask's padded edge.
    EXPECT_TRUE(Near(At(pixels, 53, 35), Blue));
    EXPECT_EQ(At(pixels, 58, 35).a, 0) << "outside the inner mask's padding";
    // Masks clip pointer hits too.
    EXPECT_TRUE(inner.Raycast({35, 35}, nullptr));
    EXPECT_FALSE(inner.Raycast({75, 35}, nullptr));

    Color32 half = At(pixels, 140, 30);
    EXPECT_NEAR(half.a, 128, 3);
    // The canvas has been drawn once with the old alpha, so this also checks that a group change
    // reaches a canvas that was already built.
    group.SetAlpha(1);
    EXPECT_EQ(At(Render(), 140, 30).a, 255);
}

TEST_F(SceneRendererTest, AnUnchangedFrameBuildsNothingAndAChangeRebuildsOnlyWhatChanged) {
    auto& canvas = OverlayCanvas();
    auto& a = AddImage(canvas.GetTransform(), {0, 0, 10, 10}, Color::White(), "A");
    AddImage(canvas.GetTransform(), {20, 0, 10, 10}, Color::White(), "B");
    RenderTarget target(W, H);
    scene.Render(world, {W, H}, &target);
    // Two images need two meshes, but they share texture and material and so merge into one draw
    // call.
    EXPECT_EQ(scene.Stats().meshBuilds, 2);
    EXPECT_EQ(scene.Stats().drawCalls, 1);

    scene.Render(world, {W, H}, &target);
    // Nothing changed since the last frame, so the cached canvas is drawn again as it stands.
    EXPECT_EQ(scene.Stats().canvasRebuilds, 0);
    EXPECT_EQ(scene.Stats().meshBuilds, 0);

    // Changing A's colour rebuilds the canvas, yet B's mesh must be reused, which is why one mesh
    // is built and not two.
    a.SetColor(Color(1, 0, 0, 1));
    scene.Render(world, {W, H}, &target);
    EXPECT_EQ(scene.Stats().canvasRebuilds, 1);
    EXPECT_EQ(scene.Stats().meshBuilds, 1);

    a.Owner().SetActive(false);
    scene.Render(world, {W, H}, &target);
    EXPECT_EQ(scene.Stats().canvasRebuilds, 1);
    // No clear colour was passed to these renders, so black here is the default backdrop showing
    // where A used to be.
    EXPECT_TRUE(Near(At(target.ReadPixels(), 5, 5), Black));
}

TEST_F(SceneRendererTest, WorldSpritesLandWhereTheCameraShowsThemAndSortingOrderDecides) {
    auto& cam = world.CreateObject("Camera");
    cam.GetTransform().SetPosition({0, 0, -10});
    auto& camera = cam.AddComponent<Camera>();
    // An orthographic size of 50 is half the height, so the view spans 200 by 100 units and the
    // world origin falls on pixel (100, 50).
    camera.orthographicSize = 50; // one unit per pixel on a 100-pixel-high target
    camera.backgroundColor = Color::Black();

    auto white = MakeSprite(false);
    white->pixelsPerUnit = 0.6f; // 6 pixels make 10 units
    auto addSprite = [&](const char* name, Vector3 at, Color color, int order) -> SpriteRenderer& {
        auto& object = world.CreateObject(name);
        object.GetTransform().SetPosition(at);
        auto& r = object.AddComponent<SpriteRenderer>();
        r.sprite = white;
        r.color = color;
        r.sortingOrder = order;
        return r;
    };
    // Red spans world x 45 to 55, which is pixels 145 to 155, and Blue spans pixels 150 to 160.
    // The probes at 147, 152 and 157 hit red alone, the overlap and blue alone.
    auto& red = addSprite("Red", {50, 0, 0}, Color(1, 0, 0, 1), 1);
    addSprite("Blue", {55, 0, 0}, Color(0, 0, 1, 1), 0); // later in the hierarchy, lower order

    Rect bounds = red.WorldBounds();
    EXPECT_NEAR(bounds.x, 45, 1e-3);
    EXPECT_NEAR(bounds.width, 10, 1e-3);

    engine::Image pixels = Render();
    EXPECT_TRUE(Near(At(pixels, 147, 50), Red));
    EXPECT_TRUE(Near(At(pixels, 152, 50), Red)) << "the higher sorting order is on top";
    EXPECT_TRUE(Near(At(pixels, 157, 50), Blue));
    EXPECT_TRUE(Near(At(pixels, 10, 10), Black));

    // Clearing bit 0 hides the sprites, which were left on their default layer. The overlap pixel
    // then shows the camera's background.
    camera.cullingMask = ~1u; // layer 0 hidden
    EXPECT_TRUE(Near(At(Render(), 152, 50), Black));
}

TEST_F(SceneRendererTest, LabelsDrawInTheirRectangleInEnglishAndRussianAndShrinkToFit) {
    localization.AddLanguage("English", R"({"Title": "Hello, {0}!"})");
    localization.AddLanguage("Russian", R"({"Title": "Привет, {0}!"})");
    Text();
    auto& canvas = OverlayCanvas();
    // The white background is needed for counting below: Render clears to transparent black, whose
    // red of 0 would otherwise count as dark text.
    auto& background = AddImage(canvas.GetTransform(), {0, 0, W, H}, Color::White(), "Background");
    (void)background;
    auto& object = world.CreateUIObject("Label", &canvas.GetTransform());
    auto& rt = *object.GetRectTransform();
    rt.SetAnchors({0, 0}, {0, 0});
    rt.SetPivot({0, 0});
    rt.SetSizeDelta({120, 30});
    rt.SetAnchoredPosition({10, 60});
    auto& label = object.AddComponent<Label>();
    label.SetColor(Color::Black());
    TextSettings settings;
    settings.fontSize = 20;
    settings.autoSize = true;
    settings.minSize = 6;
    settings.maxSize = 20;
    settings.anchor = TextAnchor::MiddleCenter;
    label.SetSettings(settings);
    auto& localized = object.AddComponent<LocalizedLabel>();
    // The text is ready as soon as the term is set, without a frame in between, and "{0}" is
    // replaced by the first argument.
    localized.SetArguments({"shop"});
    localized.SetTerm("Title");
    EXPECT_EQ(label.Text(), "Hello, shop!");

    // Counts dark pixels inside the label's box, x 10 to 130 and y 60 to 90, and fails if there
    // are dark pixels elsewhere. A call that ignores the result is therefore still a check that
    // the text stays in its box.
    auto darkInside = [&](const engine::Image& pixels) {
        int inside = 0, outside = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x)
                if (At(pixels, x, y).r < 100)
                    (x >= 10 && x < 130 && y >= 60 && y < 90 ? inside : outside)++;
        EXPECT_EQ(outside, 0);
        return inside;
    };
    EXPECT_GT(darkInside(Render()), 40);

    // Switching language must update the label by itself; neither the term nor its arguments are
    // set again.
    localization.SetCurrentLanguage("Russian");
    EXPECT_EQ(label.Text(), "Привет, shop!");
    EXPECT_GT(darkInside(Render()), 40);

    label.SetText("A much longer line of text that cannot fit at twenty units in this box");
    // The maximum of 20 is too large for this text, so the automatic size must settle below it and
    // still report a fit.
    EXPECT_LT(label.Layout().fontSize, 20);
    EXPECT_TRUE(label.Layout().fits);
    darkInside(Render());
    // The preferred width is larger than the 120-unit box even though the fitted layout stays
    // within it.
    EXPECT_GT(label.PreferredWidth(), 120);
}

TEST_F(SceneRendererTest, FittingWithoutDrawingScalesTheCanvasAndStretchesWhatFillsIt) {
    auto& canvas = OverlayCanvas();
    canvas.Owner().AddComponent<CanvasScaler>().referenceResolution = {400, 200};
    auto& dim = world.CreateUIObject("Dim", &canvas.GetTransform());
    dim.GetRectTransform()->FillParent();
    // Fit updates scale and layout for a screen size without a render target. 800 by 400 is twice
    // the reference on both axes, so the factor is 2 whichever axis is matched.
    scene.Fit(world, {800, 400});
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 2);
    // Corners 0 and 2 are diagonal opposites, so their difference gives the width and height, here
    // 400 * 2 and 200 * 2.
    const auto corners = dim.GetRectTransform()->GetWorldCorners();
    EXPECT_FLOAT_EQ(corners[2].x - corners[0].x, 800);
    EXPECT_FLOAT_EQ(corners[2].y - corners[0].y, 400);
}

TEST_F(SceneRendererTest, CompositionScreenshot) {
    localization.AddLanguage("English", R"({"Shop": "Flower shop"})");
    Text();
    auto& canvas = OverlayCanvas();
    auto& scaler = canvas.Owner().AddComponent<CanvasScaler>();
    scaler.referenceResolution = {400, 200};
    AddImage(canvas.GetTransform(), {0, 0, 400, 200}, Color(1, 0.96f, 0.9f, 1), "Back");
    auto& panel = AddImage(canvas.GetTransform(), {20, 20, 180, 160}, Color::White(), "Panel");
    panel.SetSprite(MakeSprite(true));
    panel.SetType(ImageType::Sliced);
    auto& bar = AddImage(canvas.GetTransform(), {220, 30, 160, 24}, Color(0.3f, 0.7f, 0.3f, 1), "Bar");
    bar.SetType(ImageType::Filled);
    bar.SetFillMethod(FillMethod::Horizontal);
    bar.SetFillOrigin(0);
    // A fill of 0.6 covers 96 of the bar's 160 units.
    bar.SetFillAmount(0.6f);
    auto& dial = AddImage(canvas.GetTransform(), {260, 80, 80, 80}, Color(0.9f, 0.5f, 0.2f, 1), "Dial");
    dial.SetType(ImageType::Filled);
    dial.SetFillAmount(0.7f);
    auto& grey = AddImage(canvas.GetTransform(), {350, 80, 40, 40}, Color(1, 0, 0, 1), "Grey");
    grey.SetGreyedOut(true);
    auto& object = world.CreateUIObject("Title", &panel.GetTransform());
    object.GetRectTransform()->FillParent();
    auto& label = object.AddComponent<Label>();
    label.SetColor(Color(0.2f, 0.1f, 0.1f, 1));
    TextSettings settings;
    settings.fontSize = 28;
    settings.anchor = TextAnchor::MiddleCenter;
    settings.autoSize = true;
    settings.minSize = 8;
    settings.maxSize = 28;
    label.SetSettings(settings);
    object.AddComponent<LocalizedLabel>().SetTerm("Shop");

    RenderTarget target(800, 400);
    scene.Render(world, {800, 400}, &target, Color::Black());
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 2);
    engine::Image pixels = target.ReadPixels();
    // The panel starts at 20 units, which is pixel 40 at a scale of 2, and its two-unit frame
    // covers pixels 40 to 43. This is the one pixel checked; the remaining elements are there for
    // the saved picture.
    EXPECT_TRUE(Near(At(pixels, 41, 200), Red));
    // For looking at: build/ui_composition.png in the source tree.
    auto folder = std::filesystem::path(__FILE__).parent_path() / "../../../build";
    // The path climbs three folders from this source file to the root of the tree. The folder may
    // exist already, which is not an error.
    std::filesystem::create_directories(folder);
    SavePng(pixels, (folder / "ui_composition.png").string());
}

} // namespace
} // namespace engine

namespace engine {
namespace {

// Switching an object off (or its whole canvas) must not leave the canvas's cached drawing on screen.
TEST_F(SceneRendererTest, DeactivatedObjectsLeaveTheCachedCanvas) {
    auto& canvas = OverlayCanvas();
    auto& panel = world.CreateUIObject("Panel", &canvas.GetTransform());
    // The panel fills the canvas, so the image's offset from the panel's corner is also its offset
    // from the canvas's corner, and (30, 20) falls inside it.
    panel.GetRectTransform()->FillParent();
    AddImage(panel.GetTransform(), {20, 10, 40, 30}, Color(1, 0, 0, 1));
    RenderTarget target(W, H);
    // The target is cleared on each call, so an alpha left at 255 after switching off could come
    // only from a cached drawing.
    auto draw = [&] {
        scene.Render(world, {W, H}, &target, Color::Clear());
        return At(target.ReadPixels(), 30, 20).a;
    };
    EXPECT_EQ(draw(), 255);
    // The image itself stays switched on; it must vanish because its parent is inactive, and
    // return when the parent does.
    panel.SetActive(false);
    EXPECT_EQ(draw(), 0);
    panel.SetActive(true);
    EXPECT_EQ(draw(), 255);
    canvas.Owner().SetActive(false);
    EXPECT_EQ(draw(), 0);
}

} // namespace
} // namespace engine
