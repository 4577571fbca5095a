/*
 * Checks how customers at the counters are shown, from walking in to paying, and where the reward
 * particles fly. The fixture builds counter views with stub animators and effects, the matching
 * mission groups, and a customer action that holds the order. Tests set timers, states and display
 * markers by hand, run OrderVisualSystem and read the view. Steps only lets the world move on, so
 * walking shows up there, while orders, patience and leaving are picked up in Execute. Booster
 * effects answer to committed component changes instead. The last test runs the separate system
 * that gives reward effects their targets.
 */
#include "../stations/views_fixture.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/scene/transform.hpp"
#include "engine/widgets/rect_mask_2d.hpp"
#include "game/mission/api/quest_model.hpp"
#include "game/mission_view/customers/customer_systems.hpp"
#include "game/mission_view/customers/customer_view.hpp"
#include "game/shell/api/booster_models.hpp"
#include "game/shell/api/logic_config.hpp"

#include <cmath>

using namespace game;
using views_test::ViewsTest;

namespace {

class CustomerViewsTest : public ViewsTest {
protected:
    CustomerViewsTest() { config.CustomerWaitingSteps = 5; }

    engine::ParticleSystem& Effect(engine::SceneObject& parent, const char* name) {
        auto& effect =
            world->CreateObject(name, parent.GetTransform()).AddComponent<engine::ParticleSystem>();
        // Stopped and cleared at once, so a later IsPlaying proves that the code under test
        // started it.
        effect.Stop(true, engine::StopBehavior::StopEmittingAndClear);
        return effect;
    }

    /// A counter's customer view with `variants` characters, waiting at the origin.
    CustomerEcsComponent& CounterView(const char* stationId, int variants = 2) {
        auto& object = world->CreateObject(stationId);
        auto& view = object.AddComponent<CustomerEcsComponent>();
        view.WaitingPosition = &world->CreateObject("Wait", object.GetTransform()).GetTransform();
        view.Payment = &world->CreateObject("Payment", object.GetTransform());
        view.OrderBubble = &world->CreateObject("Bubble", object.GetTransform());
        view.IconContainer = world->CreateUIObject("Icons", &object.GetTransform()).GetRectTransform();
        auto& mask = world->CreateUIObject("Mask", &object.GetTransform());
        // With a height of 100 the mask's top padding reads as a percentage of lost patience.
        mask.GetRectTransform()->SetSizeDelta(engine::Vector2(40, 100));
        view.PatienceMask = &mask.AddComponent<engine::RectMask2D>();
        for (int i = 0; i < variants; ++i) {
            auto& body = world->CreateObject("Customer" + std::to_string(i), object.GetTransform());
            view.Customers.emplace_back(&body.AddComponent<engine::Animator>(
                views_test::TriggerProbe({"order", "angry", "thinking", "sleep", "breakAngry"})));
            // Characters start hidden, and one is shown only once a customer walks in.
            body.SetActive(false);
        }
        // The order matters: the tests index RewardEffects with the constants of
        // CustomerEcsComponent, so swapping names here would check the wrong effect.
        for (const char* name : {"Soft", "Perfect", "Score", "Served"}) {
            auto& effect = Effect(object, name);
            effect.Owner().AddComponent<ParticleAttractor>();
            view.RewardEffects.emplace_back(&effect);
        }
        view.PatienceRestoreVfx = &Effect(object, "Hearts");
        view.PaymentSparksVfx = &Effect(object, "Sparks");
        view.CandyVfx = &Effect(object, "Candy");
        view.GoldenOrderVfx = &Effect(object, "Golden");
        view.MissionSceneView = &world->CreateObject("Scene").AddComponent<SceneView>();
        auto& marker = object.AddComponent<SceneEcsEntity>();
        marker.LogicType = LogicEcsObjectType::Station;
        marker.LogicId = app::DbEntityId(stationId);
        // Comes last, when the view's fields are filled in. The marker carries the station id,
        // which is how the view is matched to the mission station of the same id.
        binder->ConvertToEntity(marker, ScopeBindType::Mission, nullptr);
        return view;
    }
    /// A counter group over these stations with one customer action; armed when given an order.
    ecs::Entity& Counter(const char* id, const std::vector<ecs::Entity*>& members,
                         std::vector<const ItemRuntimeModel*> order = {}) {
        ecs::Entity& counter = Group(id, members);
        counter.Add<CCustomer>();
        ecs::Entity& action = Mission().CreateEntity();
        action.Add<CCustomerAction>();
        action.Set<CAction>(nullptr);
        action.Set<CMissingItems>(std::move(order));
        action.Add<CActionGroupRef>().SetValue(&counter);
        // The order was moved into the component above, so it is read back from there. An empty
        // order leaves the action disabled, and a test has to enable it when it adds items later.
        action.SetFlag<CActionEnabled>(!action.Get<CMissingItems>()->GetValue().empty());
        // Overwritten by each call, so a test that needs the action takes it before creating the
        // next counter.
        lastAction = &action;
        return counter;
    }
    void Steps(float seconds) {
        // Rounds to whole steps of 0.1 s, since a product that lands just below a whole number
        // would lose a step if it were cut off.
        for (int i = 0; i < static_cast<int>(std::lround(seconds * 10)); ++i)
            Step(0.1f);
    }

    LogicConfig config;
    ecs::Entity* lastAction = nullptr;
};

TEST_F(CustomerViewsTest, ACustomerWalksInOrdersWaitsPaysAndLeaves) {
    CustomerEcsComponent& view = CounterView("counter_1");
    ecs::Entity& counter = Counter("Counter1", {&Station("counter_1", "Counter1")});
    ecs::Entity& order = *lastAction;
    auto& rose = world->CreateObject("RoseIcon");
    rose.AddComponent<engine::SpriteRenderer>();
    auto& lily = world->CreateObject("LilyIcon");
    // The icons become children of IconContainer in the order given, so child 0 is the rose and
    // child 1 the lily.
    view.SetValues({{app::DbEntityId("rose"), &rose}, {app::DbEntityId("lily"), &lily}});
    EXPECT_EQ(view.IconContainer->ChildCount(), 2);
    EXPECT_EQ(rose.GetComponent<engine::SpriteRenderer>()->sortingOrder, 100);
    view.InitParticleTarget(QuestViewType::PerfectService,
                            &world->CreateObject("PerfectGoal").GetTransform());

    views_test::RecordedSounds sounds;
    OrderVisualSystem orders(Mission(), Visual(), config, &sounds);
    orders.Initialize();

    // Walking in: the spawn timer is first seen at 1.5 s, so the customer starts 825 units away.
    counter.Add<CGeneratingCustomer>();
    // Customers walk 550 units a second and should arrive as the timer runs out: 1.5 s times 550
    // gives the 825 units.
    StartTimer<CTimer>(counter, 1.5f, 5);
    orders.Execute();
    engine::Animator* anna = view.CurrentCustomer();
    ASSERT_NE(anna, nullptr);
    EXPECT_EQ(anna->GetTransform().Position().x, -825.f);
    EXPECT_TRUE(anna->GetBool("isWalking"));
    EXPECT_FALSE(view.OrderBubble->ActiveSelf()) << "no bubble before the customer waits";
    // No Execute runs here. The walk started above carries on by itself and ends at the waiting
    // position.
    Steps(1.5f);
    EXPECT_NEAR(anna->GetTransform().Position().x, 0.f, 1e-3f);
    EXPECT_FALSE(anna->GetBool("isWalking"));
    EXPECT_GT(anna->GetTransform().LocalScale().x, 0.f) << "facing right";

    // Waiting: the bubble shows the ordered icon, the patience bar empties from the top.
    counter.Remove<CGeneratingCustomer>();
    counter.Remove<CTimer>();
    counter.Set<CAwaitingService>(StationAwaitInfo());
    StartTimer<CTimeoutTimer>(counter, 30, 30);
    order.Set<CMissingItems>({&ItemModel("rose")});
    // Counter was called without an order, so the action has been disabled until now.
    order.Add<CActionEnabled>();
    orders.Execute();
    // Read for its side effect: a trigger left over from here would be mistaken for the next mood.
    views_test::LastTrigger(*anna); // the order mood, if it played
    EXPECT_TRUE(view.OrderBubble->ActiveSelf());
    EXPECT_TRUE(view.IconContainer->GetChild(0).Owner().ActiveSelf());
    EXPECT_FALSE(view.IconContainer->GetChild(1).Owner().ActiveSelf());
    EXPECT_EQ(view.TriggerIndex(), 4) << "5 steps of patience reach the order mood";
    EXPECT_EQ(sounds.Take(), (std::vector<std::string>{"audio/customer_arrive"}))
        << "once, as the wait begins";
    // Half of the 30 seconds are gone, so half of the mask's 100 units are covered: the last
    // padding value becomes 50 and the other three sides stay at -5.
    counter.Get<CTimeoutTimer>()->Current = 15;
    orders.Execute();
    orders.Execute();
    EXPECT_EQ(view.PatienceMask->Padding(), engine::Vector4(-5, -5, -5, 50));
    EXPECT_EQ(view.TriggerIndex(), 3) << "one mood a frame";
    views_test::LastTrigger(*anna);
    // A single Execute lowers the index from 3 to 2, which plays the angry mood. That is why one
    // Execute with full patience below reads 3 again, and further ones bring it to 4, the top for
    // five steps.
    counter.Get<CTimeoutTimer>()->Current = 6;
    orders.Execute();
    EXPECT_EQ(views_test::LastTrigger(*anna), "angry");
    counter.Get<CTimeoutTimer>()->Current = 30; // patience restored: back up one step a frame
    orders.Execute();
    EXPECT_EQ(view.TriggerIndex(), 3);
    orders.Execute();
    orders.Execute();
    EXPECT_EQ(view.TriggerIndex(), 4);

    // Served perfectly: the customer leaves to the left and the payment waits.
    counter.Remove<CAwaitingService>();
    counter.Set<CState>(State::Ready);
    // A one-time marker: Execute shows the result and removes it, so the sound and the effect are
    // not repeated in the next frame.
    counter.Set<CDisplayCustomerOrderComplete>(5);
    orders.Execute();
    EXPECT_FALSE(counter.Has<CDisplayCustomerOrderComplete>());
    EXPECT_EQ(sounds.Take(), (std::vector<std::string>{"audio/deliver"}));
    // The character changes from current to leaving at once, long before it is off the screen.
    // That frees the counter for the next customer.
    EXPECT_EQ(view.CurrentCustomer(), nullptr);
    EXPECT_EQ(view.LeavingCustomer(), anna);
    EXPECT_TRUE(view.RewardEffects[CustomerEcsComponent::PerfectService]->IsPlaying());
    EXPECT_TRUE(view.Payment->ActiveSelf());
    EXPECT_EQ(views_test::LastTrigger(*anna), "breakAngry");
    // 1000 units at 550 a second take about 1.82 s, so 19 steps of 0.1 s are just enough.
    Steps(1.9f);
    EXPECT_NEAR(anna->GetTransform().Position().x, -1000.f, 1e-3f);
    EXPECT_LT(anna->GetTransform().LocalScale().x, 0.f) << "facing left";

    // Paid: the soft currency flies to the first goal given.
    counter.Add<CDisplayPaymentCollected>();
    counter.Set<CState>(State::Idle);
    orders.Execute();
    EXPECT_TRUE(view.RewardEffects[CustomerEcsComponent::SoftCurrency]->IsPlaying());
    EXPECT_FALSE(view.Payment->ActiveSelf());
    EXPECT_EQ(sounds.Take(), (std::vector<std::string>{"audio/coins"}));

    // The next customer is another character.
    counter.Add<CGeneratingCustomer>();
    // The view has two characters, so the one that has just left can be passed over.
    StartTimer<CTimer>(counter, 2, 5);
    orders.Execute();
    EXPECT_NE(view.CurrentCustomer(), nullptr);
    EXPECT_NE(view.CurrentCustomer(), anna);

    orders.TearDown();
    Step();
    EXPECT_EQ(view.IconContainer->ChildCount(), 0) << "icons destroyed";
    EXPECT_EQ(view.CurrentCustomer(), nullptr);
    for (const auto& customer : view.Customers)
        EXPECT_FALSE(customer->Owner().ActiveSelf());
}

TEST_F(CustomerViewsTest, WithADoorCustomersComeInThroughItAndAreGoneThere) {
    CustomerEcsComponent& view = CounterView("counter_1");
    auto& door = world->CreateObject("Door");
    door.GetTransform().SetPosition(engine::Vector3(-275, 40, 0)); // half a second's walk away
    view.Entrance = &door.GetTransform();
    ecs::Entity& counter = Counter("Counter1", {&Station("counter_1", "Counter1")});
    OrderVisualSystem orders(Mission(), Visual(), config, nullptr);
    orders.Initialize();

    // Nobody walks in from beyond the door, however early the arrival is seen.
    counter.Add<CGeneratingCustomer>();
    // Two seconds would mean a start 1100 units away, far beyond the door at 275, so nobody is
    // shown yet.
    StartTimer<CTimer>(counter, 2.f, 5);
    orders.Execute();
    EXPECT_EQ(view.CurrentCustomer(), nullptr);
    Steps(1.4f); // 0.6 s left: still more than the walk from the door
    counter.Get<CTimer>()->Current = 0.6f;
    orders.Execute();
    EXPECT_EQ(view.CurrentCustomer(), nullptr);
    // Exactly the time needed from the door, 275 / 550 = 0.5 s, is already enough to let the
    // customer in.
    counter.Get<CTimer>()->Current = 0.5f;
    orders.Execute();
    engine::Animator* anna = view.CurrentCustomer();
    ASSERT_NE(anna, nullptr);
    EXPECT_NEAR(anna->GetTransform().Position().x, -275.f, 1e-3f) << "she steps in at the door";
    Steps(0.6f);
    EXPECT_NEAR(anna->GetTransform().Position().x, 0.f, 1e-3f);

    // Leaving, she walks back to the door and is gone there instead of walking off the screen.
    view.ShowLeavingCustomer();
    // After 0.3 s of the half-second walk she is still visible. The next 0.4 s take her past its
    // end, where she is hidden.
    Steps(0.3f);
    EXPECT_TRUE(anna->Owner().ActiveSelf());
    Steps(0.4f);
    EXPECT_NEAR(anna->GetTransform().Position().x, -275.f, 1e-3f);
    EXPECT_FALSE(anna->Owner().ActiveSelf());
}

TEST_F(CustomerViewsTest, AFailedOrderWaitsForACustomerAndBoostersFlashWhereTheyShould) {
    CustomerEcsComponent& first = CounterView("counter_1");
    CustomerEcsComponent& second = CounterView("counter_2", 1);
    ecs::Entity& firstStation = Station("counter_1", "Counter1");
    ecs::Entity& spare = Station("counter_1b", "Counter1", false); // a second station without a view
    // An order given here arms the action at once, so this counter has a customer to serve while
    // the other stays idle.
    ecs::Entity& waiting = Counter("Counter1", {&firstStation, &spare}, {&ItemModel("rose")});
    ecs::Entity& idle = Counter("Counter2", {&Station("counter_2", "Counter2")});
    views_test::RecordedSounds sounds;
    OrderVisualSystem orders(Mission(), Visual(), config, &sounds);
    orders.Initialize();

    // The customer gave up before reaching the counter: the failure waits for it.
    firstStation.Add<CDisplayCustomerOrderFailed>();
    // Three Executes tell the steps apart: the first finds nobody, the second brings the customer
    // in only after looking at the failure, and the third finds the customer and uses up the
    // marker.
    orders.Execute();
    EXPECT_TRUE(firstStation.Has<CDisplayCustomerOrderFailed>());
    waiting.Add<CGeneratingCustomer>();
    StartTimer<CTimer>(waiting, 1, 5);
    orders.Execute();
    EXPECT_TRUE(firstStation.Has<CDisplayCustomerOrderFailed>())
        << "the customer stands there after the check";
    orders.Execute();
    EXPECT_FALSE(firstStation.Has<CDisplayCustomerOrderFailed>());
    EXPECT_NE(first.LeavingCustomer(), nullptr);
    EXPECT_EQ(sounds.Take(), (std::vector<std::string>{"audio/customer_angry"}));

    // Golden orders everywhere, sparks only where a customer waits.
    waiting.Set<CAwaitingService>(StationAwaitInfo());
    BoosterModel golden;
    golden._effect = BoosterEffect::CloseAllOrders;
    ecs::Entity& booster = Mission().CreateEntity();
    booster.Set<CActiveBooster>(&golden);
    // Committing the change is what sets off the effects, as no Execute runs between here and the
    // checks.
    booster.CommitChanges<CActiveBooster>();
    EXPECT_TRUE(first.GoldenOrderVfx->IsPlaying());
    EXPECT_TRUE(second.GoldenOrderVfx->IsPlaying());
    EXPECT_TRUE(first.PaymentSparksVfx->IsPlaying());
    EXPECT_FALSE(second.PaymentSparksVfx->IsPlaying());
    EXPECT_FALSE(first.CandyVfx->IsPlaying());
    EXPECT_EQ(sounds.Take(), (std::vector<std::string>{"audio/booster"}));

    // The booster's own countdown ticking is no activation.
    first.GoldenOrderVfx->Stop(true, engine::StopBehavior::StopEmittingAndClear);
    StartTimer<CTimeoutTimer>(booster, 5, 5);
    booster.Get<CTimeoutTimer>()->Current = 4;
    booster.CommitChanges<CTimeoutTimer>();
    EXPECT_FALSE(first.GoldenOrderVfx->IsPlaying());

    // One character only: it comes back every time.
    idle.Add<CGeneratingCustomer>();
    StartTimer<CTimer>(idle, 1, 5);
    orders.Execute();
    engine::Animator* only = second.CurrentCustomer();
    ASSERT_NE(only, nullptr);
    // She is still on her way out when Execute needs the next customer. With one character in the
    // view the same animator has to be taken back.
    second.ShowLeavingCustomer();
    orders.Execute();
    EXPECT_EQ(second.CurrentCustomer(), only);

    EXPECT_NO_THROW(orders.TearDown()) << "a counter station without a view is passed over";
}

TEST_F(CustomerViewsTest, GoalWidgetsClaimTheRewardParticlesOfTheirKind) {
    CustomerEcsComponent& view = CounterView("counter_1");
    // Reads where an effect's particles are drawn to, which is what the target system changes.
    auto attractor = [&](int effect) {
        return view.RewardEffects[static_cast<std::size_t>(effect)]
            ->Owner()
            .GetComponent<ParticleAttractor>()
            ->Target.Get();
    };
    // Stands in for a goal widget: a visual entity that names a place on screen and the kind of
    // goal shown there.
    auto target = [&](QuestViewType kind, const char* name) -> engine::Transform& {
        auto& node = world->CreateObject(name).GetTransform();
        auto& t = Visual().CreateEntity().Add<VQuestParticleTarget>();
        t.TargetTransform = &node;
        t.QuestType = kind;
        return node;
    };
    engine::Transform& gifts = target(QuestViewType::GiftsServed, "Gifts");
    ParticleTargetInitVisualSystem targets(Visual());
    targets.Activate();
    // A gifts goal is the only one around, so an error is logged, yet the coins still get a
    // target.
    targets.Initialize();
    EXPECT_TRUE(log.Contains(runtime::LogLevel::Error, "NothingToCollect"));
    EXPECT_EQ(attractor(CustomerEcsComponent::SoftCurrency), &gifts) << "the first widget takes the coins";

    engine::Transform& served = target(QuestViewType::CustomersServed, "Served");
    targets.Execute();
    EXPECT_EQ(attractor(CustomerEcsComponent::CustomersServed), &served);
    EXPECT_EQ(attractor(CustomerEcsComponent::SoftCurrency), &gifts) << "claimed once";
    engine::Transform& coins = target(QuestViewType::EarnedSoft, "Coins");
    targets.Execute();
    EXPECT_EQ(attractor(CustomerEcsComponent::SoftCurrency), &coins) << "the coins' own goal takes them";

    // Four out of five counts as served but not as perfect. The walk-through test above passes 5
    // with five waiting steps, and there the perfect effect does play.
    view.ShowGoalCollectedVfx(4, 5);
    EXPECT_TRUE(view.RewardEffects[CustomerEcsComponent::CustomersServed]->IsPlaying());
    EXPECT_FALSE(view.RewardEffects[CustomerEcsComponent::PerfectService]->IsPlaying());
}

} // namespace
