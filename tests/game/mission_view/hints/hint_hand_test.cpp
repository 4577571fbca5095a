// The hint hand from the game's built content, off screen at 720p under an overlay canvas and a world
// camera: the controller's calls show, move, swap and hide the hand, and the picture is saved beside
// the build for a look.
#include "engine/animation/animated_figure.hpp"
#include "engine/app/headless_host.hpp"
#include "engine/assets/asset_system.hpp"
#include "engine/assets/file_access.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/scene_renderer.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/scene/scene_loader.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/widgets/canvas.hpp"
#include "game/mission_view/api/install_hint_hand.hpp"
#include "game/mission_view/hints/assistant_hand_view.hpp"
#include "game/mission_view/hints/context_clue_controller.hpp"
#include "game/shell/startup/content_scene_assets.hpp"
#include "main/catalogue.hpp"
#include "runtime/di/container.hpp"
#include "runtime/types/type_registry.hpp"
#include "test_paths.hpp"

#include <cmath>
#include <filesystem>
#include <gtest/gtest.h>

namespace {

// Every test runs on a complete game stage: a headless host with its world, the built content, a
// scene loader, a draw hook and a container that gives out the controller. The tests call only the
// controller and read the results from the view and its figure.
class HintHandTest : public ::testing::Test {
protected:
    // The registry becomes the current one before any type is registered and before SetUp creates
    // the host, and it stays current until the destructor's last statement.
    HintHandTest() {
        runtime::TypeRegistry::SetCurrent(&registry);
        petal::RegisterAllTypes(registry);
    }
    // Takes the stage apart explicitly, users before most of what they use. The draw hook is
    // disconnected before the renderer it dereferences is destroyed, and the registry stops being
    // current only after the host and its world are gone. It must also work after a skipped SetUp,
    // when most of these pointers are still null, hence the test before Release.
    ~HintHandTest() override {
        controller.reset();
        container.reset();
        draw.Disconnect();
        renderer.reset();
        if (sceneAssets)
            sceneAssets->Release();
        sceneAssets.reset();
        loader.reset();
        assets.reset();
        files.reset();
        host.reset();
        runtime::TypeRegistry::SetCurrent(nullptr);
    }

    void SetUp() override {
        try {
            host =
                std::make_unique<engine::HeadlessHost>(engine::HeadlessOptions{.width = 1280, .height = 720});
        } catch (const std::exception& e) {
            // GTEST_SKIP returns from SetUp, so the test body never runs, and everything below
            // this point stays null for the destructor.
            GTEST_SKIP() << e.what();
        }
        engine::World& world = host->GetWorld();
        files = std::make_unique<engine::FolderFileAccess>(PETAL_GAME_CONTENT);
        assets = std::make_unique<engine::AssetSystem>(*files, "manifest.json");
        game::RegisterAtlasLoader(*assets);
        sceneAssets = std::make_unique<game::ContentSceneAssets>(*assets);
        loader = std::make_unique<engine::SceneLoader>(world, sceneAssets.get());
        renderer = std::make_unique<engine::SceneRenderer>(host->App().Renderer());
        // The lambda captures this and reads the renderer at each call, which is why the
        // connection is kept in a member and ended before the renderer.
        draw = host->App().AddDrawHook([this](engine::Renderer2D&) {
            renderer->Render(host->GetWorld(), {1280, 720}, nullptr, engine::Color{0.94f, 0.89f, 0.81f, 1});
        });

        camera = &world.CreateObject("WorldCamera").AddComponent<engine::Camera>();
        camera->isMain = true;
        camera->clearColor = false;
        auto& root = world.CreateUIObject("UiRoot");
        root.AddComponent<engine::Canvas>().FitToScreen({1280, 720});
        loader->Instantiate("ui/hint_hand", &root.GetTransform());
        host->Step();

        container = std::make_unique<runtime::di::Container>();
        // The container gets the host's own world, the one the hand was just loaded into. All
        // bindings are in place before Finish, and the controller is resolved after it.
        container->Bind<engine::World>().FromInstance(world);
        game::InstallHintHandBindings(*container);
        container->Finish();
        controller = container->Resolve<game::IContextClueController>();
        auto views = world.FindObjectsOfType<game::AssistantHandView>(true);
        // A failed assertion here ends SetUp and gtest skips the body, so tests can use view and
        // figure without null checks.
        ASSERT_EQ(views.size(), 1u);
        view = views.front();
        figure = view->_handGraphic.Get();
        ASSERT_NE(figure, nullptr);
    }

    /// Seconds of frames at the host's pace.
    void Wait(float seconds) { host->Step(static_cast<int>(std::lround(seconds * 60))); }
    // The place on the canvas, not in the world, so a test can see how the same world point lands
    // differently once the camera moves.
    engine::Vector2 HandAt() const { return view->_root.Get()->AnchoredPosition(); }

    runtime::TypeRegistry registry;
    std::unique_ptr<engine::HeadlessHost> host;
    std::unique_ptr<engine::FolderFileAccess> files;
    std::unique_ptr<engine::AssetSystem> assets;
    std::unique_ptr<game::ContentSceneAssets> sceneAssets;
    std::unique_ptr<engine::SceneLoader> loader;
    std::unique_ptr<engine::SceneRenderer> renderer;
    runtime::Connection draw;
    std::unique_ptr<runtime::di::Container> container;
    std::shared_ptr<game::IContextClueController> controller;
    engine::Camera* camera = nullptr;
    game::AssistantHandView* view = nullptr;
    engine::AnimatedFigure* figure = nullptr;
};

TEST_F(HintHandTest, ShowsMovesSwapsAndHidesWithTheClue) {
    EXPECT_EQ(figure->Alpha(), 0.0f) << "hidden when the scene loads";
    EXPECT_TRUE(figure->CurrentAnimation().empty());

    // The animation is set within the call itself, as the next check runs before any frame; the
    // alpha needs the wait that follows.
    controller->ShowTap({0, 0});
    EXPECT_EQ(figure->CurrentAnimation(), "tap");
    const engine::Vector2 centre = HandAt();
    Wait(0.5f);
    EXPECT_EQ(figure->Alpha(), 1.0f);
    host->SaveScreenshot(std::string(PETAL_GAME_CONTENT) + "/../hint_hand_tap.png");

    // A second tap elsewhere jumps there; the same world point follows the camera.
    controller->ShowTap({1, 0});
    const engine::Vector2 right = HandAt();
    EXPECT_GT(right.x, centre.x);
    EXPECT_NEAR(right.y, centre.y, 0.01f);
    // The camera moves by the same 1 on x as the tapped point, so the offset between them is zero
    // again and the hand must land where the first tap put it. The z is kept as it was.
    camera->GetTransform().SetPosition({1, 0, camera->GetTransform().Position().z});
    controller->ShowTap({1, 0});
    EXPECT_NEAR(HandAt().x, centre.x, 0.01f);

    // A hide interrupted by a swipe: the fade-out stops, the swipe fades in and keeps playing.
    controller->HideClue();
    // Six frames stop partway through the fade-out. The two strict bounds rule out both an instant
    // hide and one that has already finished.
    Wait(0.1f);
    const float half = figure->Alpha();
    EXPECT_LT(half, 1.0f);
    EXPECT_GT(half, 0.0f);
    controller->ShowSwipe({0, 0});
    // Long enough for the earlier fade-out to have finished if it were still running; it would
    // then have taken the alpha down or ended the animation.
    Wait(0.5f);
    EXPECT_EQ(figure->Alpha(), 1.0f);
    EXPECT_EQ(figure->CurrentAnimation(), "swipe_motion");

    controller->HideClue();
    Wait(0.5f);
    EXPECT_EQ(figure->Alpha(), 0.0f);
    EXPECT_TRUE(figure->CurrentAnimation().empty()) << "the loop stops once the hand is gone";
}

TEST_F(HintHandTest, WithoutAHandInTheScenesTheControllerDoesNothing) {
    // A controller built on a null view must return from each call without touching it. The
    // fixture's own hand is still in the scene, so its alpha staying at 0 shows that this
    // controller did not reach it.
    game::ContextClueController none(nullptr);
    none.ShowTap({0, 0});
    none.ShowSwipe({0, 0});
    none.HideClue();
    host->Step();
    EXPECT_EQ(figure->Alpha(), 0.0f);
}

} // namespace
