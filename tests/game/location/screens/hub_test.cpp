// The hub's main part and currency panel over views built in code: which buttons the tutorial's flags
// show, the countdown of the delivery that ends first, the pending enter action dropped on hide, the
// side strip of offers that comes and goes with the main part, and the lives line in its four states.
#include "engine/text/localization.hpp"
#include "engine/widgets/label.hpp"
#include "game/economy/api/game_resources_extensions.hpp"
#include "game/location/api/currency_panel_widget.hpp"
#include "game/location/screens/hub_mediators.hpp"
#include "game/location/screens/hub_views.hpp"
#include "game/monetization/api/offers_side_root_view.hpp"
#include "game/shell/api/core_components.hpp"
#include "game/shell/api/lives_components.hpp"
#include "game/shell/api/time_extensions.hpp"
#include "game/shell/startup/client_config.hpp"
#include "game/tutorial/api/tutorial_components.hpp"
#include "screens_fixture.hpp"

namespace screens_test {
namespace {

using game::TutorialViewType;
using runtime::TimeSpan;

// Builds the views of both hub parts in code and hands them to real mediators. The tests change
// components on the game context, run a few frames and read labels and active flags back from the
// views.
class HubTest : public ScreensTest {
protected:
    HubTest() {
        auto player = std::make_shared<game::PlayerModel>();
        // The lives test counts against these 600 seconds: a life spent 100 seconds ago leaves 500
        // to wait, one spent 900 seconds ago leaves none.
        player->LivesRestoreTimeSec = 600;
        app::MemoryCtxBuilder builder(
            {app::DbCollection::Of<game::PlayerModel>({player}), app::DbCollection::Of(bank)});
        data.Context = builder.BuildAsync(nullptr).Result();

        auto& main = Ui("LocationMain");
        auto& mainAnimation = main.AddComponent<engine::AnimatedView>();
        // Zero durations let a show or hide finish within the two frames the tests give it.
        mainAnimation.showDuration = mainAnimation.hideDuration = 0;
        mainView = &main.AddComponent<game::LocationMainView>();
        mainView->_txtMissionIndex = &Ui("Mission", &main).AddComponent<engine::Label>();
        mainView->_btPlay = &Ui("Play", &main).AddComponent<engine::Button>();
        mainView->_btUpgrade = &Ui("Upgrade", &main).AddComponent<engine::Button>();
        mainView->_btChangeLocation = &Ui("Change", &main).AddComponent<engine::Button>();
        mainView->_deliveryItem = &Ui("Delivery", &main);
        mainView->_txtDeliveryTimer =
            &Ui("Timer", mainView->_deliveryItem.Get()).AddComponent<engine::Label>();

        // The strip is made before the window, so it starts at sibling index 0 with the window at
        // 1. Only a move to the front while showing can bring it to the index 1 that the strip's
        // test expects.
        auto& canvas = Ui("Canvas");
        auto& side = Ui("OffersSide", &canvas);
        // Inactive and not visible at the start, so a visible strip later on is the work of the
        // main mediator's show.
        side.SetActive(false);
        auto& sideAnimation = side.AddComponent<engine::AnimatedView>();
        sideAnimation.startVisible = false;
        sideAnimation.showDuration = sideAnimation.hideDuration = 0;
        offersView = &side.AddComponent<game::OffersSideRootView>();
        offersView->_offersRoot = &Ui("Root", &side);
        Ui("Window", &canvas);

        auto& panel = Ui("CurrencyPanel");
        panel.AddComponent<engine::AnimatedView>().showDuration = 0;
        panelView = &panel.AddComponent<game::CurrencyPanelView>();
        auto& lives = Ui("Lives", &panel);
        livesWidget = &lives.AddComponent<game::CurrencyPanelWidget>();
        livesWidget->_txtMain = &Ui("Main", &lives).AddComponent<engine::Label>();
        livesWidget->_txtAdditional = &Ui("Count", &lives).AddComponent<engine::Label>();
        livesWidget->_extraIcon = &Ui("Infinity", &lives);
        panelView->_lives = livesWidget;

        // The mediators come last, once the views' fields point at their widgets.
        main_ = std::make_shared<game::LocationMainMediator>(game::LocationMainMediator::Services{
            *mainView, *offersView, screens, Game(), nullptr, locations, clock, config, world, nullptr, {}});
        currency = std::make_shared<game::CurrencyPanelMediator>(
            game::CurrencyPanelMediator::Services{*panelView, Game(), screens, clock, data, nullptr, {}});
    }

    bool Visible(const engine::Ref<engine::Button>& button) { return button->Owner().ActiveSelf(); }
    // Puts the upgrade in delivery towards level 2. With endsIn the delivery also gets a timer
    // running from the clock's present moment; without it the entity carries a delivery and no
    // timer.
    ecs::Entity& Delivering(game::UpgradeModel& model, std::optional<double> endsIn) {
        auto& e = AddUpgrade(model, 1);
        e.Set<game::CDelivery>(2);
        if (endsIn) {
            auto& timer = e.Add<game::CGlobalTimer>();
            timer.Start = clock.UtcNow();
            timer.End = clock.UtcNow().AddSeconds(*endsIn);
            // Start and End are written through the reference after the component was added, so
            // the commit waits until both are set.
            e.CommitChanges<game::CGlobalTimer>();
        }
        return e;
    }
    // Expected texts go through the formatter with an empty localization, so the tests check which
    // duration is shown and not how it is spelled.
    std::string Time(double seconds) {
        return game::TimeExtensions::SecondsToLocalizedTime(engine::Localization{}, seconds);
    }

    game::LocationMainView* mainView = nullptr;
    game::OffersSideRootView* offersView = nullptr;
    game::CurrencyPanelView* panelView = nullptr;
    game::CurrencyPanelWidget* livesWidget = nullptr;
    // Members are destroyed in reverse order, so the mediators below go before the locations and
    // the configuration they were built with, and before the base fixture's world.
    OneLocation locations;
    game::ClientConfig config;
    std::shared_ptr<game::LocationMainMediator> main_;
    std::shared_ptr<game::CurrencyPanelMediator> currency;
};

TEST_F(HubTest, TheTutorialFlagsGateTheButtonsAndTheCountdownFollowsTheDeliveryThatEndsFirst) {
    auto& late = MakeUpgradeModel("late");
    auto& soon = MakeUpgradeModel("soon");
    Delivering(late, 300);
    auto shown = main_->ShowAsync();
    Frames(2);
    ASSERT_TRUE(shown.IsCompletedSuccessfully());
    EXPECT_FALSE(Visible(mainView->_btPlay));
    EXPECT_FALSE(Visible(mainView->_btUpgrade));
    EXPECT_FALSE(Visible(mainView->_btChangeLocation));
    EXPECT_EQ(mainView->_txtMissionIndex->Text(), "1");
    // No call to Tick has been made yet, so the first countdown text must come from showing alone.
    EXPECT_EQ(mainView->_txtDeliveryTimer->Text(), Time(300));

    // No frame runs between these changes and the checks, so the buttons and the label must react
    // to the component change itself. Upgrade and play have their flags now; the location button
    // still lacks its own and stays hidden. The label counts from one, so index 4 reads 5.
    Game().Set<game::CAvailableShowViews>(TutorialViewType::PlayMissionButton |
                                          TutorialViewType::UpgradeShop);
    Game().Set<game::CCurrentMissionIndex>(4);
    EXPECT_TRUE(Visible(mainView->_btPlay));
    EXPECT_TRUE(Visible(mainView->_btUpgrade));
    EXPECT_FALSE(Visible(mainView->_btChangeLocation));
    EXPECT_EQ(mainView->_txtMissionIndex->Text(), "5");

    // The countdown catches up within a second of real time, while the game's time stands still.
    tick = [this] { main_->Tick(); };
    // Ends in 95 seconds against 300 for the other, so it takes over the label. 61 frames of a
    // sixtieth are just over one second, and the clock itself stands still, which keeps the
    // expected text at exactly 95.
    auto& first = Delivering(soon, 95);
    Frames(61);
    EXPECT_EQ(mainView->_txtDeliveryTimer->Text(), Time(95));
    first.Remove<game::CGlobalTimer>(); // ran out, its popup still to come: the other one counts
    Frames(61);
    EXPECT_EQ(mainView->_txtDeliveryTimer->Text(), Time(300));

    Game().Set<game::CEnterLocationAction>(game::AutoAction::OpenUpgrades);
    auto hidden = main_->HideAsync();
    Frames(2);
    // The fallback differs both from the action set above and from None, so None can only be a
    // stored value: the action was reset, and the component was not merely removed.
    EXPECT_EQ(Game().Get<game::CEnterLocationAction>(game::AutoAction::AutostartMission),
              game::AutoAction::None);
    // An empty handler shows that hiding detached the mediator from the play button.
    EXPECT_FALSE(mainView->PlayClick);
}

TEST_F(HubTest, TheOffersStripComesToTheFrontWithTheHubFollowsItsFlagAndLeavesWithIt) {
    auto& root = *offersView->_offersRoot;
    auto shown = main_->ShowAsync();
    Frames(2);
    ASSERT_TRUE(shown.IsCompletedSuccessfully());
    EXPECT_TRUE(offersView->IsVisible());
    EXPECT_EQ(offersView->GetTransform().GetSiblingIndex(), 1); // ahead of the window made after it
    EXPECT_FALSE(root.ActiveSelf());

    Game().Set<game::CAvailableShowViews>(TutorialViewType::Offers | TutorialViewType::Settings);
    EXPECT_TRUE(root.ActiveSelf());
    // Every flag but Offers is set here, and Offers alone just below, so the strip's root must
    // follow its own bit whatever the others say.
    Game().Set<game::CAvailableShowViews>(~TutorialViewType::Offers);
    EXPECT_FALSE(root.ActiveSelf());
    Game().Set<game::CAvailableShowViews>(TutorialViewType::Offers);
    EXPECT_TRUE(root.ActiveSelf());

    auto hidden = main_->HideAsync();
    Frames(2);
    ASSERT_TRUE(hidden.IsCompletedSuccessfully());
    EXPECT_FALSE(offersView->IsVisible());
    EXPECT_FALSE(mainView->IsVisible());
    // A mediator still listening would switch the root off for None; the root staying active
    // proves the subscription ended with the hide.
    Game().Set<game::CAvailableShowViews>(TutorialViewType::None); // hidden: no longer listening
    EXPECT_TRUE(root.ActiveSelf());
}

TEST_F(HubTest, TheLivesLineShowsUnlimitedTimeTheNextLifeOrFull) {
    namespace Res = game::CGameResourcesExtensions;
    Res::Set(Game(), game::GameResourceId::Lives, 3);
    auto shown = currency->ShowAsync();
    Frames(2);
    const auto now = clock.UtcNow();
    struct Case {
        const char* what;
        // Seconds from now: unlimitedFor lies ahead, spentAgo behind. An empty value means the
        // component is removed for that case.
        std::optional<double> unlimitedFor, spentAgo;
        // An empty main stands for a time that is worked out below; otherwise it is the expected
        // text itself.
        std::string main, count;
        bool infinity;
    };
    for (const Case& k : {
             Case{"nothing spent", std::nullopt, std::nullopt, "Finance/PlayerLivesMax", "3", false},
             Case{"next life ahead", std::nullopt, 100, "", "3", false},
             Case{"restore time passed", std::nullopt, 900, "Finance/PlayerLivesMax", "3", false},
             Case{"unlimited", 3600, 100, "", "", true},
         }) {
        // The context is shared by the cases, so each one sets or removes both components;
        // otherwise a booster or spending time would leak into the next case.
        if (k.unlimitedFor)
            Game().Set<game::CInfinityLivesBooster>(now.AddSeconds(*k.unlimitedFor));
        else
            Game().Remove<game::CInfinityLivesBooster>();
        if (k.spentAgo)
            Game().Set<game::CLastSpentLivesTime>(now.AddSeconds(-*k.spentAgo));
        else
            Game().Remove<game::CLastSpentLivesTime>();
        currency->Tick();
        // Unlimited time is chosen first, so the last case expects 3600 seconds although a life
        // was also spent 100 seconds ago. The second case has no text of its own and expects 600 -
        // 100 = 500 seconds. In the third, 900 is past the 600, so the full text is expected with
        // the count still at 3.
        const std::string expected =
            k.unlimitedFor
                ? game::TimeExtensions::SecondsToTime(engine::Localization{}, *k.unlimitedFor, false)
            : k.main.empty()
                ? game::TimeExtensions::SecondsToTime(engine::Localization{}, 600 - *k.spentAgo, false)
                : k.main;
        EXPECT_EQ(livesWidget->_txtMain->Text(), expected) << k.what;
        EXPECT_EQ(livesWidget->_txtAdditional->Text(), k.count) << k.what;
        EXPECT_EQ(livesWidget->_extraIcon->ActiveSelf(), k.infinity) << k.what;
    }
}

} // namespace
} // namespace screens_test
