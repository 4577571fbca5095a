// A mission entered, played by taps and left through the mission module's container: a win, a loss,
// both continuations taken and declined, a mission that finishes only once whatever asks it to, a
// leave at any frame, and the same taps giving the same result.
#include "flow_fixture.hpp"

using namespace game;

namespace mission_test {
namespace {

// Meeting a goal with this reward ends the mission. What the end amounts to depends on the other
// goals: with no winning goal open it is a win, otherwise the paid continuation is offered first.
std::shared_ptr<IReward> End() {
    return std::make_shared<MissionEndReward>();
}
// Used with a target the tests don't reach, 5 customers, to keep a winning goal open when the
// mission ends.
std::shared_ptr<IReward> Win() {
    return std::make_shared<MissionCompleteReward>();
}

TEST_F(FlowTest, EnteringOpensTheCountersAfterTheBriefingAndServingTheGoalWins) {
    bool startedRaised = false;
    // Subscribed before entering, because the event is raised while `Enter` is running its frames.
    auto started = controller->StartedChanged().Subscribe([&] { startedRaised = true; });
    Enter({{Served(1, End())}});

    EXPECT_EQ(bookkeeping.started, 1);
    EXPECT_EQ(screens->goals, 1);
    EXPECT_EQ(screens->timeScaleDuringGoals, 0.f) << "game time stands still during the briefing";
    EXPECT_TRUE(controller->IsStarted());
    EXPECT_TRUE(startedRaised);
    EXPECT_EQ(sound.music, "Mission");
    EXPECT_EQ(Mission().GetInt<CTotalCustomersCount>(), 1) << "the counter sent for one customer";
    EXPECT_TRUE(CounterView().input);

    ServeOneCustomer();
    EXPECT_EQ(Mission().GetInt<CServedCustomers>(), 1);
    // The end plays out over several frames after the last tap, so the results are read a second
    // later.
    Run(1.f);
    EXPECT_TRUE(Finished());
    EXPECT_EQ(bookkeeping.results, std::vector<EndLevelResult>{EndLevelResult::Completed});
    EXPECT_EQ(screens->wins, 1);
    EXPECT_TRUE(Florist().happy);
    EXPECT_EQ(screens->completionVfx, 1);
    EXPECT_FALSE(screens->hud);
    EXPECT_EQ(sound.music, "Location");
    EXPECT_GT(Mission().GetDouble<CMissionSoftCurrency>(), 0.0) << "the order's money went to the mission";
    EXPECT_TRUE(Mission().AllOf<CItem>().count() == 0) << "items go when the mission finishes";
}

TEST_F(FlowTest, AFailingGoalOffersTheVideoOnceAndAsecondFailureLoses) {
    continuations.videoAnswer = true;
    Enter({{Abandoned(1)}, 3.f});
    // Stops at the first offer instead of running a fixed time, because the checks below need the
    // state right after it, before the next customer loses patience.
    for (int i = 0; i < 80 && continuations.videoOffers == 0; ++i)
        Frame();
    Frame();
    EXPECT_EQ(continuations.videoOffers, 1);
    EXPECT_FALSE(Finished()) << "a watched video goes on";
    EXPECT_FALSE(runner->IsPaused());
    EXPECT_EQ(world->GetTime().timeScale, 1.f);
    // The failing goal had been used up by the first customer, so one is given back: the next
    // customer to leave fails the mission again.
    EXPECT_EQ(Mission().GetInt<CQuestsLeftToFailMission>(), 1);
    EXPECT_TRUE(bookkeeping.results.empty());

    // Time enough for another customer to come, wait out the 3 seconds and leave. This time the
    // loss stands although the video answer is still yes.
    Run(8.f);
    EXPECT_EQ(continuations.videoOffers, 1) << "the video is offered once a mission";
    EXPECT_EQ(bookkeeping.results, std::vector<EndLevelResult>{EndLevelResult::Failed});
    EXPECT_EQ(screens->losses, 1);
    EXPECT_TRUE(Florist().sad);
}

TEST_F(FlowTest, ADeclinedVideoLoses) {
    // The video answer is left at its default, declined, so the first customer to leave costs the
    // mission.
    Enter({{Abandoned(1)}, 3.f});
    Run(8.f);
    EXPECT_EQ(continuations.videoOffers, 1);
    EXPECT_EQ(bookkeeping.results, std::vector<EndLevelResult>{EndLevelResult::Failed});
}

// Ending with the winning goal still open offers the paid continuation; each row is one answer.
struct PaidCase {
    // Becomes part of the generated test's name, so it must be unique and made of letters and
    // digits.
    const char* name;
    bool pay;
    int hard;
    bool storeFails;
    bool continues;
    // Differs from `hard` only where the payment goes through: 25 less the price of 10 is 15.
    int hardAfter;
};

class PaidContinuationTest : public FlowTest, public testing::WithParamInterface<PaidCase> {};

TEST_P(PaidContinuationTest, TheOfferIsTakenOnlyWhenChosenAndPaid) {
    const PaidCase& p = GetParam();
    continuations.payAnswer = p.pay;
    purchases->fail = p.storeFails;
    // Added to a balance of 0, so the row's number is the whole balance.
    CGameResourcesExtensions::Change(contexts->Game(), GameResourceId::HardCurrency, p.hard);
    // One served customer meets the ending goal while the winning one stands at 1 of 5, which is
    // the situation that brings up the offer.
    Enter({{Served(1, End()), Served(5, Win())}});
    ServeOneCustomer();
    Run(4.f);

    EXPECT_EQ(continuations.paidOffers, 1);
    EXPECT_EQ(!Finished(), p.continues);
    EXPECT_EQ(Mission().Has<CMissionContinuationPaid>(), p.continues) << "paid only when it was paid";
    EXPECT_EQ(Hard(), p.hardAfter);
    // Only a payment that throws is logged as an error; declining or lacking the money is an
    // ordinary answer.
    EXPECT_EQ(log.Contains(runtime::LogLevel::Error, "The continuation could not be paid"), p.storeFails);
    if (p.continues) {
        EXPECT_TRUE(bookkeeping.results.empty());
        // The continuation reopens one ending goal, so one more served customer ends the mission
        // again. The winning goal is then at 2 of 5, still open, and the mission is lost without a
        // new offer.
        EXPECT_EQ(Mission().GetInt<CQuestsLeftToEndMission>(), 1);
        EXPECT_FALSE(runner->IsPaused());
        ServeOneCustomer();
        Run(4.f);
        EXPECT_EQ(continuations.paidOffers, 1) << "offered once a mission";
    }
    // Holds for all four rows: the three that don't continue fail right away, the paid one after
    // its second customer.
    EXPECT_EQ(bookkeeping.results, std::vector<EndLevelResult>{EndLevelResult::Failed});
}

// "TooPoor" says yes with 5 against a price of 10, and "PaymentFails" has the money but meets a
// closed store; both keep their balance.
INSTANTIATE_TEST_SUITE_P(Answers, PaidContinuationTest,
                         testing::Values(PaidCase{"Paid", true, 25, false, true, 15},
                                         PaidCase{"Declined", false, 25, false, false, 25},
                                         PaidCase{"TooPoor", true, 5, false, false, 5},
                                         PaidCase{"PaymentFails", true, 25, true, false, 25}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FlowTest, AMissionFinishesOnceWhateverAsksItTo) {
    Enter({{Served(1, End()), Served(5, Win())}});
    // Money still waits at the counter when the mission ends, so the offer waits 2 s for it to fly.
    Mission().SetFlag<CDisplayWaitForMoneyFlight>(true);
    // Ends the mission by zeroing the counter directly, so no customer has to be served and the
    // end falls on a known frame.
    Mission().Set<CQuestsLeftToEndMission>(0);
    Frame();
    ASSERT_TRUE(Finished());
    (void)controller->FailMissionAsync(); // given up during the wait
    (void)controller->FailMissionAsync(); // and once more
    // Longer than the 2 second wait, so an offer that had survived the two calls would have
    // appeared by now.
    Run(4.f);
    EXPECT_EQ(continuations.paidOffers, 0) << "the pending offer is dropped";
    EXPECT_EQ(bookkeeping.results, std::vector<EndLevelResult>{EndLevelResult::Failed});
    EXPECT_EQ(screens->losses, 1);
    (void)controller->CompleteMissionAsync();
    Run(1.f);
    // Completing a mission that has already failed adds no second result.
    EXPECT_EQ(bookkeeping.results.size(), 1u);
}

TEST_F(FlowTest, LeavingAtAnyFrameIsCleanAndTheNextMissionStartsAfresh) {
    // At 0.1 seconds each, these leave from before the first frame up to 6 seconds in, so the exit
    // cuts in during the entry as well as during play.
    for (int frames : {0, 3, 12, 25, 60}) {
        auto task = controller->OnEnterMissionAsync(Model({{Served(1, End())}}));
        for (int i = 0; i < frames; ++i)
            Frame();
        auto exit = controller->OnExitMissionAsync();
        // Checked before another frame is run: leaving has to be complete when the call returns,
        // with no entities left in either context.
        EXPECT_TRUE(exit.IsCompletedSuccessfully()) << frames;
        EXPECT_FALSE(controller->IsStarted()) << frames;
        EXPECT_EQ(Mission().Raw().count(), 0) << frames;
        EXPECT_EQ(contexts->Visual().Raw().count(), 0) << frames;
        EXPECT_FALSE(area->ActiveSelf()) << frames;
        EXPECT_TRUE(task.IsCompleted()) << "an unfinished entry ends with the mission: " << frames;
        Frame();
    }
    Enter({{Served(1, End())}});
    EXPECT_EQ(Mission().GetInt<CServedCustomers>(), 0);
    ServeOneCustomer();
    Run(1.f);
    // A single result also shows that the five missions left above reported none.
    EXPECT_EQ(bookkeeping.results, std::vector<EndLevelResult>{EndLevelResult::Completed});
}

TEST_F(FlowTest, TheSameTapsGiveTheSameMission) {
    auto play = [this] {
        // Both plays share one fixture, so the first play's result would otherwise be counted in
        // the second record.
        bookkeeping.results.clear();
        Enter({{Served(2, End())}, 20.f});
        ServeOneCustomer();
        ServeOneCustomer();
        Run(1.f);
        // Read before leaving, because the exit empties the mission context these values come
        // from.
        std::string record = std::to_string(Mission().GetDouble<CMissionSoftCurrency>()) + " " +
                             std::to_string(Mission().GetInt<CTotalCustomersCount>()) + " " +
                             std::to_string(Mission().GetInt<CMissionServiceScore>()) + " " +
                             std::to_string(bookkeeping.results.size());
        (void)controller->OnExitMissionAsync();
        Frame();
        // The next mission counts from 0 again. Left at 2, `ServeOneCustomer` would stop waiting
        // at once and fail, since 1 is not greater than 2.
        served = 0;
        return record;
    };
    const std::string first = play();
    EXPECT_EQ(play(), first);
}

} // namespace
} // namespace mission_test
