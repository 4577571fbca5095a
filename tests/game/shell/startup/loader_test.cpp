// The loading screen's show and hide take as long as its view's animation, and the game states wait
// for them.
#include "engine/scene/rect_transform.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/widgets/animated_view.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/canvas_group.hpp"
#include "game/shell/startup/loader_controller.hpp"
#include "game/shell/startup/loader_view.hpp"

#include <gtest/gtest.h>

namespace game {
namespace {

// A canvas with the loader view and one sibling, plus a way to advance time by whole frames, so
// that each test decides how far a fade has run.
struct LoaderScene {
    engine::World world;
    engine::SceneObject* other;
    engine::AnimatedView* animation;
    LoaderView* view;

    LoaderScene() {
        auto& root = world.CreateUIObject("LoaderCanvas");
        root.AddComponent<engine::Canvas>().FitToScreen({1280, 720});
        auto& o = world.CreateUIObject("LoaderView", &root.GetTransform());
        o.GetRectTransform()->FillParent();
        animation = &o.AddComponent<engine::AnimatedView>();
        view = &o.AddComponent<LoaderView>();
        // Created after the loader, so it starts with the higher sibling index. The later check
        // that a shown loader moves in front depends on this order.
        other = &world.CreateUIObject("Other", &root.GetTransform());
        Frames(1);
    }
    // Each frame lasts 1/60 s: two frames are about 0.03 s, still inside a fade, and sixty more
    // add a full second, which must be enough to end it. A fade longer than that would break the
    // tests.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            world.BeginFrame(1.0f / 60);
            world.Update();
            world.LateUpdate();
            world.EndFrame();
        }
    }
};

TEST(Loader, ShowAndHideCompleteWhenTheViewHasPlayedThem) {
    LoaderScene s;
    LoaderController loader(*s.view);
    ASSERT_TRUE(loader.LoaderVisible()) << "the loader shows from the start";
    EXPECT_TRUE(loader.ShowLoaderAsync().IsCompletedSuccessfully()) << "already visible: at once";

    auto hide = loader.HideAsync();
    s.Frames(2);
    EXPECT_FALSE(hide.IsCompleted()) << "the fade runs first";
    EXPECT_TRUE(s.view->Owner().ActiveSelf());
    EXPECT_FALSE(engine::CanvasGroup::BlocksRaycasts(s.view->GetTransform()))
        << "a fading loader lets taps through to what it uncovers";
    s.Frames(60);
    EXPECT_TRUE(hide.IsCompletedSuccessfully());
    EXPECT_FALSE(s.view->Owner().ActiveSelf());
    EXPECT_FALSE(loader.LoaderVisible());
    EXPECT_TRUE(loader.HideAsync().IsCompletedSuccessfully()) << "already hidden: at once";

    // Shown again it comes in front of what was added after it, and waits for its fade in.
    auto show = loader.ShowLoaderAsync();
    // The loader counts as visible as soon as the show begins, not when its fade in has ended.
    EXPECT_TRUE(loader.LoaderVisible());
    EXPECT_GT(s.view->GetTransform().GetSiblingIndex(), s.other->GetTransform().GetSiblingIndex());
    s.Frames(2);
    EXPECT_FALSE(show.IsCompleted());
    EXPECT_LT(s.animation->Progress(), 1.0f);
    // Unlike the fade out, the fade in blocks taps from its beginning, so nothing beneath can be
    // pressed while the loader is still partly transparent.
    EXPECT_TRUE(engine::CanvasGroup::BlocksRaycasts(s.view->GetTransform()));
    s.Frames(60);
    EXPECT_TRUE(show.IsCompletedSuccessfully());
    EXPECT_FLOAT_EQ(s.animation->Progress(), 1.0f);
}

} // namespace
} // namespace game
