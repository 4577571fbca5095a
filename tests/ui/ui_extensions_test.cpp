// Scrolling a vertical list to an item, and the rich-text colour tag.
#include "engine/math/color.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/widgets/scroll_rect.hpp"
#include "screen_fixture.hpp"
#include "ui/extensions/ui_extensions.hpp"

#include <gtest/gtest.h>

namespace ui::UIExtensions {
namespace {

// A 200x200 view at 100..300 (both axes) over a content 1000 high, anchored and pivoted at its top,
// as the lists of the game are laid out.
struct ListScene : testing::ScreenScene {
    // Both pointers refer to objects created through the scene's world; the tests only borrow
    // them, so they are used while the ListScene lives.
    engine::ScrollRect* scroll;
    engine::RectTransform* content;

    ListScene() {
        auto& view = world.CreateUIObject("List", &canvas->GetTransform());
        auto& v = *view.GetRectTransform();
        v.SetAnchors({0, 0}, {0, 0});
        v.SetSizeDelta({200, 200});
        v.SetAnchoredPosition({200, 200});
        scroll = &view.AddComponent<engine::ScrollRect>();
        scroll->horizontal = false;
        scroll->viewport = &v;
        auto& c = world.CreateUIObject("Content", &view.GetTransform());
        content = c.GetRectTransform();
        // Stretched across the view's width and tied to its top edge, so a size delta of 0 means
        // exactly as wide as the view, while 1000 is the plain height.
        content->SetAnchors({0, 1}, {1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 1000});
        scroll->content = content;
        Frame();
    }
    /// A full-width item whose top is `top` below the content's top.
    engine::RectTransform& Item(float top, float height) {
        auto& o = world.CreateUIObject("Item", &content->GetTransform());
        auto& r = *o.GetRectTransform();
        r.SetAnchors({0, 1}, {1, 1});
        r.SetPivot({0.5f, 1});
        r.SetSizeDelta({0, height});
        // The y axis points up, so an item further down the list has a negative position: a top of
        // 500 becomes -500.
        r.SetAnchoredPosition({0, -top});
        return r;
    }
};

TEST(UIExtensionsTest, ScrollToViewBringsAnItemToTheTopOnlyWhenItMust) {
    struct Case {
        const char* name;
        float top, height;
        bool alwaysToTop;
        float contentY; // afterwards
    };
    // The content hangs from its top, so scrolling down raises its y by the distance scrolled. The
    // view first shows 0 to 200 of the content: an item at 100 to 200 is fully inside, and one at
    // 500 needs y = 500. The last item reaches past the bottom edge, yet its top is already at the
    // view's top, so nothing moves.
    const Case cases[] = {
        {"inside stays", 100, 100, false, 0},
        {"inside, always to top", 100, 100, true, 100},
        {"below comes up to the top", 500, 100, false, 500},
        {"below and taller than the view stays", 0, 400, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new scene for each case puts the content back at y = 0.
        ListScene s;
        auto& item = s.Item(c.top, c.height);
        ScrollToView(s.scroll, &item, c.alwaysToTop);
        EXPECT_NEAR(s.content->AnchoredPosition().y, c.contentY, 1e-3);
    }
}

TEST(UIExtensionsTest, ColouredRichTextAndWorldRectangles) {
    // The tag carries six hex digits, so the alpha of 0.5 leaves no trace in it.
    EXPECT_EQ(GetColoredRichText("Sale", engine::Color{1, 0, 0, 0.5f}), "<color=#FF0000>Sale</color>");
    ListScene s;
    const engine::Rect view = GetWorldRect(*s.scroll->GetTransform().Owner().GetRectTransform());
    EXPECT_NEAR(view.x, 100, 1e-3);
    EXPECT_NEAR(view.y, 100, 1e-3);
    EXPECT_NEAR(view.width, 200, 1e-3);
    EXPECT_NEAR(view.height, 200, 1e-3);
    // The content is 1000 high in a view of 200, but just as wide as the view.
    EXPECT_TRUE(NeedVerticalScroll(*s.scroll));
    EXPECT_FALSE(NeedHorizontalScroll(*s.scroll));
}

} // namespace
} // namespace ui::UIExtensions
