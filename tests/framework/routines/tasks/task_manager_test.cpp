/*
 * Checks how task managers run lists of tasks in sequence, in parallel or within a single call. A
 * scripted task logs its steps and can be told to fail on entry, at work or on exit; the fixture's
 * listeners add start, completion and end-of-run events to the same log, so one comparison covers
 * the order of all of them. Run() starts tasks at once, but in the two frame-driven modes their
 * work advances only when the fake clock raises a frame through the shared RoutineManager. A task
 * needs one frame more than it has steps.
 */
#include "../fake_time_provider.hpp"
#include "engine/register_types.hpp"
#include "framework/managers/register_manager_types.hpp"
#include "framework/routines/register_routine_types.hpp"
#include "framework/routines/routine_manager.hpp"
#include "framework/routines/routine_waits.hpp"
#include "framework/routines/tasks/task_manager.hpp"
#include "runtime/types/type_registry.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace framework {
namespace {

using Log = std::vector<std::string>;
using TaskPtr = std::shared_ptr<BaseTask>;

// The switches are public so that a test can set them after construction, but they must be set
// before the hook they affect is reached.
class StepTask : public BaseTask {
public:
    // The base is initialized before the members, so it copies the name before the member moves
    // the parameter away. In the initializers the name inside the parentheses is the parameter,
    // not the member.
    StepTask(Log* log, std::string name, int steps, int weight = 1)
        : BaseTask(name)
        , log(log)
        , name(std::move(name))
        , steps(steps) {
        SetWeight(weight);
    }
    Log* log;
    std::string name;
    int steps;
    bool failEnter = false;
    bool failWork = false;
    bool failExit = false;
    /// The work waits for this long in place of its steps (for the immediate mode).
    double waitSeconds = 0;

    // Throws before calling the base, so a failed entry leaves the base's own entry work undone.
    void Enter() override {
        if (failEnter)
            throw std::runtime_error("enter failed");
        BaseTask::Enter();
    }
    // The base runs first, and the status is then checked so that only a task that finished its
    // work can fail here. A stopped or already failed task exits without a second error.
    void Exit() override {
        BaseTask::Exit();
        if (failExit && Status() == PerformingStatus::COMPLETED)
            throw std::runtime_error("exit failed");
    }

protected:
    // The coroutine receives the task as a plain pointer and does not own it, so the task must
    // live as long as its routine can be resumed.
    engine::Routine Execute() override { return Work(this); }

private:
    static engine::Routine Work(StepTask* task) {
        // The loop is reached only after this wait ends, so a wait that cannot end leaves no step
        // in the log.
        if (task->waitSeconds > 0)
            co_yield RoutineWaitForSeconds(task->waitSeconds);
        for (int i = 0; i < task->steps; ++i) {
            task->log->push_back(task->name + " " + std::to_string(i));
            // Thrown after the log entry, so a failing task still shows its first step but reports
            // no progress for it.
            if (task->failWork)
                throw std::runtime_error("work failed");
            // Dividing by steps + 1 keeps the reported value below 1 while the task runs: one step
            // reports 1/2, two steps report 1/3 and 2/3. The manager counts the task as whole only
            // on completion.
            task->SetProgressOperation(task->name,
                                       static_cast<float>(i + 1) / static_cast<float>(task->steps + 1));
            co_yield nullptr;
        }
    }
};

class TaskManagerTest : public ::testing::Test {
protected:
    TaskManagerTest() {
        engine::RegisterTypes(*registry);
        RegisterManagerTypes(*registry);
        RegisterRoutineTypes(*registry);
        // Registers the task's type name, which the manager's error messages quote; the tests
        // compare those messages literally.
        auto m = registry->Module("Framework.Tests");
        m.Class<StepTask>("Framework.Tests.StepTask").Base<BaseTask>();
        routines.SetTimeProvider(&clock);
    }

    std::shared_ptr<StepTask> Make(std::string name, int steps, int weight = 1) {
        return std::make_shared<StepTask>(&log, std::move(name), steps, weight);
    }

    // Builds the manager through the factory and attaches the common listeners. Without the flag
    // the error callback is empty. The connections are kept in the fixture because the listeners
    // must stay attached after this function returns.
    std::shared_ptr<AbstractTaskManager> Create(TaskPerfomingMode mode, bool withOnException = false) {
        auto manager = TaskManagerFabric::Instance().CreateTaskManager(
            &routines, mode,
            withOnException ? std::function<void(std::exception_ptr)>(
                                  [this](std::exception_ptr e) { errors.push_back(runtime::MessageOf(e)); })
                            : nullptr);
        events += manager->OnTaskStarted().Subscribe(
            [this](ITaskManager&, const TaskEventArgs& e) { log.push_back("started " + Name(e.Task)); });
        events += manager->OnAllTasksCompleted().Subscribe([this](ITaskManager&,
                                                                  const TaskSystemEventArgs& e) {
            // A run that carries an exception is logged differently from a normal end, so a failed
            // run cannot pass for a completed one.
            log.push_back(e.Exception ? "all failed: " + runtime::MessageOf(e.Exception) : "all completed");
        });
        return manager;
    }

    // Kept apart from the common listeners so that tests that don't care about completion reasons
    // have shorter expected logs.
    void ListenCompletions(ITaskManager& manager) {
        events += manager.OnTaskCompleted().Subscribe([this](ITaskManager&, const TaskCompletedEventArgs& e) {
            // The reason's numeric value is the index, so the order of these words must match the
            // enum, and a new reason needs an entry here.
            const char* reasons[] = {"finished", "canceled", "failed"};
            log.push_back(std::string(reasons[static_cast<int>(e.CompleteReason)]) + " " + Name(e.Task));
        });
    }

    static std::string Name(const TaskPtr& task) {
        // The cast is unchecked. It holds because every task these tests add is a StepTask.
        return task ? static_cast<const StepTask&>(*task).name : "-";
    }

    runtime::ScopedTypeRegistry registry;
    testing::FakeTimeProvider clock;
    RoutineManager routines;
    runtime::ConnectionSet events;
    Log log;
    Log errors;
};

TEST_F(TaskManagerTest, SequenceRunsTasksInTurnWithWeightedProgress) {
    auto manager = Create(TaskPerfomingMode::Sequence);
    ListenCompletions(*manager);
    auto a = Make("a", 1, 1);
    auto b = Make("b", 2, 3);
    manager->AddTasks({a, b});
    // The first task becomes current and its start event is raised inside this call, but its first
    // step waits for the next frame.
    manager->Run();
    EXPECT_EQ(manager->CurrentState(), TaskManagerState::Working);
    EXPECT_EQ(manager->CurrentTask(), a);
    EXPECT_EQ(manager->RunningTasks(), (std::vector<TaskPtr>{a}));
    clock.Frame(); // a reports 0.5
    // Progress is weighted: the weights 1 and 3 total 4, and the first task is half done, so (1 *
    // 0.5 + 3 * 0) / 4 = 0.125.
    EXPECT_FLOAT_EQ(manager->Progress(), 0.125f);
    EXPECT_EQ(manager->Operation(), "a");
    clock.Frame(); // a ends, b starts and takes its first step in the same frame
    EXPECT_EQ(log, (Log{"started a", "a 0", "finished a", "started b", "b 0"}));
    EXPECT_EQ(a->Status(), BaseTask::PerformingStatus::COMPLETED);
    // The finished task counts in full and the second is at 1/3 of weight 3, so (1 + 1) / 4 = 0.5.
    EXPECT_FLOAT_EQ(manager->Progress(), (1 + 3.0f / 3) / 4);
    clock.Frame();
    clock.Frame();
    EXPECT_EQ(log.back(), "all completed");
    EXPECT_EQ(manager->CurrentState(), TaskManagerState::NotWorking);
    // The task list is already empty here, so finished tasks must keep counting towards progress
    // after they leave it.
    EXPECT_FLOAT_EQ(manager->Progress(), 1);
    EXPECT_TRUE(manager->AllTasks().empty());
}

TEST_F(TaskManagerTest, ProgressBeforeAnyStepAndWithWeightsOfZero) {
    auto manager = Create(TaskPerfomingMode::Sequence);
    auto a = Make("a", 1, 1);
    auto b = Make("b", 1, 3);
    manager->AddTasks({a, b});
    // Progress can be reported before the run starts, and the manager already weighs it: 0.5 * 1 /
    // 4 = 0.125.
    a->SetProgressOperation("half", 0.5f);
    EXPECT_FLOAT_EQ(manager->Progress(), 0.125f);
    // A lower value changes the task's own operation text but not its progress, and the manager is
    // not told, so it still shows "half".
    a->SetProgressOperation("x", 0.3f); // never falls, and says nothing
    EXPECT_FLOAT_EQ(a->Progress(), 0.5f);
    EXPECT_EQ(a->Operation(), "x");
    EXPECT_EQ(manager->Operation(), "half");

    auto idle = Create(TaskPerfomingMode::Sequence);
    auto zero = Make("zero", 1, 0);
    idle->AddTask(zero);
    // The weights add up to 0, and the answer is 0 rather than the result of dividing by zero.
    EXPECT_EQ(idle->Progress(), 0);
}

// With no task there is no completion to trigger the end of the run, so Run() has to report it
// itself in each mode, without a frame.
TEST_F(TaskManagerTest, EmptyRunsCompleteAtOnce) {
    for (auto mode :
         {TaskPerfomingMode::Sequence, TaskPerfomingMode::Parallel, TaskPerfomingMode::Immediately}) {
        log.clear();
        auto manager = Create(mode);
        manager->Run();
        EXPECT_EQ(log, (Log{"all completed"}));
        EXPECT_EQ(manager->CurrentState(), TaskManagerState::NotWorking);
    }
}

TEST_F(TaskManagerTest, RefusedAdditions) {
    // Uses a bare manager to show the set-up order: content must be set before tasks are added, it
    // can be set once, and null is refused.
    SequenceTaskManager bare;
    EXPECT_THROW(bare.AddTask(Make("a", 1)), runtime::Exception);
    bare.SetContent(&routines);
    EXPECT_THROW(bare.SetContent(&routines), runtime::Exception);
    EXPECT_THROW(SequenceTaskManager().SetContent(nullptr), runtime::ArgumentNullException);

    auto a = Make("a", 1);
    bare.AddTask(a);
    EXPECT_THROW(bare.AddTask(nullptr), runtime::ArgumentNullException);
    try {
        bare.AddTask(a, 1);
        FAIL();
    } catch (const runtime::ArgumentException& e) {
        EXPECT_EQ(e.ParamName(), "task");
        EXPECT_NE(std::string(e.what()).find("Manager already contains task Framework.Tests.StepTask"),
                  std::string::npos);
    }
    // The list holds one task, so both 5 and -1 are outside the valid range.
    for (int index : {5, -1}) {
        try {
            bare.AddTask(Make("b", 1), index);
            FAIL();
        } catch (const runtime::ArgumentOutOfRangeException& e) {
            EXPECT_EQ(e.ParamName(), "insertIndex");
            EXPECT_NE(std::string(e.what()).find("Manager has only 1 tasks"), std::string::npos);
        }
    }
    try {
        // Index 0 is within range but lies before the current task, and a sequence does not go
        // back. The refusal applies even though the manager has not been run.
        bare.AddTask(Make("b", 1), 0);
        FAIL();
    } catch (const TaskOrderException& e) {
        EXPECT_EQ(
            std::string(e.what()),
            "Inserting task before current. It will never be started\nTask type: Framework.Tests.StepTask\n");
    }
    // None of the refused calls may leave a task behind, so the list still holds just the first
    // one.
    EXPECT_EQ(bare.AllTasks().size(), 1u);

    try {
        TaskManagerFabric::Instance().CreateTaskManager(&routines, TaskPerfomingMode::NONE, nullptr);
        FAIL();
    } catch (const runtime::ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.ParamName(), "mode");
    }
}

TEST_F(TaskManagerTest, RemovingTasks) {
    auto manager = Create(TaskPerfomingMode::Sequence);
    ListenCompletions(*manager);
    auto a = Make("a", 5);
    auto b = Make("b", 1);
    auto c = Make("c", 1);
    manager->AddTasks({a, b, c});
    // An unknown index or task gives false and raises no event; the empty log confirms it.
    EXPECT_FALSE(manager->RemoveTask(5));
    EXPECT_FALSE(manager->RemoveTask(Make("stranger", 1)));
    EXPECT_TRUE(log.empty());

    manager->Run();
    clock.Frame();
    // Removing the running task stops it, reports it as canceled and starts the next one within
    // the call, so the current task has changed before another frame is raised.
    EXPECT_TRUE(manager->RemoveTask(0)); // the running first task
    EXPECT_EQ(a->Status(), BaseTask::PerformingStatus::STOPPED);
    EXPECT_EQ(manager->CurrentTask(), b);
    // b was started but has not stepped yet: removing it must still move the run on.
    EXPECT_TRUE(manager->RemoveTask(b));
    EXPECT_EQ(manager->CurrentTask(), c);
    clock.Frame();
    clock.Frame();
    // "b" has no step entry, as it was canceled between its start and its first frame. The last
    // task then takes two frames: one for its step and one to finish.
    EXPECT_EQ(log, (Log{"started a", "a 0", "canceled a", "started b", "canceled b", "started c", "c 0",
                        "finished c", "all completed"}));
}

TEST_F(TaskManagerTest, FailureWithOnExceptionGoesOnWithTheNextTask) {
    auto manager = Create(TaskPerfomingMode::Sequence, true);
    auto a = Make("a", 2);
    auto b = Make("b", 1);
    a->failWork = true;
    manager->AddTasks({a, b});
    manager->Run();
    clock.Frame();
    ASSERT_EQ(errors.size(), 1u);
    // The callback gets a wrapper that names the failed phase and the task's type, not the "work
    // failed" text thrown by the task.
    EXPECT_EQ(errors[0], "Exception in Execute task\nTask type: Framework.Tests.StepTask\n");
    EXPECT_EQ(a->Status(), BaseTask::PerformingStatus::TERMINATED);
    EXPECT_EQ(manager->AllTasks(), (std::vector<TaskPtr>{b}));
    // One more frame is enough: "b" was started during the failing walk and already took its step
    // in it, so this frame only finishes it.
    clock.Frame();
    EXPECT_EQ(log, (Log{"started a", "a 0", "started b", "b 0", "all completed"}));
    // A failed task's weight leaves the total.
    EXPECT_FLOAT_EQ(manager->Progress(), 1);
}

TEST_F(TaskManagerTest, FailuresOfEnterAndExitAreReportedToo) {
    struct Case {
        bool enter;
        const char* message;
    };
    // The exit failure is reported under the Execute text; only a failed entry has its own. An
    // exit can fail only after the work is complete, so that case needs both frames.
    for (auto c : {Case{true, "Exception in Enter task"}, Case{false, "Exception in Execute task"}}) {
        errors.clear();
        auto manager = Create(TaskPerfomingMode::Parallel, true);
        auto task = Make("t", 1);
        task->failEnter = c.enter;
        task->failExit = !c.enter;
        manager->AddTask(task);
        manager->Run();
        clock.Frame();
        clock.Frame();
        ASSERT_EQ(errors.size(), 1u);
        // Only the first line is compared, since the message goes on with the task's type.
        EXPECT_EQ(errors[0].substr(0, errors[0].find('\n')), c.message);
        EXPECT_TRUE(manager->AllTasks().empty());
        EXPECT_EQ(manager->CurrentState(), TaskManagerState::NotWorking);
    }
}

TEST_F(TaskManagerTest, FailureWithNobodyListeningLeavesTheFrameWalk) {
    SequenceTaskManager manager;
    manager.SetContent(&routines);
    auto a = Make("a", 2);
    auto b = Make("b", 1);
    a->failWork = true;
    manager.AddTasks({a, b});
    manager.Run();
    try {
        // With no callback to take it, the failure leaves through the clock's raise, wrapped in an
        // exception that identifies the manager and the task.
        clock.Frame();
        FAIL();
    } catch (const TaskManagerException& e) {
        EXPECT_EQ(e.TaskManager(), &manager);
        EXPECT_NE(
            std::string(e.what()).find("TaskManager Execution exception. Task: Framework.Tests.StepTask. "
                                       "Name: StepTask"),
            std::string::npos);
    }
    // Here the failure ends the whole run: the second task is dropped along with the first instead
    // of being started.
    EXPECT_EQ(manager.CurrentState(), TaskManagerState::NotWorking);
    EXPECT_TRUE(manager.AllTasks().empty());
    // The exception interrupted the walk, so one more frame is needed for the routine manager to
    // drop the finished entry.
    clock.Frame();
    EXPECT_EQ(routines.Count(), 0u);
}

TEST_F(TaskManagerTest, DisposingFromInsideACompletionIsClean) {
    auto manager = Create(TaskPerfomingMode::Sequence);
    auto a = Make("a", 1);
    auto b = Make("b", 3);
    manager->AddTasks({a, b});
    // The manager is still raising this event when its last owner is reset, so it has to keep what
    // it needs alive until the report returns. It must also not start "b" afterwards.
    events += manager->OnTaskCompleted().Subscribe([&](ITaskManager&, const TaskCompletedEventArgs&) {
        manager->Dispose();
        manager.reset(); // the last owner lets go in the middle of the report
    });
    manager->Run();
    clock.Frame();
    clock.Frame();
    clock.Frame();
    EXPECT_EQ(manager, nullptr);
    EXPECT_EQ(routines.Count(), 0u);
    EXPECT_EQ(log, (Log{"started a", "a 0"}));
}

TEST_F(TaskManagerTest, ParallelStartsEverythingAndTasksAddedWhileWorking) {
    auto manager = Create(TaskPerfomingMode::Parallel);
    auto a = Make("a", 1);
    auto b = Make("b", 2);
    manager->AddTasks({a, b});
    manager->Run();
    EXPECT_EQ(manager->RunningTasks().size(), 2u);
    clock.Frame();
    auto c = Make("c", 1);
    // A task added while a parallel run is working starts inside this call, so it is among the
    // running tasks before the next frame.
    manager->AddTask(c);
    EXPECT_EQ(manager->RunningTasks().size(), 3u);
    clock.Frame();
    clock.Frame();
    // In the second frame "a" ends while "b" and "c" step, and both of those end in the third. The
    // end of the run is reported once, after the last of them.
    EXPECT_EQ(log, (Log{"started a", "started b", "a 0", "b 0", "started c", "b 1", "c 0", "all completed"}));
}

TEST_F(TaskManagerTest, ImmediateRunsEverythingWithinTheCall) {
    auto manager = Create(TaskPerfomingMode::Immediately, true);
    ListenCompletions(*manager);
    auto a = Make("a", 2);
    auto b = Make("b", 1);
    manager->AddTasks({a, b});
    // No frame is raised: each task is run to its end before the next one starts, and the end of
    // the run is logged before Run() returns.
    manager->Run();
    EXPECT_EQ(log, (Log{"started a", "a 0", "a 1", "finished a", "started b", "b 0", "finished b",
                        "all completed"}));
    EXPECT_EQ(manager->CurrentState(), TaskManagerState::NotWorking);

    // A last task that cannot finish without frames fails, and the run still ends.
    log.clear();
    // With a delta of 0 the wait cannot count down, so the immediate run treats the task as
    // failed. The callback takes the error, and the same manager can be used for this second run.
    clock.delta = 0;
    auto waiting = Make("waiting", 1);
    waiting->waitSeconds = 1;
    manager->AddTask(waiting);
    manager->Run();
    EXPECT_EQ(log, (Log{"started waiting", "failed waiting", "all completed"}));
    EXPECT_EQ(errors.size(), 1u);
}

} // namespace
} // namespace framework
