// Mission goals driven through the mission's counters: every goal kind completes once when its counter
// meets the target, a target met at the start lowers nothing, reopened goals wait for the next change,
// the decision counters start at 1 for ending and failing, and disposal inside a report is clean.
#include "../mission_fixture.hpp"
#include "engine/text/localization.hpp"
#include "game/mission/api/mission_components.hpp"
#include "game/mission/api/mission_rewards.hpp"
#include "game/mission/api/quest_outcomes.hpp"
#include "game/mission/api/quest_view_type_extensions.hpp"
#include "game/mission/goals/quest_system.hpp"
#include "game/mission/mission_data.hpp"
#include "game/shell/api/goal_triggers.hpp"
#include "game/shell/api/timer_extensions.hpp"
#include "test_paths.hpp"

#include <filesystem>
#include <functional>

namespace mission_test {
namespace {

using namespace game;

// Shared by both ends of the category row: its setter writes the count under this id and its goal
// is built with the same id as target, so the goal reads the number the row has just set.
const DbEntityId Gifts("Gifts");

// Goals with this reward are counted one by one in Left(): two of them make it start at 2. End()
// and Fail() goals share a counter that starts at 1 however many there are.
std::shared_ptr<IReward> Win() {
    return std::make_shared<MissionCompleteReward>();
}
std::shared_ptr<IReward> End() {
    return std::make_shared<MissionEndReward>();
}
std::shared_ptr<IReward> Fail() {
    return std::make_shared<MissionFailedReward>();
}

// With `fromCurrent` the target is measured from the counter's value at the start: 5 on the
// counter and a target of 10 complete at 15. A null source will do for goals that are never
// started, as only the target is read then.
std::shared_ptr<TargetValueQuestTrigger> UpTo(std::shared_ptr<IEcsTrigger> source, double target,
                                              bool fromCurrent = false, DbEntityId targetId = {}) {
    return std::make_shared<TargetValueQuestTrigger>(std::move(source), target, fromCurrent,
                                                     std::move(targetId), std::nullopt);
}

// Every goal made here carries the CustomersServed texts whatever its trigger or kind, so tests
// about wording of another kind build their QuestModel by hand.
std::shared_ptr<QuestModel> Goal(const char* id, std::shared_ptr<IQuestTrigger> trigger,
                                 std::shared_ptr<IReward> reward,
                                 QuestViewType kind = QuestViewType::CustomersServed) {
    return std::make_shared<QuestModel>(DbEntityId("m1"), DbEntityId(id), "Quest/CustomersServed/Description",
                                        std::move(trigger), std::move(reward), "Quest/CustomersServed/Title",
                                        kind);
}

class GoalsTest : public MissionTest {
protected:
    // Covers tests that end with the goals still running. Those that already reset the system
    // leave a null pointer, which is skipped. This body runs before the members and the base are
    // destroyed, so the mission and its data are still there for TearDown.
    ~GoalsTest() override {
        if (system)
            system->TearDown();
    }

    /// Loads the goals into the mission data, sets the decision counters and starts the goals.
    void Start(std::vector<std::shared_ptr<QuestModel>> goals) {
        // The pointers of an earlier play are dropped first, because several tests start goals
        // more than once on the same fixture.
        quests.clear();
        // A vector of QuestModel pointers does not convert to one of IQuest pointers, so the
        // elements are converted one by one. Ownership is shared: the test's own `goal` is the
        // very object the mission drives, and it outlives the teardown.
        std::vector<std::shared_ptr<IQuest>> rows(goals.begin(), goals.end());
        auto model = std::make_shared<MissionRuntimeModel>(
            std::vector<std::shared_ptr<StationRuntimeModel>>{},
            std::vector<std::shared_ptr<ItemRuntimeModel>>{},
            std::vector<std::shared_ptr<GroupRuntimeModel>>{}, std::move(rows),
            std::make_shared<MissionConfigModel>(), std::make_shared<MissionItemsRandomModel>(), nullptr,
            std::make_shared<MissionHardOrdersRuntimeModel>());
        // A failed ASSERT leaves only this helper, not the calling test; `quests` is then empty
        // and no new system is made.
        ASSERT_TRUE(missionData.InitializeAsync(model).IsCompletedSuccessfully());
        quests = missionData.Rows<IQuest>();
        // The decision counters are in place before the system starts the goals, so a goal that
        // completes finds a number to lower.
        QuestOutcomes::SetInitialCounters(Mission(), quests);
        // The assignment destroys a system left from an earlier play, and nothing here tears it
        // down first. Tests that start twice therefore call TearDown before the second Start.
        system = std::make_unique<QuestSystem>(Mission(), missionData, contexts->Game());
        system->Initialize();
    }

    // These three read the mission anew at each call, so an expectation right after a change sees
    // its effect. The values may be negative, as a further goal can complete after the deciding
    // one.
    int Left() { return Mission().GetInt<CQuestsLeftToCompleteMission>(); }
    int EndLeft() { return Mission().GetInt<CQuestsLeftToEndMission>(); }
    int FailLeft() { return Mission().GetInt<CQuestsLeftToFailMission>(); }

    MissionData missionData;
    // Plain pointers taken from the rows of `missionData` and renewed by each Start; Reopen works
    // on this list.
    std::vector<IQuest*> quests;
    // Declared last and so destroyed first, while the mission data it was built with still exists.
    std::unique_ptr<QuestSystem> system;
};

// One row per count-up goal kind: its source and how the mission sets the watched counter.
struct CountUpKind {
    const char* name;
    // A factory and not a ready trigger, so that each goal gets a source of its own; one test
    // builds two goals from the same row.
    std::function<std::shared_ptr<IEcsTrigger>()> source;
    // Puts the counter at the given total; it does not add to it.
    std::function<void(MissionContext&, int)> set;
    // Stays empty except for the category row, whose counter is looked up by id.
    DbEntityId targetId = {};
};

// Gives a plain counter the signature of `CountUpKind::set`, so that a row can name the function
// instead of writing a lambda.
template <typename Counter>
void SetCounter(MissionContext& mission, int value) {
    mission.Set<Counter>(value);
}

// Built at the first call and shared by the tests that walk the kinds. The rows keep no state of a
// mission, since the setter is handed the mission each time.
const std::vector<CountUpKind>& CountUpKinds() {
    static const std::vector<CountUpKind> kinds = {
        {"served", [] { return std::make_shared<CustomersServedTrigger>(); }, SetCounter<CServedCustomers>},
        {"abandoned", [] { return std::make_shared<CustomersAbandonedTrigger>(); },
         SetCounter<CAbandonedCustomers>},
        {"earned", [] { return std::make_shared<EarnedSoftTrigger>(); },
         [](MissionContext& m, int v) { m.Set<CMissionSoftCurrency>(v); }},
        {"perfect", [] { return std::make_shared<PerfectServiceTrigger>(); },
         SetCounter<CPerfectlyServedCustomers>},
        {"score", [] { return std::make_shared<ServiceScoreTrigger>(); }, SetCounter<CMissionServiceScore>},
        {"discarded", [] { return std::make_shared<ItemsDiscardedTrigger>(); },
         SetCounter<CDiscardedItemsCount>},
        {"spoiled", [] { return std::make_shared<ProductionSpoiledTrigger>(); },
         SetCounter<CProductionSpoiledCount>},
        {"category", [] { return std::make_shared<CategoryServedTrigger>(); },
         [](MissionContext& m, int v) {
             // The count is written inside the dictionary and committed afterwards. In the other
             // order the goal would be told of the change before the new value was there.
             m.Add<CServedCategoryDict>(true).Set(Gifts, v);
             m.CommitChanges<CServedCategoryDict>();
         },
         Gifts},
        {"limit", [] { return std::make_shared<CustomersLimitTrigger>(); }, SetCounter<CPassedCustomers>},
    };
    return kinds;
}

// Walks each kind through 0, 2, 3 and 4 against a target of 3. That covers the open goal, the
// completion, a later value that still meets the target, and the state after teardown.
TEST_F(GoalsTest, EveryCountUpKindCompletesOnceWhenItsCounterMeetsTheTarget) {
    for (const CountUpKind& kind : CountUpKinds()) {
        SCOPED_TRACE(kind.name);
        // The rows share one mission, so the components of the previous row are removed; otherwise
        // its counters would carry over into this one.
        Mission().RemoveAll();
        auto goal = Goal(kind.name, UpTo(kind.source(), 3, false, kind.targetId), End());
        Start({goal});
        EXPECT_FALSE(goal->IsCompleted()); // the first report: 0 of 3
        EXPECT_EQ(goal->Current(), 0.f);
        EXPECT_EQ(goal->Max(), 3.f);
        // Subscribed only after Start, so the first report at 0 is not counted. The values 2, 3
        // and 4 then give the three reports expected below.
        int reports = 0;
        auto counting = goal->OnProgress().Subscribe([&](IQuest&) { ++reports; });

        kind.set(Mission(), 2);
        EXPECT_FALSE(goal->IsCompleted());
        EXPECT_EQ(goal->Current(), 2.f);
        EXPECT_EQ(goal->Progress(), 2.f / 3.f);
        EXPECT_EQ(EndLeft(), 1);

        kind.set(Mission(), 3);
        EXPECT_TRUE(goal->IsCompleted());
        EXPECT_EQ(goal->Progress(), 1.f);
        EXPECT_EQ(EndLeft(), 0); // in the same call as the counter's change

        kind.set(Mission(), 4); // still met: reported, but no second completion
        EXPECT_EQ(goal->Current(), 4.f);
        EXPECT_EQ(EndLeft(), 0);
        EXPECT_EQ(reports, 3);

        // Teardown disposes the goals: completion, current value and maximum all go back to their
        // empty state, though the test still owns the goal object.
        system->TearDown();
        system.reset();
        EXPECT_FALSE(goal->IsCompleted());
        EXPECT_EQ(goal->Current(), 0.f);
        EXPECT_EQ(goal->Max(), 0.f);
        kind.set(Mission(), 5); // disposed: deaf to the counters
        EXPECT_EQ(goal->Current(), 0.f);
    }
}

// The counter reaches the target before the goals exist, so completion comes with the first report
// and not with a change. Such a goal reads as completed, yet the decision counter keeps its full
// number.
TEST_F(GoalsTest, ATargetMetByTheFirstReportCompletesTheGoalButLowersNoCounter) {
    for (const CountUpKind& kind : CountUpKinds()) {
        // Wrapped in a string_view to compare the text; comparing two plain character pointers
        // would compare addresses.
        if (std::string_view(kind.name) == "limit")
            continue; // its target is the limit it sets itself
        SCOPED_TRACE(kind.name);
        Mission().RemoveAll();
        kind.set(Mission(), 3);
        auto goal = Goal(kind.name, UpTo(kind.source(), 3, false, kind.targetId), Win());
        // The second goal, far from its target of 10, makes the starting count 2. A wrongly
        // lowered counter would then show as 1.
        Start({goal, Goal("never", UpTo(kind.source(), 10, false, kind.targetId), Win())});
        EXPECT_TRUE(goal->IsCompleted());
        EXPECT_EQ(Left(), 2); // both winning goals still count
        // Another change that still meets the target must not make up for the completion that went
        // uncounted at the start.
        kind.set(Mission(), 4);
        EXPECT_EQ(Left(), 2);
        system->TearDown();
        system.reset();
    }
    Mission().RemoveAll();
    auto zero = Goal("zero", UpTo(std::make_shared<CustomersServedTrigger>(), 0), End()); // target 0
    Start({zero});
    EXPECT_TRUE(zero->IsCompleted());
    EXPECT_EQ(zero->Progress(), 1.f); // 0 of 0 is full, not NaN
    EXPECT_EQ(EndLeft(), 1);
}

// Six goals on six triggers, two for each outcome: the winning goals add up, while one failing or
// one ending goal is enough to decide.
TEST_F(GoalsTest, EndAndFailCountersStartAtOneSoTheFirstSuchGoalDecides) {
    auto served = Goal("served", UpTo(std::make_shared<CustomersServedTrigger>(), 2), Win());
    auto served2 = Goal("served2", UpTo(std::make_shared<CustomersServedTrigger>(), 4), Win());
    auto spoiled = Goal("spoiled", UpTo(std::make_shared<ProductionSpoiledTrigger>(), 1), Fail());
    auto discarded = Goal("discarded", UpTo(std::make_shared<ItemsDiscardedTrigger>(), 2), Fail());
    // The fraction is cut off, not rounded: 12.7 becomes a limit of 12, and the goal completes at
    // 12 passed customers, short of the 12.7 it was given.
    auto limit = Goal("limit", UpTo(std::make_shared<CustomersLimitTrigger>(), 12.7), End());
    auto abandoned = Goal("abandoned", UpTo(std::make_shared<CustomersAbandonedTrigger>(), 5), End());
    Start({served, served2, spoiled, discarded, limit, abandoned});
    EXPECT_EQ(Left(), 2);
    EXPECT_EQ(EndLeft(), 1);
    EXPECT_EQ(FailLeft(), 1);
    EXPECT_EQ(Mission().GetInt<CCustomersLimit>(), 12); // the limit goal fixes the mission's customers

    // Change adds to the counter, where Set replaces it.
    Mission().Change<CProductionSpoiledCount>(1);
    EXPECT_EQ(FailLeft(), 0);
    // The second failing goal completes too and lowers the same counter again, from 1 to 0 to -1.
    // Code asking whether the mission has failed cannot rely on finding exactly 0.
    Mission().Change<CDiscardedItemsCount>(2);
    EXPECT_EQ(FailLeft(), -1); // counters go below 0

    // Three customers meet the target of 2 but not that of 4, so just one of the two winning goals
    // is taken off.
    Mission().Change<CServedCustomers>(3);
    EXPECT_EQ(Left(), 1);
    Mission().Set<CPassedCustomers>(12);
    EXPECT_TRUE(limit->IsCompleted());
    EXPECT_EQ(EndLeft(), 0);
    // The type given is that of the source inside the TargetValueQuestTrigger, not of the wrapper,
    // so callers can tell goal kinds apart by it.
    EXPECT_EQ(limit->TriggerType(), std::type_index(typeid(CustomersLimitTrigger)));
    EXPECT_EQ(discarded->TriggerType(), std::type_index(typeid(ItemsDiscardedTrigger)));
}

// Plays both ways of continuing a decided mission. A reopened goal whose counter already meets its
// target stays open until something it watches changes, so the player is not failed again at once.
TEST_F(GoalsTest, AReopenedGoalWaitsForTheNextChangeAndARaisedLimitReopensWithANewTarget) {
    auto abandoned = Goal("abandoned", UpTo(std::make_shared<CustomersAbandonedTrigger>(), 3), Fail());
    auto limit = Goal("limit", UpTo(std::make_shared<CustomersLimitTrigger>(), 4), End());
    Start({abandoned, limit});
    Mission().Set<CAbandonedCustomers>(3);
    Mission().Set<CPassedCustomers>(4);
    EXPECT_EQ(FailLeft(), 0);
    EXPECT_EQ(EndLeft(), 0);

    QuestOutcomes::Reopen(Mission(), quests, QuestOutcome::Fail); // the video continuation
    EXPECT_FALSE(abandoned->IsCompleted());
    EXPECT_TRUE(limit->IsCompleted()); // other outcomes stay
    EXPECT_EQ(FailLeft(), 1);
    EXPECT_EQ(abandoned->Current(), 3.f); // values stay; no report while the count stays at 3
    // The count goes from 3 to 4, past the target of 3. Any further change that meets the target
    // completes the goal again and lowers the restored counter.
    Mission().Change<CAbandonedCustomers>(1);
    EXPECT_TRUE(abandoned->IsCompleted());
    EXPECT_EQ(FailLeft(), 0);

    // Reopening puts the ending counter back to 1 and opens the limit goal before the limit is
    // raised, so the report caused by the raise finds an open goal.
    QuestOutcomes::Reopen(Mission(), quests, QuestOutcome::End); // the paid continuation
    EXPECT_EQ(EndLeft(), 1);
    // The limit of 4 that the goal set at its start grows to 7. With 4 customers passed the goal
    // stands at 4 of 7 and remains open.
    Mission().Change<CCustomersLimit>(3); // more customers: the larger target is reported at once
    EXPECT_FALSE(limit->IsCompleted());
    EXPECT_EQ(limit->Max(), 7.f);
    Mission().Set<CPassedCustomers>(7);
    EXPECT_TRUE(limit->IsCompleted());
    EXPECT_EQ(EndLeft(), 0);
    // Only failed and ended outcomes can be reopened here; asking for the winning one is an
    // argument error.
    EXPECT_THROW(QuestOutcomes::Reopen(Mission(), quests, QuestOutcome::Complete),
                 runtime::ArgumentException);
}

TEST_F(GoalsTest, CountingFromTheCurrentValueStartsAtTheMissionsValueOnEveryPlay) {
    auto earned = Goal("earned", UpTo(std::make_shared<EarnedSoftTrigger>(), 10, true), Win(),
                       QuestViewType::EarnedSoft);
    // Set before Start, because the value found at the start becomes the zero point: 14.5 then
    // reads as 9.5, and 15 is the full 10.
    Mission().Set<CMissionSoftCurrency>(5.0);
    Start({earned});
    EXPECT_EQ(earned->Current(), 0.f);
    EXPECT_FALSE(earned->IsCompleted());
    Mission().Set<CMissionSoftCurrency>(14.5);
    EXPECT_EQ(earned->Current(), 9.5f);
    Mission().Set<CMissionSoftCurrency>(15.0);
    EXPECT_TRUE(earned->IsCompleted());

    // The next play of the same row: a clean start, counting from that play's value.
    system->TearDown();
    // The mission data is shut down before the same fixture loads the goal a second time.
    missionData.Shutdown();
    Mission().RemoveAll();
    Mission().Set<CMissionSoftCurrency>(2.0);
    // The same goal object is used again, so a completion or a zero point left from the first play
    // would show here.
    Start({earned});
    EXPECT_FALSE(earned->IsCompleted());
    EXPECT_EQ(earned->Current(), 0.f);
    // Counted from 2 this is 9 of 10 and still open. Counted from the first play's 5 it would read
    // 6.
    Mission().Set<CMissionSoftCurrency>(11.0);
    EXPECT_EQ(earned->Current(), 9.f);
    EXPECT_EQ(Left(), 1);
}

// The goal that runs the other way: it starts with full progress, 90 of 90, falls with the time
// left and completes on reaching 0.
TEST_F(GoalsTest, ATimeLimitCountsItsOwnTimerDownAndCompletesOnceAtZero) {
    auto clock = Goal("clock",
                      std::make_shared<TargetValueToZeroQuestTrigger>(
                          std::make_shared<TimeLimitTrigger>(), 90.0, false, DbEntityId(), std::nullopt),
                      End(), QuestViewType::TimeLimit);
    Start({clock});
    // The test creates no timer itself. Starting the goal makes the entity that carries both the
    // time limit marker and the timer.
    ecs::Entity* limit = Mission().AllOf<CMissionTimeLimit>().GetSingleEntity();
    ASSERT_NE(limit, nullptr);
    const auto& timer = *limit->Get<CTimeoutTimer>();
    EXPECT_EQ(timer.Max, 90.f);
    // The timer must stay after running out, since the goal reads its remaining time from it.
    EXPECT_FALSE(timer.RemoveOnComplete);
    EXPECT_FALSE(timer.Source.has_value());
    EXPECT_EQ(clock->Progress(), 1.f);
    EXPECT_EQ(clock->Max(), 90.f);

    int completions = 0;
    auto counting = clock->OnCompleted().Subscribe([&](IQuest&) { ++completions; });
    for (float left : {45.f, 0.f, 0.f, 0.f}) { // the timer stays at 0 and is committed every frame
        // Stands in for the timer system's frames: it writes the time left with the same maximum,
        // no source and no removal, as checked above. Of the three writes at 0, only the first may
        // complete the goal.
        CTimerEntityExtensions::Add<CTimeoutTimer>(*limit, left, 90.f, std::nullopt, false);
    }
    EXPECT_EQ(clock->Progress(), 0.f);
    EXPECT_TRUE(clock->IsCompleted());
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(EndLeft(), 0);
    // The target text keeps the full limit and does not follow the time left, which is 0 by now.
    EXPECT_EQ(clock->GetTargetValue(), "90");
}

// Only the three mission rewards decide an outcome. A goal with another reward, or with none,
// starts without complaint; the error comes when it completes, out of the call that changed the
// counter.
TEST_F(GoalsTest, AGoalThatIsNoMissionMarkerFailsInsideTheCountersChange) {
    auto odd = Goal("odd", UpTo(std::make_shared<CustomersServedTrigger>(), 1),
                    std::make_shared<MissionSoftCurrencyReward>(5.0));
    auto none = Goal("none", UpTo(std::make_shared<ItemsDiscardedTrigger>(), 1), nullptr);
    Start({odd, none});
    const std::string supported =
        " is not one of the supported types: MissionCompleteReward, MissionFailedReward, MissionEndReward";
    // Each goal watches a counter of its own, so each change completes one goal and raises one
    // error.
    const std::pair<std::function<void()>, std::string> cases[] = {
        {[&] { Mission().Set<CServedCustomers>(1); }, "MissionSoftCurrencyReward 5.00" + supported},
        {[&] { Mission().Set<CDiscardedItemsCount>(1); }, supported}, // no reward: an empty name
    };
    for (const auto& [change, message] : cases) {
        try {
            change();
            // Reached only when the change threw nothing; without it a silent completion would
            // pass the test.
            ADD_FAILURE() << "no error for: " << message;
        } catch (const runtime::NotSupportedException& e) {
            EXPECT_EQ(e.what(), message);
        }
    }
}

// Both goals watch the same counter, so one change reports to them in turn, and the first report
// already removes everything. What was still to come must then be dropped without touching the
// disposed goals.
TEST_F(GoalsTest, DisposingGoalsInsideAReportDropsTheRestOfIt) {
    auto first = Goal("first", UpTo(std::make_shared<CustomersServedTrigger>(), 2), End());
    auto second = Goal("second", UpTo(std::make_shared<CustomersServedTrigger>(), 2), End());
    Start({first, second});
    // A screen that leaves the mission when the count moves: both goals go inside the first report.
    auto leaving = first->OnProgress().Subscribe([&](IQuest&) {
        // The system is torn down and destroyed while the counter's change is still running. The
        // goals themselves live on through the test's shared pointers, so they can be examined
        // afterwards.
        if (Mission().GetInt<CServedCustomers>() >= 2) {
            system->TearDown();
            system.reset();
        }
    });
    Mission().Set<CServedCustomers>(2);
    EXPECT_FALSE(first->IsCompleted());  // the completion after the report was dropped
    EXPECT_FALSE(second->IsCompleted()); // its watch was stopped before its turn came
    EXPECT_EQ(second->Current(), 0.f);
    // Neither goal got as far as completing, so the ending counter keeps its starting value.
    EXPECT_EQ(EndLeft(), 1);
    Mission().Set<CServedCustomers>(3); // nobody listens any more
    EXPECT_EQ(first->Current(), 0.f);

    // A goal disposed and started again inside its own report counts on in the new play only.
    Mission().RemoveAll();
    auto again = Goal("again", UpTo(std::make_shared<CustomersServedTrigger>(), 1), End());
    Start({again});
    auto restart = again->OnProgress().Subscribe([&](IQuest& quest) {
        if (Mission().GetInt<CServedCustomers>() == 1) {
            // The count is still 1 when the restarted goal makes its first report. This
            // subscription must end with Dispose, or the handler would call itself without end.
            quest.Dispose();
            (void)quest.Initialize(Mission(), contexts->Game());
        }
    });
    Mission().Set<CServedCustomers>(1); // the restarted goal's own first report completes it
    EXPECT_TRUE(again->IsCompleted());
    EXPECT_EQ(EndLeft(), 1); // unheard by the system: disposal dropped its handler
}

TEST_F(GoalsTest, TitlesAndDescriptionsShowTheTargetInBothLanguages) {
    engine::Localization texts;
    // Reads the real texts of the source tree, so rewording these terms in the content folder
    // changes the results expected here.
    texts.LoadFolder(std::filesystem::path(PETAL_SOURCE_DIR) / "content" / "texts",
                     {{"en", "en"}, {"ru", "ru"}});
    // These goals are never started: title and description need only the target and the loaded
    // texts.
    auto served = std::make_shared<QuestModel>(DbEntityId("m1"), DbEntityId("served"),
                                               "Quest/CustomersServed/Description",
                                               UpTo(std::make_shared<CustomersServedTrigger>(), 10), Win(),
                                               "Quest/CustomersServed/Title", QuestViewType::CustomersServed);
    // The time limit of 90.7 is shown as 90, cut and not rounded. The count-up goal further down
    // keeps its fraction and shows 2.5.
    auto clock = std::make_shared<QuestModel>(
        DbEntityId("m1"), DbEntityId("clock"), "Quest/TimeLimit/Description",
        std::make_shared<TargetValueToZeroQuestTrigger>(std::make_shared<TimeLimitTrigger>(), 90.7, false,
                                                        DbEntityId(), std::nullopt),
        End(), "Quest/TimeLimit/Title", QuestViewType::TimeLimit);
    EXPECT_EQ(served->Title(texts), "Happy customers");
    EXPECT_EQ(served->Description(texts), "Serve 10 customers");
    EXPECT_EQ(clock->Description(texts), "The shop closes in 90 seconds"); // a whole number
    // The same goal objects are asked again after the switch, so a text remembered from the first
    // language would show up.
    texts.SetCurrentLanguage("ru");
    EXPECT_EQ(served->Description(texts), "Обслужите 10 покупателей");
    EXPECT_EQ(clock->Description(texts), "Магазин закроется через 90 секунд");

    // A goal may have no trigger at all: its target text is empty, it counts as a single item, it
    // has no trigger type, and starting it succeeds with nothing to watch.
    auto bare = Goal("bare", nullptr, Win());
    EXPECT_EQ(bare->Title(texts), "Довольные покупатели"); // no trigger: the plain text
    EXPECT_EQ(bare->GetTargetValue(), "");
    EXPECT_TRUE(bare->IsOneItemTarget());
    EXPECT_EQ(bare->TriggerType(), std::nullopt);
    EXPECT_TRUE(bare->Initialize(Mission(), contexts->Game()).IsCompletedSuccessfully());

    EXPECT_EQ(Goal("a", UpTo(nullptr, 2.5), Win())->GetTargetValue(), "2.5"); // shortest form
    EXPECT_EQ(Goal("b", UpTo(nullptr, 10), Win())->GetTargetValue(), "10");
    // The single-item answer depends on the target: 1 gives true, 2 gives false.
    EXPECT_TRUE(Goal("c", UpTo(nullptr, 1), Win())->IsOneItemTarget());
    EXPECT_FALSE(Goal("d", UpTo(nullptr, 2), Win())->IsOneItemTarget());

    // Every kind's texts: a title and a description that shows the target, in both languages.
    for (const char* language : {"en", "ru"}) {
        texts.SetCurrentLanguage(language);
        for (const std::string name :
             {"CustomersAbandoned", "CustomersLimit", "CustomersServed", "EarnedSoft", "TimeLimit",
              "PerfectService", "ServiceScore", "ItemsDiscarded", "ProductionSpoiled", "GiftsServed",
              "BeveragesServed"}) {
            SCOPED_TRACE(std::string(language) + " " + name);
            EXPECT_TRUE(texts.HasTerm("Quest/" + name + "/Title"));
            // Asks for the form used with the number 5, which in Russian differs from the forms
            // for 1 and 2. The placeholder must still be in it, or the target would have nowhere
            // to go.
            EXPECT_NE(texts.GetCounted("Quest/" + name + "/Description", 5).find("{0}"), std::string::npos);
        }
    }
}

// Needs no mission, as the extensions depend on the kind alone. A new kind needs a row here with
// its icon, order and widget size.
TEST(QuestViewTypeExtensions, KindsGiveTheirIconOrderAndWidget) {
    using namespace QuestViewTypeExtensions;
    struct Row {
        QuestViewType kind;
        // Empty for the time limit, the one kind in the table without an icon.
        std::optional<std::string> icon;
        int order;
        bool big;
    };
    // The orders are all different and run from 0 to 10, so no two kinds compete for a place in
    // the sorted list.
    const Row rows[] = {
        {QuestViewType::CustomersAbandoned, "Icon_Goal_8", 6, false},
        {QuestViewType::CustomersLimit, "Icon_Goal_4", 1, false},
        {QuestViewType::CustomersServed, "Icon_Goal_5", 4, true},
        {QuestViewType::EarnedSoft, "Icon_Goal_3", 2, true},
        {QuestViewType::TimeLimit, std::nullopt, 0, false},
        {QuestViewType::PerfectService, "Icon_Goal_2", 5, false},
        {QuestViewType::ServiceScore, "Icon_Goal_10", 3, true},
        {QuestViewType::ItemsDiscarded, "Icon_Goal_1", 8, false},
        {QuestViewType::ProductionSpoiled, "Icon_Goal_7", 7, false},
        {QuestViewType::GiftsServed, "Icon_Goal_11", 9, false},
        {QuestViewType::BeveragesServed, "Icon_Goal_12", 10, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(static_cast<int>(row.kind));
        EXPECT_EQ(ToIconName(row.kind), row.icon);
        EXPECT_EQ(ToSortOrder(row.kind), row.order);
        EXPECT_EQ(IsBigProgressbar(row.kind), row.big);
        // The customer limit is the one kind for which both customer counter questions are
        // answered with yes; the last check adds the time limit.
        const bool limit = row.kind == QuestViewType::CustomersLimit;
        EXPECT_EQ(HasAdditionalCustomerCounter(row.kind), limit);
        EXPECT_EQ(IsDisabledUIServedCustomerCounter(row.kind), limit);
        EXPECT_EQ(IsExceptionForUI(row.kind), limit || row.kind == QuestViewType::TimeLimit);
    }
    // Looks for the message inside the error text and not for equality, as the exception may add
    // words of its own around it.
    const auto fails = [](auto call, const std::string& message) {
        try {
            call();
            ADD_FAILURE() << "no error for " << message;
        } catch (const runtime::ArgumentOutOfRangeException& e) {
            EXPECT_NE(std::string(e.what()).find(message), std::string::npos) << e.what();
        }
    };
    // Two values without a row in the table, made by a cast. Icon, order and bar size refuse them
    // with an error naming the number.
    for (const auto kind : {static_cast<QuestViewType>(0), static_cast<QuestViewType>(12)}) {
        const std::string n = std::to_string(static_cast<int>(kind));
        fails([&] { (void)ToIconName(kind); }, "Icon missing for QuestViewType " + n);
        fails([&] { (void)ToSortOrder(kind); }, "Order not assigned to QuestViewType " + n);
        fails([&] { (void)IsBigProgressbar(kind); },
              "IsBigProgressbar usage not specified for QuestViewType " + n);
        // This question has an answer for unknown kinds too: it returns false and does not throw.
        EXPECT_FALSE(IsExceptionForUI(kind));
    }
}

} // namespace
} // namespace mission_test
