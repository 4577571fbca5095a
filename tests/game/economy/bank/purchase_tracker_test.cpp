/*
 * Checks the order of a bank purchase: pay, grant, record, report. The record covers the purchase
 * time, the cat unlock for store purchases and the removal from the active list, and it must be in
 * place while the reward popup is still open; the report waits until the popup closes. Two
 * trackers work on the same game entity and clock: one over the economy fixture's finance for real
 * balances, the other over a scripted double that journals each step and can refuse, fail or wait.
 * The fixture subscribes to the first one, so tests of the scripted tracker add their own
 * subscription when they need its reports.
 */
#include "bank_fixture.hpp"
#include "game/economy/api/prices.hpp"
#include "game/economy/api/rewards.hpp"
#include "game/economy/bank/purchase_tracker.hpp"
#include "game/monetization/api/monetization_prices.hpp"
#include "game/shell/api/save_components.hpp"
#include "runtime/tasks/task_completion_source.hpp"

namespace bank_test {
namespace {

/// Pays and grants by script, writing each step into a shared journal.
class ScriptedFinance final : public game::IFinanceProcessor {
public:
    // Holds a reference, so the journal must outlive this object; the fixture declares the journal
    // first for that reason.
    explicit ScriptedFinance(std::vector<std::string>& journal)
        : _journal(journal) {}
    void Resolve(runtime::di::Container&) override {}
    void Unregister(const game::IPriceProcessor&) override {}
    void Unregister(const game::IRewardProcessor&) override {}
    bool IsPurchaseProcessing() const override { return false; }
    bool IsEnough(const game::IPrice&) override { return true; }
    game::EnoughSubscription SubscribeEnoughChanged(std::shared_ptr<game::IPrice>,
                                                    game::EnoughChanged) override {
        return {};
    }
    void UnsubscribeEnoughChanged(const game::IPrice*, game::EnoughSubscription) override {}
    // The step is journaled before the refusal, so "pay" stands for an attempt and not for a
    // success. The refusal comes back as a failed task rather than being thrown from the call.
    runtime::Task<> ProcessAsync(std::shared_ptr<game::IPrice>) override {
        _journal.push_back("pay");
        if (refusePayment)
            return runtime::Task<>::FromException(
                std::make_exception_ptr(game::PurchaseFailureException("UserCancelled")));
        return runtime::Task<>::CompletedTask();
    }
    // The info text is added to the entry: "Gems" gives "grantGems" and no text gives "grant". The
    // grant counts as made when this is called, and the returned task ends when the popup closes,
    // which lets tests look at the state in between.
    runtime::Task<> ProcessAsync(std::shared_ptr<game::IReward>, game::RewardViewData data) override {
        _journal.push_back("grant" + data.Info().value_or(""));
        if (failGrant)
            return runtime::Task<>::FromException(
                std::make_exception_ptr(runtime::NotSupportedException("chest")));
        return popupClosed.GetTask();
    }
    runtime::Task<std::string> GetLabelAsync(std::shared_ptr<game::IPrice>, game::LabelOptions) override {
        return runtime::Task<std::string>::FromResult(std::string());
    }
    runtime::Task<std::string> GetLabelAsync(std::shared_ptr<game::IReward>, game::LabelOptions) override {
        return runtime::Task<std::string>::FromResult(std::string());
    }

    bool refusePayment = false;
    bool failGrant = false;
    // Completed by the fixture's constructor, so grants finish at once; a test that wants an open
    // popup assigns a new source before it buys.
    runtime::TaskCompletionSource<void> popupClosed;

private:
    std::vector<std::string>& _journal;
};

class TrackerTest : public BankTest {
protected:
    TrackerTest() {
        scripted.popupClosed.SetResult();
        // The journal entry tells whether any purchase time existed when the report came, which is
        // how the tests see that recording goes first. It does not look at the item's own id;
        // Recorded does that.
        bankConnection = tracker.SubscribeCompletedBankItemProcessing(
            [this](const std::shared_ptr<game::IPrice>&, const std::shared_ptr<game::IReward>&,
                   const std::optional<game::BankItemProcessData>& data) {
                journal.push_back(Game().Get<game::CLastPurchaseTime>() ? "report(recorded)" : "report");
                bankRecords.push_back(data);
            });
        priceConnection = tracker.SubscribeCompletedPriceProcessing(
            [this](const std::shared_ptr<game::IPrice>&, const std::optional<game::PriceProcessData>& data) {
                journal.push_back("price");
                priceRecords.push_back(data);
            });
    }
    // The product id and the reward's "hard_50" are the values that have to come back as ProductId
    // and OfferId in the report.
    std::shared_ptr<game::BankItemModel> StoreItem(const std::string& id) {
        auto item = Item(id);
        item->_price = std::make_shared<game::InappPrice>("petal.gems");
        item->_reward = std::make_shared<game::HardCurrencyReward>(50, "", "hard_50");
        return item;
    }
    // Compares for equality with the current time, which works because the clock stands still
    // during a purchase. An item recorded before a clock step would no longer count.
    bool Recorded(const game::BankItemModel& item) {
        const auto* times = Game().Get<game::CLastPurchaseTime>();
        return times && times->Get(item._id) == Now();
    }

    // Members are initialized in the order of declaration: the double needs the journal, and the
    // scripted tracker needs the double.
    std::vector<std::string> journal;
    ScriptedFinance scripted{journal};
    game::PurchaseTracker scriptedTracker{scripted, Game(), clock};
    game::PurchaseTracker tracker{*finance, Game(), clock};
    std::vector<std::optional<game::BankItemProcessData>> bankRecords;
    std::vector<std::optional<game::PriceProcessData>> priceRecords;
    runtime::Connection bankConnection, priceConnection;
};

// Follows one store purchase through an open popup. The second item in the active list shows that
// only the bought one is taken out.
TEST_F(TrackerTest, ABankPurchasePaysGrantsRecordsThenReports) {
    auto item = StoreItem("Bank01");
    auto other = Item("Bank02");
    SetActive({other.get(), item.get()});
    // The connection is kept in a local for the length of the test. The callback looks for the cat
    // unlock, so "report(cat)" proves that it was set before the report.
    auto connection =
        scriptedTracker.SubscribeCompletedBankItemProcessing([this](const auto&, const auto&, const auto&) {
            journal.push_back(Game().Has<game::CCatUnlocked>() ? "report(cat)" : "report");
        });
    // Replaces the source that the constructor completed, so the grant stays pending until the
    // test closes the popup itself.
    scripted.popupClosed = {};
    auto purchase = scriptedTracker.ProcessBankItemAsync(item.get(), game::RewardViewData("Gems"));
    EXPECT_EQ(journal, (std::vector<std::string>{"pay", "grantGems"}));
    EXPECT_TRUE(Recorded(*item)); // in the frame of the grant, so a save made now holds both
    EXPECT_EQ(journal, (std::vector<std::string>{"pay", "grantGems"})); // reported after the popups
    // Closing the popup resumes the purchase within this call, so the task is finished and the
    // report journaled by the next line.
    scripted.popupClosed.SetResult();
    EXPECT_TRUE(purchase.IsCompletedSuccessfully());
    EXPECT_EQ(journal, (std::vector<std::string>{"pay", "grantGems", "report(cat)"}));
    EXPECT_TRUE(Recorded(*item));
    EXPECT_EQ(ActiveIds(), std::vector<std::string>{"Bank02"});
}

TEST_F(TrackerTest, ARefusedOrFailedPaymentTakesAndGrantsNothing) {
    auto gems = Item("Bank01");
    gems->_price = std::make_shared<game::HardCurrencyPrice>(10);
    gems->_reward = std::make_shared<game::SoftCurrencyReward>(500);
    SetActive({gems.get()});
    // Less than the price of 10, so the payment fails inside the fixture's finance, and the
    // balances below must stay at 5 and 0.
    game::CGameResourcesExtensions::Set(Game(), game::GameResourceId::HardCurrency, 5);

    auto notEnough = tracker.ProcessBankItemAsync(
        gems.get(), game::RewardViewData(game::RewardViewOptions::DisableNotify));
    // The failure is held in the task and thrown when its result is read, so the purchase call
    // itself returns normally.
    EXPECT_THROW(notEnough.Result(), game::InsufficientlyException);
    EXPECT_EQ(game::CGameResourcesExtensions::Get(Game(), game::GameResourceId::HardCurrency), 5);
    EXPECT_EQ(game::CGameResourcesExtensions::Get(Game(), game::GameResourceId::SoftCurrency), 0);

    auto store = StoreItem("Bank02");
    scripted.refusePayment = true;
    auto refused = scriptedTracker.ProcessBankItemAsync(store.get(), {});
    EXPECT_THROW(refused.Result(), game::PurchaseFailureException);
    // No "grant" follows the refused "pay", so a refusal ends the purchase before the reward.
    EXPECT_EQ(journal, std::vector<std::string>{"pay"});

    // Neither failure may leave a trace: no purchase time, no cat unlock, and the item is still
    // offered.
    EXPECT_FALSE(Recorded(*gems));
    EXPECT_FALSE(Game().Has<game::CCatUnlocked>());
    EXPECT_EQ(ActiveIds(), std::vector<std::string>{"Bank01"});
    EXPECT_TRUE(bankRecords.empty());
}

TEST_F(TrackerTest, AFailedGrantLeavesThePricePaidAndRecordsNothing) {
    auto item = StoreItem("Bank01");
    scripted.failGrant = true;
    auto purchase = scriptedTracker.ProcessBankItemAsync(item.get(), {});
    EXPECT_THROW(purchase.Result(), runtime::NotSupportedException);
    // The same failure on the path for items that are already paid. The journal ends in "grant"
    // with neither a second "pay" nor a "saved", so the callback must not run when the grant
    // fails.
    auto delivered =
        scriptedTracker.ProcessPaidBankItemAsync(item.get(), {}, [this] { journal.push_back("saved"); });
    EXPECT_THROW(delivered.Result(), runtime::NotSupportedException);
    EXPECT_EQ(journal, (std::vector<std::string>{"pay", "grant", "grant"}));
    EXPECT_FALSE(Recorded(*item));
}

// The callback is the point where the caller can save: it runs once the grant and the record are
// both in place, but before the popup closes, so closing the game at the popup loses neither.
TEST_F(TrackerTest, AnAlreadyPaidItemIsGrantedAndRecordedBeforeItsPopupWithoutPaying) {
    auto item = StoreItem("Bank01");
    // Without this type the report would carry no data, and the ids checked at the end could not
    // be read.
    item->_purchaseAnalyticsType = game::PurchaseAnalyticsType::Offers;
    auto connection = scriptedTracker.SubscribeCompletedBankItemProcessing(
        [this](const auto&, const auto&, const std::optional<game::BankItemProcessData>& data) {
            journal.push_back("report");
            bankRecords.push_back(data);
        });
    scripted.popupClosed = {};
    // The check is made inside the callback, because looking after the call would not show whether
    // the record came before or after it.
    auto delivery = scriptedTracker.ProcessPaidBankItemAsync(item.get(), game::RewardViewData("Gems"), [&] {
        journal.push_back(Recorded(*item) && Game().Has<game::CCatUnlocked>() ? "saved(recorded)" : "saved");
    });
    EXPECT_EQ(journal, (std::vector<std::string>{"grantGems", "saved(recorded)"}));
    scripted.popupClosed.SetResult();
    EXPECT_TRUE(delivery.IsCompletedSuccessfully());
    EXPECT_EQ(journal, (std::vector<std::string>{"grantGems", "saved(recorded)", "report"}));
    ASSERT_EQ(bankRecords.size(), 1u);
    EXPECT_EQ(bankRecords[0]->ProductId, "petal.gems");
    EXPECT_EQ(bankRecords[0]->OfferId, "hard_50");
}

// Both purchases go through `tracker`, whose price subscription would add "price" to the journal;
// its absence shows that a bank purchase is not also reported as a plain price.
TEST_F(TrackerTest, BankItemReportsOnlyTheBankEventWithItsRecord) {
    auto gems = Item("Bank01");
    gems->_price = std::make_shared<game::HardCurrencyPrice>(10);
    gems->_reward = std::make_shared<game::SoftCurrencyReward>(500);
    auto offer = Item("Bank02");
    offer->_price = std::make_shared<game::HardCurrencyPrice>(1);
    offer->_reward = std::make_shared<game::SoftCurrencyReward>(5);
    offer->_purchaseAnalyticsType = game::PurchaseAnalyticsType::Offers;
    // Enough for both prices, 10 + 1. The two rewards then add up to 500 + 5 = 505.
    game::CGameResourcesExtensions::Set(Game(), game::GameResourceId::HardCurrency, 20);
    const game::RewardViewData quiet(game::RewardViewOptions::DisableNotify);

    tracker.ProcessBankItemAsync(gems.get(), quiet).Result();
    tracker.ProcessBankItemAsync(offer.get(), quiet).Result();
    EXPECT_EQ(journal, (std::vector<std::string>{"report(recorded)", "report(recorded)"}));
    EXPECT_EQ(game::CGameResourcesExtensions::Get(Game(), game::GameResourceId::SoftCurrency), 505);
    EXPECT_FALSE(Game().Has<game::CCatUnlocked>()); // bought with gems
    ASSERT_EQ(bankRecords.size(), 2u);
    // The first item leaves its analytics type unset, so its report comes without a record; the
    // second is of type Offers and has one.
    EXPECT_FALSE(bankRecords[0].has_value());
    ASSERT_TRUE(bankRecords[1].has_value());
    // The ids are empty because the price is no store product and the reward was made without the
    // id that StoreItem passes.
    EXPECT_EQ(bankRecords[1]->OfferId, "");
    EXPECT_EQ(bankRecords[1]->ProductId, "");
    EXPECT_EQ(bankRecords[1]->OfferStatus, game::OfferStatusType::Purchased);
    EXPECT_TRUE(Recorded(*gems)); // not in the active list: recorded all the same
}

// Both payments raise the event, but only the hard currency one carries data. Delta is the amount
// paid, given as a positive number, and Quantity is the balance after payment: 100 - 30 = 70.
TEST_F(TrackerTest, OtherPricesReportOnlyHardCurrencyWithPlacementDeltaAndBalance) {
    game::CGameResourcesExtensions::Set(Game(), game::GameResourceId::HardCurrency, 100);
    game::CGameResourcesExtensions::Set(Game(), game::GameResourceId::SoftCurrency, 100);
    tracker.ProcessAsync(std::make_shared<game::HardCurrencyPrice>(30), game::PricePlacementIds::PaidUpgrade)
        .Result();
    tracker.ProcessAsync(std::make_shared<game::SoftCurrencyPrice>(10), game::PricePlacementIds::PaidUpgrade)
        .Result();
    ASSERT_EQ(priceRecords.size(), 2u);
    ASSERT_TRUE(priceRecords[0].has_value());
    EXPECT_EQ(priceRecords[0]->PricePlacement, game::PricePlacementIds::PaidUpgrade);
    EXPECT_EQ(priceRecords[0]->Delta, 30);
    EXPECT_EQ(priceRecords[0]->Quantity, 70);
    EXPECT_FALSE(priceRecords[1].has_value());
    EXPECT_TRUE(bankRecords.empty());
}

} // namespace
} // namespace bank_test
