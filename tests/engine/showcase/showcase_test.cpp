// The engine end to end: the showcase scene in an off-screen host at three screen shapes, judged by its
// rectangles and driven by taps through SDL events. Screenshots land in the build folder.
#include "engine/animation/animated_figure.hpp"
#include "engine/app/headless_host.hpp"
#include "engine/app/showcase.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/render/scene_renderer.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/text/localization.hpp"
#include "engine/widgets/animated_view.hpp"
#include "engine/widgets/label.hpp"
#include "engine/widgets/toggle.hpp"
#include "runtime/types/type_registry.hpp"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace engine {
namespace {

struct ScreenSize {
    int width, height;
};

// Corners 0 and 2 are bottom-left and top-right, so together they span the whole rectangle as long
// as it is not rotated.
Rect ScreenRect(const RectTransform& rect) {
    auto c = rect.GetWorldCorners();
    return Rect::MinMax(c[0].XY(), c[2].XY());
}

// The slack of one unit on each side keeps rounding in the layout from failing a test.
bool Inside(const Rect& inner, const Rect& outer, float slack = 1) {
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
           inner.x + inner.width <= outer.x + outer.width + slack &&
           inner.y + inner.height <= outer.y + outer.height + slack;
}

// The comparisons are strict, so rectangles that only share an edge do not overlap: for spans 0 to
// 10 and 10 to 20, 10 < 10 is false.
bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

std::string Describe(const Rect& r) {
    return "[" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.width) + " x " +
           std::to_string(r.height) + "]";
}

class ShowcaseTest : public ::testing::TestWithParam<ScreenSize> {
protected:
    void SetUp() override {
        const ScreenSize size = GetParam();
        try {
            // Creating the host throws where no graphics context can be made. The test is then
            // skipped rather than failed, and both pointers stay null, which the resets in
            // TearDown accept.
            host =
                std::make_unique<HeadlessHost>(HeadlessOptions{.width = size.width, .height = size.height});
        } catch (const std::exception& e) {
            GTEST_SKIP() << "no GLES context: " << e.what();
        }
        showcase = std::make_unique<Showcase>(host->App(), PETAL_SHOWCASE_CONTENT);
        // Runs a few frames first, so that layout has been done and something has been drawn
        // before rectangles and statistics are read.
        host->Step(4);
        std::filesystem::create_directories(PETAL_SCREENSHOTS);
    }
    void TearDown() override {
        // The showcase was built on the host's App, so it has to go before the host does.
        showcase.reset();
        host.reset();
    }

    // Throws with the path in the message when nothing is found, so a renamed object shows up as a
    // readable test failure and not as a null dereference.
    SceneObject& Object(const std::string& path) const {
        SceneObject* o = host->GetWorld().Find(path);
        if (!o)
            throw std::runtime_error("no object " + path);
        return *o;
    }
    // Only for UI objects, since the rect transform is dereferenced without a check.
    Rect RectOf(const std::string& path) const { return ScreenRect(*Object(path).GetRectTransform()); }

    void Save(const std::string& name) {
        const ScreenSize size = GetParam();
        // The size is part of the name, as in "showcase-1280x720-en.png", so that the three screen
        // shapes do not overwrite each other's pictures.
        host->SaveScreenshot(std::string(PETAL_SCREENSHOTS) + "/showcase-" + std::to_string(size.width) +
                             "x" + std::to_string(size.height) + "-" + name + ".png");
    }

    /// Every active label under `path` lays its text out within its rectangle, and the rectangle lies
    /// on the screen and inside `panel`'s rectangle. Labels inside the scroll list are judged by the
    /// list's content instead of the screen (the mask hides what is scrolled away).
    void ExpectLabelsFit(const std::string& panel) {
        const Rect screen{0, 0, static_cast<float>(GetParam().width), static_cast<float>(GetParam().height)};
        const Rect panelRect = RectOf(panel);
        int checked = 0;
        for (Label* label : Object(panel).GetComponentsInChildren<Label>()) {
            const std::string path = label->GetTransform().Path();
            const Rect r = ScreenRect(label->Rect());
            const TextLayout& layout = label->Layout();
            EXPECT_TRUE(layout.fits) << path << " \"" << label->Text() << "\" does not fit";
            // The text's bounds are in the label's local space, so they are compared with the
            // local rectangle and not with the screen one computed above.
            const Rect local = label->Rect().GetRect();
            EXPECT_TRUE(Inside(layout.bounds, local))
                << path << " text " << Describe(layout.bounds) << " leaves its rectangle " << Describe(local);
            // Rows of the list may lie outside the screen while scrolled away, so the path decides
            // which outer rectangle applies.
            const bool scrolled = path.find("/Viewport/") != std::string::npos;
            if (!scrolled)
                EXPECT_TRUE(Inside(r, screen)) << path << " " << Describe(r) << " leaves the screen";
            EXPECT_TRUE(Inside(r, scrolled ? RectOf(panel + "/Viewport/Content") : panelRect))
                << path << " " << Describe(r) << " leaves " << panel << " " << Describe(panelRect);
            ++checked;
        }
        // Without this, a wrong panel path or an empty panel would pass, as the loop would have
        // nothing to check.
        EXPECT_GT(checked, 0) << panel;
    }

    void ExpectNothingOverlaps() {
        const std::string panels[] = {"Ui/TopBar", "Ui/Orders", "Ui/Images", "Ui/BottomBar"};
        // The inner loop starts at i + 1, so each pair is compared once and no panel with itself:
        // four panels make six pairs.
        for (std::size_t i = 0; i < std::size(panels); ++i)
            for (std::size_t j = i + 1; j < std::size(panels); ++j)
                EXPECT_FALSE(Overlap(RectOf(panels[i]), RectOf(panels[j])))
                    << panels[i] << " " << Describe(RectOf(panels[i])) << " overlaps " << panels[j] << " "
                    << Describe(RectOf(panels[j]));
        const std::string buttons[] = {"Burst", "SoldOut", "OpenPopup", "Cheer", "Music"};
        for (std::size_t i = 0; i < std::size(buttons); ++i) {
            const Rect a = RectOf("Ui/BottomBar/" + std::string(buttons[i]));
            EXPECT_TRUE(Inside(a, RectOf("Ui/BottomBar"))) << buttons[i] << " " << Describe(a);
            for (std::size_t j = i + 1; j < std::size(buttons); ++j)
                EXPECT_FALSE(Overlap(a, RectOf("Ui/BottomBar/" + std::string(buttons[j]))))
                    << buttons[i] << " overlaps " << buttons[j];
        }
        for (const char* panel : {"Ui/TopBar", "Ui/Orders", "Ui/Images", "Ui/BottomBar"})
            ExpectLabelsFit(panel);
    }

    std::unique_ptr<HeadlessHost> host;
    std::unique_ptr<Showcase> showcase;
};

// One long walk through the scene in which later steps rely on earlier ones, such as the burst
// count and the language, so the order of the taps matters.
TEST_P(ShowcaseTest, LaysOutInBothLanguagesAndAnswersTaps) {
    World& world = host->GetWorld();
    Localization& texts = showcase->Texts();
    ShowcaseController& controller = showcase->Controller();
    EXPECT_EQ(texts.CurrentLanguage(), "English");
    EXPECT_EQ(Object("Ui/TopBar/Title").GetComponent<Label>()->Text(), "Engine showcase");
    ExpectNothingOverlaps();
    // Everything is drawn: the world's sprites and particles, and the canvas.
    EXPECT_GT(showcase->Renderer().Stats().sprites, 5);
    EXPECT_GT(showcase->Renderer().Stats().drawCalls, 0);
    Save("en");

    // The language button, by its scene path, through SDL's mouse events.
    host->Tap("Ui/TopBar/Language");
    EXPECT_EQ(texts.CurrentLanguage(), "Russian");
    // The language itself changes with the tap, but the labels get two more frames to take the new
    // texts and lay them out before they are measured.
    host->Step(2);
    EXPECT_EQ(Object("Ui/TopBar/Title").GetComponent<Label>()->Text(), "Витрина движка");
    EXPECT_EQ(Object("Ui/Orders/Viewport/Content/Order1/Label").GetComponent<Label>()->Text(), "Букет № 101");
    ExpectNothingOverlaps();
    Save("ru");

    auto& music = *Object("Ui/BottomBar/Music").GetComponent<Toggle>();
    // Asserted first, because the tap below only proves something if the toggle starts switched
    // on.
    ASSERT_TRUE(music.IsOn());
    host->Tap("Ui/BottomBar/Music");
    EXPECT_FALSE(music.IsOn());
    EXPECT_FALSE(Object("Ui/BottomBar/Music/Box/Check").ActiveSelf());

    // A disabled button takes no click; the burst button throws petals drawn inside the canvas.
    host->Tap("Ui/BottomBar/SoldOut");
    EXPECT_EQ(controller.BurstCount(), 0);
    host->Tap("Ui/BottomBar/Burst");
    EXPECT_EQ(controller.BurstCount(), 1);
    // Gives the burst some frames to emit and draw particles, since the renderer's statistics come
    // from drawn frames.
    host->Step(8);
    EXPECT_GT(Object("Ui/BottomBar/Burst/Petals").GetComponent<ParticleSystem>()->ParticleCount(), 0);
    EXPECT_GT(showcase->Renderer().Stats().particles, 20);
    Save("burst");

    host->Tap("Ui/BottomBar/Cheer");
    EXPECT_TRUE(controller.Cheering());
    EXPECT_EQ(Object("Florist").GetComponent<AnimatedFigure>()->CurrentAnimation(), "cheer");

    host->Tap("Ui/BottomBar/OpenPopup");
    EXPECT_TRUE(Object("Ui/Popup").ActiveSelf());
    // Opening is animated, so the window needs these frames to reach Shown. Measured earlier, its
    // labels could still be on the move.
    host->Step(30);
    EXPECT_EQ(Object("Ui/Popup/Window").GetComponent<AnimatedView>()->State(), ViewState::Shown);
    ExpectLabelsFit("Ui/Popup/Window");
    Save("popup");
    // The popup covers the buttons beneath it.
    host->Tap("Ui/BottomBar/Burst");
    // Still 1 from the earlier burst, so the popup took the tap.
    EXPECT_EQ(controller.BurstCount(), 1);
    host->Tap("Ui/Popup/Window/Close");
    // Closing takes time as well, and the popup is checked for being inactive only after these
    // frames.
    host->Step(30);
    EXPECT_FALSE(Object("Ui/Popup").ActiveSelf());
    (void)world;
}

INSTANTIATE_TEST_SUITE_P(Screens, ShowcaseTest,
                         ::testing::Values(ScreenSize{1024, 768}, ScreenSize{1280, 720},
                                           ScreenSize{2400, 1080}),
                         [](const auto& info) {
                             // Names each run by its size, such as "1280x720", instead of a bare
                             // index. GoogleTest allows only letters, digits and underscores in
                             // these names, and they must be unique.
                             return std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

} // namespace
} // namespace engine
