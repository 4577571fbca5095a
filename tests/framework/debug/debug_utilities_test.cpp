/*
 * Drives the game restart, the routine host, screenshots and the frame-rate overlay one frame at a
 * time through a World. Waiting routines move on as the world's frames run, so the tests decide
 * when a load finishes and count frames until the next step. The restart runs once against a fake
 * that records calls and hands out open tasks, and once against the engine's scene loader and
 * tweens. Several of these tools keep static state, which the fixture's destructor resets.
 */
#include "engine/register_types.hpp"
#include "engine/scene/scene_file.hpp"
#include "engine/scene/scene_loader.hpp"
#include "engine/scene/world.hpp"
#include "engine/tween/tween_manager.hpp"
#include "framework/debug/debug_routine_processor.hpp"
#include "framework/debug/fps_display.hpp"
#include "framework/debug/game_restarter.hpp"
#include "framework/debug/restart_services.hpp"
#include "framework/debug/runtime_screenshot_maker.hpp"
#include "framework/logging/log_manager.hpp"
#include "framework/register_types.hpp"
#include "runtime/errors.hpp"
#include "runtime/tasks/frame_scheduler.hpp"
#include "runtime/tasks/task_completion_source.hpp"
#include "runtime/types/type_registry.hpp"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace framework {
namespace {

// Records the calls in order and leaves its tasks open, which holds the restart at that step until
// the test completes the matching source.
class FakeRestartServices final : public IRestartServices {
public:
    runtime::Task<> LoadScene(std::string name) override {
        calls.push_back("load " + name);
        return scenes.emplace_back().GetTask();
    }
    void ClearTweens() override { calls.push_back("tweens"); }
    void UnloadAllBundles() override { calls.push_back("bundles"); }
    runtime::Task<> UnloadUnusedAssets() override {
        calls.push_back("assets");
        return assets.GetTask();
    }
    std::vector<std::string> calls;
    // One source per load, in call order, so scenes[0] belongs to the load of the empty scene.
    std::vector<runtime::TaskCompletionSource<void>> scenes;
    runtime::TaskCompletionSource<void> assets;
};

class DebugUtilitiesTest : public ::testing::Test {
protected:
    DebugUtilitiesTest() {
        engine::RegisterTypes(*registry);
        RegisterFrameworkTypes(*registry);
    }
    // The body runs before the fixture's members are destroyed, so the static classes are reset
    // while the world and the services still exist.
    ~DebugUtilitiesTest() override {
        GameRestarter::Reset();
        DebugRoutineProcessor::Reset();
        RuntimeScreenshotMaker::SetScreenSource({});
        LogManager::Reset();
    }
    void Frame() {
        world.BeginFrame(0.02f);
        world.Update();
        world.LateUpdate();
        world.EndFrame();
    }
    bool Exists(const std::string& path) const { return world.Find(path) != nullptr; }

    // Declared first and so destroyed last, after the world whose objects use the registered
    // types.
    runtime::ScopedTypeRegistry registry;
    engine::World world;
    FakeRestartServices services;
};

TEST_F(DebugUtilitiesTest, RestartTearsDownToTheKeptObjectsAndLoadsTheStartScene) {
    auto& kept = world.CreateObject("Keep");
    world.CreateObject("Child", kept.GetTransform());
    world.CreateObject("Gone");
    auto& persistent = world.CreateObject("Persistent");
    // This protects an object from scene loads, but not from a restart: only the keep-list does
    // that.
    world.DontDestroyOnLoad(persistent);
    auto& hidden = world.CreateObject("Hidden");
    hidden.SetActive(false);
    auto logBefore = LogManager::SharedInstance();

    int quits = 0;
    GameRestarter::Initialize({"Keep"}, [&] { ++quits; });
    // Refused because no services are set yet. The attempt does not run the quit action, which is
    // why the count below is 1 and not 2.
    EXPECT_THROW(GameRestarter::RestartGame(), runtime::InvalidOperationException);
    GameRestarter::SetServices(world, services);
    GameRestarter::RestartGame();
    // The quit action and the first load request both happen inside the call, before a frame has
    // run.
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(services.calls, std::vector<std::string>{"load EmptyScene"});
    EXPECT_TRUE(Exists(DebugRoutineProcessor::ObjectName));

    Frame();
    Frame();
    EXPECT_TRUE(Exists("Gone")) << "nothing goes before the empty scene is ready";
    // Once the empty scene is ready, a single frame does the clearing up to the next wait: tweens,
    // bundles, then the request to unload assets.
    services.scenes[0].SetResult();
    Frame();
    EXPECT_EQ(services.calls, (std::vector<std::string>{"load EmptyScene", "tweens", "bundles", "assets"}));
    EXPECT_NE(LogManager::SharedInstance(), logBefore);
    // The keep-list names objects, not their children; inactive objects are left alone.
    for (const char* gone : {"Gone", "Persistent", "Keep/Child"})
        EXPECT_FALSE(Exists(gone)) << gone;
    for (const char* stays : {"Keep", "Hidden", DebugRoutineProcessor::ObjectName})
        EXPECT_TRUE(Exists(stays)) << stays;

    Frame();
    Frame();
    EXPECT_EQ(services.calls.size(), 4u) << "the assets are waited for";
    // The first frame after this only passes the wait, and the second one requests the start
    // scene.
    services.assets.SetResult();
    Frame();
    EXPECT_EQ(services.calls.size(), 4u) << "then one frame";
    Frame();
    EXPECT_EQ(services.calls.back(), "load StartScene");
    // Keep-list and quit action serve one restart and are dropped at its end, so they have to be
    // given again for the next.
    EXPECT_TRUE(GameRestarter::KeepList().empty());
    EXPECT_FALSE(GameRestarter::HasQuitAction());
    EXPECT_EQ(DebugRoutineProcessor::Current()->Host().Count(), 0);
    EXPECT_EQ(quits, 1);
}

TEST_F(DebugUtilitiesTest, TheRoutineHostIsMadeOnceAndAgainAfterItWasDestroyed) {
    auto& first = DebugRoutineProcessor::Instance(world);
    EXPECT_EQ(&DebugRoutineProcessor::Instance(world), &first);
    // In the persistent scene the host outlives the scene loads of the restart that runs on it.
    EXPECT_EQ(&first.Owner().GetScene(), &world.PersistentScene());
    world.Destroy(first.Owner());
    // The object is really gone once the frame has ended. From here on the first reference is
    // dangling and must not be used.
    world.EndFrame();
    EXPECT_EQ(DebugRoutineProcessor::Current(), nullptr);
    auto& second = DebugRoutineProcessor::Instance(world);
    EXPECT_EQ(second.Owner().Name(), "-DebugRoutineProcessor");
}

TEST_F(DebugUtilitiesTest, AScreenshotIsTakenAtTheEndOfTheFrame) {
    // Without a screen source the request itself fails, instead of a later frame.
    EXPECT_THROW(RuntimeScreenshotMaker::CaptureScreenshot(world, {}), runtime::InvalidOperationException);
    int captures = 0;
    RuntimeScreenshotMaker::SetScreenSource([&] {
        ++captures;
        return engine::Image(2, 2);
    });
    std::vector<int> widths;
    RuntimeScreenshotMaker::CaptureScreenshot(world,
                                              [&](engine::Image image) { widths.push_back(image.width); });
    // The frame is run in separate steps here, unlike in Frame, to show that nothing has been
    // captured after Update.
    world.BeginFrame(0.02f);
    world.Update();
    EXPECT_EQ(captures, 0);
    world.LateUpdate();
    world.EndFrame();
    EXPECT_EQ(captures, 1);
    EXPECT_EQ(widths, std::vector<int>{2});
}

// Keeps all label texts but only the last rectangle and style. The texts are copied into strings
// because a string_view does not own its characters.
class RecordingGui final : public IImmediateGui {
public:
    int width = 1920;
    int height = 1080;
    int ScreenWidth() const override { return width; }
    int ScreenHeight() const override { return height; }
    void Label(const engine::Rect& rect, std::string_view text, const LabelStyle& style) override {
        labels.emplace_back(text);
        lastRect = rect;
        lastStyle = style;
    }
    std::vector<std::string> labels;
    engine::Rect lastRect;
    LabelStyle lastStyle;
};

TEST_F(DebugUtilitiesTest, TheFrameRateOverlaySmoothsAlwaysAndShowsOnlyWhenAsked) {
    auto& display = world.CreateObject("Fps").AddComponent<FPSDisplay>();
    RecordingGui gui;

    // The average moves a tenth of the way to each new frame time: 0 + (0.5 - 0) * 0.1 = 0.05. The
    // text stays empty while the overlay is not shown.
    display.Step(0.5f);
    EXPECT_FLOAT_EQ(display.SmoothedDeltaTime(), 0.05f);
    EXPECT_TRUE(display.Text().empty());
    display.OnGUI(gui);
    EXPECT_TRUE(gui.labels.empty());

    FPSDisplay shown;
    shown.Show = true;
    // A tenth of 1/6 s is 0.01667 s, which is shown as 16.7 ms and gives 60 frames per second.
    shown.Step(1.0f / 6.0f);
    EXPECT_EQ(shown.Text(), "16.7 ms (60 fps)");
    EXPECT_FLOAT_EQ(shown.FPS(), 60.0f);
    shown.OnGUI(gui);
    // The screen shrinks between the two drawings, yet the second label must keep the size worked
    // out from 1920 by 1080.
    gui.height = 500;
    gui.width = 100;
    shown.OnGUI(gui);
    ASSERT_EQ(gui.labels, (std::vector<std::string>{"16.7 ms (60 fps)", "16.7 ms (60 fps)"}));
    EXPECT_EQ(gui.lastRect.width, 1920) << "fixed at the first drawing";
    EXPECT_EQ(gui.lastRect.height, 21);
    EXPECT_EQ(gui.lastStyle.fontSize, 21);
    EXPECT_EQ(gui.lastStyle.alignment, LabelStyle::Anchor::UpperLeft);
    EXPECT_EQ(gui.lastStyle.textColor.r, 0);
    EXPECT_EQ(gui.lastStyle.textColor.g, 1);

    // As a component it follows the world's real frame time.
    Frame();
    // One world frame of 0.02 s moves the average from 0.05 to 0.047.
    EXPECT_NEAR(display.SmoothedDeltaTime(), 0.05f + (0.02f - 0.05f) * 0.1f, 1e-6);
}

} // namespace
} // namespace framework

namespace framework {
namespace {

// Knows two scenes and answers null for other names. The start scene holds one object, so finding
// Title shows that its file was really loaded.
class SceneFiles final : public engine::ISceneAssetResolver {
public:
    std::shared_ptr<const void> ResolveSprite(std::string_view) override { return nullptr; }
    std::shared_ptr<const engine::SceneFile> ResolveTemplate(std::string_view name) override {
        if (name == "EmptyScene")
            return engine::SceneFile::Parse("EmptyScene", R"({"objects": []})");
        if (name == "StartScene")
            return engine::SceneFile::Parse("StartScene", R"({"objects": [{"name": "Title"}]})");
        return nullptr;
    }
};

class CountingBundles final : public IBundleUnloader {
public:
    void UnloadAllBundles() override { ++unloads; }
    int unloads = 0;
};

TEST_F(DebugUtilitiesTest, OnTheEngineARestartEndsInAFreshStartScene) {
    SceneFiles files;
    runtime::FrameScheduler frames;
    engine::SceneLoader loader(world, &files, &frames);
    engine::TweenManager tweens;
    CountingBundles bundles;
    // Refers to the loader, the tweens and the bundles declared above, so they have to outlive it.
    EngineRestartServices engineServices(loader, &tweens, &bundles);

    world.CreateObject("Game");
    bool tweenCompleted = false;
    tweens.DelayedCall(100, [&] { tweenCompleted = true; });
    GameRestarter::SetServices(world, engineServices);
    GameRestarter::RestartGame();
    // The scheduler is ticked before the world in each round. Six rounds are enough for both scene
    // loads and the waits between them.
    for (int i = 0; i < 6; ++i) {
        frames.Tick(0.02, 0.02);
        Frame();
    }
    EXPECT_EQ(world.ActiveScene().Name(), "StartScene");
    EXPECT_NE(world.Find("Title"), nullptr);
    EXPECT_EQ(world.Find("Game"), nullptr);
    // KillAll returns how many tweens it stopped, so 0 means that the delayed call had already
    // been removed.
    EXPECT_EQ(tweens.KillAll(), 0) << "the tweens were cleared";
    EXPECT_FALSE(tweenCompleted);
    EXPECT_EQ(bundles.unloads, 1);
    EXPECT_NE(world.Find(DebugRoutineProcessor::ObjectName), nullptr);
}

} // namespace
} // namespace framework
