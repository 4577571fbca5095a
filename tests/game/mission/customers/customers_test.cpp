// Customers at the counters: arrival, orders, deliveries, patience, payment, tips and the counters the
// goals read.
#include "customers_fixture.hpp"
#include "game/mission/customers/tips_helper.hpp"

#include <cmath>

namespace mission_test {
namespace {

using namespace game;

// Follows customers through whole visits and checks the counters, timers and components each stage
// leaves behind. A visit starts at a counter in state Complete, passes through Idle and Busy until
// the order is placed, and ends in a collected payment or in lost patience; both return the
// counter to Complete. Time moves through Frame, while deliveries call the action processor
// directly and payments are fired as signals, so a test chooses the exact moment between frames.
// Separate tests pin down tips, scores, capacity and the tutorial restriction.
class CustomersFlowTest : public CustomersTest {
protected:
    /// Runs frames of `dt` until the next customer has arrived and ordered.
    void ArriveAt(ecs::Entity& group, float dt = 0.5f) {
        const int visits = Mission().GetInt<CCustomersVisit>();
        // The limit of 50 frames, 25 seconds at the default step, turns a customer who does not
        // come into a failed check instead of an endless loop.
        for (int i = 0; i < 50 && Mission().GetInt<CCustomersVisit>() == visits; ++i)
            Frame(dt);
        // A failed ASSERT leaves this helper but not the calling test, which goes on with its next
        // line.
        ASSERT_EQ(Mission().GetInt<CCustomersVisit>(), visits + 1);
        ASSERT_TRUE(group.Has<CAwaitingService>());
    }
    // The index is the running order number, starting at 1, and patience is a share of the
    // station's patience, so 1 gives the full time.
    void HardOrder(int index, ItemList items, float patience = 1) {
        hardOrders->Orders.push_back(HardOrderRunTimeModel{index, patience, std::move(items)});
    }
    // Returns -1 when nothing waits to be paid or the reward is not mission money, so a missing
    // payment cannot pass for a bill of 0.
    double Bill(ecs::Entity& group) {
        const auto* payment = group.Get<CCollectingPayment>();
        auto* reward = payment ? dynamic_cast<MissionSoftCurrencyReward*>(payment->Value.get()) : nullptr;
        return reward ? reward->Amount() : -1;
    }
};

// Traces one visit with 30 seconds of patience, 5 seconds returned for a partial delivery and a
// full tip of 2. Nine seconds leave 21, the rose raises that to 26, and two more seconds leave 24.
// That share of 0.8 scores 4 and earns 0.9 of the tip, so the bill is 3 + 1.8 = 4.8.
TEST_F(CustomersFlowTest, AnOrderIsMadeDeliveredPaidAndTippedToTheCoin) {
    auto rose = PricedItem("rose", 3.0);
    auto ribbon = PricedItem("ribbon", std::nullopt, "Ribbons"); // free: no selling price
    HardOrder(1, {rose.get(), ribbon.get()});
    ecs::Entity& station = Counter("Counter1", 30.f, 1.f, 5.f, 2.0);
    ecs::Entity& counter = GroupOf("Counter1");
    ecs::Entity& order = Action(station);
    ecs::Entity& player = Player();
    StartMission();

    Frame(0.5f); // the customer is sent for
    EXPECT_EQ(StateOf(counter), State::Idle);
    EXPECT_EQ(Mission().GetInt<CTotalCustomersCount>(), 1);
    Frame(0.5f); // on the way
    EXPECT_EQ(StateOf(counter), State::Busy);
    EXPECT_TRUE(counter.Has<CGeneratingCustomer>());
    EXPECT_EQ(Mission().GetInt<CCustomersVisit>(), 0);
    ArriveAt(counter);
    EXPECT_EQ(Mission().GetInt<CCustomersVisit>(), 1);
    EXPECT_EQ(Mission().GetInt<COrderIndex>(), 1);
    EXPECT_EQ(order.Get<CMissingItems>()->Value, (ItemList{rose.get(), ribbon.get()}));
    EXPECT_TRUE(order.Has<CActionEnabled>());
    EXPECT_EQ(Patience(counter), 30.f);

    for (int i = 0; i < 9; ++i)
        Frame(1.f);
    ecs::Entity& heldRose = Hold(player, *rose);
    EXPECT_FALSE(processors->Table().Find(order)->Process(order)); // partial: the interaction goes on
    EXPECT_TRUE(heldRose.Has<CRemoveItem>());
    EXPECT_EQ(order.Get<CMissingItems>()->Value, (ItemList{ribbon.get()}));
    EXPECT_EQ(Patience(counter), 26.f); // 21 + 5
    // The delivery tags the rose for removal; the test destroys it here so that the player's hands
    // are free for the ribbon.
    heldRose.Destroy();

    Frame(1.f);
    Frame(1.f);
    Hold(player, *ribbon);
    EXPECT_TRUE(processors->Table().Find(order)->Process(order));
    EXPECT_FALSE(order.Has<CActionEnabled>());
    EXPECT_FALSE(counter.Has<CAwaitingService>());
    // The last item does not create the payment itself. It queues one command on the counter,
    // which the next frame runs even with a step of 0.
    EXPECT_EQ(counter.Get<CCommandBuffer>()->Value->Count(), 1u);

    Frame(0.f); // the payment: 24 of 30 seconds left, 0.8 × 5 is 4 in single precision
    EXPECT_EQ(StateOf(counter), State::Ready);
    EXPECT_EQ(Mission().GetInt<CServedCustomers>(), 1);
    // Counts visits with the full score of 5, so this one, with 4, is left out.
    EXPECT_EQ(Mission().GetInt<CPerfectlyServedCustomers>(), 0);
    EXPECT_EQ(Mission().GetInt<CMissionServiceScore>(), 4);
    EXPECT_EQ(counter.Get<CDisplayCustomerOrderComplete>(0), 4);
    EXPECT_DOUBLE_EQ(Bill(counter), 3.0 + 0.9 * 2.0); // the free ribbon adds nothing, tip factor 0.9

    Frame(0.5f);
    // The single counter is still Ready, and it takes another customer once the payment is
    // collected and it is back in Complete.
    EXPECT_EQ(Mission().GetInt<CTotalCustomersCount>(), 1); // the capacity is taken while it waits to pay
    PayAt(counter);
    EXPECT_DOUBLE_EQ(Mission().GetDouble<CMissionSoftCurrency>(), 4.8);
    // A served customer counts as passed when the money is collected, not when the order is
    // completed; one who leaves counts as passed at once.
    EXPECT_EQ(Mission().GetInt<CPassedCustomers>(), 1);
    EXPECT_EQ(StateOf(counter), State::Complete);
    EXPECT_TRUE(counter.Has<CDisplayPaymentCollected>());
    EXPECT_FALSE(counter.Has<CCollectingPayment>());
    const auto* served = Mission().Get<CServedCategoryDict>();
    ASSERT_NE(served, nullptr);
    EXPECT_EQ(served->Get(DbEntityId("Bouquets")), 1.0);
    // Categories are counted by delivered item, so the free ribbon counts as much as the paid
    // rose.
    EXPECT_EQ(served->Get(DbEntityId("Ribbons")), 1.0);

    // The frame stops at sending for the second customer. No order is scripted for that visit, so
    // it must not run on until the customer orders.
    Frame(0.5f);
    EXPECT_EQ(Mission().GetInt<CTotalCustomersCount>(), 2);
    EXPECT_EQ(Mission().GetInt<CAbandonedCustomers>(), 0);
}

TEST_F(CustomersFlowTest, ACustomerWhosePatienceRunsOutLeavesAndTakesNoMoreItems) {
    auto rose = PricedItem("rose", 3.0);
    HardOrder(1, {rose.get()});
    // Needed for the customer who arrives after the first has left, since this test has no
    // randomness to draw from.
    HardOrder(2, {rose.get()});
    ecs::Entity& station = Counter("Counter1", 2.f);
    ecs::Entity& counter = GroupOf("Counter1");
    ecs::Entity& order = Action(station);
    ecs::Entity& player = Player();
    StartMission();
    ArriveAt(counter);

    // Leaves 0.5 of the 2 seconds; the next frame takes 1 more and ends the visit.
    Frame(1.5f);
    EXPECT_EQ(Mission().GetInt<CAbandonedCustomers>(), 0);
    Frame(1.f); // patience gone
    EXPECT_EQ(Mission().GetInt<CAbandonedCustomers>(), 1);
    EXPECT_EQ(Mission().GetInt<CPassedCustomers>(), 1);
    EXPECT_EQ(Mission().GetInt<CServedCustomers>(), 0);
    EXPECT_TRUE(station.Has<CDisplayCustomerOrderFailed>());
    EXPECT_EQ(StateOf(counter), State::Complete);

    ecs::Entity& held = Hold(player, *rose); // handed in after the customer left
    EXPECT_FALSE(processors->Table().Find(order)->Process(order));
    // Process also returns false for an accepted partial delivery, so the missing removal tag is
    // what shows that the rose was refused.
    EXPECT_FALSE(held.Has<CRemoveItem>());
    EXPECT_EQ(Mission().Get<CServedCategoryDict>(), nullptr);

    Frame(0.5f);
    EXPECT_EQ(Mission().GetInt<CTotalCustomersCount>(), 2);
    ArriveAt(counter);
    EXPECT_FALSE(station.Has<CDisplayCustomerOrderFailed>()); // shown until the next customer orders
    EXPECT_EQ(Mission().GetInt<CAbandonedCustomers>(), 1);
}

// Without a patience value no countdown is added, and the customers system treats a waiting
// customer without a countdown as out of time. The next frame therefore ends the visit although
// its step is 0.
TEST_F(CustomersFlowTest, AStationWithoutPatienceLosesItsCustomerAtOnce) {
    auto rose = PricedItem("rose", 3.0);
    HardOrder(1, {rose.get()});
    ecs::Entity& station = Counter("Counter1", std::nullopt);
    ecs::Entity& counter = GroupOf("Counter1");
    StartMission();
    ArriveAt(counter);
    EXPECT_FALSE(counter.Has<CTimeoutTimer>());
    Frame(0.f);
    EXPECT_EQ(Mission().GetInt<CAbandonedCustomers>(), 1);
    EXPECT_TRUE(station.Has<CDisplayCustomerOrderFailed>());
}

TEST(TipsHelperTest, TheTipFactorFollowsTheShareOfPatienceLeft) {
    struct Case {
        float ratio;
        double factor;
    };
    // Each band includes its lower edge: 0.9 and up keeps the whole tip, 0.7 up to 0.9 gives 0.9,
    // and below 0.4 there is none. The edges hold in single precision: 0.9f widened to double is
    // slightly less than 0.9 and would fall into the lower band. NaN ends at 0.
    const std::vector<Case> cases = {
        {1.f, 1.0},   {0.91f, 1.0}, {27.f / 30.f, 1.0}, {0.9f, 1.0},  {0.89f, 0.9},
        {0.7f, 0.9},  {0.65f, 0.8}, {0.55f, 0.7},       {0.45f, 0.6}, {0.4f, 0.6},
        {0.39f, 0.0}, {0.f, 0.0},   {-0.1f, 0.0},       {NAN, 0.0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TipsHelper::GetTip(c.ratio), c.factor) << c.ratio;
}

TEST_F(CustomersFlowTest, TheServiceScoreIsTheShareOfPatienceLeftRoundedUp) {
    Counter("Counter1");
    ecs::Entity& counter = GroupOf("Counter1");
    StartMission();
    // Resolved before the loop, where the name c stands for the case and hides the container.
    auto payments = c.Resolve<PaymentCommandProcessor>();
    struct Case {
        std::optional<float> left; // of 100 seconds; none: no patience countdown
        int score;
    };
    // For 80 of 100, 0.8f times 5 rounds to exactly 4 in single precision. Computed in double, the
    // product would be a little above 4 and round up to 5.
    const std::vector<Case> cases = {{100.f, 5}, {81.f, 5}, {79.f, 4},
                                     {80.f, 4},  {1.f, 1},  {std::nullopt, 0}};
    int perfect = 0, total = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.left ? *c.left : -1.f);
        // Drops the countdown of the previous case, so the last case really runs without one.
        counter.Remove<CTimeoutTimer>();
        if (c.left)
            CTimerEntityExtensions::Add<CTimeoutTimer>(counter, *c.left, 100.f, std::nullopt);
        payments->Process(PaymentCommand(std::make_shared<MissionSoftCurrencyReward>(1.0)), counter);
        // The default of -1 makes the check fail if the component is missing, which a default of 0
        // would hide in the last case.
        EXPECT_EQ(counter.Get<CDisplayCustomerOrderComplete>(-1), c.score);
        perfect += c.score == 5 ? 1 : 0;
        total += c.score;
        EXPECT_EQ(Mission().GetInt<CPerfectlyServedCustomers>(), perfect);
        EXPECT_EQ(Mission().GetInt<CMissionServiceScore>(), total);
    }
}

TEST_F(CustomersFlowTest, PartialDeliveriesGiveBackPatienceUpToItsMaximum) {
    auto rose = PricedItem("rose", 1.0);
    auto tulip = PricedItem("tulip", 1.0);
    ecs::Entity& station = Counter("Counter1", 30.f, 1.f, 5.f);
    ecs::Entity& counter = GroupOf("Counter1");
    ecs::Entity& order = Action(station);
    ecs::Entity& player = Player();
    struct Case {
        float current, expected;
    };
    // 45 of 30: a hard customer's patience share above 1 drops to the maximum.
    for (const Case& c : std::vector<Case>{{10.f, 15.f}, {29.f, 30.f}, {30.f, 30.f}, {45.f, 30.f}}) {
        SCOPED_TRACE(c.current);
        // Both items are put back for each case, so handing over the rose leaves the tulip missing
        // and the delivery stays partial.
        order.Set<CMissingItems>({rose.get(), tulip.get()});
        order.Add<CActionEnabled>();
        CTimerEntityExtensions::Add<CTimeoutTimer>(counter, c.current, 30.f, std::nullopt);
        ecs::Entity& held = Hold(player, *rose);
        EXPECT_FALSE(processors->Table().Find(order)->Process(order));
        EXPECT_EQ(Patience(counter), c.expected);
        EXPECT_EQ(counter.Get<CTimeoutTimer>()->Max, 30.f);
        held.Destroy();
    }
}

TEST_F(CustomersFlowTest, NoCustomerStartsBeyondTheCapacityOrTheLimit) {
    auto rose = PricedItem("rose", 1.0);
    for (int i = 1; i <= 4; ++i)
        HardOrder(i, {rose.get()});
    settings->CustomersCapacity = 2;
    ecs::Entity& first = Counter("Counter1");
    Counter("Counter2");
    Counter("Counter3");
    ecs::Entity& player = Player();
    StartMission();
    // Fifteen seconds are enough for both customers to arrive and too short for their 30 seconds
    // of patience to run out.
    for (int i = 0; i < 30; ++i)
        Frame(0.5f);
    EXPECT_EQ(Mission().GetInt<CTotalCustomersCount>(), 2);
    EXPECT_TRUE(GroupOf("Counter1").Has<CAwaitingService>());
    EXPECT_TRUE(GroupOf("Counter2").Has<CAwaitingService>());
    EXPECT_EQ(StateOf(GroupOf("Counter3")), State::Complete);

    Hold(player, *rose);
    EXPECT_TRUE(processors->Table().Find(Action(first))->Process(Action(first)));
    Frame(0.f); // paid, and waiting to pay does not count as active: the third is sent for at once
    EXPECT_EQ(StateOf(GroupOf("Counter1")), State::Ready);
    EXPECT_EQ(Mission().GetInt<CTotalCustomersCount>(), 3);
    EXPECT_EQ(StateOf(GroupOf("Counter3")), State::Idle);

    Mission().Set<CCustomersLimit>(3);
    PayAt(GroupOf("Counter1"));
    for (int i = 0; i < 30; ++i)
        Frame(0.5f);
    EXPECT_EQ(Mission().GetInt<CTotalCustomersCount>(), 3);
    EXPECT_EQ(StateOf(GroupOf("Counter1")), State::Complete);
}

TEST_F(CustomersFlowTest, DuringATutorialStepOnlyTheFirstCounterIsServed) {
    auto rose = PricedItem("rose", 1.0);
    HardOrder(1, {rose.get()});
    // Leaves room for both counters, so the tutorial step is what holds the second one back.
    settings->CustomersCapacity = 2;
    // Created before Counter1 on purpose: being served first does not follow from the order of
    // creation.
    Counter("Counter2");
    Counter("Counter1");
    StartMission();
    tutorial.stepActive = true;
    for (int i = 0; i < 30; ++i)
        Frame(0.5f);
    EXPECT_EQ(Mission().GetInt<CTotalCustomersCount>(), 1);
    EXPECT_TRUE(GroupOf("Counter1").Has<CAwaitingService>());
    EXPECT_EQ(StateOf(GroupOf("Counter2")), State::Complete);
    tutorial.stepActive = false;
    Frame(0.5f);
    EXPECT_EQ(StateOf(GroupOf("Counter2")), State::Idle);
}

TEST_F(CustomersFlowTest, CollectingWithoutAWaitingPaymentDoesNothing) {
    Counter("Counter1");
    ecs::Entity& counter = GroupOf("Counter1");
    StartMission();
    // Counter leaves the state at Complete, which is also where a collected payment ends. Starting
    // from Idle makes a wrongly accepted payment visible.
    counter.Set<CState>(State::Idle);
    PayAt(counter);
    EXPECT_EQ(Mission().GetInt<CPassedCustomers>(), 0);
    EXPECT_EQ(StateOf(counter), State::Idle);
    EXPECT_FALSE(counter.Has<CDisplayPaymentCollected>());
}

TEST_F(CustomersFlowTest, ACounterInAStateOfNoCustomerCycleIsAnError) {
    Counter("Counter1");
    StartMission();
    GroupOf("Counter1").Set<CState>(State::Interacting);
    try {
        Frame(0.f);
        // Reached when the frame throws nothing; FAIL records the failure and returns from the
        // test.
        FAIL() << "no error";
    } catch (const runtime::InvalidOperationException& e) {
        EXPECT_NE(std::string(e.what()).find("Customer system - unknown state Interacting"),
                  std::string::npos)
            << e.what();
    }
}

TEST_F(CustomersFlowTest, TheServedCategoriesStartEmptyInTheNextMission) {
    // Fills the dictionary, clears the mission and adds it again with another category. A size of
    // 1 shows that the count for Bouquets did not survive, even if the component's storage is
    // reused.
    Mission().Add<CServedCategoryDict>(true).Change(DbEntityId("Bouquets"), 2.0);
    Mission().RemoveAll();
    Mission().Add<CServedCategoryDict>(true).Change(DbEntityId("Gifts"), 1.0);
    const auto& served = Mission().Get<CServedCategoryDict>()->Value();
    EXPECT_EQ(served.size(), 1u);
    EXPECT_FALSE(served.Contains(DbEntityId("Bouquets")));
}

} // namespace
} // namespace mission_test
