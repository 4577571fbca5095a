// A window docked in the safe area moves up or down only when its bottom or top sticks out.
#include "engine/scene/rect_transform.hpp"
#include "screen_fixture.hpp"
#include "ui/extensions/ui_extensions.hpp"
#include "ui/layout/layout_controls.hpp"

#include <gtest/gtest.h>

namespace ui {
namespace {

engine::RectTransform& Box(engine::World& world, const char* name, engine::Transform& parent,
                           engine::Vector2 center, engine::Vector2 size) {
    auto& o = world.CreateUIObject(name, &parent);
    auto& r = *o.GetRectTransform();
    r.SetAnchors({0, 0}, {0, 0});
    r.SetSizeDelta(size);
    r.SetAnchoredPosition(center);
    return r;
}

TEST(LayoutControlsTest, DockInSafeAreaCorrectsOnlyTheVerticalOverflow) {
    struct Case {
        const char* name;
        engine::Vector2 center; // of a 100x100 window; the safe area spans 100..300 by 100..600
        float expectedCenterY;
    };
    const Case cases[] = {
        {"inside", {200, 350}, 350},
        {"bottom out: up", {200, 80}, 150},
        {"top out: down", {200, 580}, 550},
        {"only sideways out: stays", {90, 350}, 350},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing::ScreenScene s;
        auto& root = s.canvas->Owner();
        auto& rootView = root.AddComponent<UIRootView>();
        rootView._windowsSafeArea = &Box(s.world, "SafeArea", root.GetTransform(), {200, 350}, {200, 500});
        auto& window = Box(s.world, "Window", root.GetTransform(), c.center, {100, 100});
        window.Owner().AddComponent<UIDockInSafeArea>();
        s.Frame(); // docks on start
        const engine::Rect r = UIExtensions::GetWorldRect(window);
        EXPECT_NEAR(r.y + r.height / 2, c.expectedCenterY, 1e-3);
        EXPECT_NEAR(r.x + r.width / 2, c.center.x, 1e-3);
    }
}

} // namespace
} // namespace ui
