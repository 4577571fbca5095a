/*
 * Tests gifts that are earned by reaching mission numbers: what the progress bar shows, how a pass
 * grants them, and how the record of received ids is saved. Each test builds a controller over
 * in-memory rows. Most then set the current mission on the game context, call the controller, and
 * read the outcome from the received-ids component, the coin balance and the popup list. The
 * mission and the received ids live on that shared context, so a later step in a test starts from
 * what the earlier ones left there.
 */
#include "../gifts_fixture.hpp"
#include "game/monetization/progress_rewards/progress_reward_controller.hpp"
#include "game/monetization/progress_rewards/progress_reward_model.hpp"
#include "game/monetization/progress_rewards/progress_reward_serializer.hpp"

namespace gifts_test {
namespace {

using app::DbEntityId;

class ProgressRewardsTest : public GiftsTest {
protected:
    /// Gifts of 10, 20, 30... coins at these mission numbers on the first location, and one elsewhere.
    game::ProgressRewardController& Controller(std::vector<int> missions) {
        std::vector<std::shared_ptr<game::ProgressRewardModel>> rows;
        for (std::size_t i = 0; i < missions.size(); ++i) {
            auto row = std::make_shared<game::ProgressRewardModel>();
            row->_id = DbEntityId("Gift" + std::to_string(i + 1));
            row->LocationId = DbEntityId("Location01");
            row->RewardBeforeMission = missions[i];
            // Gift numbers and amounts follow the order of the argument, so {3, 5, 8} gives Gift1
            // to Gift3 worth 10, 20 and 30 coins.
            row->Reward = Coins(10.0 * static_cast<double>(i + 1));
            rows.push_back(row);
        }
        auto elsewhere = std::make_shared<game::ProgressRewardModel>();
        elsewhere->_id = DbEntityId("Other");
        elsewhere->LocationId = DbEntityId("Location02");
        elsewhere->RewardBeforeMission = 1;
        elsewhere->Reward = Coins(1000);
        // The foreign gift goes between the first two rows, so a controller that ignored the
        // location would trip over it. The insert position needs at least one mission in the
        // argument.
        rows.insert(rows.begin() + 1, elsewhere);
        BuildData({app::DbCollection::Of(rows)});
        controller = std::make_shared<game::ProgressRewardController>(Game(), data, locations, finance,
                                                                      tutorial, notices, tasks);
        // The fixture owns the controller; another call replaces it, so a reference from an
        // earlier call should not be kept.
        return *controller;
    }
    // Missions count from 1 in the tests and from 0 in the component: mission 5 is stored as 4.
    void AtMission(int number) { Game().Set<game::CCurrentMissionIndex>(number - 1); }
    // A missing component and an empty one both give an empty list here.
    std::vector<std::string> Received() {
        std::vector<std::string> ids;
        if (const auto* received = Game().Get<game::CProgressRewardReceived>())
            for (const auto& id : received->Value)
                ids.push_back(id.ToString());
        return ids;
    }

    std::shared_ptr<game::ProgressRewardController> controller;
};

TEST_F(ProgressRewardsTest, TheBarShowsTheGroupOfThreeAroundTheCurrentMission) {
    struct Case {
        int mission;
        int received;
        int passed;
        float fill;
        std::vector<int> numbers;
    };
    // Each of the three gifts fills a third of the bar. Mission 4 lies (4 - 3) / (5 - 3) = 0.5 of
    // the way to the second gift, with one passed, so the fill is 1.5 thirds.
    const float third = 0.33333334f;
    const std::vector<Case> cases = {
        {1, 0, 0, 0.0f, {3, 5, 8}},                      // the first mission: an empty bar
        {4, 1, 1, (0.5f + 1.0f) * third, {3, 5, 8}},     // half way from the gift at 3 to the one at 5
        {5, 1, 2, (1.0f + 1.0f) * third, {3, 5, 8}},     // on a gift's mission it counts as reached
        {10, 3, 0, (0.5f + 0.0f) * third, {12, 12, 12}}, // the short last group repeats its mission
        {13, 3, 3, 1.0f, {3, 5, 8}},                     // past the last gift, not all of them had
        {13, 4, 3, 1.0f, {}},                            // every gift had
    };
    auto& rewards = Controller({3, 5, 8, 12});
    for (const Case& c : cases) {
        SCOPED_TRACE("mission " + std::to_string(c.mission));
        AtMission(c.mission);
        std::vector<DbEntityId> received;
        for (int i = 0; i < c.received; ++i)
            received.emplace_back("Gift" + std::to_string(i + 1));
        Game().Set<game::CProgressRewardReceived>(received);
        const game::GiftProgress progress = rewards.CalcVisibilityProgress();
        EXPECT_EQ(progress.PassedCount, c.passed);
        EXPECT_FLOAT_EQ(progress.Fill, c.fill);
        EXPECT_EQ(progress.MissionNumbers, c.numbers);
    }
    // All four gifts are still recorded as received here, yet 8 is returned, so the answer depends
    // on the mission alone. At 12 the gift on the current mission no longer counts as next.
    AtMission(6);
    EXPECT_EQ(rewards.CalcNextRewardMissionIndex(), 8);
    AtMission(12);
    EXPECT_EQ(rewards.CalcNextRewardMissionIndex(), -1);
}

TEST_F(ProgressRewardsTest, EachEarnedGiftIsGrantedOnceAndRecordedBeforeItsPopupIsAwaited) {
    auto& rewards = Controller({3, 5, 8});
    AtMission(5);
    const double before = Soft();
    std::vector<std::vector<std::string>> recordedWhenShown;
    // Copies the record at the moment a popup opens, which shows whether the id was written before
    // the wait began.
    notices->onShow = [&] { recordedWhenShown.push_back(Received()); };

    auto first = rewards.ProcessRewardsAsync();
    auto second = rewards.ProcessRewardsAsync(); // waits for the first pass, then finds nothing to grant
    ASSERT_EQ(notices->shown.size(), 1u);
    EXPECT_EQ(Soft(), before + 10);
    // A save taken now, while the popup is open, holds the coins and the id together.
    EXPECT_EQ(recordedWhenShown.back(), (std::vector<std::string>{"Gift1"}));
    // Closing the first popup lets the same pass go on to Gift2, whose mission is the current one.
    notices->CloseNext();
    ASSERT_EQ(notices->shown.size(), 2u);
    EXPECT_EQ(recordedWhenShown.back(), (std::vector<std::string>{"Gift1", "Gift2"}));
    notices->CloseNext();
    EXPECT_TRUE(first.IsCompleted());
    EXPECT_TRUE(second.IsCompleted());
    EXPECT_EQ(notices->shown.size(), 2u);
    EXPECT_EQ(Soft(), before + 10 + 20) << "the other location's gift and the gift at 8 are not granted";

    // Mission 9 adds the gift at 8, worth 30, which makes 10 + 20 + 30 = 60 in total.
    AtMission(9);
    auto third = rewards.ProcessRewardsAsync();
    notices->CloseNext();
    EXPECT_TRUE(third.IsCompleted());
    EXPECT_EQ(Received(), (std::vector<std::string>{"Gift1", "Gift2", "Gift3"}));
    EXPECT_EQ(Soft(), before + 60);
}

TEST_F(ProgressRewardsTest, APassWaitsForTheRunningTutorialStep) {
    auto& rewards = Controller({2});
    AtMission(3);
    tutorial->active = true;
    auto pass = rewards.ProcessRewardsAsync();
    EXPECT_TRUE(Received().empty());
    // Ending the step resumes the waiting pass, which records the gift before its popup is closed.
    tutorial->FinishStep();
    EXPECT_EQ(Received(), (std::vector<std::string>{"Gift1"}));
    notices->CloseNext();
    EXPECT_TRUE(pass.IsCompleted());
}

TEST_F(ProgressRewardsTest, TheRecordKeepsTheGrantedIdsAndAnAbsentListReadsAsNone) {
    Controller({3});
    game::ProgressRewardSerializer serializer(Game());
    auto empty = std::static_pointer_cast<game::ProgressRewardData>(serializer.Serialize());
    EXPECT_FALSE(empty->RewardsReceived.has_value());

    Game().Set<game::CProgressRewardReceived>({DbEntityId("Gift1")});
    auto written = std::static_pointer_cast<game::ProgressRewardData>(serializer.Serialize());
    ASSERT_TRUE(written->RewardsReceived.has_value());
    // The component is removed so that the id found below can come from the written record alone.
    Game().Remove<game::CProgressRewardReceived>();
    serializer.Deserialize(written);
    EXPECT_EQ(Received(), (std::vector<std::string>{"Gift1"}));
    serializer.Deserialize(empty);
    // Checked apart from the ids, because Received() cannot tell an emptied component from a
    // missing one.
    ASSERT_TRUE(Game().Has<game::CProgressRewardReceived>());
    EXPECT_TRUE(Received().empty());
}

} // namespace
} // namespace gifts_test
