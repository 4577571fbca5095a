/*
 * Plays missions from start to end through the real controller and checks the books afterwards:
 * currency, lives, mission index, saves and completion reports. The fixture builds the location's
 * rows first, then the controller on top of them, and gathers the reports through a subscription.
 * The first test sends a table of cases through one controller and one pair of contexts, so what a
 * case leaves behind has to be cleared or measured against before the next. The other two cover a
 * mission still running after a restart, and the rules for saving at the start and for a result
 * the controller does not know.
 */
#include "game/economy/api/game_resources_extensions.hpp"
#include "game/location/api/location_components.hpp"
#include "game/location/play/active_mission_controller.hpp"
#include "game/mission/api/mission_components.hpp"
#include "game/mission/api/mission_enums.hpp"
#include "game/shell/api/lives_components.hpp"
#include "game/shell/api/logic_config.hpp"
#include "location_play_fixture.hpp"

#include <optional>

namespace {

using game::EndLevelResult;
using game::GameResourceId;
namespace Res = game::CGameResourcesExtensions;

class ActiveMissionTest : public location_play_test::LocationPlayTest {
protected:
    ActiveMissionTest() {
        // The rows have to exist before BuildLocation, which looks "Location01" up in the finished
        // configuration.
        MakeLocation("Location01", "", 4);
        BuildLocation();
        // Matches the case that starts at index 3: losing that mission leaves the lives as they
        // were.
        config.MissionsNotSpendingLives = {app::DbEntityId("Location01_M3")};
        controller = std::make_unique<game::ActiveMissionController>(Game(), Mission(), clock, *finance,
                                                                     serialization, locations, config);
        reporting = controller->ReportMissionCompleted.Subscribe(
            [this](const game::MissionCompleteData& d) { reports.push_back(d); });
    }

    game::LogicConfig config;
    std::unique_ptr<game::ActiveMissionController> controller;
    std::vector<game::MissionCompleteData> reports;
    // Declared last and so destroyed first, while the controller it listens to and the list its
    // handler fills still exist.
    runtime::Connection reporting;
};

// The books of one mission from its start to its end, for the cases that differ in what is paid,
// spent and moved.
TEST_F(ActiveMissionTest, ClosingAMissionPaysSpendsAndMovesTheIndexAsItsCaseWants) {
    struct Case {
        const char* name;
        int index;     ///< the current index when the mission starts
        bool started;  ///< the start was recorded this run
        double earned; ///< soft currency earned in the mission
        std::optional<float> boost;
        bool paidContinuation; ///< the continuation was paid for
        bool offeredOnly;      ///< the continuation was only offered
        bool infiniteLives;    ///< unlimited lives ran at the start
        double lives;          ///< lives held at the end
        EndLevelResult result;
        // The gain is relative, because the currency carries over from case to case; the lives are
        // an absolute count, because the loop sets them anew.
        double softAdded, livesAfter;
        int indexAfter;
    };
    // Earnings are cut to whole coins before the boost is applied: 152.7 becomes 152, and 152 *
    // 1.5 gives 228, where boosting first would give 229. In the same way 0.9 with a boost of 2
    // pays 0, not 1. A boost under 1 counts as 1, and a loss pays nothing, whatever was earned.
    const Case cases[] = {
        {"boosted win", 1, true, 152.7, 1.5f, false, false, false, 3, EndLevelResult::Completed, 228, 3, 2},
        {"weak boost counts as 1", 1, true, 152.7, 0.5f, false, false, false, 3, EndLevelResult::Completed,
         152, 3, 2},
        {"no boost", 0, true, 10, std::nullopt, false, false, false, 3, EndLevelResult::Completed, 10, 3, 1},
        {"less than one coin still advances", 2, true, 0.9, 2.0f, false, false, false, 3,
         EndLevelResult::Completed, 0, 3, 3},
        {"a win with nothing recorded keeps its place", 2, false, 5, std::nullopt, false, false, false, 3,
         EndLevelResult::Completed, 5, 3, 3},
        {"loss spends a life", 1, true, 50, std::nullopt, true, false, false, 3, EndLevelResult::Failed, 0, 2,
         1},
        {"loss with no lives spends nothing", 1, true, 0, std::nullopt, false, false, false, 0,
         EndLevelResult::Failed, 0, 0, 1},
        {"exempt mission keeps lives", 3, true, 0, std::nullopt, false, true, false, 3,
         EndLevelResult::Failed, 0, 3, 3},
        {"started under unlimited lives", 1, true, 0, std::nullopt, false, false, true, 3,
         EndLevelResult::Failed, 0, 3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The contexts are shared by the cases, so a record, a booster or a mission component left
        // from the previous one would change this one's outcome.
        Game().Remove<game::CActiveMissionInfo>();
        Game().Remove<game::CInfinityLivesBooster>();
        Mission().RemoveAll();
        reports.clear();
        // Set before the start, because the start records which mission is running.
        Game().Set<game::CCurrentMissionIndex>(c.index);
        Res::Set(Game(), GameResourceId::Lives, c.lives);
        const double soft = Res::Get(Game(), GameResourceId::SoftCurrency);
        // Has to be present when the mission starts: it is removed again before the end, so the
        // exemption can come just from what the start noted.
        if (c.infiniteLives)
            Game().Set<game::CInfinityLivesBooster>(clock.UtcNow().AddSeconds(60));
        if (c.started)
            controller->MissionStartedAsync().Result();
        // Unlimited lives that ran out during the mission still exempt it.
        Game().Remove<game::CInfinityLivesBooster>();
        Mission().Set<game::CMissionSoftCurrency>(c.earned);
        if (c.boost)
            Mission().Set<game::CMissionIncomeBoost>(*c.boost);
        // An offer sets the first flag alone, a paid continuation sets both. The report must
        // therefore follow CMissionContinuationPaid, or the offered case would be reported as
        // paid.
        if (c.paidContinuation || c.offeredOnly)
            Mission().SetFlag<game::CMissionPaidContinuation>(true);
        if (c.paidContinuation)
            Mission().SetFlag<game::CMissionContinuationPaid>(true);
        // Read after the start, so that the difference covers the closing of the mission alone.
        const int saves = serialization.serialized;

        auto end = controller->MissionCompletedAsync(c.result);
        // The task has to be finished when the call returns; a pending one stops the test here
        // instead of in Result().
        ASSERT_TRUE(end.IsCompleted());
        const game::EndMissionInfo info = *end.Result();

        EXPECT_EQ(info.TotalEarnedSoft(), c.softAdded);
        EXPECT_EQ(Res::Get(Game(), GameResourceId::SoftCurrency), soft + c.softAdded);
        EXPECT_EQ(Res::Get(Game(), GameResourceId::Lives), c.livesAfter);
        // The fallback of -1 matches no expected index, so a missing component fails the check.
        EXPECT_EQ(Game().Get<game::CCurrentMissionIndex>(-1), c.indexAfter);
        EXPECT_FALSE(Game().Has<game::CActiveMissionInfo>());
        EXPECT_EQ(serialization.serialized, saves + 1) << "saved once, whether saving is on or not";
        // Without a recorded start there is no report, although the win is still paid and the
        // index still moves. The assertion also guards the reads of reports[0] below.
        ASSERT_EQ(reports.size(), c.started ? 1u : 0u);
        if (c.started) {
            EXPECT_EQ(reports[0].MissionIndex, c.index);
            // The report names the mission that was played, not the one that is now current: a win
            // at index 1 moves the index to 2 but reports "Location01_M1".
            EXPECT_EQ(reports[0].MissionId, app::DbEntityId("Location01_M" + std::to_string(c.index)));
            EXPECT_EQ(reports[0].IsWin, c.result == EndLevelResult::Completed);
            EXPECT_EQ(reports[0].IsPaidContinuation, c.paidContinuation);
        }
    }
}

TEST_F(ActiveMissionTest, AMissionLeftRunningIsClosedAsLostWithoutAReport) {
    Game().Set<game::CCurrentMissionIndex>(2);
    Res::Set(Game(), GameResourceId::Lives, 4);
    controller->MissionStartedAsync().Result();
    ASSERT_TRUE(Game().Has<game::CActiveMissionInfo>());
    // As after a restart: only the record of the running mission comes back from the save.
    Game().Remove<game::CActiveMissionAnalytics>();

    // Closing it as lost takes one life, from 4 to 3, and leaves the index at 2, so the player
    // meets the same mission again.
    ASSERT_TRUE(controller->FailActiveMissionAsync().IsCompleted());
    EXPECT_FALSE(Game().Has<game::CActiveMissionInfo>());
    EXPECT_EQ(Res::Get(Game(), GameResourceId::Lives), 3);
    EXPECT_EQ(Game().Get<game::CCurrentMissionIndex>(0), 2);
    EXPECT_TRUE(reports.empty());

    // Nothing running: nothing happens.
    const int saves = serialization.serialized;
    // The first call removed the record, so a repeated call finds nothing to close and neither
    // takes a second life nor saves.
    ASSERT_TRUE(controller->FailActiveMissionAsync().IsCompleted());
    EXPECT_EQ(Res::Get(Game(), GameResourceId::Lives), 3);
    EXPECT_EQ(serialization.serialized, saves);
}

TEST_F(ActiveMissionTest, TheStartSavesOnlyWhenSavingIsOnAndAnUnknownResultFailsAfterTheRecordIsGone) {
    int started = 0;
    auto counting = controller->MissionStarted.Subscribe([&](const app::DbEntityId& id) {
        EXPECT_EQ(id, app::DbEntityId("Location01_M0"));
        ++started;
    });
    // The test sets no mission index, and the start announces the location's first mission.
    controller->MissionStartedAsync().Result();
    EXPECT_EQ(serialization.serialized, 0);
    // This flag is what lets the start save: the count stays at 0 without it and becomes 1 with
    // it, while MissionStarted is raised both times.
    Game().SetFlag<game::CEcsSerialization>(true);
    controller->MissionStartedAsync().Result();
    EXPECT_EQ(serialization.serialized, 1);
    EXPECT_EQ(started, 2);

    // The call itself returns normally and the error waits in the task until Result(), which is
    // why just that line is wrapped in the throw check.
    auto end = controller->MissionCompletedAsync(static_cast<EndLevelResult>(7));
    EXPECT_THROW(end.Result(), runtime::ArgumentOutOfRangeException);
    // The record is gone and the report has been sent by the time the error appears, so the
    // mission counts as closed even though its result was refused.
    EXPECT_FALSE(Game().Has<game::CActiveMissionInfo>());
    EXPECT_EQ(reports.size(), 1u);
}

} // namespace
