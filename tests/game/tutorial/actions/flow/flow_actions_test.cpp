// The flow actions: waits in game time, the two composites and the log line.
#include "../../engine/engine_fixture.hpp"
#include "game/tutorial/actions/flow/flow_actions.hpp"

namespace tutorial_test {
namespace {

using namespace game::tutorial;

class FlowActionsTest : public TutorialEngineTest {
protected:
    // nodes keeps the node alive to the end of the test, beyond the list of children that
    // Composite lets go when it returns.
    std::shared_ptr<WaitNode> WaitFor(float seconds) {
        auto node = std::make_shared<WaitNode>();
        node->_delaySec = seconds;
        nodes.push_back(node);
        return node;
    }
    template <typename T>
    std::shared_ptr<T> Composite(std::vector<std::shared_ptr<WaitNode>> children) {
        std::vector<game::TutorialActionInstance> instances;
        for (const auto& child : children)
            instances.push_back(child->CreateActionInstance());
        auto action = std::make_shared<T>(std::move(instances));
        // The test injects the composite only; the child waits get no call of their own here.
        action->Inject(*container);
        return action;
    }
    std::vector<std::shared_ptr<game::TutorialNode>> nodes;
};

TEST_F(FlowActionsTest, AWaitCountsGameTimeOnly) {
    Wait wait(2);
    wait.Inject(*container);
    auto running = wait.ExecuteAsync();
    // The first argument is game time and the second real time: five real seconds bring the wait
    // no closer, while two ticks of one game second complete it.
    frames.Tick(0, 5);
    EXPECT_FALSE(running.IsCompleted()) << "time scale 0: game time stands still";
    frames.Tick(1, 1);
    frames.Tick(1, 1);
    EXPECT_TRUE(running.IsCompletedSuccessfully());
}

TEST_F(FlowActionsTest, ParallelWaitsForAllAndAnyOfForTheFirstWhileTheOthersRunOn) {
    auto parallel = Composite<ParallelActions>({WaitFor(1), WaitFor(3)});
    auto any = Composite<AnyOfActions>({WaitFor(1), WaitFor(3)});
    auto all = parallel->ExecuteAsync();
    auto first = any->ExecuteAsync();
    // Both composites start all their children at once, two waits each.
    const std::size_t waits = frames.PendingCount();
    EXPECT_EQ(waits, 4u);
    // The two 1 s waits fall due together; what stays pending is the 3 s wait of each composite.
    Step(1);
    EXPECT_FALSE(all.IsCompleted());
    EXPECT_TRUE(first.IsCompletedSuccessfully());
    EXPECT_EQ(frames.PendingCount(), 2u) << "the losing 3 s wait still runs";
    Step(2);
    EXPECT_TRUE(all.IsCompletedSuccessfully());
    EXPECT_EQ(frames.PendingCount(), 0u);
}

TEST_F(FlowActionsTest, EmptyCompositesDifferAndDebugLogWritesItsPrefix) {
    // All of nothing is already done, while any of nothing has no winner and faults the task.
    EXPECT_TRUE(Composite<ParallelActions>({})->ExecuteAsync().IsCompletedSuccessfully());
    EXPECT_TRUE(Composite<AnyOfActions>({})->ExecuteAsync().IsFaulted());
    (void)DebugLog("").ExecuteAsync();
    (void)DebugLog("hello").ExecuteAsync();
    EXPECT_TRUE(log.Contains(runtime::LogLevel::Info, "[Tutorial] hello"));
    // Compared for equality, as the hello record starts with the same prefix.
    bool bare = false;
    for (const auto& record : log.Records())
        bare = bare || record.text == "[Tutorial] ";
    EXPECT_TRUE(bare);
}

} // namespace
} // namespace tutorial_test
