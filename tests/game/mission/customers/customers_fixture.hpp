// A hand-built mission with counters: the stations fixture's stations, groups and action systems, plus
// the customer and booster bindings resolved from a container over the mission's services, a finance
// processor that pays game resources and grants mission money, a tutorial whose step can be switched
// on, the counters' queue and the signal bus, all run frame by frame on a stepped clock.
#pragma once

#include "../stations/stations_fixture.hpp"
#include "game/economy/api/finance_components.hpp"
#include "game/economy/api/price_processor.hpp"
#include "game/economy/currency_processors.hpp"
#include "game/economy/finance_processor_impl.hpp"
#include "game/mission/api/mission_rewards.hpp"
#include "game/mission/api/mission_signals.hpp"
#include "game/mission/boosters/booster_systems.hpp"
#include "game/mission/boosters/mission_booster_controller.hpp"
#include "game/mission/boosters/register_booster_types.hpp"
#include "game/mission/commands/command_dispatcher.hpp"
#include "game/mission/commands/queue_systems.hpp"
#include "game/mission/customers/customer_action_processor.hpp"
#include "game/mission/customers/customer_commands.hpp"
#include "game/mission/customers/customers_system.hpp"
#include "game/mission/customers/order_generation_controller.hpp"
#include "game/mission/customers/register_customer_types.hpp"
#include "game/shell/api/booster_models.hpp"
#include "game/shell/api/logic_config.hpp"
#include "game/shell/api/quasi_random.hpp"
#include "game/shell/api/timer_extensions.hpp"
#include "game/shell/api/visual_context.hpp"
#include "game/shell/startup/client_config.hpp"
#include "game/tutorial/api/tutorial_controller.hpp"
#include "runtime/di/signal_bus.hpp"

namespace mission_test {

// Sets up a counter mission by hand and lets a test step it. The constructor fills a container,
// resolves the customer and booster objects from it and rebuilds the inherited action systems so
// that they know the customer processor. A test then fills in orders and settings, places stations
// with Counter, calls StartMission, moves time with Frame and collects money with PayAt. These
// parts share one mission context, where the tests read counters, money and timers back. The
// tutorial gives fixed answers apart from one flag, and the money processor adds straight to the
// mission's balance.
class SwitchedTutorial final : public game::ITutorialController {
public:
    bool HasActiveStep() const override { return stepActive; }
    bool IsTutorialPassed() const override { return false; }
    bool IsScreenLocked() const override { return false; }
    runtime::Task<> WaitForActiveStepFinishedAsync(runtime::CancellationToken) override { co_return; }
    runtime::Task<engine::Ref<engine::SceneObject>>
    GetTutorialObjectAsync(game::TutorialViewName, std::optional<DbEntityId>) override {
        co_return engine::Ref<engine::SceneObject>();
    }
    void TryStartTutorial(StepFilter) override {}
    runtime::Task<> CompleteAllTutorialAsync() override { co_return; }

    // A test flips this between frames; the next customer step then follows the new answer of
    // HasActiveStep.
    bool stepActive = false;
};

/// Grants mission money into `CMissionSoftCurrency`.
class MissionMoneyProcessor final : public game::RewardProcessor<game::MissionSoftCurrencyReward> {
public:
    explicit MissionMoneyProcessor(game::MissionContext& mission)
        : _mission(mission) {}

protected:
    // Finishes without suspending, so the balance has already changed when PayAt returns and a
    // test can check it without running another frame.
    runtime::Task<> DoProcessAsync(std::shared_ptr<game::MissionSoftCurrencyReward> reward) override {
        _mission.Change<game::CMissionSoftCurrency>(reward->Amount());
        co_return;
    }
    runtime::Task<std::string> DoGetLabelAsync(std::shared_ptr<game::MissionSoftCurrencyReward>,
                                               game::LabelOptions) override {
        co_return std::string();
    }

private:
    game::MissionContext& _mission;
};

// The constructor leaves the mission without its tables, because derived tests still have to fill
// in orders, randomness and capacity. StartMission builds the tables from those fields, so values
// the model takes from them must be set before that call.
class CustomersTest : public StationsTest {
protected:
    explicit CustomersTest(bool withViewTypes = false)
        : StationsTest(withViewTypes) {
        // The service score is the share of patience left times these steps, rounded up: 79 of 100
        // seconds gives 3.95 and scores 4, 81 gives 4.05 and scores 5.
        logic->CustomerWaitingSteps = 5;
        // An upper bound that is itself excluded: with 3, a randomly drawn order has one or two
        // items.
        logic->MaxOrderRandCustomer = 3;
        BuildGameData();
        config.DefCustomerCd = 2;
        // One customer at a time unless a test raises it before StartMission.
        settings->CustomersCapacity = 1;

        using namespace game;
        c.Bind<IEcsContexts>().FromInstance(*contexts);
        c.Bind<MissionContext>().FromInstance(Mission());
        c.Bind<VisualContext>().FromInstance(contexts->Visual());
        c.Bind<IMissionData>().FromInstance(missionData);
        c.Bind<IGameData>().FromInstance(data);
        c.Bind<ClientConfig>().FromInstance(config);
        c.Bind<ITutorialController>().FromInstance(tutorial);
        c.Bind<runtime::di::SignalBus>().FromInstance(bus);
        c.Bind<IStationGroupController>().FromInstance(groups);
        c.Bind<GameResourcePriceProcessor, IPriceProcessor>().AsSingle();
        // The finance processor is made by hand but gets its collaborators from the container, so
        // Resolve has to wait until the price processor, the reward processor and the customer and
        // booster bindings are in place. Initialize follows Resolve for the same reason.
        finance = std::make_shared<FinanceProcessor>(notices);
        money = std::make_shared<MissionMoneyProcessor>(Mission());
        c.Bind<IRewardProcessor>().FromInstance(money);
        c.Bind<IFinanceProcessor>().FromInstance(*finance);
        InstallCustomerBindings(c);
        InstallBoosterBindings(c);
        finance->Resolve(c);
        finance->Initialize();

        // The inherited systems are cleared before the processors and the controller are replaced,
        // so that they do not stay active over objects that the next assignments destroy. The new
        // pair has to be activated again by hand.
        resetSystem->Clear();
        resolveSystem->Clear();
        ActionProcessorTable table;
        table.Add(tray);
        table.Add(trash);
        table.Add(production);
        // The customer processor comes from the container, unlike the three inherited ones, and is
        // the reason the table is built a second time.
        table.Add(c.Resolve<CustomerActionProcessor>());
        processors = std::make_unique<ActionProcessors>(std::move(table));
        actionController = std::make_unique<ActionController>(*processors);
        resetSystem = std::make_unique<ResetActionSystem>(Mission(), *actionController);
        resolveSystem = std::make_unique<ResolveActionSystem>(Mission(), *processors);
        resetSystem->Activate();
        resolveSystem->Activate();

        // These two commands are the ones this fixture can dispatch: one brings a customer to a
        // counter, the other turns a completed order into a waiting payment.
        dispatcher = std::make_unique<CommandDispatcher>(CommandProcessorTable(
            {c.Resolve<GenerateCustomerCommandProcessor>(), c.Resolve<PaymentCommandProcessor>()}));
        queues = std::make_unique<BufferDequeueSystem>(Mission(), *dispatcher);
        // The signals are declared before the customer handlers are attached to them, and both
        // steps come before a test can fire anything through PayAt.
        DeclareMissionSignals(bus);
        BindCustomerSignals(handlers, c);
        customers = c.Resolve<CustomersSystem>();
    }
    ~CustomersTest() override {
        // Handlers go first, while the finance processor and the container they were bound with
        // still work; the container is disposed last, after the finance processor has shut down.
        handlers.Clear();
        finance->Shutdown();
        c.Dispose();
    }

    /// The game's configuration: one player row, the logic row and the boosters.
    void BuildGameData() {
        // The booster list is still empty when the constructor calls this, so the collection built
        // there has no boosters.
        auto player = std::make_shared<game::PlayerModel>();
        player->ActionsQueueSize = 4;
        app::MemoryCtxBuilder builder({app::DbCollection::Of<game::PlayerModel>({player}),
                                       app::DbCollection::Of<game::LogicConfig>({logic}),
                                       app::DbCollection::Of<game::BoosterModel>(boosters)});
        data.Context = builder.BuildAsync(nullptr).Result();
    }

    /// Builds the mission's tables; call once the settings, orders and randomness are filled in.
    void StartMission() {
        // Stations, items and groups are passed as empty lists because Counter makes those
        // entities directly through the factory. Randomness and tutorial orders may be null here.
        auto model = std::make_shared<game::MissionRuntimeModel>(
            std::vector<std::shared_ptr<game::StationRuntimeModel>>{},
            std::vector<std::shared_ptr<game::ItemRuntimeModel>>{},
            std::vector<std::shared_ptr<game::GroupRuntimeModel>>{},
            std::vector<std::shared_ptr<game::IQuest>>{}, settings, random, tutorialOrders, hardOrders);
        // Result waits for the tables to be complete, since the customers system is initialized on
        // the next line and needs them.
        missionData.InitializeAsync(model).Result();
        customers->Initialize();
    }

    /// One logic frame in mission order: timers, queues, group cycle, resolve, customers, reset.
    void Frame(float dt) {
        // The queues run before the customers system, so a customer sent for in one frame starts
        // walking in the next. A payment processed by the queues is already visible to the
        // customers system in the same frame. A step of 0 runs the whole chain without using up
        // patience.
        Mission().Set<game::CTick>(dt);
        timers.Execute();
        queues->Execute();
        groupStates.Execute();
        groupTimeouts.Execute();
        resolveSystem->Execute();
        customers->Execute();
        resetSystem->Execute();
    }

    /// A counter of one customer station with `patience` seconds, its customers arriving after `delay`.
    ecs::Entity& Counter(const char* id, std::optional<float> patience = 30.f, float delay = 1.f,
                         float extraTime = 5.f, double tip = 2.0) {
        auto preset = std::make_shared<game::CustomerActionRuntimeModel>(0, 0.f, true, 0.f, extraTime, tip);
        // The models are kept in the fixture through pointers, so the station built from one keeps
        // a valid model when the vector grows.
        models.push_back(std::make_shared<game::StationRuntimeModel>(
            DbEntityId(std::string(id) + "_station"),
            std::vector<std::shared_ptr<game::IActionRuntimeModel>>{preset}, patience, DbEntityId(id), 1,
            nullptr, std::nullopt));
        ecs::Entity& station = factory.CreateStation(*models.back());
        groupModels.push_back(
            std::make_unique<game::GroupRuntimeModel>(DbEntityId(id), std::nullopt, delay, std::nullopt));
        ecs::Entity& group = factory.CreateStationGroup(*groupModels.back(), {&station});
        groupsById[id] = &group;
        // The created actions are remembered by station, which lets a test fetch an order with
        // Action(station).
        for (ecs::Entity* action : game::StationActions::Create(Mission(), station, group))
            actionsOf[&station].push_back(action);
        group.Set<game::CState>(game::State::Complete); // as the mission start leaves it
        return station;
    }
    static game::State StateOf(ecs::Entity& group) { return group.Get<game::CState>(game::State::None); }
    // Gives -1 when there is no countdown, which differs from a countdown standing at 0.
    static float Patience(ecs::Entity& group) {
        const auto* timer = group.Get<game::CTimeoutTimer>();
        return timer ? timer->Current : -1.f;
    }
    // The caller has to keep the returned pointer for as long as an order uses the item, because
    // ItemList holds plain pointers. Without a price the item has no selling reward and adds
    // nothing to the bill.
    static std::shared_ptr<game::ItemRuntimeModel> PricedItem(const char* id, std::optional<double> price,
                                                              const char* category = "Bouquets") {
        auto item = std::make_shared<game::ItemRuntimeModel>(DbEntityId(id), true, 1.0, DbEntityId(category),
                                                             std::vector<DbEntityId>{}, "Bouquet");
        if (price)
            item->SellingPrice(std::make_shared<game::MissionSoftCurrencyReward>(*price));
        return item;
    }
    // Goes through the bus, so it exercises the handlers bound in the constructor instead of
    // calling the customer code directly.
    void PayAt(ecs::Entity& group) { bus.Fire(game::OrderPaidSignal{&group}); }

    std::shared_ptr<game::LogicConfig> logic = std::make_shared<game::LogicConfig>();
    std::vector<std::shared_ptr<game::BoosterModel>> boosters;
    game::ClientConfig config;
    std::shared_ptr<game::MissionConfigModel> settings = std::make_shared<game::MissionConfigModel>();
    // Null unless a test sets it. Orders must then come from the hard or tutorial lists, so a test
    // without randomness scripts an order for each customer who gets as far as ordering.
    std::shared_ptr<game::MissionItemsRandomModel> random;
    std::shared_ptr<game::MissionTutorialOrdersModel> tutorialOrders;
    std::shared_ptr<game::MissionHardOrdersRuntimeModel> hardOrders =
        std::make_shared<game::MissionHardOrdersRuntimeModel>();
    SwitchedTutorial tutorial;
    runtime::di::SignalBus bus;
    // Takes the bus, so it must stay declared after it: members are constructed in declaration
    // order and destroyed in reverse.
    game::MissionSignalHandlers handlers{bus};
    runtime::di::Container c;
    runtime::di::WeakRef<game::IRewardNoticeController> notices;
    std::shared_ptr<game::FinanceProcessor> finance;
    std::shared_ptr<MissionMoneyProcessor> money;
    std::unique_ptr<game::CommandDispatcher> dispatcher;
    std::unique_ptr<game::BufferDequeueSystem> queues;
    std::shared_ptr<game::CustomersSystem> customers;
};

} // namespace mission_test
