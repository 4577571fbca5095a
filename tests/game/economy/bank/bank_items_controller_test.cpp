/*
 * Checks which bank items the controller lists, shows and lets the player buy as game state and
 * time change. Most tests make items, build the controller over them, put state on the game entity
 * as components, and then either ask about one item or run UpdateBankItems and read back the
 * active ids. Offer, purchase and timeout times are kept per item id and set relative to a clock
 * that moves only when a test advances it, so the time limits can be tested to the second. Popup
 * offers are answered by the scripted double, whose record shows when a window was asked for.
 */
#include "bank_fixture.hpp"
#include "game/economy/api/rewards.hpp"
#include "game/location/api/location_components.hpp"
#include "game/shell/api/save_components.hpp"

namespace bank_test {
namespace {

using game::TimerStatus;

// Runs one filter at a time through both questions, display and purchase. The controller is built
// over an empty configuration, since the items are handed to it directly.
TEST_F(BankTest, FiltersDecideDisplayAndPurchase) {
    auto lives = Make<game::OutOfLivesViewFilter>();
    auto tag = Make<game::OnlyWhenEnabledViewFilter>();
    tag->_tag = game::DisplayTag("StarterPack");
    auto replay = Make<game::ReplayMissionOfferConditionViewFilter>();
    // The bound itself does not pass: a replay count of 2 fails and 3 passes.
    replay->ReplayCountExclusive = 2;
    auto location = Make<game::LocationViewFilter>();
    location->LocationId = DbEntityId("Location01");
    auto ever = Make<game::EverPurchasedViewFilter>();
    auto& bank = Controller();

    // Display and purchase are expected separately because they can differ: in the last case the
    // item is shown but cannot be bought.
    struct Case {
        const char* name;
        std::shared_ptr<game::IViewFilter> filter;
        std::function<void()> arrange;
        bool display, purchase;
    };
    // The cases share one game entity and nothing is reset between them, so their order matters.
    // "never obtained" has to run before the case that sets resource X, and each "off" state comes
    // before its "on" state.
    const Case cases[] = {
        {"lives left", lives,
         [&] { game::CGameResourcesExtensions::Set(Game(), game::GameResourceId::Lives, 1); }, false, false},
        {"out of lives", lives,
         [&] { game::CGameResourcesExtensions::Set(Game(), game::GameResourceId::Lives, 0); }, true, true},
        {"tag off", tag, [] {}, false, false},
        {"tag on", tag, [&] { Game().Set<game::CDisplayTagsEnabled>({game::DisplayTag("StarterPack")}); },
         true, true},
        {"replays not more than the bound", replay, [&] { Game().Set<game::CReplayCount>(2); }, false, false},
        {"replays above the bound", replay, [&] { Game().Set<game::CReplayCount>(3); }, true, true},
        {"in the location", location, [] {}, true, true},
        {"never obtained", ever, [] {}, false, false},
        {"obtained as a resource of its id (0 counts)", ever,
         [&] { game::CGameResourcesExtensions::Set(Game(), game::GameResourceId("X"), 0); }, true, false},
    };
    for (const auto& c : cases) {
        auto item = std::make_shared<game::BankItemModel>();
        // The same id as the resource in the last case, which is how the filter there finds that
        // the item was obtained. An amount of 0 is enough, as the entry then exists.
        item->_id = DbEntityId("X");
        item->_viewFilters = {c.filter};
        c.arrange();
        EXPECT_EQ(bank.isDisplayEnabled(*item), c.display) << c.name;
        EXPECT_EQ(bank.IsPurchasingEnabled(*item), c.purchase) << c.name;
    }
}

TEST_F(BankTest, FiltersAreAllOfAndAnItemWithoutFiltersIsFree) {
    auto none = Item("Bank01");
    // One filter passes at all times and the other fails while lives are left, so with 3 lives the
    // item is hidden: one failing filter outweighs a passing one.
    auto mixed = Item("Bank02", {Make<game::AlwaysDisplayViewFilter>(), Make<game::OutOfLivesViewFilter>()});
    game::CGameResourcesExtensions::Set(Game(), game::GameResourceId::Lives, 3);
    auto& bank = Controller();
    EXPECT_TRUE(bank.isDisplayEnabled(*none));
    EXPECT_TRUE(bank.IsPurchasingEnabled(*none));
    EXPECT_EQ(bank.GetRemainingSec(*none), std::make_pair(TimerStatus::None, std::optional<float>{}));
    EXPECT_FALSE(bank.isDisplayEnabled(*mixed));
}

// The filters are called without the controller here, to get a context whose locations service is
// unset. They must answer false then, and the location filter turns true once the service is
// given.
TEST_F(BankTest, LocationAndMissionFiltersFailWithoutALocationsService) {
    auto location = Make<game::LocationViewFilter>();
    location->LocationId = DbEntityId("Location01");
    auto mission = Make<game::MissionViewFilter>();
    mission->MissionId = DbEntityId("Mission01");
    game::ViewFilterCtx ctx(*contexts);
    EXPECT_FALSE(location->CanDisplay(ctx));
    EXPECT_FALSE(mission->CanDisplay(ctx));
    ctx.LocationsService = &locations;
    EXPECT_TRUE(location->CanDisplay(ctx));
    EXPECT_FALSE(mission->CanDisplay(ctx)); // the stand-in knows no mission
}

// The order of an item's filters decides which countdown is reported. Bank01 has the limited offer
// before the cooldown and reports the offer; Bank02 has them the other way round and reports the
// cooldown.
TEST_F(BankTest, RemainingTimeOfTheFirstCountdown) {
    auto limited = Make<game::LimitedTimeOfferViewFilter>();
    limited->_durationSec = 3600;
    auto cooldown = Make<game::TimeoutAfterBuyViewFilter>();
    cooldown->_durationSec = 60;
    auto offer = Item("Bank01", {Make<game::AlwaysDisplayViewFilter>(), limited, cooldown});
    auto neverBought = Item("Bank02", {cooldown, limited});
    auto& bank = Controller();

    // With no offer time recorded the full duration is reported, so an offer that has not started
    // shows 3600 seconds.
    EXPECT_EQ(bank.GetRemainingSec(*offer), std::make_pair(TimerStatus::Active, std::optional<float>(3600)));
    // Half a second is left of the 3600, yet the timer already counts as completed and gives no
    // remaining value. With 2 seconds left, as set next, it is active again.
    Game().Add<game::CBankItemOfferTime>().Set(offer->_id, Ago(3599.5));
    EXPECT_EQ(bank.GetRemainingSec(*offer).first, TimerStatus::JustCompleted);
    EXPECT_EQ(bank.GetRemainingSec(*offer).second, std::nullopt);
    Game().Add<game::CBankItemOfferTime>().Set(offer->_id, Ago(3598));
    EXPECT_EQ(bank.GetRemainingSec(*offer), std::make_pair(TimerStatus::Active, std::optional<float>(2)));
    EXPECT_EQ(bank.GetRemainingSec(*neverBought).first, TimerStatus::JustCompleted);

    // The cooldown counts from the later of purchase and timeout.
    Game().Add<game::CLastPurchaseTime>().Set(neverBought->_id, Ago(50));
    // The timeout 30 seconds ago is later than the purchase 50 seconds ago, so 60 - 30 = 30
    // seconds remain; counting from the purchase would give 10.
    Game().Add<game::CLastTimeoutTime>().Set(neverBought->_id, Ago(30));
    EXPECT_EQ(bank.GetRemainingSec(*neverBought),
              std::make_pair(TimerStatus::Active, std::optional<float>(30)));
    EXPECT_FALSE(bank.IsPurchasingEnabled(*neverBought));
    // This span looks at the timeout alone, and an item that never timed out has none.
    EXPECT_NEAR(*bank.GetSpanSecSinceLastTimeout(*neverBought), 30, 1e-3);
    EXPECT_EQ(bank.GetSpanSecSinceLastTimeout(*offer), std::nullopt);
}

TEST_F(BankTest, AnExpiredLimitedOfferStaysListedButCannotBeBought) {
    auto limited = Make<game::LimitedTimeOfferViewFilter>();
    limited->_durationSec = 60;
    auto item = Item("Bank01", {limited});
    auto& bank = Controller();
    EXPECT_TRUE(bank.IsPurchasingEnabled(*item)); // not active yet: it may start
    // This update lists the item and starts its 60 seconds, so that the step of 61 seconds below
    // takes it past the end.
    bank.UpdateBankItems();
    EXPECT_EQ(ActiveIds(), std::vector<std::string>{"Bank01"});
    clock.Advance(TimeSpan::FromSeconds(61));
    bank.UpdateBankItems();
    EXPECT_EQ(ActiveIds(), std::vector<std::string>{"Bank01"});
    EXPECT_FALSE(bank.isDisplayEnabled(*item));
    EXPECT_FALSE(bank.IsPurchasingEnabled(*item));
}

// Both cat items stop passing at the same moment, but each update takes out just the first failing
// one, so clearing the list needs two updates. Bank03 has no filters and stays.
TEST_F(BankTest, TheDropScanDropsOneItemPerUpdate) {
    auto first = Item("Bank01", {Make<game::CatViewFilter>()});
    auto second = Item("Bank02", {Make<game::CatViewFilter>()});
    auto plain = Item("Bank03");
    auto& bank = Controller();
    bank.UpdateBankItems();
    EXPECT_EQ(ActiveIds(), (std::vector<std::string>{"Bank01", "Bank02", "Bank03"}));
    Game().Add<game::CCatUnlocked>();
    bank.UpdateBankItems();
    EXPECT_EQ(ActiveIds(), (std::vector<std::string>{"Bank02", "Bank03"}));
    bank.UpdateBankItems();
    EXPECT_EQ(ActiveIds(), (std::vector<std::string>{"Bank03"}));
}

// The offer started 120 seconds ago with a limit of 60, so it has expired in each case. A timeout
// 5 seconds ago drops it without a call; one 65 seconds ago asks for a last-chance showing, and
// the item leaves only if that window opens.
TEST_F(BankTest, AnExpiredPopupLeavesQuietlySoonAfterATimeoutElseAsksForTheLastChance) {
    auto limited = Make<game::LimitedTimeOfferViewFilter>();
    limited->_durationSec = 60;
    auto popup = Item("Bank01", {limited});
    popup->_offer = std::make_shared<TestOffer>(game::OfferActionType::Popup);
    auto& bank = Controller();
    struct Case {
        double timeoutAgo;
        bool windowOpens;
        std::vector<std::pair<std::string, bool>> calls;
        bool dropped;
    };
    // The first case scripts an answer that must stay unused: its empty call list shows that the
    // item left without the window being asked for.
    const Case cases[] = {
        {5, true, {}, true},
        {65, false, {{"Bank01", true}}, false},
        {65, true, {{"Bank01", true}}, true},
    };
    for (const auto& c : cases) {
        // Each case starts from fresh state: the item may have been dropped by the case before,
        // the times are overwritten, and the answers are replaced so that an unused one does not
        // carry over.
        SetActive({popup.get()});
        Game().Add<game::CBankItemOfferTime>().Set(popup->_id, Ago(120));
        Game().Add<game::CLastTimeoutTime>().Set(popup->_id, Ago(c.timeoutAgo));
        offers.calls.clear();
        offers.answers = {c.windowOpens};
        bank.UpdateBankItems();
        EXPECT_EQ(offers.calls, c.calls) << c.timeoutAgo;
        EXPECT_EQ(ActiveIds().empty(), c.dropped) << c.timeoutAgo;
    }
    // The last-chance showing recorded a new timeout.
    EXPECT_NEAR(*bank.GetSpanSecSinceLastTimeout(*popup), 0, 1e-3);
}

// A popup has to open its window before it is listed, while an offer with the OpenWindow action is
// listed without asking. The refused popup is tried again on the next update.
TEST_F(BankTest, APopupCandidateJoinsOnlyWhenItsWindowOpens) {
    auto popup = Item("Bank01");
    popup->_offer = std::make_shared<TestOffer>(game::OfferActionType::Popup);
    auto side = Item("Bank02");
    side->_offer = std::make_shared<TestOffer>(game::OfferActionType::OpenWindow);
    auto& bank = Controller();
    offers.answers = {false};
    bank.UpdateBankItems();
    EXPECT_EQ(ActiveIds(), std::vector<std::string>{"Bank02"});
    // A refused showing must not record an offer time, or the popup's time would run before the
    // player had seen it.
    EXPECT_FALSE(Game().Get<game::CBankItemOfferTime>()->ContainsKey(popup->_id));
    offers.answers = {true};
    bank.UpdateBankItems();
    // Bank01 joined one update later, so it stands behind Bank02 although it comes first in the
    // configuration.
    EXPECT_EQ(ActiveIds(), (std::vector<std::string>{"Bank02", "Bank01"}));
    EXPECT_EQ(offers.calls,
              (std::vector<std::pair<std::string, bool>>{{"Bank01", false}, {"Bank01", false}}));
}

// Bank01 timed out long ago but has no cooldown filter, so it stays away. Bank02 has used 30 of
// its 60 seconds, and the step of 31 brings it to 61, past the end.
TEST_F(BankTest, ATimedOutItemReturnsOnlyWithACooldown) {
    auto cooldown = Make<game::TimeoutAfterBuyViewFilter>();
    cooldown->_durationSec = 60;
    auto once = Item("Bank01");
    auto again = Item("Bank02", {cooldown});
    Game().Add<game::CLastTimeoutTime>().Set(once->_id, Ago(600));
    Game().Add<game::CLastTimeoutTime>().Set(again->_id, Ago(30));
    auto& bank = Controller();
    bank.UpdateBankItems();
    EXPECT_TRUE(ActiveIds().empty());
    clock.Advance(TimeSpan::FromSeconds(31));
    bank.UpdateBankItems();
    EXPECT_EQ(ActiveIds(), std::vector<std::string>{"Bank02"});
}

TEST_F(BankTest, AnUpdateRemovesTheRequestAndCommitsTheListOnce) {
    Item("Bank01");
    auto& bank = Controller();
    // Lists the item before the monitor exists, so the count below covers the second update alone,
    // whose list holds the same item as before.
    bank.UpdateBankItems();
    Game().Add<game::CBankItemsUpdateRequest>();
    int commits = 0;
    auto monitor = ecs::GroupExtension::OnAdded(Game().AllOf<game::CActiveBankItems>(),
                                                ecs::EventMonitorProcessor([&] { ++commits; }));
    // The monitor must be active before the update to collect its change; Execute then runs the
    // counting callback on what was collected.
    monitor->Activate();
    bank.UpdateBankItems();
    monitor->Execute();
    EXPECT_EQ(commits, 1);
    EXPECT_FALSE(Game().Has<game::CBankItemsUpdateRequest>());
    EXPECT_EQ(ActiveIds(), std::vector<std::string>{"Bank01"});
}

TEST_F(BankTest, TheFakePriceNeedsAMultiplier) {
    auto plain = Item("Bank01");
    auto doubled = Item("Bank02");
    doubled->_fakePriceMult = 2;
    auto& bank = Controller();
    EXPECT_EQ(bank.ProcessFakePrice("$4.99", *plain), "");
    // 4.99 times 2 is 9.98, which is rounded to a whole amount and written in the layout of the
    // original price.
    EXPECT_EQ(bank.ProcessFakePrice("$4.99", *doubled), "$10.00");
}

TEST_F(BankTest, TheAbsenceFilterCountsFromTheLastSaveOnTheFirstEntryOnly) {
    auto absent = Make<game::AbsenteeOfferConditionViewFilter>();
    absent->AbstentionSpanMin = 120;
    auto item = Item("Bank01", {absent});
    auto& bank = Controller();
    // Ago takes seconds and the filter minutes: 3 * 3600 seconds are 180 minutes, above the 120
    // required. The span is long enough throughout, so the enter action alone changes the answers
    // below.
    Game().Set<game::CGlobalSerializationTime>(runtime::DateTime(Ago(3 * 3600), runtime::DateTimeKind::Utc));
    EXPECT_FALSE(bank.isDisplayEnabled(*item));
    Game().Set<game::CEnterLocationAction>(game::AutoAction::FirstLaunch);
    EXPECT_TRUE(bank.isDisplayEnabled(*item));
    Game().Set<game::CEnterLocationAction>(game::AutoAction::None);
    EXPECT_FALSE(bank.isDisplayEnabled(*item));
}

// The filter needs 60 minutes without a paid purchase. What counts as paid depends on the price of
// the bought item, so changing that price at the end turns the same purchase record from ignored
// to blocking.
TEST_F(BankTest, TheNoPaymentFilterIgnoresFreeAndVideoPurchases) {
    auto nonPaying = Make<game::NonPayingCustomerConditionViewFilter>();
    nonPaying->NoPurchasesTimerMin = 60;
    auto item = Item("Bank01", {nonPaying});
    auto free = Item("Bank02");
    free->_price = std::make_shared<game::FreePrice>();
    auto& bank = Controller();
    Game().Set<game::CEnterLocationAction>(game::AutoAction::FirstLaunch);
    EXPECT_FALSE(bank.isDisplayEnabled(*item)); // nothing offered yet
    Game().Add<game::CLastPurchaseTime>().Set(free->_id, Ago(60));
    // The two offer times lie on either side of the 60 minutes: two hours for this item and half
    // an hour for the other. Measuring from the later one would hide the item.
    Game().Add<game::CBankItemOfferTime>().Set(item->_id, Ago(2 * 3600));
    Game().Add<game::CBankItemOfferTime>().Set(free->_id, Ago(1800));
    EXPECT_TRUE(bank.isDisplayEnabled(*item)); // measured from the earliest offer
    free->_price = std::make_shared<game::SoftCurrencyPrice>(10);
    EXPECT_FALSE(bank.isDisplayEnabled(*item)); // a paid purchase a minute ago
}

} // namespace
} // namespace bank_test
