/*
 * Tests bank items that carry an offer: when a popup may open, which items get a badge, and what a
 * click does. The fixture builds the items in memory and gives the controller a screen double and
 * a tutorial gate; a test sets the conditions, makes the call and reads the recorded screens. The
 * badge system works across two contexts, taking the active items from the game state and keeping
 * badges as entities in the visual context. It is initialized, activated, executed after each
 * change of the active items, and finally torn down.
 */
#include "../gifts_fixture.hpp"
#include "ecs/entity.hpp"
#include "game/economy/api/bank_item_model.hpp"
#include "game/economy/bank/view_filters.hpp"
#include "game/location/api/location_screen.hpp"
#include "game/monetization/api/offer_screen.hpp"
#include "game/monetization/offers/offer_badges.hpp"
#include "game/monetization/offers/offer_configs.hpp"
#include "game/monetization/offers/offers_controller.hpp"
#include "game/shell/api/visual_context.hpp"

namespace gifts_test {
namespace {

using app::DbEntityId;

/// Stands for the location's main screen at the top of the stack.
class HubOnTop final : public game::ILocationScreen {
public:
    ui::ScreenState State() const override { return ui::ScreenState::Visible; }
    ui::ScreenStyle Style() const override { return ui::ScreenStyle::None; }
    void GoBack() override {}
    runtime::Task<> GoBackAsync() override { return runtime::Task<>::CompletedTask(); }
    runtime::Task<> HideScreenAsync() override { return runtime::Task<>::CompletedTask(); }
};

// Has a stack that the test fills, because a popup offer depends on what is at the top. Showing a
// screen records it without pushing it, so the hub stays on top from one call to the next.
class TopScreens final : public ui::IScreenManager {
public:
    const std::vector<ui::ScreenPtr>& Stack() const override { return stack; }
    ui::IUIScreenBase* TopScreen() const override { return stack.empty() ? nullptr : stack.back().get(); }
    void SetCanGoBack(std::function<bool()>) override {}
    void Register(ui::ScreenPtr) override {}
    void Unregister(const ui::IUIScreenBase&) override {}
    runtime::Task<> ShowAsync(ui::ScreenType, std::optional<ui::ArgsType>,
                              std::shared_ptr<ui::IScreenArgs> args) override {
        // Added even when the cast gives null, so the size of `shown` counts each request,
        // whatever its kind.
        shown.push_back(std::dynamic_pointer_cast<game::OfferScreenArgs>(args));
        return runtime::Task<>::CompletedTask();
    }
    runtime::Task<> HideAsync(const ui::ScreenType&) override { return runtime::Task<>::CompletedTask(); }
    runtime::Event<ui::IUIScreenBase&>& OnScreenDisplayed() override { return events; }
    runtime::Event<ui::IUIScreenBase&>& OnScreenRemoved() override { return events; }
    void Resolve(runtime::di::Container&) override {}
    runtime::FrameScheduler& Frames() const override { return frames; }

    std::vector<ui::ScreenPtr> stack;
    std::vector<std::shared_ptr<game::OfferScreenArgs>> shown; ///< null for a screen of another kind
    // Serves as both the displayed and the removed event; this double does not raise it.
    runtime::Event<ui::IUIScreenBase&> events;
    mutable runtime::FrameScheduler frames;
};

void RegisterOffers(runtime::TypeRegistry& r, runtime::ModuleBuilder& m) {
    RegisterGifts(r, m);
    // These components are marked for the visual context, the one in which `Badges` looks for
    // them.
    ecs::DeclareComponent<game::VOffer>(m, "Game.Monetization.VOffer").Attr<game::VisualCtx>();
    ecs::DeclareComponent<game::VBankItemOffer>(m, "Game.Monetization.VBankItemOffer")
        .Attr<game::VisualCtx>();
    ecs::DeclareComponent<game::VOfferId>(m, "Game.Monetization.VOfferId").Attr<game::VisualCtx>();
    ecs::DeclareComponent<game::VOfferObject>(m, "Game.Monetization.VOfferObject").Attr<game::VisualCtx>();
    ecs::DeclareComponent<game::VOfferView>(m, "Game.Monetization.VOfferView").Attr<game::VisualCtx>();
}

class OffersTest : public economy_test::EconomyTest {
protected:
    // Three of the controller's services are null, so tests have to stay on paths that do without
    // them. The hub is put on the stack from the start, which leaves only the tutorial and the
    // item itself to decide about a popup.
    OffersTest()
        : EconomyTest(&RegisterOffers)
        , offers(std::make_shared<game::OffersController>(game::OffersController::Services{
              contexts->Visual(), nullptr, nullptr, nullptr, screens, tutorial})) {
        screens.stack.push_back(std::make_shared<HubOnTop>());
    }

    std::shared_ptr<game::BankItemModel> Item(std::string id, game::OfferActionType action,
                                              bool window = true, bool limitedTime = false) {
        auto item = std::make_shared<game::BankItemModel>();
        item->_id = DbEntityId(std::move(id));
        item->_offer =
            std::make_shared<game::SideOfferModel>("ui/offer_badge", "Icon", action, "Term", "", "");
        if (window)
            item->_offerWindow = std::make_shared<game::WindowOfferModel>("ui/panel", "#FFFFFF", "#000000");
        if (limitedTime)
            item->_viewFilters.push_back(std::make_shared<game::LimitedTimeOfferViewFilter>());
        // The active list holds raw pointers, so the fixture keeps each item made here alive until
        // the test ends.
        items.push_back(item);
        return item;
    }
    std::vector<std::string> Badges() {
        std::vector<std::string> ids;
        for (ecs::Entity* e : contexts->Visual().AllOf<game::VBankItemOffer>().ToArray())
            ids.push_back(e->Get<game::VBankItemOffer>()->Value->_id.ToString());
        // Sorted so that a comparison tells which items have a badge and does not depend on the
        // order of the entities.
        std::sort(ids.begin(), ids.end());
        return ids;
    }
    // Replaces the whole list. Its order matters, because the first two items with an offer are
    // the ones that gain badges, and it does not own the items.
    void Activate(std::vector<const game::BankItemModel*> active) {
        Game().Set<game::CActiveBankItems>(std::move(active));
    }

    // The screens and the tutorial come before `offers` because its initializer uses them: members
    // are built in the order of declaration and destroyed in reverse, so both are ready before the
    // controller is made.
    TopScreens screens;
    GateTutorial tutorial;
    std::shared_ptr<game::OffersController> offers;
    std::vector<std::shared_ptr<game::BankItemModel>> items;
};

TEST_F(OffersTest, APopupOpensOnlyOverTheHubOutsideTheTutorialAndOthersAnswerWhetherTheyAreLimited) {
    auto popup = Item("Popup", game::OfferActionType::Popup);
    auto noWindow = Item("NoWindow", game::OfferActionType::Popup, false);
    auto limited = Item("Limited", game::OfferActionType::OpenWindow, true, true);
    auto plain = Item("Plain", game::OfferActionType::OpenShop);

    // Refused for want of a window model alone: the hub is on top and no tutorial step is active.
    EXPECT_FALSE(offers->TryShowOffer(*noWindow, false));
    // The flag is set directly rather than ended with `FinishStep`, since the call answers at once
    // and nothing waits on the step.
    tutorial.active = true;
    EXPECT_FALSE(offers->TryShowOffer(*popup, false));
    tutorial.active = false;
    EXPECT_TRUE(screens.shown.empty());

    EXPECT_TRUE(offers->TryShowOffer(*popup, true));
    ASSERT_EQ(screens.shown.size(), 1u);
    // Stops on a null entry, which the next lines would dereference.
    ASSERT_TRUE(screens.shown[0]);
    EXPECT_EQ(screens.shown[0]->BankModel, popup.get());
    EXPECT_TRUE(screens.shown[0]->IsLastChance);

    // Neither item has the popup action, so the answer only tells whether the offer is limited:
    // the first carries a `LimitedTimeOfferViewFilter`, the second has no filter.
    EXPECT_TRUE(offers->TryShowOffer(*limited, false));
    EXPECT_FALSE(offers->TryShowOffer(*plain, false));
    EXPECT_EQ(screens.shown.size(), 1u) << "other actions open nothing by themselves";
}

TEST_F(OffersTest, TheFirstTwoOfferedItemsGetBadgesThatStayWhileTheirItemIsOffered) {
    auto a = Item("A", game::OfferActionType::OpenWindow);
    auto b = Item("B", game::OfferActionType::OpenWindow);
    auto c = Item("C", game::OfferActionType::OpenWindow);
    auto d = Item("D", game::OfferActionType::OpenWindow);
    // Has no `_offer`, so it uses up neither of the two places: of None, A, B and C, the badges go
    // to A and B.
    auto none = std::make_shared<game::BankItemModel>();
    none->_id = DbEntityId("None");
    game::BankItemOffersSystem system(Game(), contexts->Visual(), offers);

    // Set before `Initialize`, which makes the first badges itself, without an `Execute`.
    Activate({none.get(), a.get(), b.get(), c.get()});
    system.Initialize();
    EXPECT_EQ(Badges(), (std::vector<std::string>{"A", "B"}));

    system.Activate();
    Activate({b.get(), c.get()}); // A left: C takes its place in the same pass
    system.Execute();
    EXPECT_EQ(Badges(), (std::vector<std::string>{"B", "C"}));

    // The limit of two decides which items may gain a badge, not how many can exist. A and D come
    // first and gain one, C is third but keeps the one it had, and B has left the list and loses
    // its own.
    Activate({a.get(), d.get(), c.get()}); // two items ahead of C: all three show until C goes
    system.Execute();
    EXPECT_EQ(Badges(), (std::vector<std::string>{"A", "C", "D"}));

    system.TearDown();
    EXPECT_TRUE(Badges().empty());
}

TEST_F(OffersTest, AWindowActionWithoutAWindowModelIsAnError) {
    auto item = Item("NoWindow", game::OfferActionType::OpenWindow, false);
    // The exception comes from the call itself. `TryShowOffer` differs: it answers false for a
    // popup item that lacks a window model.
    EXPECT_THROW(offers->RunClick(*item->_offer, item.get()), runtime::ArgumentOutOfRangeException);
    auto shop = Item("Shop", game::OfferActionType::OpenShop);
    offers->RunClick(*shop->_offer, shop.get());
    // One entry that is null means one screen was asked for, with arguments that are not
    // `OfferScreenArgs`. The size is asserted first because the next line indexes the list.
    ASSERT_EQ(screens.shown.size(), 1u);
    EXPECT_FALSE(screens.shown[0]) << "the bank opens, not an offer window";
}

} // namespace
} // namespace gifts_test
