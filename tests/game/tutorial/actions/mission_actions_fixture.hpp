// A hand-built mission played through the mission's own bindings (see the interaction fixture), with
// a stepped frame scheduler for the actions' waits and a mission controller whose start and end the
// test sets. Tutorial actions are made by their nodes and take their services from the fixture's
// container.
#pragma once

#include "../../mission/interaction/interaction_fixture.hpp"
#include "game/mission/api/mission_runtime_model.hpp"
#include "game/tutorial/api/tutorial_graph.hpp"
#include "runtime/tasks/frame_scheduler.hpp"

namespace tutorial_actions_test {

/// Only the start and end of a mission.
class FakeMissionController final : public game::IPlayMissionController {
public:
    bool IsStarted() const override { return started; }
    runtime::Event<>& StartedChanged() override { return changed; }
    runtime::Task<> OnEnterMissionAsync(std::shared_ptr<game::MissionRuntimeModel>) override { co_return; }
    runtime::Task<> OnExitMissionAsync() override { co_return; }
    void OnApplicationPause(bool) override {}
    runtime::Task<> FailMissionAsync() override { co_return; }
    runtime::Task<> CompleteMissionAsync() override { co_return; }
    runtime::Task<> PaidMissionContinuationAsync() override { co_return; }
    runtime::Task<> VideoMissionContinuationAsync() override { co_return; }

    void Set(bool value) {
        started = value;
        changed.Raise();
    }
    bool started = true;
    runtime::Event<> changed;
};

class MissionActionsTest : public mission_test::PlayTest {
protected:
    MissionActionsTest() {
        c.Bind<runtime::FrameScheduler>().FromInstance(frames);
        c.Bind<game::IPlayMissionController>().FromInstance(missions);
    }

    /// The node's action with its services.
    template <typename TNode>
    std::shared_ptr<game::ITutorialAction> Make(const TNode& node) {
        auto action = node.CreateAction();
        action->Inject(c);
        return action;
    }

    /// Gives the mission database these items, so that actions can look them up.
    void UseItems(std::vector<std::shared_ptr<game::ItemRuntimeModel>> items) {
        auto model = std::make_shared<game::MissionRuntimeModel>(
            std::vector<std::shared_ptr<game::StationRuntimeModel>>{}, std::move(items),
            std::vector<std::shared_ptr<game::GroupRuntimeModel>>{},
            std::vector<std::shared_ptr<game::IQuest>>{}, std::make_shared<game::MissionConfigModel>(),
            nullptr, nullptr, std::make_shared<game::MissionHardOrdersRuntimeModel>());
        missionData.InitializeAsync(model).Result();
    }

    /// One frame: the mission's logic, then the waits that are due (real time `dt`, game time `scaled`).
    void Frame(float dt = 0.1f, float scaled = 0.1f) {
        Step(scaled);
        frames.Tick(scaled, dt);
    }
    void Frames(float seconds, float dt = 0.1f, float scaled = 0.1f) {
        for (float t = 0; t < seconds - dt / 2; t += dt)
            Frame(dt, scaled);
    }

    runtime::FrameScheduler frames;
    FakeMissionController missions;
};

} // namespace tutorial_actions_test
