// The mission states on their own: entering without the payload fails with the state's message, and
// a pause reaches the mission controller only once the mission's entry has completed.
#include "game/shell/states/game_states.hpp"
#include "runtime/di/container.hpp"
#include "runtime/tasks/task_completion_source.hpp"

#include <gtest/gtest.h>

namespace game {
namespace {

class FakeMissionController final : public IPlayMissionController {
public:
    runtime::Task<> OnEnterMissionAsync(std::shared_ptr<MissionRuntimeModel> model) override {
        entered = std::move(model);
        return entry.GetTask();
    }
    runtime::Task<> OnExitMissionAsync() override {
        ++exits;
        return runtime::Task<>::CompletedTask();
    }
    void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
    bool IsStarted() const override { return false; }
    runtime::Event<>& StartedChanged() override { return started; }
    runtime::Task<> FailMissionAsync() override { return runtime::Task<>::CompletedTask(); }
    runtime::Task<> CompleteMissionAsync() override { return runtime::Task<>::CompletedTask(); }
    runtime::Task<> PaidMissionContinuationAsync() override { return runtime::Task<>::CompletedTask(); }
    runtime::Task<> VideoMissionContinuationAsync() override { return runtime::Task<>::CompletedTask(); }

    runtime::Event<> started;

    runtime::TaskCompletionSource<> entry;
    std::shared_ptr<MissionRuntimeModel> entered;
    std::vector<bool> pauses;
    int exits = 0;
};

class MissionStatesTest : public testing::Test {
protected:
    MissionStatesTest() {
        app.BindWeakRefs();
        app.Resolve<runtime::di::WeakRef<IPlayMissionController>>()->Set(controller);
    }
    runtime::di::Container app;
    std::shared_ptr<FakeMissionController> controller = std::make_shared<FakeMissionController>();
};

TEST_F(MissionStatesTest, EnteringWithoutPayloadFailsWithTheStatesMessage) {
    EnterMissionGameState enter(app);
    PlayMissionGameState play(app);
    for (auto [state, message] :
         {std::pair<IGameState*, const char*>{&enter, "Enter<EnterMissionGameState, Args> required!"},
          {&play, "Enter<PlayMissionGameState, MissionRuntimeModel> required!"}}) {
        try {
            (void)state->OnEnterAsync();
            ADD_FAILURE() << "no failure for " << message;
        } catch (const runtime::InvalidOperationException& e) {
            EXPECT_STREQ(e.what(), message);
        }
    }
}

TEST_F(MissionStatesTest, APauseDuringTheMissionsEntryIsIgnoredAndLaterReachesTheController) {
    PlayMissionGameState play(app);
    auto model = std::make_shared<MissionRuntimeModel>();
    auto entry = play.OnEnterAsync(model);
    EXPECT_EQ(controller->entered, model);
    EXPECT_TRUE(play.PauseDisabled());
    play.OnApplicationPause(true);
    EXPECT_TRUE(controller->pauses.empty());

    controller->entry.SetResult();
    ASSERT_TRUE(entry.IsCompletedSuccessfully());
    play.OnApplicationPause(true);
    play.OnApplicationPause(false);
    EXPECT_EQ(controller->pauses, (std::vector<bool>{true, false}));

    (void)play.OnExitAsync();
    EXPECT_EQ(controller->exits, 1);
    app.Resolve<runtime::di::WeakRef<IPlayMissionController>>()->Clear();
    play.OnApplicationPause(true); // an empty holder: nothing
    EXPECT_EQ(controller->pauses.size(), 2u);
}

} // namespace
} // namespace game
