/*
 * Pays, grants, subscribes and asks for labels through the fixture's finance processor, then reads
 * the balances back from the game's resource table. Payments and grants go through ProcessAsync,
 * and a failure surfaces when the returned task's result is read. A payment can be held open by a
 * processor whose task the test completes, and notices land in a recorder instead of a popup.
 * Balances carry over from step to step inside a test, so the order of its lines matters.
 */
#include "economy_fixture.hpp"
#include "game/economy/api/finance_components.hpp"
#include "game/economy/api/game_resources_extensions.hpp"
#include "game/economy/api/prices.hpp"
#include "game/economy/api/rewards.hpp"
#include "runtime/tasks/task_completion_source.hpp"

namespace economy_test {
namespace {

using namespace game;
namespace Res = CGameResourcesExtensions;

/// A price class nobody handles, and one derived from a handled class's base but not handled itself.
struct UnknownPrice final : IPrice {};
// No processor takes this type either, but granting it ends in InvalidOperationException, whereas
// paying an unknown price ends in InsufficientlyException.
struct UnknownReward final : IReward {};

/// Records every notice and completes it at once.
struct RecordingNotices final : IRewardNoticeController {
    // One entry per notice, made of the reward's text, a bar and the title; a notice without a
    // title leaves nothing after the bar.
    std::vector<std::string> shown;
    // Counts requests to show the queue, so a test can tell a grant that opened the queue from a
    // silent one.
    int drains = 0;
    bool IsNoticeVisible() const override { return false; }
    // The callback is dropped and an empty connection returned, which agrees with IsNoticeVisible:
    // visibility never changes here.
    runtime::Connection SubscribeNoticeVisibleChanged(std::function<void(bool)>) override { return {}; }
    runtime::Task<> NotifyAsync(RewardNotify notify) override {
        shown.push_back(notify.Model()->ToString() + "|" + notify.TitleText().value_or(""));
        return runtime::Task<>::CompletedTask();
    }
    runtime::Task<> DequeueAllAsync() override {
        ++drains;
        return runtime::Task<>::CompletedTask();
    }
    void ClearQueue() override {}
    bool CanNotify(const IReward*) const override { return true; }
};

/// A price whose payment waits for the test.
struct SlowPrice final : IPrice {};
struct SlowPriceProcessor final : PriceProcessor<SlowPrice> {
    // DoProcessAsync hands out this source's task, so the purchase stays open until the test
    // completes it. It serves one payment per processor.
    runtime::TaskCompletionSource<> payment;
    // Says yes at any balance, so the payment is not refused before it reaches the pending task.
    bool DoIsEnough(const SlowPrice&) override { return true; }
    runtime::Task<> DoProcessAsync(std::shared_ptr<SlowPrice>) override { return payment.GetTask(); }
    runtime::Task<std::string> DoGetLabelAsync(std::shared_ptr<SlowPrice>, LabelOptions) override {
        return runtime::Task<std::string>::FromResult(std::string("slow"));
    }
};

TEST_F(EconomyTest, PaymentChecksBalanceAndDropsListeners) {
    auto free = std::make_shared<SoftCurrencyPrice>(0);
    std::vector<bool> calls;
    // Subscribing calls the listener at once with the current answer, so one true is recorded
    // before any balance changes.
    finance->SubscribeEnoughChanged(free, [&](bool enough) { calls.push_back(enough); });
    EXPECT_EQ(calls, std::vector<bool>{true});
    finance->ProcessAsync(free).Result();
    Res::Set(Game(), GameResourceId::SoftCurrency, 5);
    EXPECT_EQ(calls, std::vector<bool>{true}); // dropped once paid

    auto exact = std::make_shared<SoftCurrencyPrice>(100);
    Res::Set(Game(), GameResourceId::SoftCurrency, 100);
    // A balance equal to the price is enough: 100 - 100 leaves 0. Paying the same price again
    // finds 0 against 100 and throws.
    finance->ProcessAsync(exact).Result();
    EXPECT_EQ(Res::Get(Game(), GameResourceId::SoftCurrency), 0);
    EXPECT_THROW(finance->ProcessAsync(exact).Result(), InsufficientlyException);

    // A price without a processor counts as not affordable instead of raising an error of its own.
    // Its subscription comes back empty, and the listener does not even get the initial call.
    auto unknown = std::make_shared<UnknownPrice>();
    EXPECT_FALSE(finance->IsEnough(*unknown));
    EXPECT_THROW(finance->ProcessAsync(unknown).Result(), InsufficientlyException);
    bool called = false;
    EXPECT_FALSE(finance->SubscribeEnoughChanged(unknown, [&](bool) { called = true; }));
    EXPECT_FALSE(called);

    // With none of this resource held, an amount of 0 is affordable and an amount of 1 is not.
    auto booster = std::make_shared<GameResourcePrice>("CloseAllOrders", 0);
    EXPECT_TRUE(finance->IsEnough(*booster));
    EXPECT_FALSE(finance->IsEnough(GameResourcePrice("CloseAllOrders", 1)));
}

TEST_F(EconomyTest, ListenersHearOnlyChangesAndMayUnsubscribeThemselves) {
    // The starting 5 against a price of 10 gives the first false. The balance then goes to 10
    // (true), to 15 (no call) and to 0 (false), which makes the three values expected in `first`.
    Res::Set(Game(), GameResourceId::HardCurrency, 5);
    auto price = std::make_shared<HardCurrencyPrice>(10);
    std::vector<bool> first, second;
    // Declared ahead of the callback, which captures it by reference. During the initial call
    // inside SubscribeEnoughChanged it is still empty, so that unsubscribe removes nothing and the
    // listener lives on to hear the true.
    EnoughSubscription selfToken;
    finance->SubscribeEnoughChanged(price, [&](bool e) { first.push_back(e); });
    selfToken = finance->SubscribeEnoughChanged(price, [&](bool e) {
        second.push_back(e);
        finance->UnsubscribeEnoughChanged(price.get(), selfToken); // re-enters during the walk
    });
    finance
        ->ProcessAsync(std::make_shared<HardCurrencyReward>(5),
                       RewardViewData(RewardViewOptions::DisableNotify))
        .Result();
    // Moves the balance from 10 to 15. The price was affordable before and still is, so no
    // listener is called.
    finance
        ->ProcessAsync(std::make_shared<HardCurrencyReward>(5),
                       RewardViewData(RewardViewOptions::DisableNotify))
        .Result();
    Res::Change(Game(), GameResourceId::SoftCurrency, 1); // another currency: no flip, no call
    Res::Set(Game(), GameResourceId::HardCurrency, 0);
    EXPECT_EQ(first, (std::vector<bool>{false, true, false}));
    EXPECT_EQ(second, (std::vector<bool>{false, true}));
    finance->UnsubscribeEnoughChanged(price.get(), selfToken); // gone already: harmless
}

TEST_F(EconomyTest, PurchaseFlagSpansThePaymentAndFailuresKeepListeners) {
    auto slow = std::make_shared<SlowPriceProcessor>();
    finance->Register(std::static_pointer_cast<IPriceProcessor>(slow));
    auto price = std::make_shared<SlowPrice>();
    int calls = 0;
    finance->SubscribeEnoughChanged(price, [&](bool) { ++calls; });
    // Returns while the payment is still pending, which is the window in which the purchase flag
    // has to be up.
    auto paying = finance->ProcessAsync(price);
    EXPECT_TRUE(finance->IsPurchaseProcessing());
    // Completing the source finishes the purchase within this call: the flag is already down on
    // the next line, before anyone reads `paying`.
    slow->payment.SetException(std::make_exception_ptr(PurchaseFailureException("UserCancelled")));
    EXPECT_FALSE(finance->IsPurchaseProcessing());
    EXPECT_THROW(paying.Result(), PurchaseFailureException);
    // A failed payment keeps the price's listener so that the purchase can be tried again, while a
    // paid price loses its listeners.
    EXPECT_EQ(slow->SubscribedPrices(), 1u);
    slow->Dispose(); // leaves the registry
    // DoIsEnough would answer true, so the false shows that the processor is no longer asked.
    EXPECT_FALSE(finance->IsEnough(*price));
}

TEST_F(EconomyTest, PacksAreSplitAndShownOnceChestsAreRefused) {
    auto notices = std::make_shared<RecordingNotices>();
    // The local variable hides the fixture's member of the same name, hence `this->`.
    this->notices.Set(notices);
    auto pack = std::make_shared<PackReward>(std::vector<std::shared_ptr<IReward>>{
        std::make_shared<SoftCurrencyReward>(10), std::make_shared<HardCurrencyReward>(3)});
    // Both parts are granted, 10 soft and 3 hard, but the notice is raised once, for the pack
    // itself and with the caller's title.
    finance->ProcessAsync(pack, RewardViewData(std::string("Bought"))).Result();
    EXPECT_EQ(Res::Get(Game(), GameResourceId::SoftCurrency), 10);
    EXPECT_EQ(Res::Get(Game(), GameResourceId::HardCurrency), 3);
    EXPECT_EQ(notices->shown, std::vector<std::string>{pack->ToString() + "|Bought"});
    EXPECT_EQ(notices->drains, 1);
    EXPECT_EQ(finance->GetLabelAsync(std::static_pointer_cast<IReward>(pack)).Result(), "");

    auto chest = std::make_shared<ChestReward>();
    auto soft = std::make_shared<SoftCurrencyReward>(7);
    auto withChest = std::make_shared<PackReward>(std::vector<std::shared_ptr<IReward>>{soft, chest});
    // The whole pack is refused, not just the chest: the 7 soft are not granted and the balance
    // stays at 10. By then the soft reward has been moved into the chest's AdditionalRewards.
    EXPECT_THROW(finance->ProcessAsync(withChest).Result(), runtime::NotSupportedException);
    EXPECT_EQ(Res::Get(Game(), GameResourceId::SoftCurrency), 10);
    EXPECT_EQ(chest->AdditionalRewards, std::vector<std::shared_ptr<IReward>>{soft});
    // A refused grant must not leave the purchase flag up.
    EXPECT_FALSE(finance->IsPurchaseProcessing());

    EXPECT_THROW(finance->ProcessAsync(std::make_shared<UnknownReward>()).Result(),
                 runtime::InvalidOperationException);
    notices->shown.clear();
    // DisableNotify still grants the reward but raises no notice and does not touch the queue, so
    // the drain count stays at the pack's 1.
    finance
        ->ProcessAsync(std::make_shared<SoftCurrencyReward>(1),
                       RewardViewData(RewardViewOptions::DisableNotify))
        .Result();
    EXPECT_TRUE(notices->shown.empty());
    EXPECT_EQ(notices->drains, 1);

    this->notices.Clear(); // no location: the grant still happens, without a popup
    finance->ProcessAsync(std::make_shared<SoftCurrencyReward>(1)).Result();
    // 10 from the pack, 1 from the silent grant and 1 from the grant without a controller make 12;
    // the refused 7 are absent.
    EXPECT_EQ(Res::Get(Game(), GameResourceId::SoftCurrency), 12);
}

TEST_F(EconomyTest, LabelsAndRegistry) {
    struct Case {
        std::shared_ptr<IPrice> price;
        LabelOptions options;
        std::string label;
    };
    // The two currencies put a sprite tag before the number unless NonRich is asked for. A price
    // in a general resource gives the bare number even with the default options.
    const std::vector<Case> cases = {
        {std::make_shared<SoftCurrencyPrice>(1500), LabelOptions::Default, "<sprite name=soft>1500"},
        {std::make_shared<SoftCurrencyPrice>(1500), LabelOptions::NonRich, "1500"},
        {std::make_shared<HardCurrencyPrice>(2), LabelOptions::Default, "<sprite name=hard>2"},
        {std::make_shared<GameResourcePrice>("Soft", 3), LabelOptions::Default, "3"},
        {std::make_shared<FreePrice>(), LabelOptions::NonRich, "Finance/FreePrice"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(finance->GetLabelAsync(c.price, c.options).Result(), c.label) << c.price->ToString();
    EXPECT_EQ(finance
                  ->GetLabelAsync(
                      std::static_pointer_cast<IReward>(std::make_shared<GameResourceReward>("Soft", 4)))
                  .Result(),
              "4");
    EXPECT_EQ(
        finance->GetLabelAsync(std::static_pointer_cast<IReward>(std::make_shared<EmptyReward>())).Result(),
        "");
    // For an unknown price the call itself does not throw; the failure travels in the returned
    // task.
    auto failed = finance->GetLabelAsync(std::static_pointer_cast<IPrice>(std::make_shared<UnknownPrice>()));
    EXPECT_TRUE(failed.IsFaulted());
    failed.Exception();

    std::vector<std::string> labels;
    // Starts with a value no label has, so the check proves the setter ran, and ran before
    // SetLabelAsync returned.
    std::string single = "x";
    FinanceProcessorExtensions::SetLabelAsync(*finance, std::make_shared<HardCurrencyPrice>(9),
                                              LabelOptions::NonRich,
                                              [&](const std::string& s) { single = s; });
    EXPECT_EQ(single, "9");
    // The labels come back in the order of the prices given, whichever processor made them.
    labels = FinanceProcessorExtensions::GetLabelsAsync(
                 *finance,
                 std::vector<std::shared_ptr<IPrice>>{std::make_shared<HardCurrencyPrice>(1),
                                                      std::make_shared<SoftCurrencyPrice>(2)},
                 LabelOptions::NonRich)
                 .Result();
    EXPECT_EQ(labels, (std::vector<std::string>{"1", "2"}));

    finance->Resolve(container); // the same objects again: nothing changes
    // Handles a type that already has a processor. Being a different object, it is refused,
    // whereas resolving the same processors again is accepted.
    struct OtherSoft final : PriceProcessor<SoftCurrencyPrice> {
        bool DoIsEnough(const SoftCurrencyPrice&) override { return false; }
        runtime::Task<> DoProcessAsync(std::shared_ptr<SoftCurrencyPrice>) override {
            return runtime::Task<>::CompletedTask();
        }
        runtime::Task<std::string> DoGetLabelAsync(std::shared_ptr<SoftCurrencyPrice>,
                                                   LabelOptions) override {
            return runtime::Task<std::string>::FromResult(std::string());
        }
    };
    try {
        finance->Register(std::static_pointer_cast<IPriceProcessor>(std::make_shared<OtherSoft>()));
        // Reached only if Register accepts the duplicate; without it a missing exception would let
        // the test pass.
        ADD_FAILURE();
    } catch (const runtime::ArgumentException& e) {
        // The message names the price by its registered type name, not its C++ name, and only this
        // part of the text is fixed.
        EXPECT_NE(std::string(e.what()).find(
                      "Duplicated processor for type 'Game.Finance.Price.SoftCurrencyPrice'"),
                  std::string::npos);
    }
}

} // namespace
} // namespace economy_test
