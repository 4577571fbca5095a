#include "ecs/systems.hpp"
#include "game/shell/ecs_runner.hpp"
#include "runtime/log.hpp"

#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

using game::EcsRunner;
namespace Ids = game::FeatureIds;

namespace {

using Trace = std::vector<std::string>;

// Records every step it takes as "<name>.<step>"; `onExecute` lets a test act from inside a tick.
struct Probe final : ecs::IInitializeSystem, ecs::IExecuteSystem, ecs::ICleanupSystem, ecs::ITearDownSystem {
    Probe(std::string n, Trace& t)
        : name(std::move(n))
        , trace(t) {}
    void Initialize() override { trace.push_back(name + ".init"); }
    void Execute() override {
        trace.push_back(name + ".exec");
        if (onExecute)
            onExecute();
    }
    void Cleanup() override { trace.push_back(name + ".clean"); }
    void TearDown() override { trace.push_back(name + ".down"); }
    std::string name;
    Trace& trace;
    std::function<void()> onExecute;
};

class RunnerTest : public ::testing::Test {
protected:
    std::shared_ptr<Probe> Make(const std::string& name) { return std::make_shared<Probe>(name, trace); }
    Trace Take() { return std::exchange(trace, {}); }

    runtime::LogCapture log;
    Trace trace;
    EcsRunner runner;
};

TEST_F(RunnerTest, RunsStartedFeaturesInFirstRegistrationOrderExecuteThenCleanup) {
    // The fixed order of a location: logic, mission logic, mission visual, global, visual.
    for (const auto* id : {&Ids::LocationLogic, &Ids::MissionLogic, &Ids::MissionVisual, &Ids::LocationGlobal,
                           &Ids::LocationVisual})
        runner.Register(*id, {Make(id->ToString())});
    auto second = Make("Location.Logic#2");
    runner.Register(Ids::LocationLogic, {second}); // appended; the feature keeps its place
    for (const auto* id : {&Ids::LocationVisual, &Ids::LocationGlobal, &Ids::LocationLogic})
        runner.Start(*id);
    Take();

    runner.Tick();
    EXPECT_TRUE(trace.empty()) << "a fresh runner is paused";

    runner.IsPaused(false);
    runner.Tick();
    EXPECT_EQ(Take(), (Trace{"Location.Logic.exec", "Location.Logic#2.exec", "Location.Logic.clean",
                             "Location.Logic#2.clean", "Location.Global.exec", "Location.Global.clean",
                             "Location.Visual.exec", "Location.Visual.clean"}));

    // During a mission: the location's logic and visual features stop, the mission's start.
    runner.Stop(Ids::LocationLogic);
    runner.Stop(Ids::LocationVisual);
    runner.Start(Ids::MissionVisual);
    runner.Start(Ids::MissionLogic);
    Take();
    runner.Tick();
    EXPECT_EQ(Take(), (Trace{"Mission.Logic.exec", "Mission.Logic.clean", "Mission.Visual.exec",
                             "Mission.Visual.clean", "Location.Global.exec", "Location.Global.clean"}));
    EXPECT_TRUE(log.Contains(runtime::LogLevel::Info, "[EcsRunner] Start Mission.Logic"));
}

TEST_F(RunnerTest, StartAndStopRunTheirStepsOnceAndForceUpdateIgnoresPauseAndState) {
    auto a = Make("a");
    runner.Register(Ids::LocationLogic, {a});
    runner.Start(Ids::LocationLogic);
    runner.Start(Ids::LocationLogic);
    EXPECT_EQ(Take(), (Trace{"a.init"}));
    runner.Stop(Ids::LocationLogic);
    runner.Stop(Ids::LocationLogic);
    runner.Start(Ids::LocationLogic);
    EXPECT_EQ(Take(), (Trace{"a.down", "a.init"}));

    // A system added to a started feature is initialized at once.
    runner.Add(Ids::LocationLogic, {Make("late")});
    EXPECT_EQ(Take(), (Trace{"late.init"}));

    runner.Stop(Ids::LocationLogic);
    Take();
    runner.ForceUpdate(Ids::LocationLogic); // stopped, and the runner still paused
    EXPECT_EQ(Take(), (Trace{"a.exec", "late.exec", "a.clean", "late.clean"}));

    // Unknown ids do nothing and log nothing.
    auto lines = log.Records().size();
    runner.Start(Ids::MissionLogic);
    runner.Stop(Ids::MissionLogic);
    runner.ForceUpdate(Ids::MissionLogic);
    runner.Delete(Ids::MissionLogic);
    EXPECT_EQ(log.Records().size(), lines);
    EXPECT_TRUE(trace.empty());
}

TEST_F(RunnerTest, SystemsMayStartStopAddAndDeleteFeaturesDuringATick) {
    auto logic = Make("logic");
    auto global = Make("global");
    runner.Register(Ids::LocationLogic, {logic});
    runner.Register(Ids::LocationGlobal, {global});
    runner.Start(Ids::LocationLogic);
    runner.IsPaused(false);
    Take();

    // The logic feature starts a later feature, deletes itself and adds a brand-new one, all mid-tick.
    logic->onExecute = [&] {
        runner.Start(Ids::LocationGlobal);
        runner.Delete(Ids::LocationLogic);
        runner.Add(Ids::MissionLogic, {Make("mission")});
        runner.Start(Ids::MissionLogic);
    };
    runner.Tick();
    EXPECT_EQ(Take(), (Trace{"logic.exec", "global.init", "logic.down", "mission.init", "global.exec",
                             "global.clean", "mission.exec", "mission.clean"}));
    logic->onExecute = nullptr;
    EXPECT_EQ(runner.Features(), (std::vector<app::FeatureId>{Ids::LocationGlobal, Ids::MissionLogic}));

    // Disposing from inside a tick stops everything; the features are freed once the tick is over.
    global->onExecute = [&] { runner.Dispose(); };
    runner.IsPaused(false);
    runner.Tick();
    EXPECT_EQ(Take(), (Trace{"global.exec", "global.down", "mission.down"}));
    EXPECT_TRUE(runner.IsPaused());
    EXPECT_TRUE(runner.Features().empty());
}

TEST_F(RunnerTest, AFailingStepEndsTheFrameAndReachesTheCaller) {
    auto bad = Make("bad");
    bad->onExecute = [] { throw runtime::InvalidOperationException("boom"); };
    runner.Register(Ids::LocationLogic, {bad});
    runner.Register(Ids::LocationGlobal, {Make("global")});
    runner.Start(Ids::LocationLogic);
    runner.Start(Ids::LocationGlobal);
    runner.IsPaused(false);
    Take();
    EXPECT_THROW(runner.Tick(), runtime::InvalidOperationException);
    EXPECT_EQ(Take(), (Trace{"bad.exec"}));
    // The runner still works afterwards, deletions included.
    bad->onExecute = [&] { runner.Delete(Ids::LocationLogic); };
    runner.Tick();
    EXPECT_EQ(runner.Features(), (std::vector<app::FeatureId>{Ids::LocationGlobal}));
}

} // namespace
