/*
 * Checks texture tiling on a renderer's material, and the scaling, copying and PNG export of
 * textures and of a rendered world. The tiling tests need only a world and registered types, so
 * they run without graphics. The export tests build on the same fixture and add one hidden window
 * and 2D renderer, created once and shared by the whole suite. Their pictures go through the GPU
 * and are then read back or decoded from PNG, so the checks are made on real pixels.
 */
#include "engine/register_types.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/image.hpp"
#include "engine/render/material.hpp"
#include "engine/render/render_target.hpp"
#include "engine/render/renderer2d.hpp"
#include "engine/render/scene_renderer.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/texture.hpp"
#include "engine/render/window.hpp"
#include "engine/scene/world.hpp"
#include "runtime/types/type_registry.hpp"
#include "toolkit/register_types.hpp"
#include "toolkit/render/texture_extensions.hpp"
#include "toolkit/render/texture_tiling.hpp"

#include <cstdlib>
#include <gtest/gtest.h>

namespace toolkit {
namespace {

using engine::Color32;
using engine::Image;
namespace T = TextureExtensions;

class TextureTilingTest : public ::testing::Test {
protected:
    TextureTilingTest() {
        engine::RegisterTypes(*registry);
        RegisterTypes(*registry);
    }
    runtime::ScopedTypeRegistry registry;
    engine::World world;
};

TEST_F(TextureTilingTest, TheRenderersOwnMaterialRepeatsOncePerTextureSize) {
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->rect = {0, 0, 4, 2}; // 4 x 2 units at one pixel per unit
    auto shared = std::make_shared<const engine::Material>();
    auto& object = world.CreateObject("Floor");
    // Kept inactive until the texture size is set, because the tiling does its work on waking and
    // would otherwise run with the size it was built with.
    object.SetActive(false);
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = sprite;
    renderer.material = shared;
    object.AddComponent<TextureTiling>()._textureSize = {2, 2};
    object.SetActive(true); // wakes the tiling
    // The renderer now holds a material of its own. Its scale is sprite size over texture size: 4
    // / 2 = 2 across and 2 / 2 = 1 down.
    ASSERT_NE(renderer.material, shared);
    EXPECT_EQ(renderer.material->textureScale, (engine::Vector2{2, 1}));
    EXPECT_EQ(shared->textureScale, (engine::Vector2{1, 1})) << "the shared material is left alone";

    auto& bare = world.CreateObject("Bare");
    bare.SetActive(false);
    auto& tiling = bare.AddComponent<TextureTiling>();
    try {
        // Called directly because the inactive object never wakes its tiling. The error names the
        // object's path and the missing type.
        tiling.ApplyToMaterial();
        FAIL() << "a renderer is required";
    } catch (const runtime::Exception& e) {
        EXPECT_STREQ(e.what(), "/Bare: required component not found: SpriteRenderer");
    }
}

/// Drawing needs a GLES context; tests skip only when none can be had.
class TextureExportTest : public TextureTilingTest {
protected:
    static void SetUpTestSuite() {
        // The last argument 0 keeps a video driver already chosen in the environment.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        try {
            window = std::make_unique<engine::Window>(engine::WindowOptions{
                .title = "texture tests", .width = 32, .height = 32, .vsync = false, .hidden = true});
            renderer = std::make_unique<engine::Renderer2D>(*window);
        } catch (const std::exception& e) {
            // Kept so that SetUp can give the cause when it skips a test for want of a window.
            error = e.what();
        }
    }
    static void TearDownTestSuite() {
        // The renderer was built on the window, so it has to go first.
        renderer.reset();
        window.reset();
    }
    void SetUp() override {
        if (!window)
            GTEST_SKIP() << error;
    }
    static bool Near(Color32 a, Color32 b) {
        // Allows for rounding on the GPU: 253 still matches 255, but 252 does not.
        auto close = [](int x, int y) { return std::abs(x - y) <= 2; };
        return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b) && close(a.a, b.a);
    }

    static inline std::unique_ptr<engine::Window> window;
    static inline std::unique_ptr<engine::Renderer2D> renderer;
    static inline std::string error;
};

constexpr Color32 Red{255, 0, 0, 255};
constexpr Color32 Blue{0, 0, 255, 255};

TEST_F(TextureExportTest, ScalingAndCopiesKeepThePicture) {
    Image source(2, 1, Red);
    source.Set(1, 0, Blue);
    // Point filtering keeps the two colours from blending at their border when the picture is
    // enlarged.
    const engine::Texture texture(source, {.filter = engine::FilterMode::Point});

    Image scaled = T::GetScaled(*renderer, source, 4, 2);
    ASSERT_EQ(scaled.width, 4);
    ASSERT_EQ(scaled.height, 2);
    // Doubling 2 x 1 turns each source pixel into a 2 x 2 block, so column 0 must be red and
    // column 3 blue in both rows.
    for (int y = 0; y < 2; ++y) {
        EXPECT_TRUE(Near(scaled.At(0, y), Red));
        EXPECT_TRUE(Near(scaled.At(3, y), Blue));
    }
    const engine::Texture bigger = T::GetScaled(*renderer, texture, 8, 4);
    EXPECT_EQ(bigger.Size(), (engine::Vector2Int{8, 4}));

    auto copy = T::ExportToTempRT(*renderer, texture);
    EXPECT_EQ(copy->ReadPixels(), source) << "the texture drawn 1:1 reads back unchanged";
    const engine::Texture back = T::ExportToTexture(*copy);
    EXPECT_EQ(back.Size(), texture.Size());
    EXPECT_EQ(engine::DecodeImage(T::ExportToPNG(*copy)), source);
    // A zero width is refused with an exception and does not give an empty texture.
    EXPECT_THROW(T::GetScaled(*renderer, texture, 0, 4), runtime::ArgumentException);
}

TEST_F(TextureExportTest, AScreenshotOfTheWorldIsOpaqueAndTheCameraGoesBack) {
    auto& cameraObject = world.CreateObject("Camera");
    cameraObject.GetTransform().SetPosition({0, 0, -10});
    auto& camera = cameraObject.AddComponent<engine::Camera>();
    camera.orthographicSize = 8; // one unit per pixel on a 16-pixel-high target
    // The half-transparent background makes the alpha check at the corner meaningful: 255 there
    // can't come from the camera's own colour.
    camera.backgroundColor = {0, 0, 0, 0.5f};
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->rect = {0, 0, 4, 4};
    auto& spriteObject = world.CreateObject("Red");
    auto& red = spriteObject.AddComponent<engine::SpriteRenderer>();
    red.sprite = sprite;
    red.color = {1, 0, 0, 1};

    engine::SceneRenderer scene(*renderer);
    engine::RenderTarget target(16, 16);
    Image shot = engine::DecodeImage(T::ExportScreenToPNG(scene, world, &target));
    EXPECT_TRUE(Near(shot.At(8, 8), Red));
    EXPECT_EQ(shot.At(0, 0).a, 255) << "alpha is dropped";

    // With the camera at x = 100 the 16-unit view spans 92 to 108, so the sprite at the origin
    // can't appear and the centre shows plain background.
    Image moved = engine::DecodeImage(T::ExportScreenToPNG(scene, world, &target, camera, {100, 0, -10}));
    EXPECT_EQ(moved.At(8, 8).a, 255);
    EXPECT_TRUE(Near(moved.At(8, 8), {0, 0, 0, 255})) << "the sprite is out of view";
    EXPECT_EQ(cameraObject.GetTransform().Position(), (engine::Vector3{0, 0, -10}));

    // The missing target makes the export throw after a new camera position was asked for, so the
    // next check shows that the old position survives the error path too.
    EXPECT_THROW(T::ExportScreenToPNG(scene, world, nullptr, camera, {5, 5, -10}),
                 runtime::NullReferenceException);
    EXPECT_EQ(cameraObject.GetTransform().Position(), (engine::Vector3{0, 0, -10}))
        << "restored after a failure";
}

} // namespace
} // namespace toolkit
