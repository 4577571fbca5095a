/*
 * Drives the purchase manager through whole purchases without a real store, server or clock. A
 * purchase goes from the manager to the fake store, comes back as a delivery, is queued, and on a
 * later frame goes to the scripted validator, whose answer decides about the callbacks and the
 * confirmation. Time moves only when a test calls Frame on the fake clock, so the tests can state
 * on which frame a step happens. The fixture wires these parts together and clears the
 * process-wide logger and shared purchases before and after each test. A store has to be loaded,
 * initialised and started, in that order, before deliveries are handled.
 */
#include "../routines/fake_time_provider.hpp"
#include "engine/register_types.hpp"
#include "fake_store_service.hpp"
#include "framework/logging/log_handler.hpp"
#include "framework/logging/log_manager.hpp"
#include "framework/register_types.hpp"
#include "framework/routines/process_aggregator.hpp"
#include "framework/store/purchase_server_validator.hpp"
#include "framework/store/purchases_manager.hpp"
#include "framework/store/static_purchases_manager.hpp"
#include "runtime/errors.hpp"
#include "runtime/types/type_registry.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace framework {
namespace {

class LogLines final : public ILogHandler {
public:
    void Init() override {}
    void Uninit() override {}
    void Log(std::string_view tag, LogLevel, std::string_view message) override {
        // Lines under other tags are dropped, so expectations see only the purchase messages.
        if (tag == "InApps")
            lines.emplace_back(message);
    }
    // The whole line must match, not just a part of it.
    bool Has(const std::string& line) const {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
    std::vector<std::string> lines;
};

/// Answers each `Validate` as told by `answer`; "defer" keeps the callbacks for the test to call.
class ScriptedValidator final : public IPurchaseServerValidator {
public:
    std::string answer = "accept";
    // While set, the purchase stays held up before it reaches the store, until the test calls
    // prePurchaseDone itself.
    bool deferPrePurchase = false;
    std::vector<std::string> validated;
    std::vector<std::any> dataSeen;
    std::function<void()> prePurchaseDone;
    std::function<void(std::any)> onValidated;
    std::function<void(const ValidationPurchaseFailure&)> onFailed;

    void PrePurchase(const app::StoreProduct&, const std::any&, std::function<void()> done) override {
        if (deferPrePurchase)
            prePurchaseDone = std::move(done);
        else
            done();
    }
    void Validate(const app::StoreProduct& product, const std::string& platform,
                  std::function<void(std::any)> validatedCallback,
                  std::function<void(const ValidationPurchaseFailure&)> failedCallback,
                  const std::any& data) override {
        validated.push_back(product.definitionId + "@" + platform);
        dataSeen.push_back(data);
        // The callbacks are stored before any answer is given, whatever the mode, so a test can
        // call them again after the first answer. A mode that matches no branch below, such as
        // "defer", simply returns without answering.
        onValidated = validatedCallback;
        onFailed = failedCallback;
        if (answer == "accept") {
            validatedCallback(std::string("payload-") + product.definitionId);
        } else if (answer == "refuse") {
            ValidationPurchaseFailure failure;
            failure.PurchaseId = product.definitionId;
            failure.Reason = ValidationPurchaseFailure::FailureReason::RestoreOfNotStoredFailedPurchase;
            failedCallback(failure);
        } else if (answer == "throw") {
            throw std::runtime_error("server down");
        } else if (answer == "accept then throw") {
            // The empty payload leaves only the product id in an Outcome, without a colon and
            // text.
            validatedCallback(std::any{});
            throw std::runtime_error("late");
        }
    }
};

// Collects what one buyer is told. Both callbacks capture this object's address, so it must stay
// in place for as long as the manager may still call them.
struct Outcome {
    std::vector<std::string> purchased;
    std::vector<std::shared_ptr<const IPurchaseFailure>> failures;
    PurchasedCallback Purchased() {
        return [this](const app::StoreProduct& product, const std::any& payload) {
            // The pointer form of any_cast yields null for an empty or differently typed payload
            // instead of throwing, so "gems" with the payload "late" is recorded as "gems:late"
            // and without one as "gems".
            auto* text = std::any_cast<std::string>(&payload);
            purchased.push_back(product.definitionId + (text ? ":" + *text : ""));
        };
    }
    FailedCallback Failed() {
        return [this](std::shared_ptr<const IPurchaseFailure> failure) {
            failures.push_back(std::move(failure));
        };
    }
};

class PurchasesManagerTest : public ::testing::Test {
protected:
    // The log handler is registered before StartInit because the initialisation messages are
    // themselves checked. The body runs after all members exist, so the manager has already been
    // built on the aggregator, store and validator.
    PurchasesManagerTest() {
        LogManager::Instance().RegisterLogHandler(log);
        engine::RegisterTypes(*registry);
        RegisterFrameworkTypes(*registry);
        routines.SetTimeProvider(&clock);
        // Exceptions that escape a routine do not reach the test's own calls; they arrive here and
        // are kept for inspection.
        onError = routines.OnError.Subscribe(
            [this](const void*, std::exception_ptr error) { errors.push_back(error); });
        manager.StartInit();
    }
    // Runs while the members still exist: the aggregator is shut down first, then the shared
    // purchases and the logger are reset so that the next test starts empty.
    ~PurchasesManagerTest() override {
        aggregator->Uninit();
        StaticPurchasesManager::ResetShared();
        LogManager::Reset();
    }

    // Brings the manager to the state where it handles deliveries. Without defaults it passes
    // empty callbacks, so purchases nobody asked for have no one to tell.
    void LoadAndStart(bool withDefaults = false) {
        // The order matters to the fake store, which numbers its prices by position: gems costs
        // $1.99 and coins $2.99.
        runtime::OrderedMap<std::string, std::string> ids{{"gems", "com.shop.gems"},
                                                          {"coins", "com.shop.coins"}};
        manager.LoadStore(ids, withDefaults ? defaults.Purchased() : PurchasedCallback{},
                          withDefaults ? defaults.Failed() : FailedCallback{});
        // LoadStore has to come first, as it hands the fake store the listener and catalogue that
        // this call uses.
        store.CompleteInitialization();
        manager.StartProcessingPurchases();
    }
    void Buy(const std::string& id, Outcome& outcome, std::any data = {}) {
        manager.PurchaseProduct(id, std::move(data), outcome.Purchased(), outcome.Failed());
    }

    // Process-wide state from earlier tests goes before anything here is made.
    struct FreshProcess {
        // Being the first member, this runs before the manager and the other members are
        // constructed; a reset in the fixture's constructor body would come after them.
        FreshProcess() {
            StaticPurchasesManager::ResetShared();
            LogManager::Reset();
        }
    } fresh;
    runtime::ScopedTypeRegistry registry;
    std::shared_ptr<LogLines> log = std::make_shared<LogLines>();
    testing::FakeTimeProvider clock;
    RoutineManager routines;
    std::vector<std::exception_ptr> errors;
    runtime::Connection onError;
    std::shared_ptr<ProcessAggregator> aggregator = std::make_shared<ProcessAggregator>(&routines);
    testing::FakeStoreService store;
    std::shared_ptr<ScriptedValidator> validator = std::make_shared<ScriptedValidator>();
    // Declared after the store, validator and aggregator it receives, so they are constructed
    // before it and destroyed after it.
    PurchasesManager manager{store, validator, "android", aggregator};
    Outcome defaults;
};

TEST_F(PurchasesManagerTest, APurchaseRunsFromLoadThroughServerToConfirmation) {
    Outcome outcome;
    // Before the store is loaded both calls fail at once, in the caller and not on a later frame.
    EXPECT_THROW(Buy("gems", outcome), runtime::InvalidOperationException);
    EXPECT_THROW(manager.GetProductMetadata("gems"), runtime::InvalidOperationException);

    LoadAndStart();
    ASSERT_EQ(store.configuration.products.size(), 2u);
    const auto& gems = store.configuration.products[0];
    EXPECT_EQ(gems.id, "gems");
    EXPECT_EQ(gems.type, app::StoreProductType::Consumable);
    EXPECT_EQ(*gems.storeIds.Find("AndroidStore"), "com.shop.gems");
    // The same store id is registered under both store names, so the lookup works for either.
    EXPECT_EQ(*gems.storeIds.Find("OtherStore"), "com.shop.gems");
    EXPECT_TRUE(manager.Loaded());
    EXPECT_EQ(manager.Platform(), "android");
    EXPECT_EQ(manager.GetProductMetadata("coins")->localizedPriceString, "$2.99");
    // An unknown product has no metadata, which is an ordinary empty result, but trying to buy it
    // is an error.
    EXPECT_FALSE(manager.GetProductMetadata("nothing"));
    EXPECT_THROW(Buy("nothing", outcome), runtime::ArgumentException);

    validator->deferPrePurchase = true;
    // The data given here travels with the purchase and must come out again in the validator's
    // dataSeen after the delivery.
    Buy("gems", outcome, std::string("order-7"));
    clock.Frame(2);
    EXPECT_TRUE(store.initiated.empty()) << "the purchase waits for the server to prepare it";
    validator->prePurchaseDone();
    clock.Frame();
    EXPECT_TRUE(store.initiated.empty()) << "and then one frame more";
    clock.Frame();
    EXPECT_EQ(store.initiated, std::vector<std::string>{"gems"});

    // Pending tells the store to keep the purchase open. It is confirmed separately, once the
    // server has answered, so a purchase is not lost if the validation does not finish.
    EXPECT_EQ(store.Deliver("gems"), app::PurchaseProcessingResult::Pending);
    EXPECT_TRUE(store.confirmed.empty());
    clock.Frame();
    EXPECT_EQ(validator->validated, std::vector<std::string>{"gems@android"});
    EXPECT_EQ(std::any_cast<std::string>(validator->dataSeen[0]), "order-7");
    EXPECT_EQ(outcome.purchased, std::vector<std::string>{"gems:payload-gems"});
    EXPECT_EQ(store.confirmed, std::vector<std::string>{"gems"});
    EXPECT_TRUE(errors.empty());

    for (const char* line : {"PurchasesManager starts initialization", "PurchasesManager is initialized",
                             "Purchase added to processing gems",
                             "Start validating purchase gems. Purchase was made in this session: True",
                             "Purchase validated gems"})
        EXPECT_TRUE(log->Has(line)) << line;
}

TEST_F(PurchasesManagerTest, DeliveriesAreHandledOnePerFrameInOrderAndQueuedOncePerProduct) {
    LoadAndStart(true);
    // A frame with nothing to handle must not end the processing.
    clock.Frame();
    store.Deliver("coins");
    store.Deliver("gems");
    // Coins is still waiting in the queue, so this second delivery adds no entry, even with
    // another transaction id.
    store.Deliver("coins", "t2");
    clock.Frame();
    EXPECT_EQ(validator->validated, std::vector<std::string>{"coins@android"});
    clock.Frame();
    EXPECT_EQ(validator->validated, (std::vector<std::string>{"coins@android", "gems@android"}));
    // Further frames find the queue empty, which proves that the repeated delivery was dropped and
    // not merely late.
    clock.Frame(3);
    EXPECT_EQ(validator->validated.size(), 2u);
    EXPECT_EQ(store.confirmed, (std::vector<std::string>{"coins", "gems"}));
    EXPECT_EQ(defaults.purchased, (std::vector<std::string>{"coins:payload-coins", "gems:payload-gems"}));
    // No call to PurchaseProduct came before, so the purchase does not count as made in this
    // session and its outcome goes to the defaults.
    EXPECT_TRUE(log->Has("Start validating purchase gems. Purchase was made in this session: False"));
}

// A refusal is an answer too and closes the purchase just as an acceptance does. An exception or a
// missing validator says nothing about the purchase, so it stays unconfirmed and the store can
// deliver it again.
TEST_F(PurchasesManagerTest, OnlyAnAnswerOfTheServerConfirmsAPurchase) {
    struct Case {
        const char* answer;
        bool uninit;
        bool confirmed;
        const char* failureKind;
        const char* logLine;
    };
    const Case cases[] = {
        {"accept", false, true, "", "Purchase validated gems"},
        {"refuse", false, true, "validation",
         "Purchase not validated with reason RestoreOfNotStoredFailedPurchase"},
        {"throw", false, false, "exception", "Purchase not validated with exception server down"},
        {"accept", true, false, "exception",
         "Purchase not validated with exception There is no purchase server validator."},
    };
    LoadAndStart(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.answer) + (c.uninit ? " after Uninit" : ""));
        // The records are emptied for each case, otherwise a line or failure from an earlier one
        // could satisfy the checks.
        store.confirmed.clear();
        log->lines.clear();
        defaults.failures.clear();
        validator->answer = c.answer;
        Outcome outcome;
        Buy("gems", outcome);
        clock.Frame(2);
        // By now the purchase has reached the store, so only its delivery meets the shut-down
        // manager. The scripted "accept" is never asked for, because the manager no longer has a
        // validator.
        if (c.uninit)
            manager.StartUninit();
        store.Deliver("gems");
        clock.Frame();
        EXPECT_EQ(store.confirmed.size(), c.confirmed ? 1u : 0u);
        EXPECT_TRUE(log->Has(c.logLine));
        // Uninit forgets the purchases started before it, so the defaults hear of the outcome.
        auto& told = c.uninit ? defaults : outcome;
        const auto kind = std::string(c.failureKind);
        if (kind.empty()) {
            EXPECT_EQ(told.purchased.size(), 1u);
            EXPECT_TRUE(told.failures.empty());
        } else {
            ASSERT_EQ(told.failures.size(), 1u);
            if (kind == "validation") {
                // The failure arrives as a pointer to the common interface; the cast checks which
                // kind it really is.
                auto* failure = dynamic_cast<const ValidationPurchaseFailure*>(told.failures[0].get());
                ASSERT_TRUE(failure);
                EXPECT_EQ(failure->PurchaseId, "gems");
            } else {
                EXPECT_TRUE(dynamic_cast<const ExceptionPurchaseFailure*>(told.failures[0].get()));
            }
        }
        if (c.uninit)
            manager.StartInit();
        // Nothing is left behind: the product can be bought again.
        EXPECT_FALSE(StaticPurchasesManager::Shared()->HasSessionPurchase("gems"));
    }

    // A purchase left pending comes again and goes through once the server answers.
    validator->answer = "accept";
    store.confirmed.clear();
    // This delivery has no purchase call before it, like one that a store repeats after a restart.
    store.Deliver("gems");
    clock.Frame();
    EXPECT_EQ(store.confirmed, std::vector<std::string>{"gems"});
}

TEST_F(PurchasesManagerTest, AnswersAfterTheFirstAreIgnored) {
    LoadAndStart();
    Outcome outcome;
    Buy("gems", outcome);
    clock.Frame(2);

    validator->answer = "defer";
    store.Deliver("gems");
    clock.Frame();
    EXPECT_TRUE(store.confirmed.empty());
    // The answer comes outside a frame, long after Validate returned, and takes effect at once: no
    // frame passes before the checks below.
    validator->onValidated(std::string("late"));
    validator->onValidated(std::string("again"));
    // Neither a second acceptance nor a contradicting refusal may change the result or confirm the
    // product twice.
    validator->onFailed(ValidationPurchaseFailure{});
    EXPECT_EQ(outcome.purchased, std::vector<std::string>{"gems:late"});
    EXPECT_TRUE(outcome.failures.empty());
    EXPECT_EQ(store.confirmed, std::vector<std::string>{"gems"});

    // A server that answers and then throws: the answer stands, the throw is only logged.
    validator->answer = "accept then throw";
    store.Deliver("coins");
    clock.Frame();
    EXPECT_EQ(store.confirmed, (std::vector<std::string>{"gems", "coins"}));
    EXPECT_TRUE(log->Has("Purchase not validated with exception late"));
}

// Without default callbacks a refused purchase has no listener, yet it must still be confirmed, or
// it would stay open in the store.
TEST_F(PurchasesManagerTest, UnaskedPurchasesGoToTheDefaultsOrAreOnlyConfirmed) {
    LoadAndStart();
    validator->answer = "refuse";
    store.Deliver("coins");
    clock.Frame();
    EXPECT_EQ(store.confirmed, std::vector<std::string>{"coins"});

    // A second load changes nothing, not even the defaults.
    manager.LoadStore({{"gems", "x"}}, defaults.Purchased(), defaults.Failed());
    EXPECT_EQ(store.initializeCalls, 1);
    // The validator still refuses, so the defaults from the second load would have recorded a
    // failure had they been taken over. Gems is still handled under the first catalogue.
    store.Deliver("gems");
    clock.Frame();
    EXPECT_TRUE(defaults.failures.empty());
    EXPECT_EQ(store.confirmed, (std::vector<std::string>{"coins", "gems"}));
}

TEST_F(PurchasesManagerTest, StoreFailuresReachTheCallerAndASecondPurchaseOfAProductIsRefused) {
    LoadAndStart();
    Outcome first, second;
    Buy("gems", first);
    clock.Frame(2);
    // The call itself succeeds although gems is still under way. The refusal is raised later
    // inside the routine, so it shows up in errors and not as an exception here, and the store
    // never sees a second request.
    Buy("gems", second);
    clock.Frame(2);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THROW(std::rethrow_exception(errors[0]), runtime::ArgumentException);
    EXPECT_EQ(store.initiated, std::vector<std::string>{"gems"});

    // The store's failure is passed on directly, without waiting for a frame, and only to the
    // buyer whose purchase was running.
    store.Fail("gems", app::StorePurchaseFailureReason::UserCancelled);
    ASSERT_EQ(first.failures.size(), 1u);
    auto* failure = dynamic_cast<const StorePurchaseFailure*>(first.failures[0].get());
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->Reason, app::StorePurchaseFailureReason::UserCancelled);
    EXPECT_TRUE(second.failures.empty());
    EXPECT_TRUE(log->Has("Purchase failed gems with reason UserCancelled"));

    // The failure has ended the first purchase, so the product is free again: no new error appears
    // and the store gets its second request.
    Buy("gems", second);
    clock.Frame(2);
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_EQ(store.initiated.size(), 2u);
}

} // namespace
} // namespace framework
