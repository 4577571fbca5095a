// Progress bars moved at once or with a tween, by the directions allowed.
#include "engine/scene/rect_transform.hpp"
#include "engine/scene/world.hpp"
#include "engine/widgets/ui_image.hpp"
#include "ui/controls/ui_progress_bar.hpp"
#include "ui/controls/ui_tweens.hpp"

#include <gtest/gtest.h>

namespace ui {
namespace {

// Owns a world and steps it by hand, so tweens advance by a known amount and a test can look at a
// fill midway.
struct Bars {
    engine::World world;
    engine::UiImage& Image(float fill) {
        auto& image = world.CreateUIObject("Fill").AddComponent<engine::UiImage>();
        image.SetFillAmount(fill);
        return image;
    }
    void Run(float seconds) {
        // Adding a half before the cast rounds to the nearest frame: 0.15 s gives 15 frames of
        // 0.01 s, and a float product just under a whole number does not lose one.
        for (int i = 0; i < static_cast<int>(seconds * 100 + 0.5f); ++i) {
            world.BeginFrame(0.01f);
            world.Update();
            world.LateUpdate();
            world.EndFrame();
        }
    }
};

TEST(FillImageUtilityTest, JumpsOrTweensByDirectionAndDuration) {
    using D = AnimDirection;
    struct Case {
        float from, to;
        D dir;
        float duration;
        bool tweens;
        // Where the fill must end, which is not always `to`: 1.7 is clamped to 1, -0.2 to 0, and
        // 0.505 is so near 0.5 that the fill stays put.
        float settled;
    };
    // Forward tweens a rise (0.2 to 0.9) but jumps on a fall (0.8 to 0.2), Both tweens the fall
    // too, and a duration of 0 jumps whatever the direction.
    for (const Case& c :
         {Case{0.8f, 0.2f, D::Forward, 0.3f, false, 0.2f}, Case{0.2f, 0.9f, D::Forward, 0.3f, true, 0.9f},
          Case{0.8f, 0.2f, D::Both, 0.3f, true, 0.2f}, Case{0.2f, 0.9f, D::None, 0.3f, false, 0.9f},
          Case{0.2f, 0.9f, D::Both, 0, false, 0.9f}, Case{0.5f, 1.7f, D::None, 0.3f, false, 1},
          Case{0.5f, -0.2f, D::None, 0.3f, false, 0}, Case{0.5f, 0.505f, D::None, 0.3f, false, 0.5f}}) {
        Bars bars;
        auto& image = bars.Image(c.from);
        engine::TweenHandle tween = FillImageUtility::FillProgress(c.to, image, c.dir, c.duration);
        EXPECT_EQ(tween.IsActive(), c.tweens) << c.from << " -> " << c.to;
        if (c.tweens) {
            bars.Run(0.15f); // linear: halfway
            EXPECT_NEAR(image.FillAmount(), (c.from + c.settled) / 2, 0.02f);
        }
        // Together with the first 0.15 s this makes 0.35 s, past the 0.3 s duration. Cases that
        // jumped must still hold their value after these frames.
        bars.Run(0.2f);
        EXPECT_FLOAT_EQ(image.FillAmount(), c.settled) << c.from << " -> " << c.to;
    }
}

TEST(FillImageUtilityTest, DeadBandLeavesARunningTweenAloneAndANewValueStopsItWhereItIs) {
    Bars bars;
    auto& image = bars.Image(0);
    auto first = FillImageUtility::FillProgress(1, image, AnimDirection::Both);
    bars.Run(0.15f);
    float midway = image.FillAmount();
    // A target 0.005 from the present fill falls in the dead band: the call returns an inactive
    // handle and must not cancel the running tween.
    EXPECT_FALSE(FillImageUtility::FillProgress(midway + 0.005f, image, AnimDirection::Both).IsActive());
    EXPECT_TRUE(first.IsActive());
    auto second = FillImageUtility::FillProgress(0.1f, image, AnimDirection::None);
    EXPECT_FALSE(first.IsActive());
    EXPECT_FLOAT_EQ(image.FillAmount(), 0.1f);
}

TEST(FillImageUtilityTest, WidthBarKeepsItsHeightMinimumAndDeadBand) {
    Bars bars;
    auto& root = *bars.world.CreateUIObject("Root").GetRectTransform();
    root.SetSizeDelta({300, 40});
    auto& fill = *bars.world.CreateUIObject("Fill", &root).GetRectTransform();
    fill.SetSizeDelta({149, 40});
    // Half of the root's 300 is 150, and 149 is near enough to be left alone.
    EXPECT_FALSE(FillImageUtility::FillProgress(0.5f, fill, root, AnimDirection::None).IsActive());
    EXPECT_EQ(fill.SizeDelta().x, 149);
    (void)FillImageUtility::FillProgress(0, fill, root, AnimDirection::Both, 0, engine::Ease::Linear, 20);
    // Zero would give no width, so the minimum of 20 holds, and the height of 40 is untouched.
    EXPECT_EQ(fill.SizeDelta(), (engine::Vector2{20, 40}));
    EXPECT_TRUE(FillImageUtility::FillProgress(1, fill, root, AnimDirection::Forward).IsActive());
    bars.Run(0.35f);
    EXPECT_EQ(fill.SizeDelta(), (engine::Vector2{300, 40}));
}

TEST(UIDoubleProgressBarTest, FillsAreNotReorderedAndZeroingLeavesTheOtherTween) {
    Bars bars;
    auto& object = bars.world.CreateUIObject("Bar");
    auto& bar = object.AddComponent<UIDoubleProgressBar>();
    bar._imgBack = &bars.Image(0);
    bar._imgFront = &bars.Image(0);
    // The front is larger than the back here, and the two must not be swapped.
    bar.SetValue(0.3f, 0.5f, AnimDirection::None);
    EXPECT_FLOAT_EQ(bar._imgBack->FillAmount(), 0.3f);
    EXPECT_FLOAT_EQ(bar._imgFront->FillAmount(), 0.5f);
    bar.SetValue(1.0f, 0.5f, AnimDirection::Both); // back tweens from 0.3
    bar.SetBackValue(1.0f, AnimDirection::None);   // front to 0 at once; the back tween goes on
    EXPECT_FLOAT_EQ(bar._imgFront->FillAmount(), 0);
    bars.Run(0.35f);
    EXPECT_FLOAT_EQ(bar._imgBack->FillAmount(), 1.0f);

    UIProgressBar single;
    EXPECT_NO_THROW(single.SetText("12")); // no label: nothing
}

} // namespace
} // namespace ui
