/*
 * Tests the daily bonus from deciding which day is due to saving the claim. The fixture builds a
 * controller over a table of reward days, and the tests steer it through the enabled display tag,
 * the current mission index and the last-claim record, against a clock set by hand. A claim goes
 * through the bonus screen, then the coins and the record, then a reward popup that stays open
 * until the test closes it. The serializer is checked on its own, with a record written, removed
 * and read back.
 */
#include "../gifts_fixture.hpp"
#include "game/economy/api/game_resource_ids.hpp"
#include "game/monetization/daily_bonus/daily_bonus_controller.hpp"
#include "game/monetization/daily_bonus/daily_bonus_screen.hpp"
#include "game/monetization/daily_bonus/daily_bonus_serializer.hpp"

namespace gifts_test {
namespace {

using app::DbEntityId;
using runtime::DateTime;
using runtime::DateTimeKind;

class DailyBonusTest : public GiftsTest {
protected:
    /// A cycle of `days` days; day n gives n coins (the missing day, when given, has no row).
    game::DailyBonusController& Controller(int days, int missingDay = 0) {
        std::vector<std::shared_ptr<game::DailyBonusModel>> rows;
        for (int n = 1; n <= days; ++n) {
            auto row = std::make_shared<game::DailyBonusModel>();
            // A missing day keeps its place but gets an id such as "X1", so no row has the id
            // `FromNumber(1)` while the table still holds `days` rows.
            row->_id =
                n == missingDay ? DbEntityId("X" + std::to_string(n)) : game::DailyBonusModel::FromNumber(n);
            row->Reward = Coins(n);
            rows.push_back(row);
        }
        BuildData({app::DbCollection::Of(rows)});
        controller = std::make_shared<game::DailyBonusController>(Game(), data, clock, screens, finance,
                                                                  notices, tasks);
        return *controller;
    }
    void EnableTag() { Game().Set<game::CDisplayTagsEnabled>({game::DisplayTag::DailyBonus}); }
    void LastClaim(int day, DateTime when) {
        auto& progress = Game().Add<game::CDailyBonusProgress>(true);
        progress.LastReceivedDay = day;
        progress.LastReceivedTime = when.Ticks();
    }
    // The screen counts days from 0, the controller and the record from 1, so day 3 shows as index
    // 2. Gives -1 when the last screen got arguments of another kind. Call it only after a screen
    // was shown, since `back()` needs a non-empty list.
    int ShownDayIndex() {
        auto args = std::dynamic_pointer_cast<game::DailyBonusScreenArgs>(screens.shown.back().second);
        return args ? args->DayIndex : -1;
    }

    engine::ManualTrustedClock clock{DateTime(2026, 1, 1, 8, 0, 0, DateTimeKind::Utc)};
    RecordingScreens screens;
    // Declared after the clock and the screens, so the fixture lets go of the controller before
    // they are destroyed.
    std::shared_ptr<game::DailyBonusController> controller;
};

TEST_F(DailyBonusTest, ItIsDueOncePerCalendarDateFromTheConfiguredMissionWhileTheTagIsOn) {
    struct Case {
        const char* what;
        bool tag;
        int missionNumber;
        // Day number and time of the previous claim; empty means there is no record. An empty
        // `due` means nothing can be claimed.
        std::optional<std::pair<int, DateTime>> last;
        std::optional<int> due;
    };
    const DateTime now(2026, 1, 1, 8, 0, 0, DateTimeKind::Utc);
    // Dates decide, not elapsed hours: a claim at 23:59 on 31 December is only 8 hours 1 minute
    // old, yet day 2 is followed by day 3. After day 7 of 7 comes day 1, not 8. A claim dated 5
    // January, later than now, blocks the bonus just as one from today does.
    const std::vector<Case> cases = {
        {"first claim", true, 3, std::nullopt, 1},
        {"tag off", false, 3, std::nullopt, std::nullopt},
        {"before the mission", true, 2, std::nullopt, std::nullopt},
        {"earlier today", true, 3, std::pair{1, DateTime(2026, 1, 1, 0, 5, 0, DateTimeKind::Utc)},
         std::nullopt},
        {"on 31 December", true, 3, std::pair{2, DateTime(2025, 12, 31, 23, 59, 0, DateTimeKind::Utc)}, 3},
        {"the cycle's last day", true, 3, std::pair{7, DateTime(2025, 12, 30, 12, 0, 0, DateTimeKind::Utc)},
         1},
        {"a later date than now", true, 3, std::pair{4, DateTime(2026, 1, 5, 9, 0, 0, DateTimeKind::Utc)},
         std::nullopt},
    };
    dailyBonusMissionNumber = 3;
    auto& bonus = Controller(7);
    clock.Set(now);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Game().Set<game::CDisplayTagsEnabled>(c.tag ? std::vector{game::DisplayTag::DailyBonus}
                                                    : std::vector<game::DisplayTag>{});
        // The index counts from 0 and the configured number from 1: mission 3 is index 2, so the
        // case with mission 2 sets index 1 and is too early.
        Game().Set<game::CCurrentMissionIndex>(c.missionNumber - 1);
        // The cases share one game state, so the record of the case before has to go; a case
        // without `last` must find none.
        Game().Remove<game::CDailyBonusProgress>();
        if (c.last)
            LastClaim(c.last->first, c.last->second);
        EXPECT_EQ(bonus.DueDayNumber(), c.due);
    }
}

TEST_F(DailyBonusTest, ClosingThePopupCreditsTodayAndRecordsTheClaimBeforeTheRewardPopup) {
    auto& bonus = Controller(7);
    EnableTag();
    LastClaim(2, DateTime(2025, 12, 31, 22, 0, 0, DateTimeKind::Utc));
    const double before = Soft();
    std::optional<int> recordedDay;
    // Runs as the reward popup opens and copies the day recorded at that moment. Looking at the
    // record only after the call would not show which of the two came first.
    notices->onShow = [&] {
        if (const auto* progress = Game().Get<game::CDailyBonusProgress>())
            recordedDay = progress->LastReceivedDay;
    };

    // The screen double finishes at once, so this call runs straight on to the reward popup and
    // waits there.
    auto claim = bonus.TryShowDailyBonusAsync();
    ASSERT_EQ(screens.shown.size(), 1u);
    // The last claim was day 2 on the date before, so day 3 is due: index 2 on the screen and 3
    // coins from its row.
    EXPECT_EQ(ShownDayIndex(), 2);
    EXPECT_EQ(Soft(), before + 3);
    EXPECT_EQ(recordedDay, 3) << "a save during the reward popup holds the claim with the coins";
    EXPECT_EQ(Game().Get<game::CDailyBonusProgress>()->LastReceivedTime, clock.UtcNow().Ticks());
    EXPECT_FALSE(claim.IsCompleted());
    notices->CloseNext();
    EXPECT_TRUE(claim.IsCompleted());

    // The clock has not moved, so the claim just recorded counts as today's and the call ends
    // without a screen or coins.
    auto again = bonus.TryShowDailyBonusAsync();
    EXPECT_TRUE(again.IsCompleted());
    EXPECT_EQ(screens.shown.size(), 1u);
    EXPECT_EQ(Soft(), before + 3);
}

// The failure arrives through the returned task, not as an exception from the call. Since day 1 is
// recorded all the same, nothing more is due on that date; without the record, day 1 would stay
// due and the next call would meet the same missing row.
TEST_F(DailyBonusTest, AMissingDayStillRecordsTheClaimAndFailsTheCall) {
    auto& bonus = Controller(3, 1);
    EnableTag();
    auto claim = bonus.TryShowDailyBonusAsync();
    ASSERT_TRUE(claim.IsCompleted());
    EXPECT_TRUE(claim.IsFaulted());
    ASSERT_TRUE(Game().Has<game::CDailyBonusProgress>());
    EXPECT_EQ(Game().Get<game::CDailyBonusProgress>()->LastReceivedDay, 1);
    EXPECT_TRUE(notices->shown.empty());
    EXPECT_FALSE(bonus.DueDayNumber().has_value());
}

TEST_F(DailyBonusTest, TheRecordRoundTripsAndDayIdsHaveTwoDigits) {
    EXPECT_EQ(game::DailyBonusModel::FromNumber(1).ToString(), "01");
    EXPECT_EQ(game::DailyBonusModel::FromNumber(12).ToString(), "12");
    game::DailyBonusSerializer serializer(Game());
    // Without a record the serializer still returns a data object, with day 0. Days count from 1,
    // so 0 can't be taken for a claim.
    auto none = std::static_pointer_cast<game::DailyBonusData>(serializer.Serialize());
    EXPECT_EQ(none->LastReceivedDay, 0);
    LastClaim(5, DateTime(2026, 2, 3, DateTimeKind::Utc));
    auto written = std::static_pointer_cast<game::DailyBonusData>(serializer.Serialize());
    // Removed so that the values checked below can only come from `Deserialize`.
    Game().Remove<game::CDailyBonusProgress>();
    serializer.Deserialize(written);
    ASSERT_TRUE(Game().Has<game::CDailyBonusProgress>());
    EXPECT_EQ(Game().Get<game::CDailyBonusProgress>()->LastReceivedDay, 5);
    EXPECT_EQ(Game().Get<game::CDailyBonusProgress>()->LastReceivedTime,
              DateTime(2026, 2, 3, DateTimeKind::Utc).Ticks());
}

} // namespace
} // namespace gifts_test
