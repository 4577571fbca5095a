/*
 * Drives the headless host through its own helpers: stepping, capturing, tapping, minimising,
 * resizing and shifting the clock. Results are read back through the application, the input state,
 * a saved image or the device clock. Several helpers run the loop themselves, so their effects are
 * checked without a further Step, and frame counts have to allow for that.
 */
#include "../device/temp_folder.hpp"
#include "engine/device/app_lifecycle.hpp"
#include "engine/device/stepped_device_clock.hpp"
#include "engine/input/input.hpp"
#include "engine/render/camera2d.hpp"
#include "engine/render/image.hpp"
#include "engine/render/renderer2d.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/scene/world.hpp"
#include "foundation/random/global_random.hpp"
#include "runtime/errors.hpp"
#include "support/engine_host.hpp"

#include <vector>

namespace engine {
namespace {

class HeadlessHostTest : public testsupport::EngineHostTest {};

constexpr Color32 Cream{0xFF, 0xF6, 0xE5, 0xFF};
constexpr Color32 Coral{0xF2, 0x6B, 0x5E, 0xFF};

TEST_F(HeadlessHostTest, SavesTheFrameAsAPngThatReadsBack) {
    host().App().SetClearColor(ToColor(Cream));
    int draws = 0;
    // A coral square at pixels 20..60 from the bottom-left.
    auto draw = host().App().AddDrawHook([&](Renderer2D& r) {
        ++draws;
        const std::uint32_t c = Coral.Packed();
        // Maps one unit to one pixel of the 320 by 240 frame, so the vertex positions below are
        // pixel positions.
        r.Begin(CameraPass(Camera2D::PixelPerfect({320, 240})));
        // Corners run clockwise from the bottom-left, each with its matching texture coordinate.
        r.SubmitQuad({}, {Vertex{{20, 20}, {0, 0}, c}, Vertex{{20, 60}, {0, 1}, c},
                          Vertex{{60, 60}, {1, 1}, c}, Vertex{{60, 20}, {1, 0}, c}});
        r.End();
    });
    EXPECT_EQ(host().Step(3), 3);
    EXPECT_EQ(draws, 3);

    testing::TempFolder folder;
    host().SaveScreenshot(folder.Path("frame.png"));
    Image image = LoadImageFile(folder.Path("frame.png"));
    // Stops here on a wrong size, before any pixel is read by a position that assumes it.
    ASSERT_EQ(image.width, 320);
    ASSERT_EQ(image.height, 240);
    // The square's centre is 40 up from the bottom, which is row 200 from the top.
    EXPECT_EQ(image.At(40, 240 - 40), Coral); // rows count from the top
    EXPECT_EQ(image.At(100, 100), Cream);
    // Would be coral if the image were saved upside down, as the square covers rows 180 to 220.
    EXPECT_EQ(image.At(40, 40), Cream);
}

TEST_F(HeadlessHostTest, WithDrawingOffFramesDrawNothingButCaptureStillDraws) {
    int draws = 0;
    auto draw = host().App().AddDrawHook([&](Renderer2D&) { ++draws; });
    host().SetDrawing(false);
    host().Step(5);
    EXPECT_EQ(draws, 0);
    EXPECT_EQ(host().App().FrameCount(), 5);
    // Draws once more although drawing is still off, so the count goes from 0 to 1.
    host().Capture();
    EXPECT_EQ(draws, 1);
}

TEST_F(HeadlessHostTest, TapsAnObjectByItsPathThroughTheEventQueue) {
    World& world = host().GetWorld();
    SceneObject& root = world.CreateUIObject("UiRoot");
    SceneObject& button = world.CreateUIObject("Play", &root.GetTransform());
    // The cast to a reference throws if the object was not given a RectTransform.
    auto& rect = dynamic_cast<RectTransform&>(button.GetTransform());
    rect.SetSizeDelta({80, 40});
    rect.SetLocalPosition({200, 70, 0});

    std::vector<Touch> seen;
    // Copies the touches on each tick, because a touch lasts only for certain frames and would be
    // gone by the time Tap returns.
    auto tick = host().App().AddHook(FramePhase::Tick, [&] {
        const Input& input = host().GetInput();
        for (int i = 0; i < input.TouchCount(); ++i)
            seen.push_back(input.GetTouch(i));
    });
    EXPECT_EQ(host().ScreenPositionOf("UiRoot/Play"), (Vector2{200, 70}));
    // Runs the frames it needs: the press and the release are seen in separate ticks, with no Step
    // here.
    host().Tap("UiRoot/Play");
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].phase, TouchPhase::Began);
    EXPECT_EQ(seen[1].phase, TouchPhase::Ended);
    for (const Touch& t : seen) {
        EXPECT_EQ(t.fingerId, 0); // the mouse is finger 0
        EXPECT_EQ(t.position, (Vector2{200, 70}));
    }
    host().Step();
    EXPECT_EQ(seen.size(), 2u); // gone once ended

    try {
        host().Tap("UiRoot/Missing");
        FAIL() << "tapping nothing must throw";
    } catch (const runtime::KeyNotFoundException& e) {
        EXPECT_NE(std::string(e.what()).find("UiRoot/Missing"), std::string::npos);
    }
}

// Draws eight numbers, builds a second host with the same seed and expects the same eight, so
// constructing a host restarts the shared sequence.
TEST_F(HeadlessHostTest, SeedsTheGlobalRandomSource) {
    auto draw = [] {
        std::vector<int> v;
        for (int i = 0; i < 8; ++i)
            v.push_back(foundation::GlobalRandom::Default().Range(0, 1000));
        return v;
    };
    const auto first = draw();
    HeadlessHost again({.width = 64, .height = 48, .seed = host().Seed()});
    EXPECT_EQ(draw(), first);
}

TEST_F(HeadlessHostTest, MinimisesResizesAndSetsTheWallClockAsTheDesktopWould) {
    host().Step(2);
    EXPECT_EQ(host().App().FrameCount(), 2);
    host().SetMinimised(true);
    EXPECT_TRUE(host().App().Lifecycle().IsPaused());
    host().Step(3);
    EXPECT_EQ(host().App().FrameCount(), 2);
    // Runs a frame as it restores the window, which takes the count from 2 to 3; the three steps
    // while minimised added none.
    host().SetMinimised(false);
    EXPECT_FALSE(host().App().Lifecycle().IsPaused());
    EXPECT_EQ(host().App().FrameCount(), 3);

    host().Resize(400, 180);
    EXPECT_EQ(host().GetInput().Metrics().windowWidth, 400);
    EXPECT_EQ(host().GetInput().Metrics().pixelHeight, 180);

    auto& clock = *host().DeviceClock();
    const auto wall = clock.UtcNow();
    const auto steady = clock.Ticks();
    // Moves only the wall clock, two days back. The steady ticks must not follow, or measured
    // intervals would jump with it.
    clock.Shift(runtime::TimeSpan::FromDays(-2));
    EXPECT_EQ(clock.UtcNow(), wall.Add(runtime::TimeSpan::FromDays(-2)));
    EXPECT_EQ(clock.Ticks(), steady);
    host().Step(1);
    EXPECT_GT(clock.UtcNow(), wall.Add(runtime::TimeSpan::FromDays(-2)));
}

} // namespace
} // namespace engine
