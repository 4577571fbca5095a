// The upgrade shop over a view built in code: its rows and level markers, buying a level whose prices
// must be affordable together, and a speed-up that ends after the shop has closed.
#include "engine/widgets/localized_label.hpp"
#include "game/economy/api/game_resources_extensions.hpp"
#include "game/economy/api/prices.hpp"
#include "game/location/screens/upgrade_shop_mediator.hpp"
#include "game/location/screens/upgrade_shop_views.hpp"
#include "game/shell/api/core_components.hpp"
#include "game/shell/api/logic_config.hpp"
#include "game/shell/api/station_models.hpp"
#include "screens_fixture.hpp"
#include "ui/controls/ui_button.hpp"

namespace screens_test {
namespace {

using game::GameResourceId;
namespace Res = game::CGameResourcesExtensions;

// Builds the smallest view tree the mediator can work with and creates the mediator on first use.
// A test can therefore still change the config, the models and the view up to its first Show.
class UpgradeShopTest : public ScreensTest {
protected:
    UpgradeShopTest() {
        auto& root = Ui("UpgradeShop");
        view = &Popup<game::UpgradeShopView>(root);
        view->_listRoot = Ui("Content", &root).GetRectTransform();
        auto& row = Ui("Row", &root);
        // The row is a template, so it stays inactive and does not itself appear in the list.
        row.SetActive(false);
        auto& widget = row.AddComponent<game::UpgradeListItemWidget>();
        widget._content = Ui("Slide", &row).GetRectTransform();
        widget._button = &row.AddComponent<engine::Button>();
        // The conditional yields the widget field itself, not a copy, so the new object is
        // assigned to the field picked by name. Any name that matches none of the three
        // comparisons ends up in _recommended.
        for (const char* part : {"Locked", "Max", "Delivery", "Recommended"})
            (std::string(part) == "Locked"     ? widget._locked
             : std::string(part) == "Max"      ? widget._maxBadge
             : std::string(part) == "Delivery" ? widget._delivery
                                               : widget._recommended) = &Ui(part, &row);
        // Markers stand for levels 2 to 4, because the first level has none. A model with four
        // levels thus uses exactly these three slots.
        for (int j = 0; j < 3; ++j) {
            auto& slot = Ui("Level" + std::to_string(j + 2), &row);
            auto& marker = slot.AddComponent<game::UpgradeMarker>();
            marker._off = &Ui("Off", &slot);
            marker._on = &Ui("On", &slot);
            widget._levels.push_back(&marker);
        }
        view->_rowTemplate = &widget;
        view->_detail = &Ui("Detail", &root);
        for (auto* slot : {&view->_btCurrency, &view->_btVideo}) {
            auto& button = Ui("Button", &root);
            button.AddComponent<engine::Button>();
            *slot = &button.AddComponent<ui::UIButton>();
        }
        config.DeliveryVideoSpeedUpTimeThreshold = 600;
        config.DeliveryVideoSpeedUpTimesChange = 120;
        config.DeliveryVideoSpeedUpFreeSec = 60;
        config.DeliverySpeedUpGrowthRate = 0.1f;
        config.DeliveryVideoSpeedUpTimes = 2;
        // Both balances start at 100; the price and refund-free remainders expected in the tests
        // are counted from here.
        Res::Set(Game(), GameResourceId::SoftCurrency, 100);
        Res::Set(Game(), GameResourceId::HardCurrency, 100);
    }
    // This body runs before the members are destroyed, so the mediator is disposed and released
    // while the view, config, tracker and other services given to it still exist.
    ~UpgradeShopTest() override {
        if (mediator)
            mediator->Dispose();
        mediator.reset();
    }

    // Adds the model to the location's list, which is what this shop sells. A model made with
    // MakeUpgradeModel alone exists but is not offered here.
    game::UpgradeModel& Model(const std::string& id, int levels) {
        auto& model = MakeUpgradeModel(id, levels, 0);
        locations.model.Upgrades.push_back(&model);
        return model;
    }
    game::UpgradeShopMediator& Mediator() {
        if (!mediator)
            mediator = std::make_shared<game::UpgradeShopMediator>(game::UpgradeShopMediator::Services{
                *view, Game(), nullptr, upgrades, clock, screens, *finance, tracker, locations, nullptr,
                config, world, frames});
        return *mediator;
    }
    // Opening has to finish within three frames. A failed assertion here leaves just this helper,
    // so the calling test would go on. The callback counts requests to close the shop.
    void Show(game::UpgradeShopFilter filter = game::UpgradeShopFilter::None) {
        auto shown = Mediator().ShowAsync(filter, [this] { ++closes; });
        Frames(3);
        ASSERT_TRUE(shown.IsCompletedSuccessfully());
    }
    /// "-" hidden, "o" unlit, "*" lit, per marker slot; then "M" for the full badge, "L" for locked.
    std::string Look(const game::UpgradeShopMediator::UpgradeInfo& info) {
        // The lit object is looked at first, so a slot counts as unlit only when _on is inactive
        // and _off is active; with both inactive it is hidden.
        std::string look;
        for (const auto& level : info.Widget->_levels)
            look += level->_on->ActiveSelf() ? '*' : level->_off->ActiveSelf() ? 'o' : '-';
        if (info.Widget->_maxBadge->ActiveSelf())
            look += 'M';
        if (info.Widget->_locked->ActiveSelf())
            look += 'L';
        return look;
    }
    void Click(const std::function<void()>& action) {
        ASSERT_TRUE(action);
        // Hiding the shop clears the handlers in the view. Calling a copy keeps the function
        // object alive even if the field it came from is emptied during the call.
        auto copy = action;
        copy();
        Frames(2);
    }

    game::UpgradeShopView* view = nullptr;
    OneLocation locations;
    RecordingUpgrades upgrades;
    // The gate is empty unless a test fills it; a filled gate holds a payment back until its
    // result is set.
    GatedTracker tracker{*finance};
    game::LogicConfig config;
    std::shared_ptr<game::UpgradeShopMediator> mediator;
    int closes = 0;
};

TEST_F(UpgradeShopTest, RowsShowTheBoughtLevelsInTableOrderAndAModelWithoutEntityIsLeftOut) {
    AddUpgrade(Model("none", 4), 0);
    AddUpgrade(Model("first", 4), 1);
    AddUpgrade(Model("half", 4), 3);
    AddUpgrade(Model("full", 4), 4);
    // The model is on sale but no entity carries it, so it must give a logged error and no row,
    // without stopping the rows after it.
    Model("missing", 3);
    Game().CreateEntity(); // unrelated
    AddUpgrade(Model("locked", 4), 2).Add<game::CUpgradeLocked>();
    Show();

    std::vector<std::string> rows;
    for (const auto& info : Mediator().Items())
        rows.push_back(info->Model->_id.ToString() + " " + Look(*info));
    // With markers for levels 2 to 4, level 3 lights two of three, level 1 lights none but shows
    // them, and level 0 hides them. The full badge needs level 4. A lock hides the markers even
    // though level 2 is already bought.
    EXPECT_EQ(rows,
              (std::vector<std::string>{"none ---", "first ooo", "half **o", "full ***M", "locked ---L"}));
    EXPECT_TRUE(log.Contains(runtime::LogLevel::Error, "Cannot find upgrade entity for missing Location01"));
    // No recommendation is configured here, so the selection falls back to the first row.
    EXPECT_EQ(Mediator().Selected(), Mediator().Items().front().get());
}

TEST_F(UpgradeShopTest, TheRecommendedRowIsTheFirstPickBelowItsLevelThatThisShopSells) {
    AddUpgrade(MakeUpgradeModel("other_shop_time", 3, 0), 0); // bought elsewhere, not in this list
    AddUpgrade(Model("done", 3), 2);
    AddUpgrade(Model("locked", 3), 0).Add<game::CUpgradeLocked>();
    AddUpgrade(Model("plain", 3), 0);
    AddUpgrade(Model("pick", 3), 1);
    // The list is walked in order. The first entry is at 0 of 2 but is not sold here, "done" is at
    // 2 and so not below 2, "locked" is at 0 but locked, and "pick" at 1 of 2 is the first that
    // fits.
    config.RecommendedUpgrades = {{app::DbEntityId("other_shop_time"), 2},
                                  {app::DbEntityId("done"), 2},
                                  {app::DbEntityId("locked"), 2},
                                  {app::DbEntityId("pick"), 2}};
    Show();

    EXPECT_EQ(Mediator().Recommended(), app::DbEntityId("pick"));
    ASSERT_TRUE(Mediator().Selected());
    // The recommended row also becomes the selected one, ahead of the first row in the list.
    EXPECT_EQ(Mediator().Selected()->Model->_id, app::DbEntityId("pick"));
    std::vector<std::string> marked;
    for (const auto& info : Mediator().Items())
        if (info->Widget->_recommended->ActiveSelf())
            marked.push_back(info->Model->_id.ToString());
    EXPECT_EQ(marked, std::vector<std::string>{"pick"});
}

TEST_F(UpgradeShopTest, ALevelIsBoughtOnlyWhenAllItsPricesInOneCurrencyAreAffordableTogether) {
    auto& model = Model("wrap_time", 3);
    // Index 1 holds level 2, the next one for an entity at level 1. Either price alone fits into
    // the 100 coins, so a check of one price at a time would let the purchase start.
    model._levels[1]._prices = {std::make_shared<game::SoftCurrencyPrice>(60),
                                std::make_shared<game::SoftCurrencyPrice>(50)};
    AddUpgrade(model, 1);
    Show();
    Click(view->BuyButtonClick);
    EXPECT_TRUE(tracker.paid.empty()); // 110 of 100: not even the first price is taken
    EXPECT_TRUE(upgrades.begun.empty());
    EXPECT_EQ(Res::Get(Game(), GameResourceId::SoftCurrency), 100);

    Res::Set(Game(), GameResourceId::SoftCurrency, 120);
    Click(view->BuyButtonClick);
    // The check adds the prices up, but each is still paid separately, which gives two records.
    // 120 - 60 - 50 leaves 10.
    EXPECT_EQ(tracker.paid, (std::vector<std::string>{"PaidUpgrade", "PaidUpgrade"}));
    EXPECT_EQ(upgrades.begun, (std::vector<std::pair<std::string, int>>{{"wrap_time", 2}}));
    EXPECT_EQ(Res::Get(Game(), GameResourceId::SoftCurrency), 10);
}

TEST_F(UpgradeShopTest, BeforeBuyingTheDeliveryPanelSaysHowLongItTakesAndOnlyALevelOnItsWayHasABar) {
    auto& panel = Ui("Delivery", view->_detail.Get());
    auto& delivery = panel.AddComponent<game::DeliveryWidget>();
    delivery._caption = &Ui("Caption", &panel).AddComponent<engine::LocalizedLabel>();
    delivery._fill = &Ui("Fill", &panel);
    view->_deliveryPanel = &delivery;
    auto& model = Model("wrap_time", 3);
    // The delivery time is what makes the panel appear before buying; the caption then tells the
    // duration and the progress bar stays hidden.
    for (auto& level : model._levels)
        level._deliveryTime = 90;
    auto& upgrade = AddUpgrade(model, 1);
    Show();
    ASSERT_TRUE(panel.ActiveSelf()) << "the next level comes by delivery";
    EXPECT_EQ(delivery._caption->Term(), "Window/UpgradeStore/DeliveryTakes");
    EXPECT_FALSE(delivery._fill->ActiveSelf()) << "nothing is on its way yet";

    // Puts the entity by hand into the state of a level being delivered: CDelivery names the level
    // and the timer gives its 90 seconds.
    upgrade.Set<game::CDelivery>(2);
    auto& timer = upgrade.Add<game::CGlobalTimer>();
    timer.Start = clock.UtcNow();
    timer.End = clock.UtcNow().AddSeconds(90);
    upgrade.CommitChanges<game::CGlobalTimer>();
    // The same mediator is closed and shown again, so the second Show has to read the delivery
    // state afresh instead of keeping the panel of the first.
    auto hidden = Mediator().HideAsync();
    Frames(2);
    ASSERT_TRUE(hidden.IsCompletedSuccessfully());
    Show(); // bought: the shop is opened again on a level on its way
    ASSERT_TRUE(panel.ActiveSelf());
    EXPECT_EQ(delivery._caption->Term(), "Window/UpgradeStore/OnItsWay");
    EXPECT_TRUE(delivery._fill->ActiveSelf());
}

TEST_F(UpgradeShopTest, ASpeedUpPaidAfterTheShopClosedStillCompletesTheDeliveryAndClosesNothing) {
    auto& upgrade = AddUpgrade(Model("balloons_time", 3), 1);
    // With a delivery under way, the buy button pays for the speed-up and not for a level.
    upgrade.Set<game::CDelivery>(2);
    auto& timer = upgrade.Add<game::CGlobalTimer>();
    timer.Start = clock.UtcNow();
    timer.End = clock.UtcNow().AddSeconds(300);
    upgrade.CommitChanges<game::CGlobalTimer>();
    Show();
    ASSERT_TRUE(view->BuyButtonClick);
    // The gate must be in place before the click. The payment then starts and stays pending while
    // the shop is closed.
    tracker.gate.emplace();
    Click(view->BuyButtonClick);

    auto hidden = Mediator().HideAsync();
    Frames(2);
    ASSERT_TRUE(hidden.IsCompletedSuccessfully());
    // Closing empties both handlers, so nothing more can be started from the view while the
    // earlier payment is still open.
    EXPECT_FALSE(view->BuyButtonClick);
    EXPECT_FALSE(view->AdsButtonClick);

    tracker.gate->SetResult();
    Frames(2);
    EXPECT_EQ(tracker.paid, std::vector<std::string>{"PaidSpeedUpDelivery"});
    // A missing timer is the sign that the delivery has ended. The work after the payment must
    // reach this point although its shop is gone.
    EXPECT_FALSE(upgrade.Has<game::CGlobalTimer>());
    // 300 s is below the threshold of 600, so the price is linear: 30 of the 100 are spent.
    EXPECT_EQ(Res::Get(Game(), GameResourceId::HardCurrency), 70); // 0.1 x 300 s
    // The close callback belongs to the shop that was open at the click, so the late payment must
    // not call it.
    EXPECT_EQ(closes, 0);
}

} // namespace
} // namespace screens_test
