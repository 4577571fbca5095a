// Boosters in a mission: paying for a use, the active-booster entities and each effect on the mission.
#include "../customers/customers_fixture.hpp"
#include "game/economy/api/game_resources_extensions.hpp"
#include "game/mission_view/api/view_contracts.hpp"
#include "game/mission_view/api/visual_components.hpp"
#include "game/shell/api/binding_components.hpp"

#include <limits>

namespace mission_test {
namespace {

using namespace game;

// Runs the booster systems over a small mission with a fixed table of boosters. A use takes one
// unit from stock and creates an active-booster entity; the effect systems react to that entity in
// the next frame, and the clean-up at the frame's end removes it once its time is up. Start has to
// come before the frames, and BoosterFrame keeps the order in which the systems run. Many frames
// last zero seconds, which lets effects pass through the systems while the countdowns stand still.
// The station view only remembers whether it was told to hide.
class StandInStationView final : public IStationEcsComponent {
public:
    void SetHideView(bool value) override { hidden = value; }
    void SetEnableInput(bool) override {}
    const InputHandler& OnStationClick() const override { return handler; }
    void SetOnStationClick(InputHandler) override {}
    const InputHandler& OnStationSwipe() const override { return handler; }
    void SetOnStationSwipe(InputHandler) override {}

    bool hidden = false;
    InputHandler handler;
};

class BoostersTest : public CustomersTest {
protected:
    BoostersTest()
        : CustomersTest(true) {
        // The columns are id, effect, strength, seconds and permanence. Rows with zero seconds
        // that are not permanent, such as Refill and Close, act once and are gone by the end of
        // their frame. All rows have to be in place before BuildGameData.
        Row("Speed", BoosterEffect::MovementSpeedUp, 1.5, 10.f, false);
        Row("Speed2", BoosterEffect::MovementSpeedUp, 2.0, 30.f, false);
        Row("Refill", BoosterEffect::ResetCustomerTimers, 0, 0.f, false);
        Row("Close", BoosterEffect::CloseAllOrders, 0, 0.f, false);
        Row("Income", BoosterEffect::MissionIncomeBoost, 2.0, 0.f, true);
        Row("Water", BoosterEffect::AutoWatering, 0, 0.f, true);
        Row("Instant", BoosterEffect::InstantMissionTimers, 0, 20.f, false);
        BuildGameData();
        controller = c.Resolve<IMissionBoosterController>();
        // Collects the ids of paid uses in order; a use refused for lack of stock must leave this
        // list empty.
        connection = controller->BoosterUsed.Subscribe(
            [this](const GameResourceId& id) { used.push_back(id.ToString()); });
        useBefore = c.Resolve<BoosterUseBeforeMissionSystem>();
        apply = c.Resolve<BoosterEffectApplySystem>();
        autoDelete = c.Resolve<BoosterAutoDeleteSystem>();
        watering = c.Resolve<AutoWateringBoosterSystem>();
        instant = c.Resolve<InstantTimersBoosterSystem>();
    }
    // The three systems that Start activates are cleared here, while the mission contexts of the
    // base fixture still exist.
    ~BoostersTest() override {
        apply->Clear();
        watering->Clear();
        instant->Clear();
    }

    void Row(const char* id, BoosterEffect effect, double value, float timeout, bool permanent) {
        auto row = std::make_shared<BoosterModel>();
        row->_id = DbEntityId(id);
        row->_effect = effect;
        row->_effectValue = value;
        row->_effectTimeout = timeout;
        row->_permanent = permanent;
        boosters.push_back(row);
    }
    const BoosterModel* RowOf(const char* id) { return &data.Get<BoosterModel>(DbEntityId(id)); }
    void Stock(const char* id, double amount) {
        CGameResourcesExtensions::Set(contexts->Game(), GameResourceId(id), amount);
    }
    double StockOf(const char* id) {
        return CGameResourcesExtensions::Get(contexts->Game(), GameResourceId(id));
    }
    // Result() makes the use finish within the call, so tests can check stock and entities on the
    // next line. Having none in stock is not an error and does not throw.
    void Use(const char* id) { controller->UseBoosterAsync(GameResourceId(id)).Result(); }
    int Active() { return static_cast<int>(Mission().AllOf<CActiveBooster>().ToArray().size()); }

    /// Starts the mission's booster systems as the logic feature does.
    void Start() {
        StartMission();
        apply->Activate();
        watering->Activate();
        instant->Activate();
        useBefore->Initialize();
        apply->Initialize();
        watering->Initialize();
        instant->Initialize();
    }
    /// A logic frame: the simulation, the booster systems, then the clean-up.
    void BoosterFrame(float dt) {
        Frame(dt);
        apply->Execute();
        watering->Execute();
        instant->Execute();
        autoDelete->Cleanup();
    }

    std::shared_ptr<IMissionBoosterController> controller;
    runtime::Connection connection;
    std::vector<std::string> used;
    std::shared_ptr<BoosterUseBeforeMissionSystem> useBefore;
    std::shared_ptr<BoosterEffectApplySystem> apply;
    std::shared_ptr<BoosterAutoDeleteSystem> autoDelete;
    std::shared_ptr<AutoWateringBoosterSystem> watering;
    std::shared_ptr<InstantTimersBoosterSystem> instant;
};

TEST_F(BoostersTest, AUsePaysOneUnitAndMakesTheActiveBooster) {
    Start();
    Use("Speed"); // none in stock
    EXPECT_EQ(Active(), 0);
    EXPECT_TRUE(used.empty());

    Stock("Speed", 2);
    Use("Speed");
    EXPECT_EQ(StockOf("Speed"), 1);
    EXPECT_EQ(used, (std::vector<std::string>{"Speed"}));
    auto timed = Mission().AllOf<CActiveBooster>().ToArray();
    ASSERT_EQ(timed.size(), 1u);
    // Compares addresses: the entity points at the row in the game data, not at a copy of it.
    EXPECT_EQ(timed[0]->Get<CActiveBooster>()->Value, RowOf("Speed"));
    EXPECT_TRUE(timed[0]->Has<CBoosterAutoDelete>());
    EXPECT_EQ(timed[0]->Get<CTimeoutTimer>()->Current, 10.f);
    EXPECT_EQ(timed[0]->Get<CTimeoutTimer>()->Max, 10.f);

    Stock("Income", 1);
    Use("Income");
    auto all = Mission().AllOf<CActiveBooster>().ToArray();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_FALSE(all[1]->Has<CBoosterAutoDelete>()); // permanent
    EXPECT_FALSE(all[1]->Has<CTimeoutTimer>());
}

TEST_F(BoostersTest, TheFirstActiveSpeedUpDecidesUntilItsTimeRunsOut) {
    Stock("Speed", 1);
    Stock("Speed2", 1);
    Start();
    // The order of use decides, not the strength: Speed gives 1.5 and holds against the 2.0 of
    // Speed2, although both countdowns run at the same time.
    Use("Speed");
    Use("Speed2");
    BoosterFrame(0.f);
    EXPECT_EQ(Mission().GetFloat<CMovementSpeedUp>(), 1.5f);
    EXPECT_TRUE(log.Contains(runtime::LogLevel::Info, "Booster effect: MovementSpeedUp"));
    for (int i = 0; i < 20; ++i)
        BoosterFrame(0.f); // paused: no time passes
    EXPECT_EQ(Active(), 2);
    // Ten seconds use up Speed and leave Speed2 with 20 of its 30. Speed is removed after the
    // effects were applied in the tenth frame, so 1.5 is still in force until the eleventh.
    for (int i = 0; i < 10; ++i)
        BoosterFrame(1.f);
    EXPECT_EQ(Active(), 1); // the first is gone at the clean-up of its last frame
    EXPECT_EQ(Mission().GetFloat<CMovementSpeedUp>(), 1.5f);
    BoosterFrame(1.f);
    EXPECT_EQ(Mission().GetFloat<CMovementSpeedUp>(), 2.f);
    // Speed2 has 19 seconds left here. The nineteenth frame ends it and the twentieth takes the
    // speed-up off the mission.
    for (int i = 0; i < 20; ++i)
        BoosterFrame(1.f);
    EXPECT_EQ(Active(), 0);
    EXPECT_FALSE(Mission().Has<CMovementSpeedUp>());
}

TEST_F(BoostersTest, AnInstantRefillActsOnceWhileAnotherBoosterRuns) {
    Stock("Speed2", 1);
    Stock("Refill", 1);
    Counter("Counter1");
    ecs::Entity& counter = GroupOf("Counter1");
    settings->CustomersCapacity = 0; // no customers of its own: the patience below is set by hand
    Start();
    Use("Speed2");
    BoosterFrame(0.f);
    // Patience is set to 10 of 30, so a refill shows as a jump to 30.
    CTimerEntityExtensions::Add<CTimeoutTimer>(counter, 10.f, 30.f, std::nullopt);

    Use("Refill");
    BoosterFrame(0.f);
    EXPECT_EQ(Patience(counter), 30.f);
    EXPECT_EQ(Active(), 1); // the refill lived one frame
    // Lowered to 10 again to catch a second refill: had the removed booster still counted when the
    // effects were reapplied for Speed2, this would read 30.
    CTimerEntityExtensions::Add<CTimeoutTimer>(counter, 10.f, 30.f, std::nullopt);
    BoosterFrame(0.f); // its removal applies the effects again, without it
    EXPECT_EQ(Patience(counter), 10.f);
}

TEST_F(BoostersTest, CloseAllOrdersPaysEveryOpenOrderInFull) {
    // Two units, because the first use is paid for even though there is no order to close.
    Stock("Close", 2);
    auto rose = PricedItem("rose", 3.0);
    ecs::Entity& open = Action(Counter("Counter1"));
    ecs::Entity& idle = Action(Counter("Counter2"));
    settings->CustomersCapacity = 0;
    Start();
    Use("Close"); // no customer waits: nothing changes
    for (int i = 0; i < 3; ++i)
        BoosterFrame(0.f);
    EXPECT_EQ(StateOf(GroupOf("Counter1")), State::Complete);

    // Builds a waiting customer by hand: two roses missing, the action enabled, patience untouched
    // at 30 of 30 and the group back in Idle. The full patience is what earns the whole tip.
    open.Set<CMissingItems>({rose.get(), rose.get()});
    open.Set<CInputItems>({rose.get(), rose.get()});
    open.Add<CActionEnabled>();
    CTimerEntityExtensions::Add<CTimeoutTimer>(GroupOf("Counter1"), 30.f, 30.f, std::nullopt);
    GroupOf("Counter1").Set<CState>(State::Idle);
    Use("Close");
    // Closing takes several systems in turn, so a few frames are run; at zero length they cost no
    // patience and the tip stays at 2.0, for a bill of 8.0.
    for (int i = 0; i < 3; ++i)
        BoosterFrame(0.f);
    EXPECT_EQ(StateOf(GroupOf("Counter1")), State::Ready);
    // The cast gives null for any other kind of reward, hence the assertion before the amount is
    // read.
    const auto* bill =
        dynamic_cast<MissionSoftCurrencyReward*>(GroupOf("Counter1").Get<CCollectingPayment>()->Value.get());
    ASSERT_NE(bill, nullptr);
    EXPECT_DOUBLE_EQ(bill->Amount(), 3.0 + 3.0 + 2.0); // both items and the full tip
    EXPECT_FALSE(idle.Has<CResolveAction>());
    EXPECT_EQ(StateOf(GroupOf("Counter2")), State::Complete);
}

TEST_F(BoostersTest, AnIncomeBoostStaysForTheWholeMission) {
    Stock("Income", 1);
    Start();
    Use("Income");
    // Fifty seconds in all, longer than the 30 of the longest timed row.
    for (int i = 0; i < 5; ++i)
        BoosterFrame(10.f);
    EXPECT_EQ(Mission().GetFloat<CMissionIncomeBoost>(), 2.f);
}

TEST_F(BoostersTest, AutoWateringChosenBeforeTheMissionHidesTheCansAndKeepsPotsAlive) {
    Stock("Water", 1);
    settings->UseBoosters = {RowOf("Water")};
    auto can = Item("watering_can");
    ecs::Entity& pot = Station(
        "pot_1", "Pot", {std::make_shared<WateringPlantsActionRuntimeModel>(0, can.get(), false, true, 2.f)});
    CTimerEntityExtensions::Add<CTimeoutTimer>(GroupOf("Pot"), 20.f, 20.f, std::nullopt);
    StandInStationView first, later;
    ecs::Entity& view = contexts->Visual().CreateEntity();
    view.Set<VStation>(&first);
    view.Set<VLogicERef>(&pot);

    Start();
    EXPECT_EQ(StockOf("Water"), 0);
    EXPECT_TRUE(Mission().Has<CAutoWatering>());
    EXPECT_TRUE(first.hidden);
    // The countdown is raised to the largest float, not removed. Taking one second from such a
    // number leaves it unchanged, so the pot does not run dry and still has its timer after the
    // frame below.
    EXPECT_EQ(Patience(GroupOf("Pot")), std::numeric_limits<float>::max());

    // This view is linked after the booster took effect, so hiding has to reach newcomers too and
    // not just the views present at the start.
    ecs::Entity& bound = contexts->Visual().CreateEntity();
    bound.Set<VStation>(&later);
    bound.Set<VLogicERef>(&pot);
    BoosterFrame(1.f);
    EXPECT_TRUE(later.hidden);
    EXPECT_TRUE(GroupOf("Pot").Has<CTimeoutTimer>());
}

TEST_F(BoostersTest, InstantTimersEndWorkAtOnceButLeaveSpoilingProductsAlone) {
    Stock("Instant", 1);
    auto bouquet = Item("bouquet");
    // Makes a group with an item in work and 5 of 5 seconds left; expiring marks the item as
    // spoiling. The spelled-out return type matters, as auto alone would try to copy the entity.
    auto working = [&](bool expiring) -> ecs::Entity& {
        ecs::Entity& group = Mission().CreateEntity();
        group.Add<CItemInProduction>().Set(nullptr, bouquet.get(), State::Ready);
        if (expiring)
            group.Set<CItemExpiring>(nullptr);
        CTimerEntityExtensions::Add<CTimer>(group, 5.f, 5.f, std::nullopt);
        return group;
    };
    ecs::Entity& producing = working(false);
    ecs::Entity& spoiling = working(true);
    Start();
    Use("Instant");
    BoosterFrame(0.f);
    EXPECT_EQ(producing.Get<CTimer>()->Current, 0.f);
    EXPECT_EQ(spoiling.Get<CTimer>()->Current, 5.f);

    ecs::Entity& later = working(false); // started while the booster is active
    BoosterFrame(0.f);
    EXPECT_EQ(later.Get<CTimer>()->Current, 0.f);
    // The booster zeroes timers after the simulation has run in the same frame, so the finished
    // timer is taken away by the following frame's simulation.
    BoosterFrame(0.1f);
    EXPECT_FALSE(later.Has<CTimer>()); // the next timer step ends the work
}

TEST_F(BoostersTest, AFailedUseBeforeTheMissionIsLoggedAndStopsTheRest) {
    Stock("Speed", 1);
    BoosterModel unknown;
    unknown._id = DbEntityId("Unknown");
    // The unknown booster stands first on purpose: its failure must keep Speed from being used, so
    // the one unit stays in stock. Start itself does not throw, and the mission goes on with no
    // active booster.
    settings->UseBoosters = {&unknown, RowOf("Speed")};
    Start();
    EXPECT_TRUE(
        log.Contains(runtime::LogLevel::Error, "Using the boosters chosen before the mission failed"));
    EXPECT_EQ(StockOf("Speed"), 1);
    EXPECT_EQ(Active(), 0);
}

} // namespace
} // namespace mission_test
