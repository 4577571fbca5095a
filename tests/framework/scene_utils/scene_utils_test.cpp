/*
 * Checks the scene helpers against small, hand-computed results: scroll positions, sibling order
 * and rounding of transforms, object path names, Bezier paths, mail links and the system report.
 * The arithmetic helpers run on plain values in free tests. Tests that need scene objects share a
 * fixture that registers the engine types and gives each test its own World, so no objects carry
 * over. Mail links go to a recording opener and device facts come from a fixed object, which makes
 * the expected text exact; only the last check reads the real machine.
 */
#include "engine/device/links.hpp"
#include "engine/device/system_info.hpp"
#include "engine/register_types.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/scene/world.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/scroll_rect.hpp"
#include "framework/scene_utils/bezier_path.hpp"
#include "framework/scene_utils/mailto_helper.hpp"
#include "framework/scene_utils/scene_object_extensions.hpp"
#include "framework/scene_utils/scroll_view_extensions.hpp"
#include "framework/scene_utils/system_info_utils.hpp"
#include "framework/scene_utils/transform_extensions.hpp"
#include "runtime/errors.hpp"
#include "runtime/types/type_registry.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace framework {
namespace {

using namespace ScrollViewExtensions;
using engine::Vector3;

TEST(ScrollViewExtensionsTest, PositionsBringElementsIntoView) {
    // The three values are viewport length, content length and current normalised position.
    // Offsets therefore run from 0 to 1000 - 400 = 600, the divisor in the expectations below.
    const ScrollAxis axis{400, 1000, 0};
    // The element is centred on 900, so its right edge is at 950. Bringing that edge to the
    // viewport's right side takes an offset of 950 - 400 = 550.
    EXPECT_NEAR(PositionOfVisibilityHorizontally(axis, 900, 100), 550.0f / 600.0f, 1e-6);
    // Spanning 50 to 150, the element is already inside the window 0 to 400, so the current
    // position comes back unchanged.
    EXPECT_EQ(PositionOfVisibilityHorizontally(axis, 100, 100), 0.0f);
    const ScrollAxis atEnd{400, 1000, 1};
    // At the end the window covers 600 to 1000 and the element lies to its left. Its left edge,
    // 300 - 50 = 250, becomes the offset.
    EXPECT_NEAR(PositionOfVisibilityHorizontally(atEnd, 300, 100), 250.0f / 600.0f, 1e-6);

    // Here half the size is added, so 500 counts as the near edge: the middle is 550, and taking
    // off half the viewport gives an offset of 350.
    EXPECT_NEAR(PositionOfCenterHorizontally(axis, 500, 100), (500 - 200 + 50) / 600.0f, 1e-6);
    EXPECT_EQ(PositionOfCenterHorizontally(axis, 5000, 0), 1.0f);
    // Vertical positions go down as negative numbers while 1 is the top of the scroll range, so
    // -500 gives -300 / 600 + 1 = 0.5.
    EXPECT_NEAR(PositionOfCenterVertically(axis, -500), (200 - 500) / 600.0f + 1, 1e-6);

    bool left = false;
    // The margin of 10 is added beyond the edge: 300 - 50 - 10 = 240 on the left, 700 + 50 + 10 -
    // 400 = 360 on the right. The flag is an output that must be written in both cases, as the
    // second call has to turn it back to false.
    EXPECT_NEAR(PositionToLeftOrRight(axis, 300, 100, 10, left), 240.0f / 600.0f, 1e-6);
    EXPECT_TRUE(left);
    EXPECT_NEAR(PositionToLeftOrRight(axis, 700, 100, 10, left), 360.0f / 600.0f, 1e-6);
    EXPECT_FALSE(left);

    // The limits are inclusive: 350 + 50 touches the viewport's end at 400 and still counts as
    // visible, while one unit more does not.
    EXPECT_TRUE(IsVisibleFromTheRight(axis, 350, 100));
    EXPECT_FALSE(IsVisibleFromTheRight(axis, 351, 100));
    EXPECT_TRUE(IsFullyVisible(axis, 50, 100));
    EXPECT_FALSE(IsFullyVisible(axis, 49, 100));
    // Position 0.5 is offset 300, so the window is 300 to 700 and holds the element's 350 to 450.
    EXPECT_TRUE(IsFullyVisible(ScrollAxis{400, 1000, 0.5f}, 400, 100));

    // Half of the content is 500, so the element spans 450 to 550. It is fully shown from offset
    // 550 - 400 = 150 up to offset 450, which divided by 600 gives 0.25 and 0.75.
    const auto range = CalculateVisibleRangeForElement(axis, 0.5f, 100);
    EXPECT_FLOAT_EQ(range.x, 0.25f);
    EXPECT_FLOAT_EQ(range.y, 0.75f);
}

// The first result equals 1 - 4 / 10. Zero per row must not end in a division by zero, and one
// item at three per row fills no row; both fall back to 1, the top.
TEST(ScrollViewExtensionsTest, RowPositionsWithoutAFullRowAreOne) {
    EXPECT_FLOAT_EQ(PositionOfRowVertically(10, 2, 4), 0.6f);
    EXPECT_FLOAT_EQ(PositionOfRowVertically(10, 2, 0), 1.0f);
    EXPECT_EQ(PositionOfRowVertically(10, 0, 4), 1.0f);
    EXPECT_EQ(PositionOfRowVertically(1, 3, 0), 1.0f);
}

class SceneUtilsTest : public ::testing::Test {
protected:
    SceneUtilsTest() { engine::RegisterTypes(*registry); }
    // Members are built in this order and destroyed in reverse, so the registry outlives the
    // world. The constructor body registers the types before a test creates its first object.
    runtime::ScopedTypeRegistry registry;
    engine::World world;
};

TEST_F(SceneUtilsTest, ScrollViewsAreMeasuredAlongTheirAxes) {
    auto& view = world.CreateUIObject("Scroll");
    // All four lengths differ, so mixing up width and height, or viewport and content, would show
    // in the results.
    view.GetRectTransform()->SetSizeDelta({400, 300});
    auto& content = world.CreateUIObject("Content", &view.GetTransform());
    content.GetRectTransform()->SetSizeDelta({1000, 700});
    auto& scroll = view.AddComponent<engine::ScrollRect>();
    scroll.content = content.GetRectTransform();
    const auto h = HorizontalAxis(scroll);
    EXPECT_EQ(h.viewport, 400);
    EXPECT_EQ(h.content, 1000);
    const auto v = VerticalAxis(scroll);
    EXPECT_EQ(v.viewport, 300);
    EXPECT_EQ(v.content, 700);
}

std::vector<std::string> Names(const engine::Transform& parent) {
    std::vector<std::string> names;
    for (auto* child : parent.Children())
        names.push_back(child->Owner().Name());
    return names;
}

TEST_F(SceneUtilsTest, SetTransformAfterOrBeforeReordersSiblings) {
    struct Case {
        const char* moved;
        const char* target;
        bool before;
        std::vector<std::string> order;
    };
    // The cases cover moves in both directions because taking the moved child out shifts the
    // siblings behind it: with A gone, C drops from index 2 to 1, and A must still land after it.
    // "B before C" is already in place and must stay so.
    const Case cases[] = {
        {"C", "A", true, {"C", "A", "B"}},  {"A", "C", false, {"B", "C", "A"}},
        {"B", "C", true, {"A", "B", "C"}},  {"A", "B", false, {"B", "A", "C"}},
        {"C", "A", false, {"A", "C", "B"}},
    };
    for (const auto& c : cases) {
        // Each case gets a new root, since the previous one was left reordered.
        auto& root = world.CreateObject("Root");
        for (const char* name : {"A", "B", "C"})
            world.CreateObject(name, root.GetTransform());
        auto* moved = root.GetTransform().Find(c.moved);
        auto* target = root.GetTransform().Find(c.target);
        TransformExtensions::SetTransformAfterOrBefore(*moved, *target, c.before);
        EXPECT_EQ(Names(root.GetTransform()), c.order)
            << c.moved << (c.before ? " before " : " after ") << c.target;
    }

    // From another parent: it joins the target's siblings, keeping its place in the world.
    auto& left = world.CreateObject("Left");
    auto& right = world.CreateObject("Right");
    // The offset parent separates the two ways of reparenting: keeping the world position (3, 4)
    // means a local position of (-7, 4), whereas keeping the local one would put X at (13, 4).
    right.GetTransform().SetLocalPosition({10, 0, 0});
    auto& x = world.CreateObject("X", left.GetTransform());
    auto& y = world.CreateObject("Y", right.GetTransform());
    world.CreateObject("Z", right.GetTransform());
    x.GetTransform().SetLocalPosition({3, 4, 0});
    TransformExtensions::SetTransformAfterOrBefore(x.GetTransform(), y.GetTransform(), false);
    EXPECT_EQ(Names(right.GetTransform()), (std::vector<std::string>{"Y", "X", "Z"}));
    EXPECT_EQ(x.GetTransform().Position(), (Vector3{3, 4, 0}));
}

TEST_F(SceneUtilsTest, RoundPositionRoundsHalvesToEvenAndOptionallyTheChildren) {
    auto& root = world.CreateObject("Root");
    auto& child = world.CreateObject("Child", root.GetTransform());
    auto& grandchild = world.CreateObject("Grandchild", child.GetTransform());
    // 1.5 and 2.5 both round to 2, which rounding halves away from zero would not give. -0.4 may
    // become negative zero, which compares equal to 0.
    for (auto* o : {&root, &child, &grandchild})
        o->GetTransform().SetLocalPosition({1.5f, 2.5f, -0.4f});

    TransformExtensions::RoundPosition(root.GetTransform(), false);
    EXPECT_EQ(root.GetTransform().LocalPosition(), (Vector3{2, 2, 0}));
    EXPECT_EQ(child.GetTransform().LocalPosition(), (Vector3{1.5f, 2.5f, -0.4f}));
    TransformExtensions::RoundPosition(root.GetTransform(), true);
    // Looking at the grandchild shows that the rounding goes down the whole branch and not just
    // one level.
    EXPECT_EQ(grandchild.GetTransform().LocalPosition(), (Vector3{2, 2, 0}));
}

TEST_F(SceneUtilsTest, NamesShowThePathAndTheTypeWhileTheObjectLives) {
    auto& root = world.CreateObject("Root");
    auto& panel = world.CreateObject("Panel", root.GetTransform());
    auto& button = world.CreateUIObject("Button", &panel.GetTransform());
    auto& component = button.AddComponent<engine::Button>();
    EXPECT_EQ(SceneObjectExtensions::HeirarchyPath(button), "Root/Panel/Button");
    // The last path element is the owner's name and the word in brackets is the component's type;
    // they merely coincide here.
    EXPECT_EQ(ObjectExtensions::EngineName(component), "Root/Panel/Button (Button)");
    EXPECT_EQ(ObjectExtensions::EngineName(panel), "Root/Panel (SceneObject)");
}

TEST(BezierPathTest, SegmentsFollowThePoints) {
    const std::vector<Vector3> four{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}};
    BezierPath path(four);
    // Inner points act as controls and the curves join halfway between them: 0, 1, 1.5 and then
    // 1.5, 2, 3. Four points thus give two segments.
    ASSERT_EQ(path.Segments().size(), 2u);
    EXPECT_EQ(path.ChangeFactor(0), (Vector3{0, 0, 0}));
    EXPECT_EQ(path.ChangeFactor(0.5f), (Vector3{1.5f, 0, 0}));
    EXPECT_EQ(path.ChangeFactor(1), (Vector3{3, 0, 0}));
    // Factors above 1 are clamped to the end of the path.
    EXPECT_EQ(path.ChangeFactor(7), (Vector3{3, 0, 0}));
    // With two segments, 0.25 is the middle of the first: 0.25 * 0 + 0.5 * 1 + 0.25 * 1.5 = 0.875.
    EXPECT_EQ(path.ChangeFactor(0.25f), (Vector3{0.875f, 0, 0}));

    const std::vector<Vector3> five{{0, 0, 0}, {1, 1, 0}, {2, 0, 0}, {3, 1, 0}, {4, 0, 0}};
    const auto along = BezierPath::parseBeziers(five, false);
    ASSERT_EQ(along.size(), 3u);
    // The middle segment starts and ends halfway to its neighbours: (1, 1) and (2, 0) meet at
    // (1.5, 0.5), (2, 0) and (3, 1) at (2.5, 0.5).
    EXPECT_EQ(along[1], (BezierPath::ControlPoint{{1.5f, 0.5f, 0}, {2, 0, 0}, {2.5f, 0.5f, 0}}));
    EXPECT_EQ(along[2].End, (Vector3{4, 0, 0}));

    const auto three = BezierPath::parseBeziers({{0, 0, 0}, {1, 1, 0}, {2, 0, 0}}, false);
    EXPECT_EQ(three, (std::vector<BezierPath::ControlPoint>{{{0, 0, 0}, {1, 1, 0}, {2, 0, 0}}}));
    // Two points have no inner one to use as control, so their midpoint is taken and the curve is
    // a straight line.
    const auto two = BezierPath::parseBeziers({{0, 0, 0}, {2, 2, 0}}, false);
    EXPECT_EQ(two, (std::vector<BezierPath::ControlPoint>{{{0, 0, 0}, {1, 1, 0}, {2, 2, 0}}}));
    EXPECT_TRUE(BezierPath::parseBeziers({{1, 1, 1}}, false).empty());
}

TEST(BezierPathTest, APathThroughThePointsMirrorsItsControlPoints) {
    const auto through = BezierPath::parseBeziers({{0, 0, 0}, {2, 2, 0}, {4, 0, 0}, {6, 2, 0}}, true);
    ASSERT_EQ(through.size(), 3u);
    EXPECT_EQ(through[0], (BezierPath::ControlPoint{{0, 0, 0}, {1, 2, 0}, {2, 2, 0}}));
    // Each control is the previous one mirrored at the shared point, which keeps the direction
    // across the joint: 2 * (2, 2) - (1, 2) = (3, 2), then 2 * (4, 0) - (3, 2) = (5, -2).
    EXPECT_EQ(through[1], (BezierPath::ControlPoint{{2, 2, 0}, {3, 2, 0}, {4, 0, 0}}));
    EXPECT_EQ(through[2], (BezierPath::ControlPoint{{4, 0, 0}, {5, -2, 0}, {6, 2, 0}}));
    EXPECT_EQ(BezierPath::parseBeziers({{0, 0, 0}, {2, 0, 0}}, true).size(), 1u);
}

TEST(BezierPathTest, PathsWithoutSegmentsAndTooFewPointsThrow) {
    // A path through its points needs at least two of them, while the other mode answers a single
    // point with an empty list.
    EXPECT_THROW(BezierPath::parseBeziers({{1, 1, 1}}, true), runtime::ArgumentException);
    EXPECT_THROW(BezierPath::parseBeziers({}, true), runtime::ArgumentException);
    // An empty path can be built; the error comes only when a position on it is asked for.
    EXPECT_THROW(BezierPath({}).ChangeFactor(0.5f), runtime::InvalidOperationException);
}

TEST(MailtoHelperTest, SubjectAndBodyAreEncodedAndTheLinkGoesToTheOpener) {
    engine::RecordingLinkOpener links;
    EXPECT_TRUE(MailtoHelper::SendMail(links, "help@example.com", "Hello World", "a+b & c\nÄ"));
    ASSERT_EQ(links.Opened().size(), 1u);
    // Spaces become %20 and not a plus sign, a literal plus is escaped, and the non-ASCII letter
    // is written as its two UTF-8 bytes. The recipient goes in unencoded.
    EXPECT_EQ(links.Opened()[0],
              "mailto:help@example.com?subject=Hello%20World&body=a%2Bb%20%26%20c%0A%C3%84");
}

class FixedSystem final : public engine::ISystemInfo {
public:
    std::string DeviceModel() const override { return "Board 7"; }
    std::string DeviceName() const override { return "desk"; }
    std::string OperatingSystem() const override { return "Linux 6.1"; }
    std::string ProcessorType() const override { return "Cpu X"; }
    int ProcessorCount() const override { return 8; }
    int SystemMemorySize() const override { return 16000; }
    std::string GraphicsDeviceType() const override { return "OpenGLES3"; }
    std::string GraphicsDeviceName() const override { return "Gpu"; }
    std::string GraphicsDeviceVendor() const override { return "Vendor"; }
    std::string GraphicsDeviceVersion() const override { return "3.2"; }
    int GraphicsMemorySize() const override { return 2048; }
    int MaxCubemapSize() const override { return 4096; }
    int MaxTextureSize() const override { return 8192; }
};

TEST(SystemInfoUtilsTest, TheReportHasALinePerFact) {
    EXPECT_EQ(
        SystemInfoUtils::GetSystemReport(FixedSystem{}),
        "DeviceModel: Board 7\nDeviceName: desk\nOperating System: Linux 6.1\nProcessor Name: Cpu X\n"
        "Processor Count: 8\nSystem Memory Size: 16000 MB\nGraphics Device Type: OpenGLES3\n"
        "Graphics Device Name: Gpu\nGraphics Device Vendor: Vendor\nGraphics Device Version: 3.2\n"
        "Graphics Memory Size: 2048 MB\nGraphics Max Cubemap Size: 4096\nGraphics Max Texture Size: 8192\n");
    const auto real = SystemInfoUtils::GetSystemReport();
    // The real values depend on the machine, so only the number of lines and the start of the
    // report are checked.
    EXPECT_EQ(std::count(real.begin(), real.end(), '\n'), 13);
    EXPECT_EQ(real.rfind("DeviceModel: ", 0), 0u);
}

} // namespace
} // namespace framework
