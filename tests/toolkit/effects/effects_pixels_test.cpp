// The mesh and material effects as the renderer draws them.
#include "../../engine/render/gl_fixture.hpp"
#include "engine/render/image.hpp"
#include "engine/render/scene_renderer.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/scene/world.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/ui_image.hpp"
#include "toolkit/effects/rt_manager.hpp"
#include "toolkit/effects/ui_gradient.hpp"
#include "toolkit/effects/ui_material_replace.hpp"
#include "toolkit/effects/ui_mesh_slicer.hpp"
#include "toolkit/effects/ui_shadow.hpp"

namespace toolkit {
namespace {

using engine::Color;
using engine::Color32;
using engine::testing::Near;

// Both sizes divide evenly by four, so the integer halves and quarters taken below (100 and 50
// from W, 50 and 25 from H) lose nothing.
constexpr int W = 200, H = 100;
constexpr Color32 White{255, 255, 255, 255}, Red{255, 0, 0, 255}, Blue{0, 0, 255, 255}, Clear{0, 0, 0, 0};

/// A pixel counted from the bottom-left, as the canvas's y runs.
Color32 At(const engine::Image& image, int x, int y) {
    // Image rows run from the top, so y is flipped: y = 0 reads row 99 of a 100-row image.
    return image.At(x, image.height - 1 - y);
}

// Gives each test a world with one canvas as its root. A test adds images with FullImage, attaches
// an effect to the image's owner, and reads single pixels from what Render returns.
class EffectsPixelsTest : public engine::testing::GlTest {
protected:
    EffectsPixelsTest() {
        auto& root = world.CreateUIObject("Canvas");
        canvas = &root.AddComponent<engine::Canvas>();
    }
    /// An image over the whole target, pivot in its middle (so its local x >= 0 is the right half).
    engine::UiImage& FullImage(Color color, engine::Transform* parent = nullptr) {
        auto& object = world.CreateUIObject("Image", parent ? parent : &canvas->GetTransform());
        auto& rt = *object.GetRectTransform();
        // With both anchors on the parent's bottom-left corner, the size delta is the image's
        // whole size and the position counts from that corner. Tests that resize the image later
        // rely on this.
        rt.SetAnchors({0, 0}, {0, 0});
        rt.SetSizeDelta({W, H});
        rt.SetAnchoredPosition({W / 2, H / 2});
        auto& image = object.AddComponent<engine::UiImage>();
        image.SetColor(color);
        return image;
    }
    // Draws into a fresh target cleared to transparent, so nothing carries over between calls and
    // a pixel that no graphic covers reads Clear. A test can therefore change one setting and
    // render again to see its effect.
    engine::Image Render() {
        engine::RenderTarget target(W, H);
        scene.Render(world, {W, H}, &target, Color::Clear());
        return target.ReadPixels();
    }

    engine::World world;
    engine::SceneRenderer scene{renderer()};
    engine::Canvas* canvas = nullptr;
};

// Starts from the gradient's default colours, which run from black at the left to white at the
// right. Pixel 100 has its centre at 100.5 of 200, and 100.5 / 200 * 255 is about 128.
TEST_F(EffectsPixelsTest, GradientRunsLeftToRightAndPutsTopColoursOnTheLowerEdge) {
    auto& image = FullImage(Color::White());
    auto& gradient = image.Owner().AddComponent<UIGradient>();
    engine::Image plain = Render();
    EXPECT_TRUE(Near(At(plain, 1, 50), {1, 1, 1, 255}, 4));
    EXPECT_TRUE(Near(At(plain, W / 2, 50), {128, 128, 128, 255}, 4));
    EXPECT_TRUE(Near(At(plain, W - 2, 50), White, 4));

    // Left and right get equal colours so that the picture changes along y alone. The top pair,
    // red, is then expected at y = 0 and the bottom pair, blue, at y = 99.
    gradient.SetTopLeft({1, 0, 0, 1});
    gradient.SetTopRight({1, 0, 0, 1});
    gradient.SetBottomLeft({0, 0, 1, 1});
    gradient.SetBottomRight({0, 0, 1, 1});
    engine::Image vertical = Render();
    EXPECT_TRUE(Near(At(vertical, W / 2, 0), Red, 4));
    EXPECT_TRUE(Near(At(vertical, W / 2, H - 1), Blue, 4));
}

TEST_F(EffectsPixelsTest, ShadowDrawsTheGraphicAgainBeneathItMovedAndTinted) {
    auto& image = FullImage(Color::White());
    image.Owner().GetRectTransform()->SetSizeDelta({100, 50}); // x 50..150, y 25..75
    auto& shadow = image.Owner().AddComponent<UIShadow>();
    shadow.SetEffectColor({0, 0, 0, 1});
    shadow.SetEffectDistance({60, -20}); // x 110..210, y 5..55
    engine::Image drawn = Render();
    // The three points are in the shadow but not the graphic, in both, and in neither. The second
    // proves the drawing order, since a shadow drawn last would turn it black.
    EXPECT_TRUE(Near(At(drawn, 170, 15), {0, 0, 0, 255}, 4)) << "the shadow alone";
    EXPECT_TRUE(Near(At(drawn, 130, 45), White, 4)) << "the graphic over its shadow";
    EXPECT_TRUE(Near(At(drawn, 30, 90), Clear, 4));

    // Nothing marks the image dirty here, so switching the component off must itself lead to a
    // mesh without the shadow.
    shadow.SetEnabled(false);
    EXPECT_TRUE(Near(At(Render(), 170, 15), Clear, 4)) << "switched off, the shadow goes";
}

// The line passes through the image's local origin, which is pixel (100, 50). At 90 degrees the
// right half stays, inverting keeps the left half instead, and at 0 degrees the lower half stays.
TEST_F(EffectsPixelsTest, SlicerKeepsOneSideOfItsLine) {
    struct Case {
        float angle;
        bool invert;
        int keptX, keptY, cutX, cutY;
    };
    for (const Case& c : {Case{90, false, 150, 50, 50, 50}, Case{90, true, 50, 50, 150, 50},
                          Case{0, false, 100, 25, 100, 75}}) {
        auto& image = FullImage(Color::White());
        auto& slicer = image.Owner().AddComponent<UIMeshSlicer>();
        slicer.SetSliceLocal({0, 0}, c.angle);
        slicer._invert = c.invert;
        // The flag is assigned directly, so the image is told to rebuild its mesh before it is
        // drawn.
        image.SetVerticesDirty();
        engine::Image drawn = Render();
        EXPECT_TRUE(Near(At(drawn, c.keptX, c.keptY), White)) << c.angle << " " << c.invert;
        EXPECT_TRUE(Near(At(drawn, c.cutX, c.cutY), Clear)) << c.angle << " " << c.invert;
        // The image has to be gone before the next case, as they share one canvas. The right half
        // left by the first case would cover (150, 50), which the second case expects to be cut.
        world.Destroy(image.Owner());
        world.EndFrame();
    }
}

TEST_F(EffectsPixelsTest, SlicerLeavesSlicedImagesWhole) {
    auto& image = FullImage(Color::White());
    image.SetType(engine::ImageType::Filled);
    image.Owner().AddComponent<UIMeshSlicer>();
    EXPECT_TRUE(Near(At(Render(), 50, 50), White));
}

// Replacing must be repeatable. The panel is listed twice and SetReplaced runs twice, so an effect
// that saved the current material each time would save the grey one and could not bring the red
// back.
TEST_F(EffectsPixelsTest, GreyOutReplacesOverlappingPartsOnceAndGivesTheColourBack) {
    auto& panel = FullImage(Color(1, 0, 0, 1));
    auto& fx = panel.Owner().AddComponent<UIMaterialReplace>();
    auto grey = std::make_shared<engine::Material>(engine::EffectNames::GreyOut);
    grey->SetFloat(UIMaterialReplace::SaturationId, 0);
    fx._material = grey;
    // The panel is named by both entries.
    fx._objects = {{&panel.Owner(), true}, {&panel.Owner(), false}};

    fx.SetReplaced();
    fx.SetReplaced();
    Color32 greyed = At(Render(), 100, 50);
    // Zero saturation leaves the three channels equal. The bound of 200 below also rules out a
    // result that is merely white.
    EXPECT_EQ(greyed.r, greyed.g);
    EXPECT_EQ(greyed.g, greyed.b);
    EXPECT_LT(greyed.r, 200);

    fx.SetNormal();
    EXPECT_FALSE(fx.IsReplaced());
    EXPECT_TRUE(Near(At(Render(), 100, 50), Red));
}

TEST_F(EffectsPixelsTest, GreyOutExclusionAtRunTimeRestoresTheSubtree) {
    auto& panel = FullImage(Color(1, 0, 0, 1));
    auto& child = world.CreateUIObject("Child", &panel.GetTransform());
    auto& rt = *child.GetRectTransform();
    // The child spans the panel's left half at full height, x 0..100, so (50, 50) shows the child
    // and (150, 50) the bare panel.
    rt.SetAnchors({0, 0}, {0.5f, 1});
    rt.SetSizeDelta({0, 0});
    child.AddComponent<engine::UiImage>().SetColor({0, 0, 1, 1});
    auto& fx = panel.Owner().AddComponent<UIMaterialReplace>();
    fx._material = std::make_shared<engine::Material>(engine::EffectNames::GreyOut);
    // The child is not listed itself. The entry for the panel reaches it, as the last check shows
    // when the child is no longer blue.
    fx._objects = {{&panel.Owner(), true}};
    fx.SetReplaced();
    // Excluding after the replacement has to give the child its own look back while the panel
    // stays replaced.
    fx.SetObjectExcluded(child, true);
    engine::Image drawn = Render();
    EXPECT_TRUE(Near(At(drawn, 50, 50), Blue));
    EXPECT_FALSE(Near(At(drawn, 150, 50), Red));
    // Lifting the exclusion replaces the child again without another call to SetReplaced.
    fx.SetObjectExcluded(child, false);
    EXPECT_FALSE(Near(At(Render(), 50, 50), Blue));
}

TEST_F(EffectsPixelsTest, BlurredScreenShotSoftensAnEdgeAtAReducedSize) {
    auto& left = FullImage(Color::White());
    // White fills x 0..100 and the rest stays empty, which puts one hard vertical edge in the
    // middle of the shot.
    left.Rect().SetSizeDelta({W / 2, H});
    left.Rect().SetAnchoredPosition({W / 4, H / 2});
    auto& manager = world.CreateObject("Shots").AddComponent<RtManager>();
    manager.Bind(renderer(), scene, [] { return engine::Vector2Int{W, H}; });
    manager._blurMaterial = std::make_shared<engine::Material>(engine::EffectNames::Blur);
    manager._blurIterations = 3;
    manager._blurScale = 1;

    engine::Image sharp = manager.MakeScreenShot();
    EXPECT_TRUE(Near(At(sharp, W / 2 - 1, 50), White));
    EXPECT_EQ(manager.FullScreenTarget(), &manager.GetFullScreenTarget()); // kept for the same size

    engine::Image soft;
    manager.MakeBlurredScreenShot(soft);
    EXPECT_FLOAT_EQ(manager._blurMaterial->GetFloat(RtManager::Uniforms::Radius), 3);
    Color32 edge = At(soft, W / 2 - 1, 50);
    // Column 99 was pure white in the sharp shot; the blur mixes in black from the right. The wide
    // bounds ask for a softened edge without fixing exact kernel weights.
    EXPECT_GT(edge.r, 20);
    EXPECT_LT(edge.r, 235);
    // This point and the next lie about 90 pixels from the edge, too far for this blur to change
    // them.
    EXPECT_TRUE(Near(At(soft, 10, 50), White, 3));
    EXPECT_TRUE(Near(At(soft, W - 10, 50), {0, 0, 0, 255}, 3)); // shots start from black

    // The scale divides the size of the shot, 200 x 100 becoming 50 x 25. The same image object is
    // filled again and must take the new size.
    manager._blurScale = 4;
    manager.MakeBlurredScreenShot(soft);
    EXPECT_EQ(soft.width, W / 4);
    EXPECT_EQ(soft.height, H / 4);
}

} // namespace
} // namespace toolkit
