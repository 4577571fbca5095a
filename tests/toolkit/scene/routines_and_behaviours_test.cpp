/*
 * Checks how routines are stepped, ended and reported, how delays and detached tasks finish, and
 * what a few small scene behaviours do. Routines are scripted by a lambda that gets the step
 * number, and an outside counter shows how often they were advanced. World frames are run by hand
 * with a fixed time step, so waits and end-of-frame destruction fall on known frames. The delay
 * tests need no world and tick a frame scheduler directly.
 */
#include "engine/input/input.hpp"
#include "engine/register_types.hpp"
#include "engine/scene/world.hpp"
#include "runtime/log.hpp"
#include "runtime/tasks/frame_scheduler.hpp"
#include "runtime/tasks/task_completion_source.hpp"
#include "runtime/types/type_registry.hpp"
#include "toolkit/register_types.hpp"
#include "toolkit/scene/routine_extensions.hpp"
#include "toolkit/scene/scene_behaviours.hpp"
#include "toolkit/scene/task_ex.hpp"

#include <gtest/gtest.h>

namespace toolkit {
namespace {

using runtime::LogLevel;

/// A routine whose steps are scripted: each call of `step` gives the next value, or nothing to end.
class ScriptedRoutine final : public runtime::IStepRoutine {
public:
    explicit ScriptedRoutine(std::function<std::optional<std::any>(int)> step, int* steps = nullptr)
        : _step(std::move(step))
        , _steps(steps) {}
    // The step is counted before it runs, so one that throws or ends the routine is counted too.
    // An empty result ends the routine and leaves the last item in place.
    bool MoveNext() override {
        if (_steps)
            ++*_steps;
        auto next = _step(_count++);
        if (!next)
            return false;
        _current = *next;
        return true;
    }
    const std::any& Current() const override { return _current; }
    void Reset() override {}

private:
    std::function<std::optional<std::any>(int)> _step;
    // Optional and owned by the test, which must keep the counter alive as long as the routine.
    int* _steps;
    int _count = 0;
    std::any _current;
};

class Host : public engine::Behaviour {};

class RoutinesTest : public ::testing::Test {
protected:
    RoutinesTest() {
        engine::RegisterTypes(*registry);
        RegisterTypes(*registry);
        registry->Module("Test").Class<Host>("Test.Host").Base<engine::Behaviour>();
    }
    // Runs one complete frame in the order begin, update, late update, end. Objects marked for
    // destruction are gone only after the end step.
    void Frame(float dt = 0.1f) {
        world.BeginFrame(dt);
        world.Update();
        world.LateUpdate();
        world.EndFrame();
    }

    runtime::ScopedTypeRegistry registry;
    engine::World world;
};

TEST_F(RoutinesTest, AThrowingIteratorHandsOnItemsThenReportsTheFailureOnce) {
    std::vector<std::string> errors;
    bool completed = false;
    auto wrapper = RoutineExtensions::RunThrowingIterator(
        std::make_unique<ScriptedRoutine>([](int i) -> std::optional<std::any> {
            // Steps 0 and 1 hand out waits of 0 and 1 seconds, and the third call throws.
            if (i == 2)
                throw runtime::InvalidOperationException("third step");
            return std::any(WaitForSeconds{static_cast<float>(i)});
        }),
        [&](std::exception_ptr e) {
            try {
                std::rethrow_exception(e);
            } catch (const std::exception& x) {
                errors.push_back(x.what());
            }
        },
        [&] { completed = true; });
    ASSERT_TRUE(wrapper->MoveNext());
    ASSERT_TRUE(wrapper->MoveNext());
    EXPECT_EQ(std::any_cast<WaitForSeconds>(wrapper->Current()).seconds, 1) << "items pass unchanged";
    EXPECT_FALSE(wrapper->MoveNext());
    // After a failure the wrapper stays finished: a further call neither runs the routine nor
    // reports the error again, which the single entry in `errors` confirms.
    EXPECT_FALSE(wrapper->MoveNext());
    EXPECT_EQ(errors, (std::vector<std::string>{"third step"}));
    EXPECT_FALSE(completed);
    EXPECT_THROW(wrapper->Reset(), runtime::NotSupportedException);

    runtime::LogCapture log;
    // With no error handler the failure goes to the log and still does not escape from MoveNext.
    auto silent = RoutineExtensions::RunThrowingIterator(
        std::make_unique<ScriptedRoutine>(
            [](int) -> std::optional<std::any> { throw runtime::Exception("boom"); }),
        {});
    EXPECT_FALSE(silent->MoveNext());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "boom"));

    // Completion is reported only for a routine that ends by itself; the failing one above left
    // the flag false.
    auto finishing = RoutineExtensions::RunThrowingIterator(
        std::make_unique<ScriptedRoutine>([](int) { return std::optional<std::any>(); }), {},
        [&] { completed = true; });
    EXPECT_FALSE(finishing->MoveNext());
    EXPECT_TRUE(completed);
}

TEST_F(RoutinesTest, ARoutineStepsNowThenOncePerFrameAndHonoursWaits) {
    auto& host = world.CreateObject("Host").AddComponent<Host>();
    int steps = 0;
    bool completed = false;
    // Step 0 yields nothing and resumes on the next frame, step 1 asks for 0.25 s, step 2 yields
    // nothing and step 3 ends. With 0.1 s frames, step 1 runs in the first frame, the wait covers
    // the second and third (0.2 s), and the fourth reaches 0.3 s and lets step 2 run.
    auto handle = RoutineExtensions::StartThrowingRoutine(host,
                                                          std::make_unique<ScriptedRoutine>(
                                                              [](int i) -> std::optional<std::any> {
                                                                  if (i == 1)
                                                                      return std::any(WaitForSeconds{0.25f});
                                                                  if (i == 3)
                                                                      return std::nullopt;
                                                                  return std::any();
                                                              },
                                                              &steps),
                                                          {}, [&] { completed = true; });
    EXPECT_EQ(steps, 1) << "the first step runs inside the start";
    Frame();
    EXPECT_EQ(steps, 2);
    Frame();
    Frame();
    EXPECT_EQ(steps, 2) << "0.2 s of the 0.25 s wait";
    Frame();
    EXPECT_EQ(steps, 3);
    host.SetEnabled(false); // a disabled behaviour keeps its routines
    Frame();
    EXPECT_EQ(steps, 4);
    EXPECT_TRUE(completed);
    // The runner sits on the host's own object, and the handle stops counting as running once the
    // routine has ended.
    EXPECT_FALSE(host.Owner().GetComponent<RoutineRunner>()->IsRunning(handle));
}

TEST_F(RoutinesTest, RoutinesEndWithTheirObjectsActivityOrTheirBehaviour) {
    auto& object = world.CreateObject("Host");
    auto& kept = object.AddComponent<Host>();
    auto& doomed = object.AddComponent<Host>();
    int keptSteps = 0, doomedSteps = 0;
    auto forever = [](int) { return std::optional<std::any>(std::any()); };
    RoutineExtensions::StartRoutine(kept, std::make_unique<ScriptedRoutine>(forever, &keptSteps));
    RoutineExtensions::StartRoutine(doomed, std::make_unique<ScriptedRoutine>(forever, &doomedSteps));
    // Destruction waits for the end of the frame, so the doomed routine gets its step at the start
    // and one more in the first frame, 2 in all. The kept one also steps in the second frame and
    // reaches 3.
    world.Destroy(doomed);
    Frame();
    Frame();
    EXPECT_EQ(keptSteps, 3);
    EXPECT_EQ(doomedSteps, 2) << "a destroyed behaviour's routine is dropped";

    // Switching the object off ends its routines for good; switching it on again does not resume
    // them.
    object.SetActive(false);
    object.SetActive(true);
    Frame();
    EXPECT_EQ(keptSteps, 3) << "deactivating the object ended the routine";
    EXPECT_EQ(object.GetComponent<RoutineRunner>()->Count(), 0);
}

TEST(TaskExTest, DelaysCountWholeMillisecondsOfRealTime) {
    runtime::FrameScheduler frames;
    // 0.0019 s is 1.9 ms, cut to 1 ms. The first tick brings 0.9 ms and the second 1.1 ms, which
    // is enough. Game time stays at 0 in both, so only the real time can have ended the delay.
    auto delay = TaskEx::DelaySec(frames, 0.0019); // 1 ms
    frames.Tick(0, 0.0009);
    EXPECT_FALSE(delay.IsCompleted());
    frames.Tick(0, 0.0002);
    EXPECT_TRUE(delay.IsCompleted());

    // A negative delay is complete at once, without a tick.
    EXPECT_TRUE(TaskEx::DelaySec(frames, -1).IsCompleted());
    runtime::CancellationTokenSource cancelled;
    cancelled.Cancel();
    // A token that is already cancelled wins over a delay of zero, which would otherwise simply
    // complete.
    EXPECT_TRUE(TaskEx::DelaySec(frames, 0, cancelled.Token()).IsCanceled());

    runtime::CancellationTokenSource later;
    auto waiting = TaskEx::DelaySec(frames, 5, later.Token());
    later.Cancel();
    EXPECT_TRUE(waiting.IsCanceled());
}

TEST(TaskExTest, DoneLogsFailuresButNotCancellations) {
    runtime::LogCapture log;
    runtime::TaskCompletionSource<> failing, cancelled;
    // Both tasks are handed over while still pending, so the outcome has to be picked up later,
    // when the sources settle.
    TaskEx::Done(failing.GetTask());
    TaskEx::Done(cancelled.GetTask());
    failing.SetException(std::make_exception_ptr(runtime::Exception("broken")));
    cancelled.SetCanceled();
    // Exactly one record: the cancelled task adds nothing.
    ASSERT_EQ(log.Records().size(), 1u);
    EXPECT_EQ(log.Records()[0].text, "broken");
    EXPECT_EQ(log.Records()[0].level, LogLevel::Error);
}

TEST_F(RoutinesTest, SceneBehaviours) {
    struct Case {
        float dpi;
        int threshold;
        int expected;
    };
    // 320 dpi doubles the threshold from 10 to 20 and 250 dpi raises 7 to 10. At 0 and 100 dpi the
    // 10 stays, so a low or unreported density never shrinks it in these cases.
    for (Case c : {Case{320, 10, 20}, Case{0, 10, 10}, Case{100, 10, 10}, Case{250, 7, 10}}) {
        engine::Input input;
        input.SetDpi(c.dpi);
        input.SetDragThreshold(c.threshold);
        runtime::LogCapture log;
        auto& object = world.CreateObject("Drag");
        object.AddComponent<DragThresholdUtil>().input = &input;
        Frame();
        EXPECT_EQ(input.DragThreshold(), c.expected) << c.dpi;
        EXPECT_TRUE(log.Contains(LogLevel::Info, ">>> Pixel drag threshold: " + std::to_string(c.expected)));
        // The frame finishes the destruction while `input` is still alive, since the component
        // holds a pointer to this iteration's local.
        world.Destroy(object);
        Frame();
    }

    auto& persistent = world.CreateObject("Keeper");
    persistent.AddComponent<PersistentObject>();
    EXPECT_EQ(&persistent.GetScene(), &world.PersistentScene());

    auto& sleeper = world.CreateObject("Sleeper");
    // Adding the component to an inactive object does not wake it, so the frame below must leave
    // the object alive.
    sleeper.SetActive(false);
    sleeper.AddComponent<DestroyOnAwake>();
    engine::Ref<engine::SceneObject> ref(sleeper);
    Frame();
    EXPECT_TRUE(ref) << "it has not woken yet";
    sleeper.SetActive(true);
    Frame();
    EXPECT_FALSE(ref);
}

} // namespace
} // namespace toolkit
