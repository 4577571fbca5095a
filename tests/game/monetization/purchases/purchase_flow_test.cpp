// The store seller, the store price processor and the desktop store together, over the real finance
// processor and purchase tracker. A "kill" keeps only what reached the disk: the preferences as they
// were last saved and the profile of the last successful save; a restart builds the store side anew
// over them.
#include "../../economy/economy_fixture.hpp"
#include "app/persistence/serialization_service.hpp"
#include "engine/device/preferences.hpp"
#include "engine/device/trusted_clock.hpp"
#include "engine/input/input.hpp"
#include "game/economy/api/finance_components.hpp"
#include "game/economy/api/game_resources_extensions.hpp"
#include "game/economy/api/purchase_tracker.hpp"
#include "game/economy/api/rewards.hpp"
#include "game/economy/bank/purchase_tracker.hpp"
#include "game/monetization/api/monetization_prices.hpp"
#include "game/monetization/purchases/desktop_store_service.hpp"
#include "game/monetization/purchases/editor_inapp_controller.hpp"
#include "game/monetization/purchases/granted_purchases.hpp"
#include "game/monetization/purchases/inapp_price_processor.hpp"
#include "game/monetization/purchases/store_inapp_controller.hpp"
#include "runtime/tasks/cancellation.hpp"
#include "runtime/tasks/frame_scheduler.hpp"
#include "test_paths.hpp"

#include <fstream>
#include <regex>

namespace purchases_test {
namespace {

using game::GameResourceId;
using game::StoreAnswer;

constexpr const char* Gems = "petalrush.gems.small";

// Both fixtures hand this to the economy fixture, so that the list of granted transactions can be
// kept on the game context.
void RegisterPurchaseComponents(runtime::TypeRegistry&, runtime::ModuleBuilder& m) {
    ecs::DeclareComponent<game::CGrantedTransactions>(m, "Tests.Purchases.CGrantedTransactions")
        .Attr<game::GameCtx>();
}

/// What a save put on the disk: the hard currency and the granted transactions.
struct SavedProfile {
    double hard = 0;
    std::vector<std::string> granted;
};

/// A profile save that succeeds unless blocked and remembers what it wrote and the preferences of
/// that moment.
class DiskSave final : public app::ISerializationService {
public:
    // Both callbacks must be set before the first unblocked save, because TrySerialize calls them
    // without a check.
    std::function<SavedProfile()> capture;
    std::function<engine::MemoryPreferences()> preferences;
    bool blocked = false;
    // Counts successful writes; a blocked attempt leaves it unchanged.
    int writes = 0;
    std::optional<SavedProfile> saved;
    // The store confirms a purchase after the save, so this copy still holds the purchase as
    // pending. It stands for a process that died between the two steps.
    std::optional<engine::MemoryPreferences> preferencesAtSave;

    bool TrySerialize() override {
        // A blocked save returns before anything is captured, so the profile of the last
        // successful save stays as it was.
        if (blocked)
            return false;
        ++writes;
        saved = capture();
        preferencesAtSave = preferences();
        return true;
    }
    // The result is dropped here, so a caller that must know whether the profile was written has
    // to use TrySerialize.
    void Serialize() override { TrySerialize(); }
    const std::string& LocationToLoad() const override { return _location; }
    void SetLocationToLoad(std::string) override {}
    void EnableTag(const app::SerializationTag&, app::Operation, bool) override {}
    void AddLocation(const std::string&, bool) override {}
    void RemoveLocation(const std::string&) override {}
    std::vector<std::string> ActiveLocationIds() const override { return {}; }
    void Resolve(runtime::di::Container&) override {}
    void Deserialize() override {}
    void ResetAllProgress() override {}

private:
    std::string _location = "Location01";
};

/// Preferences whose saves may fail, as on a full disk; `onDisk` is what the last save wrote.
class DiskPreferences final : public engine::MemoryPreferences {
public:
    explicit DiskPreferences(engine::MemoryPreferences disk)
        : MemoryPreferences(std::move(disk)) {}
    bool Save() override {
        // A failed save leaves onDisk as it was, while the values in memory keep the change. The
        // two can therefore differ, and a test picks which of them survives a kill.
        if (full) {
            runtime::Log::Error("[Preferences] Cannot write: No space left on device");
            return false;
        }
        // The cast copies just the stored values, without the flag and the disk copy that this
        // class adds.
        onDisk = static_cast<const MemoryPreferences&>(*this);
        return MemoryPreferences::Save();
    }
    bool full = false;
    // Starts empty even when the run was given earlier preferences; it is filled by the first save
    // that succeeds.
    engine::MemoryPreferences onDisk;
};

/// One run of the store side of the game over the preferences file.
struct StoreRun {
    // The controller takes its restore interface as a shared pointer, but the store is a member of
    // this run. The empty deleter keeps that pointer from destroying it.
    explicit StoreRun(engine::MemoryPreferences disk)
        : preferences(std::move(disk))
        , store(preferences, game::DefaultStorePrices())
        , controller(store, preferences, game::DefaultStoreCatalogue(),
                     std::shared_ptr<game::IStoreRestore>(&store, [](game::IStoreRestore*) {})) {}

    // The order of these members matters: the store is built from the preferences and the
    // controller from both, and they are destroyed in reverse.
    DiskPreferences preferences;
    game::DesktopStoreService store;
    game::StoreInappController controller;
};

// The store side, made of the run and its price processor, is replaced at each start. The finance
// processor, the tracker, the save and the game context last for the whole test, so a restart has
// to put the profile back by hand.
class PurchaseFlowTest : public economy_test::EconomyTest {
protected:
    PurchaseFlowTest()
        : EconomyTest(&RegisterPurchaseComponents) {
        auto item = std::make_shared<game::BankItemModel>();
        item->_id = app::DbEntityId("BankGems");
        item->_price = std::make_shared<game::InappPrice>(Gems);
        item->_reward = std::make_shared<game::HardCurrencyReward>(50, "", "hard_50");
        item->_titleTerm = "Bank/Gems";
        // The bank list shares ownership of the item, which keeps this plain pointer valid for the
        // whole test.
        gems = item.get();
        bank.push_back(item);
        app::MemoryCtxBuilder builder({app::DbCollection::Of(bank)});
        data.Context = builder.BuildAsync(nullptr).Result();
        // Reads the live game at the time of the save. A game without the transactions component
        // saves an empty list.
        save.capture = [this] {
            SavedProfile p;
            p.hard = Hard();
            if (const auto* granted = Game().Get<game::CGrantedTransactions>())
                p.granted = granted->Value;
            return p;
        };
        // Looks up the run when called, so it follows restarts, but no save may happen between
        // Stop and Start, while there is no run. It copies the values in memory, whether or not
        // they were saved.
        save.preferences = [this] { return run->preferences; };
        Start(engine::MemoryPreferences());
    }
    ~PurchaseFlowTest() override { Stop(); }

    // Builds the run first because the processor is bound to its controller. The store itself is
    // not started here: a test can still change its script, or pay with no store connected, before
    // calling Enter.
    void Start(engine::MemoryPreferences disk) {
        run = std::make_unique<StoreRun>(std::move(disk));
        processor = std::make_shared<game::InappPriceProcessor>(data, run->controller, tracker, Game(), save,
                                                                nullptr);
        // Registered again for each run, so that payments in a store price reach the processor of
        // the current run.
        finance->Register(processor);
    }
    // The processor works on the run's controller, so it is disposed while the run still exists.
    // With nothing running this does nothing, so it may be called twice.
    void Stop() {
        if (processor) {
            processor->Dispose();
            processor.reset();
        }
        run.reset();
    }
    /// Starts the store and enters the location.
    void Enter() {
        // The desktop store finishes its start within the call, so no frames have to pass. A
        // failed ASSERT leaves this helper alone; the calling test goes on.
        auto started = run->controller.InitializeAsync();
        ASSERT_TRUE(started.IsCompletedSuccessfully());
        run->controller.SetCanHandlePurchases(true);
    }
    /// Ends the process; what reached the disk survives, the profile is read back into the game.
    void KillAndRestart(bool afterSaveBeforeConfirm = false) {
        // With the flag set, the restart uses the preferences copied during the last save, if
        // there was one. Otherwise it uses the run's values in memory, as if all of them had been
        // saved.
        KillAndRestartOn(afterSaveBeforeConfirm && save.preferencesAtSave ? *save.preferencesAtSave
                                                                          : run->preferences);
    }
    /// The same, over the preferences `disk`.
    void KillAndRestartOn(engine::MemoryPreferences disk) {
        // The argument is a copy, so it outlives the run destroyed here even when the caller
        // passed that run's own preferences.
        Stop();
        // Without a successful save the player comes back with no gems and no granted
        // transactions. A grant that was not saved is lost this way, as it would be in a real
        // kill.
        const SavedProfile profile = save.saved.value_or(SavedProfile{});
        game::CGameResourcesExtensions::Set(Game(), GameResourceId::HardCurrency, profile.hard);
        // The granted ids are back before the new processor exists, so a purchase delivered again
        // can be recognised as already granted.
        Game().Add<game::CGrantedTransactions>(true).Value = profile.granted;
        Start(std::move(disk));
    }
    // Goes the way of a tap in the bank: the tracker pays through the finance processor, which
    // hands the store price to the registered processor.
    runtime::Task<> Buy() { return tracker.ProcessBankItemAsync(gems, game::RewardViewData()); }
    double Hard() { return game::CGameResourcesExtensions::Get(Game(), GameResourceId::HardCurrency); }
    // Reads the store of the current run, whose records come from its preferences. After a restart
    // it still counts the earlier charges that those preferences hold.
    std::size_t Charged() { return run->store.Charged().size(); }
    // Purchases the store has charged but not yet seen confirmed; these are the ones it delivers
    // again after a restart.
    std::size_t Pending() { return run->store.Pending().size(); }

    engine::ManualTrustedClock clock;
    // Built before the constructor body runs, so the economy fixture must already have created the
    // finance processor.
    game::PurchaseTracker tracker{*finance, Game(), clock};
    DiskSave save;
    const game::BankItemModel* gems = nullptr;
    std::unique_ptr<StoreRun> run;
    std::shared_ptr<game::InappPriceProcessor> processor;
};

TEST_F(PurchaseFlowTest, AConfirmedPurchaseGrantsOnceSavesThenConfirms) {
    Enter();
    const double before = Hard();
    // The script gives one answer per purchase, in order.
    run->store.Script().answers = {StoreAnswer::Confirm};
    auto purchase = Buy();
    ASSERT_TRUE(purchase.IsCompletedSuccessfully());
    EXPECT_EQ(Hard(), before + 50);
    EXPECT_EQ(Charged(), 1u);
    EXPECT_EQ(Pending(), 0u) << "confirmed after the save";
    ASSERT_TRUE(save.saved);
    EXPECT_EQ(save.saved->hard, before + 50) << "the grant was in the write that allowed confirming";
    ASSERT_EQ(save.saved->granted.size(), 1u);
    // The middle part of the id is not fixed, so the test checks its shape: 16 hexadecimal digits,
    // then the number 1.
    EXPECT_TRUE(std::regex_match(save.saved->granted[0], std::regex("desktop-[0-9a-f]{16}-1")))
        << save.saved->granted[0];
    EXPECT_TRUE(run->controller.PendingTransactions().empty());
}

TEST_F(PurchaseFlowTest, RefusalsEndThePaymentAsCancelledAndChargeNothing) {
    struct Case {
        const char* name;
        StoreAnswer answer;
        const char* reason;
    };
    for (const Case& c : {Case{"cancel", StoreAnswer::Cancel, "UserCancelled"},
                          Case{"decline", StoreAnswer::Decline, "PaymentDeclined"}}) {
        SCOPED_TRACE(c.name);
        // The same run is entered for both cases; starting a store that is already up completes at
        // once.
        Enter();
        const double before = Hard();
        run->store.Script().answers = {c.answer};
        auto purchase = Buy();
        ASSERT_TRUE(purchase.IsCanceled());
        // The reason is compared when the cancelled task carries a purchase failure; a plain
        // cancellation is accepted too.
        try {
            purchase.Result();
        } catch (const game::PurchaseFailureException& e) {
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
        } catch (const runtime::OperationCanceledException&) {
        }
        EXPECT_EQ(Hard(), before);
        EXPECT_EQ(Charged(), 0u);
        // The refused payment must also leave the processor's waiting list, not just end its task.
        EXPECT_EQ(processor->WaitingPayments(), 0u);
    }
}

TEST_F(PurchaseFlowTest, WithoutAStartedStoreOrProductThePaymentFailsInsteadOfHanging) {
    // No start at all: the store connection is absent.
    auto noStore = Buy();
    EXPECT_TRUE(noStore.IsCanceled());
    EXPECT_TRUE(log.Contains(runtime::LogLevel::Error, "IAPManager is not available"));
    // A start that fails: product queries fail with its message, payments still end.
    run->store.Script().initializationFailure = app::StoreInitializationFailureReason::PurchasingUnavailable;
    // This start reports its failure through its own task. A product query then fails with an
    // exception, while a payment ends as cancelled.
    auto started = run->controller.InitializeAsync();
    ASSERT_TRUE(started.IsFaulted());
    auto label = run->controller.GetProductAsync(Gems);
    ASSERT_TRUE(label.IsFaulted());
    EXPECT_THROW(label.Result(), runtime::Exception);
    EXPECT_TRUE(Buy().IsCanceled());
    EXPECT_EQ(processor->WaitingPayments(), 0u);

    // A store that does not sell the product.
    KillAndRestart();
    // The restart made a new store with a new script, so the start failure set above is gone and
    // this start succeeds.
    run->store.Script().unknownProducts = {Gems};
    Enter();
    EXPECT_TRUE(Buy().IsCanceled());
    EXPECT_EQ(Charged(), 0u);
}

// Killed at each point between the tap and the store's confirmation, restarted and restored: the
// player has the gems exactly once and was charged exactly once.
TEST_F(PurchaseFlowTest, KilledAnywhereBetweenTapAndConfirmationGrantsExactlyOnce) {
    enum class Kill {
        BeforeStoreAnswer,
        StoreAnsweredBeforeLocation,
        GrantedSaveBlocked,
        SavedNotConfirmed,
        Done
    };
    struct Case {
        const char* name;
        Kill kill;
        // Also the expected number of grants: the gems at the end must be 50 times this.
        std::size_t charged;
    };
    const Case cases[] = {
        {"before the store answered", Kill::BeforeStoreAnswer, 0},
        {"answered while no location was entered", Kill::StoreAnsweredBeforeLocation, 1},
        {"granted, save blocked", Kill::GrantedSaveBlocked, 1},
        {"saved, not confirmed", Kill::SavedNotConfirmed, 1},
        {"finished", Kill::Done, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without these resets, a case that is killed before any save would restart from the
        // profile of the case before it.
        save.saved.reset();
        save.preferencesAtSave.reset();
        save.blocked = false;
        Stop(); // a fresh profile and store for each case
        Start(engine::MemoryPreferences());
        Game().Add<game::CGrantedTransactions>(true).Value.clear();
        game::CGameResourcesExtensions::Set(Game(), GameResourceId::HardCurrency, 0);

        // The store is up but no location is entered yet; each case chooses when that happens.
        auto started = run->controller.InitializeAsync();
        switch (c.kill) {
        case Kill::BeforeStoreAnswer:
            run->controller.SetCanHandlePurchases(true);
            // The payment is left open and nothing is charged, so the restart has nothing to
            // deliver: 0 gems and 0 charges.
            run->store.Script().answers = {StoreAnswer::NoAnswer};
            (void)Buy();
            break;
        case Kill::StoreAnsweredBeforeLocation:
            // The purchase was answered during a location switch: charged and held.
            run->store.Script().answers = {StoreAnswer::Confirm};
            run->controller.SetCanHandlePurchases(true);
            run->controller.SetCanHandlePurchases(false);
            // Bought straight from the store, so no payment is waiting for the answer. The
            // controller holds the result in memory, where the kill destroys it; after the restart
            // it has to come from the store's pending record.
            run->store.InitiatePurchase(*run->store.FindProduct(Gems));
            EXPECT_EQ(run->controller.HeldResults(), 1u);
            break;
        case Kill::GrantedSaveBlocked:
            // The gems are granted in memory but the profile is not written. The kill takes the
            // balance back to 0, and the delivery after the restart grants the 50 that count.
            save.blocked = true;
            run->controller.SetCanHandlePurchases(true);
            run->store.Script().answers = {StoreAnswer::Confirm};
            (void)Buy();
            EXPECT_EQ(Pending(), 1u) << "not confirmed without a save";
            break;
        // Both cases run the same purchase and differ in the preferences they restart from. For
        // the unconfirmed one, the store still lists the purchase as pending while the saved
        // profile already holds its id, so the second delivery must be confirmed without another
        // 50 gems.
        case Kill::SavedNotConfirmed:
        case Kill::Done:
            run->controller.SetCanHandlePurchases(true);
            run->store.Script().answers = {StoreAnswer::Confirm};
            (void)Buy();
            break;
        }
        KillAndRestart(c.kill == Kill::SavedNotConfirmed);
        // Must come before Enter: the purchase is delivered there, and with the save still blocked
        // it would stay pending.
        save.blocked = false;
        Enter(); // the store delivers what is still pending
        // Asked for twice, because a repeated restore must not add gems or charges.
        run->controller.RestorePurchases();
        run->controller.RestorePurchases();
        EXPECT_EQ(Hard(), 50.0 * static_cast<double>(c.charged));
        EXPECT_EQ(Charged(), c.charged);
        EXPECT_EQ(Pending(), 0u);
        // And once more after a further restart.
        KillAndRestart();
        // This restart reads the profile saved by the recovery, which must already hold both the
        // gems and the transaction id.
        Enter();
        run->controller.RestorePurchases();
        EXPECT_EQ(Hard(), 50.0 * static_cast<double>(c.charged));
    }
}

// The preferences that hold the store's records are lost, or never reach the disk: the next purchase
// is still a new one, granted and charged.
TEST_F(PurchaseFlowTest, APurchaseAfterThePreferencesAreLostIsGrantedAsANewOne) {
    for (bool lost : {true, false}) {
        SCOPED_TRACE(lost ? "preferences lost" : "preferences never written");
        save.saved.reset();
        Stop();
        Start(engine::MemoryPreferences());
        Game().Add<game::CGrantedTransactions>(true).Value.clear();
        game::CGameResourcesExtensions::Set(Game(), GameResourceId::HardCurrency, 0);
        // Summed over the runs, because each restart begins with an empty store record and
        // Charged() counts from there.
        std::size_t charges = 0;
        for (int purchase = 0; purchase < 2; ++purchase) {
            // Set in every round, since a restart creates new preferences that can be written.
            // With the disk full onDisk stays empty, so both variants restart from nothing.
            run->preferences.full = !lost;
            Enter();
            run->store.Script().answers = {StoreAnswer::Confirm};
            ASSERT_TRUE(Buy().IsCompletedSuccessfully());
            charges += Charged();
            KillAndRestartOn(lost ? engine::MemoryPreferences() : run->preferences.onDisk);
        }
        EXPECT_EQ(charges, 2u);
        // The profile does survive: the first round saves 50 gems and one id, the second starts
        // from those and saves 100 and two ids.
        EXPECT_EQ(Hard(), 100.0);
        ASSERT_TRUE(save.saved);
        EXPECT_EQ(save.saved->granted.size(), 2u);
        // This line would mean that the second purchase was taken for the first one, and that the
        // player paid for nothing.
        EXPECT_FALSE(log.Contains(runtime::LogLevel::Info, "was granted before"));
    }
}

// With the disk full, neither the grant nor the store's record reaches it; the log says so, and a
// restart finds nothing charged and nothing granted.
TEST_F(PurchaseFlowTest, AFullDiskLogsWhatBecomesOfThePurchase) {
    struct Case {
        const char* name;
        bool preferencesFull;
        const char* line;
        double hardAfterRestart;
        std::size_t chargedAfterRestart;
    } cases[] = {
        {"profile only", false, "is granted but not saved; the store keeps it pending", 50, 1},
        {"profile and store", true,
         "is granted for this run only: neither the profile nor the store's record", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        save.saved.reset();
        Stop();
        Start(engine::MemoryPreferences());
        Game().Add<game::CGrantedTransactions>(true).Value.clear();
        game::CGameResourcesExtensions::Set(Game(), GameResourceId::HardCurrency, 0);
        Enter();
        // The profile save fails in both cases; they differ in whether the store can still write
        // its own record of the purchase.
        save.blocked = true;
        run->preferences.full = c.preferencesFull;
        run->store.Script().answers = {StoreAnswer::Confirm};
        // A capture for each case, so that lines logged by the case before cannot satisfy the
        // checks.
        runtime::LogCapture lines;
        // The payment succeeds even though nothing was saved: the player has the gems for the rest
        // of this run.
        ASSERT_TRUE(Buy().IsCompletedSuccessfully());
        EXPECT_TRUE(lines.Contains(runtime::LogLevel::Warning, c.line));
        EXPECT_EQ(lines.Contains(runtime::LogLevel::Error, "is not recorded: after a restart it is neither"),
                  c.preferencesFull);

        save.blocked = false;
        // Restarts from what was really written, because the values in memory hold the purchase
        // even when the disk was full. With the store's record written, the purchase is delivered
        // again and gives 50; without it there is no gem and no charge.
        KillAndRestartOn(run->preferences.onDisk);
        Enter();
        run->controller.RestorePurchases();
        EXPECT_EQ(Hard(), c.hardAfterRestart);
        EXPECT_EQ(Charged(), c.chargedAfterRestart);
        EXPECT_EQ(Pending(), 0u);
    }
}

TEST_F(PurchaseFlowTest, ANewerPaymentOfTheSameProductEndsTheOlderAsCancelled) {
    Enter();
    // The first payment gets no answer and keeps waiting, so the second one finds it open and ends
    // it. The second answer then belongs to the newer payment.
    run->store.Script().answers = {StoreAnswer::NoAnswer, StoreAnswer::Confirm};
    auto older = Buy();
    auto newer = Buy();
    EXPECT_TRUE(older.IsCanceled());
    ASSERT_TRUE(newer.IsCompletedSuccessfully());
    EXPECT_EQ(Hard(), game::CGameResourcesExtensions::Get(Game(), GameResourceId::HardCurrency));
    EXPECT_EQ(Charged(), 1u);
    EXPECT_EQ(processor->WaitingPayments(), 0u);
}

TEST_F(PurchaseFlowTest, ADeliveryForAProductNoBankItemSellsStaysPending) {
    Enter();
    run->store.Script().answers = {StoreAnswer::Confirm};
    // The store's catalogue has this product, but the fixture's bank sells just the small one.
    // With no item to grant there is no save, and so no confirmation.
    run->store.InitiatePurchase(*run->store.FindProduct("petalrush.gems.large"));
    EXPECT_TRUE(
        log.Contains(runtime::LogLevel::Error, "Can't find item with inapp id 'petalrush.gems.large'"));
    EXPECT_EQ(Pending(), 1u);
    EXPECT_EQ(save.writes, 0);
}

/// A store that answers its start only when told to.
class LateStore final : public app::IStoreService, public app::IStoreController {
public:
    // Keeps the listener and reports nothing. A test finishes the start itself by calling
    // OnInitialized, and can deliver purchases before that.
    void Initialize(app::IStoreListener& l, app::StoreConfiguration) override {
        ++starts;
        listener = &l;
    }
    std::vector<app::StoreProduct> Products() const override { return {}; }
    // Makes up a product for whatever id is asked for, all at the same price, so tests need no
    // catalogue entries.
    std::optional<app::StoreProduct> FindProduct(std::string_view id) const override {
        app::StoreProduct p;
        p.definitionId = std::string(id);
        p.metadata.localizedPriceString = "$0.99";
        return p;
    }
    void InitiatePurchase(const app::StoreProduct&) override {}
    void ConfirmPendingPurchase(const app::StoreProduct&) override {}

    int starts = 0;
    // Null until the controller starts the store, so a test must call InitializeAsync before it
    // uses this.
    app::IStoreListener* listener = nullptr;
};

TEST(StoreInappControllerTest, ConcurrentStartsShareOneAndHeldSuccessesWaitForTheLocation) {
    runtime::LogCapture log;
    engine::MemoryPreferences preferences;
    LateStore store;
    game::StoreInappController controller(store, preferences, game::DefaultStoreCatalogue(), nullptr);
    // Keeps the order of the results and marks the restored ones, so one comparison checks both.
    std::vector<std::string> raised;
    auto connection = controller.OnResultPurchase.Subscribe([&](const game::ResultPurchaseEx& r) {
        raised.push_back(r.Product().transactionId + (r.IsRestored ? ":restored" : ""));
    });

    // The second start joins the first instead of calling the store again, and the label query
    // waits for the same start.
    auto first = controller.InitializeAsync();
    auto second = controller.InitializeAsync();
    auto label = controller.GetLabelAsync(std::make_shared<game::InappPrice>(Gems));
    EXPECT_EQ(store.starts, 1);
    EXPECT_FALSE(first.IsCompleted());

    // A success before the store is up and before the location is entered is held, in order.
    app::StoreProduct a = *store.FindProduct(Gems);
    a.transactionId = "t1";
    app::StoreProduct b = a;
    b.transactionId = "t2";
    store.listener->ProcessPurchase(a);
    store.listener->ProcessPurchase(b);
    // One answer from the store completes both starts and the label. The held purchases stay held,
    // because they wait for the location as well.
    store.listener->OnInitialized(store);
    EXPECT_TRUE(first.IsCompletedSuccessfully());
    EXPECT_TRUE(second.IsCompletedSuccessfully());
    ASSERT_TRUE(label.IsCompletedSuccessfully());
    EXPECT_EQ(label.Result(), "$0.99");
    EXPECT_TRUE(raised.empty()) << "no location entered yet";

    controller.SetCanHandlePurchases(true);
    // Results that were held come out in order of arrival and are marked as restored.
    EXPECT_EQ(raised, (std::vector<std::string>{"t1:restored", "t2:restored"}));
    EXPECT_EQ(controller.HeldResults(), 0u);
    EXPECT_TRUE(log.Contains(runtime::LogLevel::Info, "ProcessBoughtQueueProducts count: 2"));

    // From the unload on, successes are held again; failures always go at once.
    controller.SetCanHandlePurchases(false);
    app::StoreProduct c = a;
    c.transactionId = "t3";
    store.listener->ProcessPurchase(c);
    store.listener->OnPurchaseFailed(a, app::StorePurchaseFailureReason::UserCancelled);
    // Two results were raised before. The failure of the first product makes three, while the new
    // success is held.
    EXPECT_EQ(raised.size(), 3u);
    EXPECT_EQ(controller.HeldResults(), 1u);
    EXPECT_EQ(controller.InitializeAsync().IsCompletedSuccessfully(), true);
    EXPECT_EQ(store.starts, 1);

    // Entering again delivers the held one; with nothing held the delivery still reports its count.
    controller.SetCanHandlePurchases(true);
    EXPECT_EQ(raised.size(), 4u);
    EXPECT_TRUE(log.Contains(runtime::LogLevel::Info, "ProcessBoughtQueueProducts count: 1"));
    EXPECT_FALSE(log.Contains(runtime::LogLevel::Info, "ProcessBoughtQueueProducts count: 0"));
    controller.SetCanHandlePurchases(false);
    controller.SetCanHandlePurchases(true);
    EXPECT_TRUE(log.Contains(runtime::LogLevel::Info, "ProcessBoughtQueueProducts count: 0"));
}

TEST(StoreInappControllerTest, AThrowingHandlerDoesNotRedeliverAndPendingIdsSurviveCommas) {
    runtime::LogCapture log;
    engine::MemoryPreferences preferences;
    // The ids are stored as one comma-separated string. The empty parts at the ends and between
    // the two commas are dropped, which leaves a and b.
    preferences.SetString(game::BaseInappController::TransactionsKey, ",a,,b,");
    LateStore store;
    // No restore interface is given, and the platform name is passed in so that the warning
    // checked at the end is the same wherever the test runs.
    game::StoreInappController controller(store, preferences, game::DefaultStoreCatalogue(), nullptr,
                                          "Linux");
    EXPECT_EQ(controller.PendingTransactions(), (std::vector<std::string>{"a", "b"}));
    auto started = controller.InitializeAsync();
    store.listener->OnInitialized(store);
    controller.SetCanHandlePurchases(false);

    int calls = 0;
    auto throwing = controller.OnResultPurchase.Subscribe([&](const game::ResultPurchaseEx&) {
        ++calls;
        throw runtime::InvalidOperationException("handler broke");
    });
    app::StoreProduct a = *store.FindProduct("a");
    // Held, because the location was left just before; the handler is not called until the next
    // entry.
    store.listener->ProcessPurchase(a);
    controller.SetCanHandlePurchases(true);
    // Leaving and entering once more triggers another delivery, which would call the handler again
    // if the result were still queued.
    controller.SetCanHandlePurchases(false);
    controller.SetCanHandlePurchases(true);
    EXPECT_EQ(calls, 1) << "taken off the queue before it was raised";
    EXPECT_TRUE(log.Contains(runtime::LogLevel::Error, "handler broke"));
    // The id of the delivered purchase is removed even though its handler threw; the other id,
    // never delivered, stays.
    EXPECT_EQ(controller.PendingTransactions(), std::vector<std::string>{"b"});

    // A store that cannot deliver past purchases again says so, naming the platform.
    controller.RestorePurchases();
    EXPECT_TRUE(log.Contains(runtime::LogLevel::Warning,
                             "Linux is not a supported platform for the IAP restore button"));
}

TEST(PurchaseSignalTest, ACancelledWaitEndsAloneAndAFailureReachesEveryWaiter) {
    game::purchases::AsyncEvent started;
    runtime::CancellationTokenSource leaving;
    // Two waits on one signal, of which one can be cancelled through its token.
    auto plain = started.WaitAsync();
    auto cancellable = started.WaitAsync(leaving.Token());
    leaving.Cancel();
    EXPECT_TRUE(cancellable.IsCanceled());
    EXPECT_FALSE(plain.IsCompleted()) << "the signal is not touched by one waiter leaving";
    started.FireEvent();
    ASSERT_TRUE(plain.IsCompletedSuccessfully());
    EXPECT_TRUE(plain.Result());

    game::purchases::AsyncEvent failing;
    runtime::CancellationTokenSource staying;
    auto waiting = failing.WaitAsync(staying.Token());
    // A failure also reaches a waiter that holds a token which was not cancelled.
    failing.FireException(
        std::make_exception_ptr(runtime::Exception("IAP initialization failed : NoProducts")));
    ASSERT_TRUE(waiting.IsFaulted());
    EXPECT_THROW(waiting.Result(), runtime::Exception);
    // The failure stays in the signal, so a wait begun afterwards fails too instead of hanging.
    EXPECT_THROW(failing.WaitAsync().Result(), runtime::Exception);
}

} // namespace
} // namespace purchases_test

namespace purchases_test {
namespace {

// Every store price of the shipped bank is a product of the store's catalogue, or it could never be
// bought.
TEST(StoreCatalogueTest, SellsEveryProductTheBankPricesInTheStore) {
    std::ifstream file(std::string(PETAL_SOURCE_DIR) + "/content/tables/db/bank_items.json");
    ASSERT_TRUE(file) << "bank_items.json";
    // The extra parentheses around the first iterator keep this from being read as a function
    // declaration.
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // Searches the raw text instead of parsing the JSON and captures the quoted value after each
    // product id key, with or without spaces around the colon.
    const std::regex productId("\"_productId\"\\s*:\\s*\"([^\"]+)\"");
    std::vector<std::string> catalogue;
    for (const auto& product : game::DefaultStoreCatalogue().products)
        catalogue.push_back(product.id);
    int found = 0;
    for (std::sregex_iterator it(text.begin(), text.end(), productId), end; it != end; ++it, ++found)
        EXPECT_NE(std::find(catalogue.begin(), catalogue.end(), (*it)[1].str()), catalogue.end()) << (*it)[1];
    // Without this, a renamed key or an empty table would give no matches and the test would pass
    // without checking anything.
    EXPECT_GT(found, 0);
    for (const auto& [id, metadata] : game::DefaultStorePrices())
        EXPECT_FALSE(metadata.localizedPriceString.empty()) << id;
}

} // namespace
} // namespace purchases_test

namespace purchases_test::development_store {
namespace {

/// The development store behind the store price processor, its second passing in frames of 0.1 s.
class DevelopmentStoreTest : public economy_test::EconomyTest {
protected:
    DevelopmentStoreTest()
        : EconomyTest(&RegisterPurchaseComponents) {
        auto item = std::make_shared<game::BankItemModel>();
        item->_id = app::DbEntityId("BankGems");
        item->_price = std::make_shared<game::InappPrice>(Gems);
        item->_reward = std::make_shared<game::HardCurrencyReward>(50, "", "hard_50");
        item->_titleTerm = "Bank/Gems";
        gems = item.get();
        bank.push_back(item);
        app::MemoryCtxBuilder builder({app::DbCollection::Of(bank)});
        data.Context = builder.BuildAsync(nullptr).Result();
        // These tests do not look at the saved profile, so an empty one is enough for the save to
        // succeed and the purchase to be confirmed.
        save.capture = [] { return SavedProfile{}; };
        save.preferences = [this] { return preferences; };
        processor = std::make_shared<game::InappPriceProcessor>(data, store, tracker, Game(), save, nullptr);
        finance->Register(processor);
        auto started = store.InitializeAsync();
        // Starting this store takes time on the frame scheduler, so frames must pass before it is
        // up: 1.05 s rounds up to 11 frames, or 1.1 s.
        Pass(1.05);
        EXPECT_TRUE(started.IsCompletedSuccessfully());
        store.SetCanHandlePurchases(true);
    }
    // Disposes the processor while the store, tracker and save it was given still exist.
    ~DevelopmentStoreTest() override { processor->Dispose(); }

    void Pass(double seconds) {
        // The small margin absorbs rounding. Nine steps of 0.1 add up to just under 0.9, so
        // without it Pass(0.9) would run a tenth frame and reach the full second.
        for (double t = 0; t < seconds - 1e-9; t += 0.1)
            frames.Tick(0.1, 0.1);
    }
    runtime::Task<> Buy() { return tracker.ProcessBankItemAsync(gems, game::RewardViewData()); }
    double Hard() { return game::CGameResourcesExtensions::Get(Game(), GameResourceId::HardCurrency); }

    runtime::FrameScheduler frames;
    engine::MemoryPreferences preferences;
    engine::Input input;
    // Declared after the preferences, scheduler and input it is built from, so that they exist
    // before it and outlive it.
    game::EditorInappController store{preferences, frames, &input};
    engine::ManualTrustedClock clock;
    game::PurchaseTracker tracker{*finance, Game(), clock};
    DiskSave save;
    const game::BankItemModel* gems = nullptr;
    std::shared_ptr<game::InappPriceProcessor> processor;
};

TEST_F(DevelopmentStoreTest, APurchaseIsFreeASecondLaterAndFailsAsDeclinedWhileAskedTo) {
    const double before = Hard();
    auto bought = Buy();
    Pass(0.9);
    EXPECT_FALSE(bought.IsCompleted());
    // While the second runs, the purchase is listed as pending under its product id.
    EXPECT_EQ(store.PendingTransactions(), std::vector<std::string>{Gems});
    // Two more frames bring the total to 1.1 s, past the one-second delay.
    Pass(0.2);
    ASSERT_TRUE(bought.IsCompletedSuccessfully());
    EXPECT_EQ(Hard(), before + 50);
    EXPECT_TRUE(log.Contains(runtime::LogLevel::Info, std::string("Product purchased: ") + Gems));
    EXPECT_TRUE(store.PendingTransactions().empty());

    // Set before the purchase, which still takes its second and then fails.
    store.SetAlwaysFailPurchase(true);
    auto refused = Buy();
    Pass(1.1);
    ASSERT_TRUE(refused.IsCanceled()) << "a failed purchase ends the payment without an error";
    try {
        refused.Result();
        // The task must throw here, so that the reason in the exception is sure to be compared.
        ADD_FAILURE() << "the payment did not fail";
    } catch (const game::PurchaseFailureException& e) {
        EXPECT_NE(std::string(e.what()).find("PaymentDeclined"), std::string::npos) << e.what();
    }
    EXPECT_EQ(Hard(), before + 50) << "nothing granted";
    EXPECT_TRUE(store.PendingTransactions().empty());
    EXPECT_EQ(processor->WaitingPayments(), 0u);
}

TEST_F(DevelopmentStoreTest, ARestoreDeliversTheNamedProductAsBoughtElsewhereAndShiftShowsIds) {
    std::vector<game::ResultPurchaseEx> results;
    auto listening =
        store.OnResultPurchase.Subscribe([&](const game::ResultPurchaseEx& r) { results.push_back(r); });
    store.RestorePurchases();
    EXPECT_TRUE(results.empty()) << "nothing named";
    store.SetPurchaseToRestore(Gems);
    store.RestorePurchases();
    // The restored purchase arrives within the call, with no frames passed in between.
    ASSERT_FALSE(results.empty());
    EXPECT_TRUE(results.front().IsSuccess());
    EXPECT_TRUE(results.front().IsRestored);
    EXPECT_EQ(results.front().Product().metadata.localizedPriceString, "FREE");

    auto label = store.GetProductAsync(Gems);
    ASSERT_TRUE(label.IsCompletedSuccessfully());
    EXPECT_EQ(label.Result().LocalizedPriceString, "FREE");
    // The press is followed by a new input frame before the query. While Shift is held, the price
    // text is replaced by the product id.
    input.KeyDown(engine::Key::Shift);
    input.BeginFrame();
    EXPECT_EQ(store.GetProductAsync(Gems).Result().LocalizedPriceString, Gems);
}

} // namespace
} // namespace purchases_test::development_store
