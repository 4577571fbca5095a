/*
 * Steps a headless application and compares what ran, and in which order, with an expected list.
 * Callbacks for ticks, updates, drawing, pausing and quitting append strings to a log local to
 * each test, so one equality check catches a missing, repeated or misplaced call. Input reaches
 * the loop the way the desktop delivers it, as queued SDL events or a process signal, and takes
 * effect only when a later frame runs. The tests also cover deferred destruction, a throwing hook
 * and scaled against real time.
 */
#include "engine/app/frame_clock.hpp"
#include "engine/audio/audio.hpp"
#include "engine/device/app_lifecycle.hpp"
#include "engine/input/input.hpp"
#include "engine/scene/world.hpp"
#include "runtime/di/container.hpp"
#include "runtime/log.hpp"
#include "runtime/tasks/frame_scheduler.hpp"
#include "runtime/tasks/task.hpp"
#include "support/engine_host.hpp"

#include <SDL.h>
#include <csignal>
#include <functional>
#include <string>
#include <vector>

namespace engine {
namespace {

using Log = std::vector<std::string>;

// Writes its update calls to a log owned by the test. The log pointer must be set before the first
// frame, because both overrides dereference it unchecked; onUpdate may stay empty.
class Recorder : public Behaviour {
public:
    Log* log = nullptr;
    std::function<void()> onUpdate;

protected:
    void Update() override {
        log->push_back("Update");
        if (onUpdate)
            onUpdate();
    }
    void LateUpdate() override { log->push_back("LateUpdate"); }
};

struct ContainerTicker final : runtime::di::ITickable, runtime::di::ILateTickable {
    Log* log = nullptr;
    void Tick() override { log->push_back("container Tick"); }
    void LateTick() override { log->push_back("container LateTick"); }
};

// Nothing awaits the returned task, so the tests rely on it running up to the await when called.
// The tag is taken by value, since the coroutine outlives the call expression; the scheduler and
// log are only pointed to and must live until it resumes.
runtime::Task<> ResumeNextFrame(runtime::FrameScheduler* scheduler, Log* log, std::string tag) {
    co_await scheduler->NextFrame();
    log->push_back(tag);
}

class FrameLoopTest : public testsupport::EngineHostTest {
protected:
    Application& app() const { return host().App(); }
};

TEST_F(FrameLoopTest, RunsTheStepsOfAFrameInOrder) {
    // Declared before the hook handles, so it is destroyed after them.
    Log log;
    auto& recorder = app().GetWorld().CreateObject("Recorder").AddComponent<Recorder>();
    recorder.log = &log;
    auto ticker = std::make_shared<ContainerTicker>();
    ticker->log = &log;
    runtime::di::Container container;
    container.Bind<ContainerTicker>().FromInstance(ticker);
    container.Finish();
    auto containerHooks = app().AttachContainer(container);
    auto tick = app().AddHook(FramePhase::Tick, [&] { log.push_back("Tick"); });
    auto late = app().AddHook(FramePhase::LateTick, [&] { log.push_back("LateTick"); });
    auto after = app().AddHook(FramePhase::AfterLateUpdate, [&] { log.push_back("AfterLateUpdate"); });
    auto draw = app().AddDrawHook([&](Renderer2D&) { log.push_back("Draw"); });

    // Started before the frame, in this order: both resume in it, first in first out, before any tick.
    auto first = ResumeNextFrame(&app().Scheduler(), &log, "resume first");
    auto second = ResumeNextFrame(&app().Scheduler(), &log, "resume second");
    ASSERT_EQ(host().Step(), 1);
    // Late ticks, the container's included, come before LateUpdate, and drawing comes last.
    EXPECT_EQ(log, (Log{"resume first", "resume second", "container Tick", "Tick", "Update",
                        "container LateTick", "LateTick", "LateUpdate", "AfterLateUpdate", "Draw"}));
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_TRUE(second.IsCompleted());
}

// Samples the reference at three points after Update. It still holds in LateTick and
// AfterLateUpdate and is empty by the draw, so the object goes between the last two and is never
// drawn once destroyed.
TEST_F(FrameLoopTest, ADestroyAskedForInUpdateTakesEffectAtTheEndOfTheFrame) {
    Log log;
    World& world = app().GetWorld();
    SceneObject& doomed = world.CreateObject("Doomed");
    Ref<SceneObject> ref(doomed);
    auto& recorder = world.CreateObject("Recorder").AddComponent<Recorder>();
    recorder.log = &log;
    recorder.onUpdate = [&] {
        // An empty reference must not be dereferenced, which matters if Update runs again after
        // the object is gone.
        if (ref)
            world.Destroy(*ref);
    };
    std::vector<bool> alive;
    auto late = app().AddHook(FramePhase::LateTick, [&] { alive.push_back(bool(ref)); });
    auto after = app().AddHook(FramePhase::AfterLateUpdate, [&] { alive.push_back(bool(ref)); });
    auto draw = app().AddDrawHook([&](Renderer2D&) { alive.push_back(bool(ref)); });
    host().Step();
    EXPECT_EQ(alive, (std::vector<bool>{true, true, false}));
    EXPECT_EQ(world.Find("Doomed"), nullptr);
}

TEST_F(FrameLoopTest, AHookThatThrowsIsLoggedAndTheFrameGoesOn) {
    runtime::LogCapture capture;
    Log log;
    // Added ahead of the good hook in the same phase, so the log shows that neither the rest of
    // that phase nor a later phase is lost.
    auto bad = app().AddHook(FramePhase::Tick, [] { throw runtime::InvalidOperationException("broken"); });
    auto good = app().AddHook(FramePhase::Tick, [&] { log.push_back("Tick"); });
    auto late = app().AddHook(FramePhase::LateTick, [&] { log.push_back("LateTick"); });
    host().Step();
    EXPECT_EQ(log, (Log{"Tick", "LateTick"}));
    EXPECT_TRUE(capture.Contains(runtime::LogLevel::Error, "broken"));
}

TEST_F(FrameLoopTest, CapsOneFramesDeltaAndStopsOnlyScaledTimeAtScaleZero) {
    Time& time = app().GetWorld().GetTime();
    host().Clock().SetNextDelta(5.0); // a long stall: one frame counts at most the cap
    host().Step();
    EXPECT_FLOAT_EQ(time.unscaledDeltaTime, time.maximumDeltaTime);
    EXPECT_FLOAT_EQ(time.deltaTime, time.maximumDeltaTime);

    int scaledDone = 0, realDone = 0;
    // The pointers come in as parameters, not captures: parameters are copied into the coroutine's
    // frame, while captures stay in the lambda object.
    auto waitScaled = [](runtime::FrameScheduler* s, int* done) -> runtime::Task<> {
        co_await s->Delay(0.03);
        ++*done;
    };
    auto waitReal = [](runtime::FrameScheduler* s, int* done) -> runtime::Task<> {
        co_await s->DelayRealtime(0.03);
        ++*done;
    };
    // Set before the baselines are read and the waits begin, so no scaled time can slip in
    // between.
    time.timeScale = 0;
    const double scaledBefore = time.time, realBefore = time.unscaledTime;
    auto scaled = waitScaled(&app().Scheduler(), &scaledDone);
    auto real = waitReal(&app().Scheduler(), &realDone);
    // About 0.067 s of real time, well past the 0.03 s delay, while scaled time stands still.
    host().Step(4); // 4 / 60 s
    EXPECT_EQ(time.deltaTime, 0.0f);
    EXPECT_EQ(time.time, scaledBefore);
    EXPECT_NEAR(time.unscaledTime - realBefore, 4.0 / 60.0, 1e-6);
    EXPECT_EQ(scaledDone, 0);
    EXPECT_EQ(realDone, 1);

    time.timeScale = 1;
    // Two frames give 2 / 60 = 0.033 s of scaled time, just over 0.03; one frame, 0.017 s, would
    // not finish the wait.
    host().Step(2);
    EXPECT_EQ(scaledDone, 1);
}

// Only queues the event; the application reacts when it next runs a frame. It returns void because
// ASSERT_GE needs that, and a failure leaves this helper, not the calling test.
void PushWindowEvent(Application& app, SDL_WindowEventID id) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = id;
    event.window.windowID = SDL_GetWindowID(app.GetWindow().Handle());
    ASSERT_GE(SDL_PushEvent(&event), 0) << SDL_GetError();
}

TEST_F(FrameLoopTest, EveryWayOfEndingPausesBeforeItQuits) {
    struct Case {
        const char* name;
        std::function<void(Application&)> end;
    };
    const Case cases[] = {
        {"window close", [](Application& a) { PushWindowEvent(a, SDL_WINDOWEVENT_CLOSE); }},
        {"quit event",
         [](Application&) {
             SDL_Event event{};
             event.type = SDL_QUIT;
             SDL_PushEvent(&event);
         }},
        {"termination signal",
         [](Application&) {
             // Must come before the raise: the default action of SIGTERM would end the test
             // process.
             InstallTerminationSignalHandlers();
             std::raise(SIGTERM);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs its own host, since an application that has ended runs no more frames.
        HeadlessHost fresh({.width = 64, .height = 48});
        Application& a = fresh.App();
        Log log;
        auto pause = a.Lifecycle().PauseChanged.Subscribe(
            [&](bool paused) { log.push_back(paused ? "pause" : "resume"); });
        auto quit = a.Lifecycle().QuitRequested.Subscribe([&] { log.push_back("quit"); });
        auto tick = a.AddHook(FramePhase::Tick, [&] { log.push_back("tick"); });
        fresh.Step();
        c.end(a);
        EXPECT_FALSE(a.RunFrame()); // the frame that sees the end runs nothing more
        // A second call shows that the end is lasting and that pause and quit are not announced
        // twice.
        EXPECT_FALSE(a.RunFrame());
        EXPECT_EQ(log, (Log{"tick", "pause", "quit"}));
    }
}

TEST_F(FrameLoopTest, MinimisingPausesAndStopsFramesUntilRestored) {
    Log log;
    auto pause = app().Lifecycle().PauseChanged.Subscribe(
        [&](bool paused) { log.push_back(paused ? "pause" : "resume"); });
    auto tick = app().AddHook(FramePhase::Tick, [&] { log.push_back("tick"); });
    PushWindowEvent(app(), SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_EQ(host().Step(3), 3); // the loop goes on, but runs no frame
    EXPECT_TRUE(app().Audio().Paused());
    PushWindowEvent(app(), SDL_WINDOWEVENT_RESTORED);
    host().Step();
    // One pause for three minimised turns, and the resume is announced before the tick of the
    // frame that restores the window.
    EXPECT_EQ(log, (Log{"pause", "resume", "tick"}));
    EXPECT_FALSE(app().Audio().Paused());
    EXPECT_EQ(app().FrameCount(), 1);
}

TEST_F(FrameLoopTest, RunEndsAfterItsFramesWithAPauseFirst) {
    Log log;
    // Ignores the flag, so a resume would be logged as a second "pause" and fail the comparison.
    auto pause = app().Lifecycle().PauseChanged.Subscribe([&](bool) { log.push_back("pause"); });
    auto quit = app().Lifecycle().QuitRequested.Subscribe([&] { log.push_back("quit"); });
    EXPECT_EQ(app().Run(5), 5);
    EXPECT_EQ(log, (Log{"pause", "quit"}));
    EXPECT_EQ(app().GetWorld().GetTime().frameCount, 5);
}

} // namespace
} // namespace engine
