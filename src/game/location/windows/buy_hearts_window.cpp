/*
 * Offers a player without lives two ways to get one: the bank category that sells them, or a
 * rewarded video worth one life. ShowAsync connects the buttons and watches the game resources, so
 * the window closes itself once a life is back. WatchVideoAsync runs the video price through the
 * purchase tracker and then adds the life. HideAsync ends both subscriptions and sets the showing
 * number to 0, so pending callbacks leave a hidden window alone.
 */
#include "game/location/windows/buy_hearts_window.hpp"

#include "game/economy/api/bank_item_model.hpp"
#include "game/economy/api/finance_components.hpp"
#include "game/economy/api/game_resources_extensions.hpp"
#include "game/economy/api/purchase_tracker.hpp"
#include "game/economy/api/rewards.hpp"
#include "game/location/windows/window_widgets.hpp"
#include "game/monetization/api/monetization_prices.hpp"
#include "game/shell/api/ecs_contexts.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "game/shell/api/game_data.hpp"
#include "game/shell/api/lives_models.hpp"
#include "game/shell/api/price_placement.hpp"
#include "runtime/log.hpp"
#include "ui/controls/ui_button.hpp"
#include "ui/screens/screen_manager_extensions.hpp"

#include <algorithm>

namespace game {

// The first pack in table order that holds lives or infinite lives decides the category; Hard is
// the fallback. An item that grants lives directly, outside a pack, is not considered.
BankCategory BankCategoryOfHearts(const IGameData& data) {
    const auto items = data.All<BankItemModel>();
    for (std::size_t i = 0; i < items.Count(); ++i) {
        const auto& item = items.At(i);
        const auto* pack = dynamic_cast<const PackReward*>(item._reward.get());
        if (pack && std::any_of(pack->Rewards.begin(), pack->Rewards.end(), [](const auto& r) {
                return dynamic_cast<const PlayerLivesReward*>(r.get()) ||
                       dynamic_cast<const PlayerInfinityLivesReward*>(r.get());
            }))
            return item._categoryId;
    }
    return BankCategory::Hard;
}

void BuyHeartsView::Awake() {
    UIPopupView::Awake();
    _clicks.push_back(ui::RunOnClick(_btContinue, &ContinueClick));
    _clicks.push_back(ui::RunOnClick(_btAds, &AdsClick));
}

void BuyHeartsView::SetAdsInteractable(bool interactable) {
    if (auto* button = _btAds.Get())
        button->SetInteractable(interactable);
}

BuyHeartsMediator::BuyHeartsMediator(BuyHeartsView& view, IFinanceProcessor& finance,
                                     IPurchaseTracker& tracker, IEcsContexts& contexts,
                                     ui::IScreenManager& screens, IGameData& data)
    : _view(view)
    , _finance(finance)
    , _tracker(tracker)
    , _game(contexts.Game())
    , _screens(screens)
    , _data(data)
    , _videoPrice(std::make_shared<RewardedVideoPrice>(PricePlacementIds::AdAdditionalHeart.ToString())) {}

runtime::Task<> BuyHeartsMediator::ShowAsync(std::function<void()> onClose) {
    const std::uint64_t showing = ++_showing;
    _videoRunning = false;
    _view.ContinueClick = [screens = &_screens, category = BankCategoryOfHearts(_data)] {
        // the manager's (the application's)
        (void)ui::ScreenManagerExtensions::ShowAsync<BankScreen, BankScreen::Args>(
            *screens, std::make_shared<BankScreen::Args>(category));
    };
    // The view gets its copy before the move; in the other order it would receive a moved-from
    // function.
    _view.SetCloseClick(onClose);
    _onClose = std::move(onClose);
    // Hearts refill with time (or come from the bank): with one back the window has nothing to ask.
    _livesBack = _game.AllOf<CGameResources>().OnEntityUpdated.Subscribe(
        [weak = weak_from_this(), showing](ecs::Group&, ecs::Entity&, int, const ecs::ComponentPtr&,
                                           const ecs::ComponentPtr&) {
            // An update of any resource arrives here, so the lives are read again and the window
            // stays open while they are at 0 or below.
            auto self = weak.lock();
            if (!self || self->_showing != showing ||
                CGameResourcesExtensions::Get(self->_game, GameResourceId::Lives) <= 0)
                return;
            // The handler is called through a copy because closing can lead to HideAsync, which
            // empties _onClose while the call is still running.
            if (auto close = self->_onClose)
                close();
        });
    _view.AdsClick = [weak = weak_from_this(), showing] {
        if (auto self = weak.lock())
            (void)self->_tasks.Start(&WatchVideoAsync, weak, showing);
    };
    // The show wakes the view's buttons, so the video button's state is set after it has begun.
    auto shown = _view.ShowAsync(ui::UIShowFlags::BringToFront);
    // An earlier subscription is dropped first, so repeated shows do not pile them up. The button
    // is then set from the current state, and the new subscription takes care of later changes.
    _finance.UnsubscribeEnoughChanged(_videoPrice.get(), _videoAvailable);
    _view.SetAdsInteractable(_finance.IsEnough(*_videoPrice));
    _videoAvailable = _finance.SubscribeEnoughChanged(
        _videoPrice, [view = &_view](bool enough) { view->SetAdsInteractable(enough); });
    return shown;
}

runtime::Task<> BuyHeartsMediator::WatchVideoAsync(std::weak_ptr<BuyHeartsMediator> weak,
                                                   std::uint64_t showing) {
    auto self = weak.lock();
    if (!self || self->_showing != showing || self->_videoRunning)
        co_return;
    // Blocks a second video while one is running. A failure in the same showing clears the flag so
    // the player can try again.
    self->_videoRunning = true;
    // What the wait and the grant need is copied out before self is released, so the running video
    // does not keep the mediator alive.
    IPurchaseTracker* tracker = &self->_tracker;
    GameContext* game = &self->_game;
    std::shared_ptr<IPrice> price = self->_videoPrice;
    self.reset();
    try {
        co_await tracker->ProcessAsync(price, PricePlacementIds::AdAdditionalHeart);
    } catch (const std::exception& e) {
        runtime::Log::Info(std::string("[Hearts] No heart for the video: ") + e.what());
        if ((self = weak.lock()) && self->_showing == showing)
            self->_videoRunning = false;
        co_return;
    }
    self = weak.lock();
    if (!self)
        co_return;
    // The video was watched: the heart is the player's even when the window has closed meanwhile.
    CGameResourcesExtensions::Change(*game, GameResourceId::Lives, 1);
    // Adding the life may already have closed the window through the resource subscription. The
    // number is then 0, and the close handler is not called a second time.
    if (self->_showing != showing)
        co_return;
    auto close = self->_onClose;
    if (close)
        close();
}

runtime::Task<> BuyHeartsMediator::HideAsync() {
    _showing = 0;
    _livesBack = runtime::Connection();
    _view.ContinueClick = {};
    _view.AdsClick = {};
    _view.SetCloseClick({});
    _onClose = {};
    _finance.UnsubscribeEnoughChanged(_videoPrice.get(), _videoAvailable);
    // Cleared so that the unsubscribe at the start of the next show does not reuse an ended
    // subscription.
    _videoAvailable = {};
    return _view.HideAsync(ui::UIHideFlags::None);
}

} // namespace game
