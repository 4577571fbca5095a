// The context clues over a hand-built mission: stations with scene transforms, a player, orders and
// items made by hand, the clue and disposal systems and the mission's countdowns run frame by frame.
#include "../stations/stations_fixture.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/transform.hpp"
#include "engine/scene/world.hpp"
#include "game/location/api/play_location_controller.hpp"
#include "game/mission/clues/clue_disposal_system.hpp"
#include "game/mission/clues/clue_system.hpp"
#include "game/mission_view/api/context_clue_controller.hpp"
#include "game/mission_view/api/visual_components.hpp"
#include "game/mission_view/clue_ref_view.hpp"
#include "game/shell/api/visual_context.hpp"
#include "game/shell/startup/client_config.hpp"
#include "game/tutorial/api/tutorial_components.hpp"

#include <gtest/gtest.h>

namespace mission_test {
namespace {

using namespace game;

class RecordingHand final : public IContextClueController {
public:
    void ShowTap(engine::Vector2 position) override { calls.push_back("tap " + Text(position)); }
    void ShowSwipe(engine::Vector2 start) override { calls.push_back("swipe " + Text(start)); }
    void HideClue() override { calls.push_back("hide"); }
    std::string Last() const { return calls.empty() ? "" : calls.back(); }
    static std::string Text(engine::Vector2 p) {
        return std::to_string(static_cast<int>(p.x)) + "," + std::to_string(static_cast<int>(p.y));
    }
    std::vector<std::string> calls;
};

class FakeLocation final : public IPlayLocationController {
public:
    runtime::Task<> OnEnterLocationAsync() override { co_return; }
    runtime::Task<> OnExitLocationAsync() override { co_return; }
    void OnApplicationPause(bool) override {}
    bool IsClueSystemOn() const override { return on; }
    bool on = true;
};

class CluesTest : public StationsTest {
protected:
    CluesTest()
        : StationsTest(true) {}
    ~CluesTest() override {
        if (disposal)
            disposal->Clear();
    }

    /// A station placed at (x, y) in the scene, linked to its logic entity.
    ecs::Entity& Placed(const char* id, const char* group,
                        std::vector<std::shared_ptr<IActionRuntimeModel>> presets, float x, float y) {
        ecs::Entity& station = Station(id, group, std::move(presets));
        Place(station, x, y);
        return station;
    }
    void Place(ecs::Entity& station, float x, float y) {
        engine::SceneObject& object = world.CreateObject(std::string("view_") + std::to_string(x));
        object.GetTransform().SetPosition({x, y, 0});
        ecs::Entity& visual = contexts->Visual().CreateEntity();
        visual.Set<VTransform>(&object.GetTransform());
        contexts->Visual().LinkViewToLogic(station, visual);
    }
    ecs::Entity& Counter(const char* id, float x, float y, ItemList missing) {
        ecs::Entity& station = Placed(id, id, {Customer()}, x, y);
        ecs::Entity& order = Action(station);
        order.Set<CMissingItems>(missing);
        order.Set<CInputItems>(missing);
        order.Add<CActionEnabled>();
        return order;
    }

    /// The production actions of the station wait for their recipe's inputs, as a reset leaves them.
    void Arm(ecs::Entity& station) {
        for (ecs::Entity* action : actionsOf.at(&station))
            if (const auto* recipe = dynamic_cast<const ItemProductionActionRuntimeModel*>(PresetOf(*action)))
                action->Set<CMissingItems>(recipe->Input());
    }

    void Start() {
        clues = std::make_unique<ClueSystem>(contexts->Game(), Mission(), contexts->Visual(), hand, config,
                                             location, missionData);
        disposal = std::make_unique<ClueDisposalSystem>(Mission(), hand, missionData, location);
        clues->Initialize();
        disposal->Activate();
    }
    /// One mission frame: the countdowns, then the clues, then their disposal.
    void Frame(float dt = 0.5f) {
        Mission().Set<CTick>(dt);
        timers.Execute();
        clues->Execute();
        disposal->Execute();
    }
    void Idle(float seconds, float dt = 0.5f) {
        for (float t = 0; t < seconds; t += dt)
            Frame(dt);
    }
    ecs::Entity* Target() {
        ecs::Entity* carrier = Mission().GetSingleEntity<CProductionClue>();
        return carrier && carrier->Has<CActiveClue>() ? carrier->Get<CActiveClue>()->GetValue() : nullptr;
    }

    engine::World world{registry.operator->()};
    RecordingHand hand;
    FakeLocation location;
    ClientConfig config;
    std::unique_ptr<ClueSystem> clues;
    std::unique_ptr<ClueDisposalSystem> disposal;
};

// Which station the idle player is pointed at, over one small shop: a counter that wants a bouquet,
// benches that make each step of its chain (bouquets from stems, stems from seeds), a tray and a
// trash can, with the player's hands and the tray filled per case.
struct IdleCase {
    const char* name;
    std::vector<const char*> held;
    std::vector<const char*> onTray;
    bool withTrash;
    const char* expected; // the hand's last call
};

class IdleHintTest : public CluesTest, public ::testing::WithParamInterface<IdleCase> {};

TEST_P(IdleHintTest, TapsTheMostUsefulStation) {
    const IdleCase& c = GetParam();
    std::map<std::string, std::shared_ptr<ItemRuntimeModel>> items;
    for (const char* id : {"seed", "stem", "bouquet", "vase", "rose"})
        items[id] = Item(id);
    items["stem"]->SetProductionHierarchy({DbEntityId("seed")});
    items["bouquet"]->SetProductionHierarchy({DbEntityId("stem"), DbEntityId("seed")});

    ecs::Entity& player = Player();
    Counter("counter_1", 0, 300, {items["bouquet"].get()});
    Arm(Placed("bench_1", "Bouquets", {Production(*items["bouquet"], {items["stem"].get()})}, 100, 0));
    Arm(Placed("bench_2", "Stems", {Production(*items["stem"], {items["seed"].get()})}, 200, 0));
    Arm(Placed("seeds_1", "Seeds", {Production(*items["seed"])}, 300, 0));
    ecs::Entity& tray = Placed("tray_1", "Trays", {Tray()}, 400, 0);
    if (c.withTrash)
        Placed("trash_1", "Trash", {Trashcan()}, 500, 0);
    for (const char* id : c.held)
        Hold(player, *items.at(id));
    for (const char* id : c.onTray)
        Hold(tray, *items.at(id));

    Start();
    Idle(7.0f);
    EXPECT_EQ(hand.Last(), "hide") << "nothing before the idle time is over";
    Frame();
    EXPECT_EQ(hand.Last(), c.expected);
    EXPECT_EQ(Mission().Has<CClueLifetimeTimer>(), std::string(c.expected) != "hide");
}

INSTANTIATE_TEST_SUITE_P(
    Clues, IdleHintTest,
    ::testing::Values(IdleCase{"DeliverTheCarriedOrderedItem", {"bouquet"}, {}, true, "tap 0,300"},
                      IdleCase{"FinishTheCarriedInput", {"stem"}, {}, true, "tap 100,0"},
                      IdleCase{"TakeTheRawItemOneStep", {"seed"}, {}, true, "tap 200,0"},
                      IdleCase{"PickUpTheUsefulItemOnTheTray", {}, {"stem"}, true, "tap 400,0"},
                      IdleCase{"StartTheChainAtItsRawItem", {"rose"}, {}, true, "tap 300,0"},
                      IdleCase{"FullHandsPutDownOnTheEmptyTray", {"rose", "vase"}, {}, true, "tap 400,0"},
                      IdleCase{
                          "FullHandsAndTrayUseTheTrashCan", {"rose", "vase"}, {"vase"}, true, "tap 500,0"},
                      IdleCase{"FullHandsAndNowhereToGo", {"rose", "vase"}, {"vase"}, false, "hide"}),
    [](const ::testing::TestParamInfo<IdleCase>& info) { return std::string(info.param.name); });

// Two open orders, nothing useful at hand: the wreath (made of moss, made of twigs, made of bark)
// and the posy (made of a stem). The shorter chain starts first unless the wreath's bench keeps the
// player.
class ChainStartTest : public CluesTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ChainStartTest, StartsAtTheEngagingStationElseAtTheShortestChain) {
    const bool engaging = GetParam();
    auto bark = Item("bark");
    auto twigs = Item("twigs");
    auto moss = Item("moss");
    auto wreath = Item("wreath");
    wreath->SetProductionHierarchy({DbEntityId("moss"), DbEntityId("twigs"), DbEntityId("bark")});
    auto stem = Item("stem");
    auto posy = Item("posy");
    posy->SetProductionHierarchy({DbEntityId("stem")});
    Player();
    Counter("counter_1", 0, 300, {wreath.get()});
    Counter("counter_2", 0, 200, {posy.get()});
    Arm(Placed("wreaths_1", "Wreaths", {Production(*wreath, {moss.get()}, engaging)}, 100, 0));
    Arm(Placed("moss_1", "Moss", {Production(*moss, {twigs.get()})}, 110, 0));
    Arm(Placed("twigs_1", "Twigs", {Production(*twigs, {bark.get()})}, 120, 0));
    Arm(Placed("bark_1", "Bark", {Production(*bark)}, 130, 0));
    Arm(Placed("posies_1", "Posies", {Production(*posy, {stem.get()})}, 200, 0));
    Arm(Placed("stems_1", "Stems", {Production(*stem)}, 210, 0));

    Start();
    Idle(7.5f);
    EXPECT_EQ(hand.Last(), engaging ? "tap 130,0" : "tap 210,0");
}

INSTANTIATE_TEST_SUITE_P(Clues, ChainStartTest, ::testing::Bool());

TEST_F(CluesTest, TheTapGoesToTheStationsHintNodeForItsGroupsState) {
    auto posy = Item("posy");
    ecs::Entity& player = Player();
    ecs::Entity& order = Counter("counter_1", 0, 300, {posy.get()});
    ecs::Entity& counter = *order.Get<CActionStationRef>()->GetValue();
    engine::SceneObject& object = world.CreateObject("counter_1_view");
    engine::SceneObject& idleNode = world.CreateObject("idle_node", object.GetTransform());
    idleNode.GetTransform().SetPosition({-40, 260, 0});
    auto& clue = object.AddComponent<ClueRefEcsComponent>();
    clue.DefaultNode = &idleNode.GetTransform();
    ecs::Entity& visual = contexts->Visual().CreateEntity();
    clue.AddToEntity(visual);
    contexts->Visual().LinkViewToLogic(counter, visual);
    Hold(player, *posy);

    Start(); // no ready node is shown: the counter is measured by its transform
    Idle(7.5f);
    EXPECT_EQ(hand.Last(), "tap -40,260");
}

TEST_F(CluesTest, AnOrderedItemNoStationMakesIsPassedOverForTheNextOrder) {
    auto gift = Item("gift_card"); // a scripted order may name it; nothing makes it
    auto seed = Item("seed");
    auto stem = Item("stem");
    stem->SetProductionHierarchy({DbEntityId("seed")});
    Player();
    Counter("counter_1", 0, 300, {gift.get()});
    Counter("counter_2", 50, 200, {stem.get()});
    Arm(Placed("bench_2", "Stems", {Production(*stem, {seed.get()})}, 200, 0));
    Arm(Placed("seeds_1", "Seeds", {Production(*seed)}, 300, 0));

    Start();
    Idle(7.5f);
    EXPECT_EQ(hand.Last(), "tap 300,0");
    EXPECT_FALSE(log.Contains(runtime::LogLevel::Error, "This should not happen"));
}

TEST_F(CluesTest, AShownHintEndsWhenItsTimeIsUpOrItsReasonIsGone) {
    auto seed = Item("seed");
    Player();
    ecs::Entity& order = Counter("counter_1", 0, 300, {seed.get()});
    ecs::Entity& bench = Placed("seeds_1", "Seeds", {Production(*seed)}, 300, 0);
    Arm(bench);
    Start();

    Idle(7.5f);
    ASSERT_EQ(hand.Last(), "tap 300,0");
    ASSERT_EQ(Target(), &Action(bench));
    Idle(7.5f); // shown, not yet over
    EXPECT_EQ(hand.Last(), "tap 300,0");
    Idle(1.0f); // 8 s: the countdown runs out and the hand goes
    EXPECT_EQ(hand.Last(), "hide");
    EXPECT_EQ(Target(), nullptr);

    // A tap on any station ends the next hint at once.
    Idle(7.5f);
    ASSERT_EQ(hand.Last(), "tap 300,0");
    ecs::Entity& tap = Mission().CreateEntity();
    tap.Set<CInteractionTapInput>(&bench);
    Frame(0.1f); // reset
    Frame(0.1f); // the hand follows
    EXPECT_EQ(hand.Last(), "hide");
    tap.Destroy();

    // The target is no longer wanted: the customer who needed its output has left.
    Idle(7.5f);
    ASSERT_EQ(hand.Last(), "tap 300,0");
    order.Remove<CActionEnabled>(); // the customer left
    Frame(0.1f);
    Frame(0.1f);
    EXPECT_EQ(hand.Last(), "hide");
    EXPECT_FALSE(Mission().Has<CClueLifetimeTimer>());
}

TEST_F(CluesTest, APendingPaymentGetsTheSwipeFirstAndLosesItWhenCollected) {
    auto seed = Item("seed");
    Player();
    Counter("counter_1", 0, 300, {seed.get()});
    Counter("counter_2", 0, 100, {seed.get()});
    ecs::Entity& bench = Placed("seeds_1", "Seeds", {Production(*seed)}, 300, 0);
    Arm(bench);
    Start();

    ecs::Entity& group = GroupOf("counter_2");
    group.Add<CCustomer>();
    group.Set<CCollectingPayment>(nullptr);
    Idle(7.5f); // both hints are due: the payment wins, at the topmost counter
    EXPECT_EQ(hand.Last(), "swipe 50,420");
    EXPECT_EQ(Mission().GetSingleEntity<CProductionClue>()->Get<CClueTimer>(), nullptr);

    group.Remove<CCollectingPayment>();
    Frame(0.1f);
    Frame(0.1f);
    EXPECT_EQ(hand.Last(), "hide");
}

TEST_F(CluesTest, TutorialStepsAndFinishingHideTheHandAndHintsOffShowNothing) {
    auto seed = Item("seed");
    Player();
    Counter("counter_1", 0, 300, {seed.get()});
    ecs::Entity& bench = Placed("seeds_1", "Seeds", {Production(*seed)}, 300, 0);
    Arm(bench);
    Start();

    Idle(7.5f);
    ASSERT_EQ(hand.Last(), "tap 300,0");
    contexts->Game().Add<CTutorialActive>();
    Frame();
    Frame();
    EXPECT_EQ(hand.Last(), "hide");
    Idle(10.0f);
    EXPECT_EQ(hand.Last(), "hide") << "no hint while the step runs";
    contexts->Game().Remove<CTutorialActive>();
    Idle(7.5f);
    EXPECT_EQ(hand.Last(), "tap 300,0");

    hand.calls.clear();
    Mission().Add<CMissionFinished>();
    EXPECT_EQ(hand.calls, std::vector<std::string>{"hide"}) << "at once, inside the frame";

    // Hints off: nothing is shown, yet the counters are still measured at the start.
    disposal->Clear();
    location.on = false;
    Start();
    hand.calls.clear();
    Idle(20.0f);
    EXPECT_TRUE(hand.calls.empty());
}

TEST_F(CluesTest, ACounterWithoutAPlaceForTheHandFailsTheStartWithAClearMessage) {
    Player();
    Station("counter_9", "Counter9", {Customer()});
    location.on = false;
    try {
        Start();
        FAIL() << "the start went on";
    } catch (const runtime::InvalidOperationException& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("CustomerActionRuntimeModel"), std::string::npos) << message;
        EXPECT_NE(message.find("station: counter_9"), std::string::npos) << message;
        EXPECT_NE(message.find("group: Counter9"), std::string::npos) << message;
        EXPECT_NE(message.find("transform view"), std::string::npos) << message;
    }
}

} // namespace
} // namespace mission_test
