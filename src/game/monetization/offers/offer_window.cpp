/*
 * Shows the window that sells one bank item, runs the purchase started there and handles the last
 * chance popup. The screens at the end pass their arguments to OfferMediator, whose ShowAsync
 * spawns a panel from a template, fills it and then shows the view; HideAsync undoes this and
 * returns the panel to the pool. A panel is either a pack of rewards or a video bonus, both driven
 * through IOfferPanelWidget. ShowAsync and HideAsync raise the counter _showing, and panel
 * building and buying stop when it no longer matches their own number. Tick keeps the timer
 * current while the window is visible.
 */
#include "game/monetization/offers/offer_window.hpp"

#include "app/assets/asset_provider.hpp"
#include "ecs/entity.hpp"
#include "engine/device/trusted_clock.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/scene/scene_loader.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/text/localization.hpp"
#include "engine/widgets/label.hpp"
#include "game/economy/api/bank_item_model.hpp"
#include "game/economy/api/bank_items_controller.hpp"
#include "game/economy/api/finance_components.hpp"
#include "game/economy/api/game_resources_extensions.hpp"
#include "game/economy/api/item_info_screen.hpp"
#include "game/economy/api/purchase_tracker.hpp"
#include "game/economy/api/rewards.hpp"
#include "game/economy/bank/view_filters.hpp"
#include "game/economy/bank_screen/bank_badge_widgets.hpp"
#include "game/economy/bank_screen/bank_item_widgets.hpp"
#include "game/location/api/currency_panel_widget.hpp"
#include "game/monetization/api/monetization_prices.hpp"
#include "game/monetization/api/offer_models.hpp"
#include "game/monetization/api/offer_screen.hpp"
#include "game/monetization/offers/offer_configs.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "game/shell/api/game_data.hpp"
#include "game/shell/api/lives_models.hpp"
#include "game/shell/api/save_components.hpp"
#include "game/shell/api/scientific_notation.hpp"
#include "game/shell/api/time_extensions.hpp"
#include "runtime/log.hpp"
#include "toolkit/effects/ui_gradient.hpp"
#include "ui/controls/ui_button.hpp"
#include "ui/extensions/ui_extensions.hpp"
#include "ui/screens/screen_manager_extensions.hpp"

#include <algorithm>
#include <utility>

namespace game {

namespace {

// A reference that yields null is skipped, so panels may leave optional parts unset.
void Show(const engine::Ref<engine::SceneObject>& object, bool visible) {
    if (auto* o = object.Get())
        o->SetActive(visible);
}

// One filter of this type is enough; an item without filters, or with null entries only, is not
// limited.
bool IsLimitedTimeOffer(const BankItemModel& item) {
    return std::any_of(item._viewFilters.begin(), item._viewFilters.end(), [](const auto& filter) {
        return dynamic_cast<const LimitedTimeOfferViewFilter*>(filter.get()) != nullptr;
    });
}

/// A quarter of a second in 100 ns ticks.
constexpr std::int64_t RefreshTicks = 2'500'000;

} // namespace

// ---- pack panel ---------------------------------------------------------------------------------------

void BankItemPanelWidget::Awake() {
    // Takes the address of _buyClick, not its value, so SetBuyClick can set the action after Awake
    // and Recycle can clear it.
    _clicks.push_back(ui::RunOnClick(_btBuy, &_buyClick));
    for (std::size_t i = 0; i < _items.size(); ++i) {
        auto* child = _items[i].Get();
        if (!child)
            continue;
        const int index = static_cast<int>(i);
        child->InfoClick = [this, index] {
            // Copied before the call, because the action may lead to Recycle, which clears
            // InfoClick while it runs.
            auto run = InfoClick;
            if (run)
                run(index);
        };
    }
}

IOfferPanelWidget* BankItemPanelWidget::Spawn(engine::Transform& parent) {
    // The widget this is called on serves as the template. The cast gives null when the pool
    // returns nothing or another kind, and BuildPanelAsync checks for that.
    return dynamic_cast<BankItemPanelWidget*>(BankWidgetPool::Spawn(*this, parent));
}

void BankItemPanelWidget::Recycle() {
    // The widget lives on in the pool, so its actions, which refer to one showing of the mediator,
    // are dropped before it goes back.
    _buyClick = {};
    InfoClick = {};
    BankWidgetPool::Recycle(*this);
}

engine::RectTransform& BankItemPanelWidget::GetUIRect() {
    return ui::UIExtensions::GetUIRect(*this);
}

void BankItemPanelWidget::SetIsEnough(bool enough) {
    if (auto* button = _btBuy.Get())
        button->SetInteractable(enough);
}

void BankItemPanelWidget::SetCanBuy(bool canBuy) {
    // Removes the button from view, whereas SetIsEnough only makes it stop reacting; the two
    // states are independent.
    if (auto* button = _btBuy.Get())
        button->Owner().SetActive(canBuy);
}

void BankItemPanelWidget::SetButtonText(const std::string& text) {
    if (auto* button = _btBuy.Get())
        button->SetTitleText(text);
}

void BankItemPanelWidget::SetItemCount(int count) {
    if (!_rows.empty())
        Show(_rows[0], count > 0);
    // The second row appears from the third item on: a count of 2 shows one row, a count of 3
    // shows both.
    if (_rows.size() > 1)
        Show(_rows[1], count > 2);
    // The scale depends on the count: 3 items use _itemsScale[2]. A count of zero, or one beyond
    // the table, falls back to 1.
    const float scale = count > 0 && static_cast<std::size_t>(count) <= _itemsScale.size()
                            ? _itemsScale[static_cast<std::size_t>(count - 1)]
                            : 1.0f;
    for (std::size_t i = 0; i < _items.size(); ++i) {
        auto* child = _items[i].Get();
        if (!child)
            continue;
        // Children past the count are switched off explicitly, since a reused panel may have shown
        // more items before.
        child->Owner().SetActive(static_cast<int>(i) < count);
        child->Owner().GetTransform().SetLocalScale({scale, scale, 1});
    }
}

void BankItemPanelWidget::SetIcon(int index, std::shared_ptr<const engine::Sprite> sprite) {
    // FillPack walks through all rewards, even when the panel has fewer children; an index without
    // a child is ignored here and in SetAmount.
    if (index < 0 || static_cast<std::size_t>(index) >= _items.size())
        return;
    if (auto* child = _items[static_cast<std::size_t>(index)].Get())
        child->SetIcon(std::move(sprite));
}

void BankItemPanelWidget::SetAmount(int index, const std::string& text) {
    if (index < 0 || static_cast<std::size_t>(index) >= _items.size())
        return;
    if (auto* child = _items[static_cast<std::size_t>(index)].Get())
        child->SetAmount(text);
}

void BankItemPanelWidget::SetLabel(LabelPresetType preset) {
    for (const auto& label : _labels)
        if (auto* widget = label.Get())
            widget->SetState(preset);
}

void BankItemPanelWidget::SetFakePrice(const std::string& text) {
    if (auto* label = _fakePrice.Get()) {
        label->SetText(text);
        label->Owner().SetActive(!text.empty());
    }
}

void BankItemPanelWidget::SetDiscount(std::optional<double> percent) {
    // No percentage hides the discount mark, while the label is still rewritten.
    Show(_discountGo, percent.has_value());
    if (auto* label = _discountTxt.Get())
        label->SetText(BankWidgetText::Discount(percent));
}

// ---- video panel --------------------------------------------------------------------------------------

void VideoBonusPanelWidget::Awake() {
    _click = ui::RunOnClick(_btBuyVideo, &_buyClick);
}

IOfferPanelWidget* VideoBonusPanelWidget::Spawn(engine::Transform& parent) {
    return dynamic_cast<VideoBonusPanelWidget*>(BankWidgetPool::Spawn(*this, parent));
}

void VideoBonusPanelWidget::Recycle() {
    _buyClick = {};
    BankWidgetPool::Recycle(*this);
}

engine::RectTransform& VideoBonusPanelWidget::GetUIRect() {
    return ui::UIExtensions::GetUIRect(*this);
}

void VideoBonusPanelWidget::SetIsEnough(bool enough) {
    if (auto* button = _btBuyVideo.Get())
        button->SetInteractable(enough);
}

void VideoBonusPanelWidget::SetCanBuy(bool canBuy) {
    if (auto* button = _btBuyVideo.Get())
        button->Owner().SetActive(canBuy);
}

void VideoBonusPanelWidget::SetButtonText(const std::string& text) {
    if (auto* button = _btBuyVideo.Get())
        button->SetTitleText(text);
}

void VideoBonusPanelWidget::SetAmount(const std::string& text) {
    if (auto* label = _txtAmount.Get())
        label->SetText(text);
}

// ---- views --------------------------------------------------------------------------------------------

void OfferView::SetTimer(const std::string& text) {
    if (auto* label = _txtTimer.Get())
        label->SetText(text);
}

void OfferView::ShowTimer(bool visible) {
    Show(_timer, visible);
}

void OfferView::SetLastChance(bool timesUp) {
    Show(_timesUpGo, timesUp);
}

void OfferView::SetBgColor(engine::Color top, engine::Color bottom) {
    auto* gradient = _grBackGround.Get();
    if (!gradient)
        return;
    // Left and right corners get the same colour, so the gradient runs only from top to bottom.
    gradient->SetTopLeft(top);
    gradient->SetTopRight(top);
    gradient->SetBottomLeft(bottom);
    gradient->SetBottomRight(bottom);
}

void ConfirmationView::Awake() {
    // Both buttons are bound to the addresses of OnConfirm and OnDeny, which lets the mediator
    // assign and clear them for each showing.
    _clicks.push_back(ui::RunOnClick(_confirm, &OnConfirm));
    _clicks.push_back(ui::RunOnClick(_deny, &OnDeny));
    // This override replaces the base Awake, so the base must be called for its own setup.
    UIPopupView::Awake();
}

// ---- mediator -----------------------------------------------------------------------------------------

OfferMediator::OfferMediator(Services services)
    : _s(services)
    , _templates(services.Assets, services.Scenes, "OfferPanelTemplates") {}

IOfferPanelWidget* OfferMediator::Panel() const {
    // Gives null while no panel is set or once its component is gone, so callers test the result.
    return dynamic_cast<IOfferPanelWidget*>(_panelWidget.Get());
}

runtime::Task<> OfferMediator::ShowAsync(std::shared_ptr<const WindowOfferModel> window,
                                         const BankItemModel* item, bool isLastChance,
                                         std::function<void()> onClose) {
    // Holds the mediator alive across the waits below.
    auto self = shared_from_this();
    // The window is checked first: when both are missing, the exception names windowOfferModel.
    if (!window || !item)
        throw runtime::ArgumentNullException(window ? "bankItemModel" : "windowOfferModel");
    // Raised before other state changes, so that a build or purchase of an earlier showing finds a
    // different number and stops.
    const std::uint64_t showing = ++_showing;
    // Passes a copy, because the next line moves onClose away.
    _s.View.SetCloseClick(onClose);
    _onClose = std::move(onClose);
    _isLastChance = isLastChance;
    _bankItemModel = item;
    _resources = _s.Game.AllOf<CGameResources>().OnEntityUpdated.Subscribe(
        [this](ecs::Group&, ecs::Entity&, int, const ecs::ComponentPtr&, const ecs::ComponentPtr&) {
            RefreshHard();
        });
    // The subscription reports only later updates, so the first amount is drawn here.
    RefreshHard();

    std::exception_ptr failure;
    try {
        co_await BuildPanelAsync(std::move(window), showing);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        // Cleans up only if the fields still belong to this showing; after a newer ShowAsync or a
        // HideAsync they hold other state. Teardown must run before _bankItemModel is cleared, as
        // it needs the item's price to unsubscribe.
        if (_showing == showing) {
            Recycle(Teardown());
            _bankItemModel = nullptr;
            _onClose = {};
        }
        std::rethrow_exception(failure);
    }
    if (_showing != showing)
        co_return;
    // The view is shown only after the panel has been built and filled; reward icons may still
    // arrive later.
    co_await _s.View.ShowAsync(ui::UIShowFlags::BringToFront);
}

runtime::Task<> OfferMediator::BuildPanelAsync(std::shared_ptr<const WindowOfferModel> window,
                                               std::uint64_t showing) {
    // Kept in a local, since _bankItemModel may change during the waits below.
    const BankItemModel* item = _bankItemModel;
    auto* root = _s.View._pContentRoot.Get();
    if (!root)
        throw runtime::ArgumentOutOfRangeException("_pContentRoot", "The offer view has no content root");
    engine::SceneObject* model = co_await _templates.LoadAsync(window->ViewId());
    // The window may have been hidden or reused while the template loaded; nothing has been
    // spawned yet, so there is nothing to undo.
    if (_showing != showing)
        co_return;
    auto* original = model->GetComponent<IOfferPanelWidget>();
    if (!original) {
        // A template without an offer panel is of no use, so it is given up before the error is
        // raised.
        _templates.Discard(window->ViewId());
        throw runtime::ArgumentOutOfRangeException("_panelWidget",
                                                   "'" + window->ViewId() + "' has no offer panel");
    }
    IOfferPanelWidget* panel = original->Spawn(*root);
    if (!panel)
        throw runtime::InvalidOperationException("No panel could be made of '" + window->ViewId() + "'");
    // Stored right after spawning, so that when a later step throws, ShowAsync can find the panel
    // through Teardown and recycle it.
    _panelWidget = engine::Ref<engine::Component>(panel->AsComponent());
    // Needs _panelWidget, through which it shows the buy button.
    RefreshDynamic();
    engine::RectTransform& rect = panel->GetUIRect();
    // Anchors from 0 to 1 with no size difference or offset stretch the panel over the whole
    // content root.
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, 1});
    rect.SetSizeDelta({0, 0});
    rect.SetAnchoredPosition({0, 0});

    engine::Ref<engine::Component> panelRef = _panelWidget;
    // The callback holds a reference rather than a raw pointer and looks the panel up on each
    // change, as the panel may be gone by then.
    _enough = _s.Finance.SubscribeEnoughChanged(item->_price, [panelRef](bool enough) {
        if (auto* p = dynamic_cast<IOfferPanelWidget*>(panelRef.Get()))
            p->SetIsEnough(enough);
    });
    // Captures the mediator weakly, so the panel's action does not keep it alive. The number ties
    // the click to this showing, and BuyAsync ignores it once another has begun.
    panel->SetBuyClick([weak = weak_from_this(), showing] {
        if (auto self = weak.lock())
            (void)self->_tasks.Start(&OfferMediator::BuyAsync, weak, showing);
    });
    _s.View.SetTitleTerm(item->_titleTerm);
    // Parses the colour texts, so an invalid one throws here and ShowAsync takes the panel down
    // again.
    _s.View.SetBgColor(window->BgColorTop(), window->BgColorBottom());

    const std::string label = co_await _s.Finance.GetLabelAsync(item->_price, LabelOptions::Default);
    // Second check after a wait: HideAsync may have taken the panel meanwhile, and the raw panel
    // pointer is used only past this point.
    if (_showing != showing || !_panelWidget)
        co_return;
    if (auto* pack = dynamic_cast<BankItemPanelWidget*>(panel))
        FillPack(*pack, label);
    else if (auto* video = dynamic_cast<VideoBonusPanelWidget*>(panel))
        FillVideo(*video);
    else
        throw runtime::ArgumentOutOfRangeException("_panelWidget", "'" + window->ViewId() +
                                                                       "' holds a panel of another kind");
    panel->SetButtonText(label);
}

void OfferMediator::FillPack(BankItemPanelWidget& panel, const std::string& priceLabel) {
    const BankItemModel* item = _bankItemModel;
    // The crossed price is derived from the real price's label, which is why FillPack runs after
    // the label has arrived.
    panel.SetFakePrice(_s.Bank.ProcessFakePrice(priceLabel, *item));
    const auto mult = item->FakePriceMult();
    panel.SetDiscount(mult ? std::optional<double>(BankWidgetText::DiscountOf(*mult)) : std::nullopt);
    // The cat comes with the first store purchase, so only a store price promises it.
    const bool storePrice = dynamic_cast<const InappPrice*>(item->_price.get()) != nullptr;
    panel.SetLabel(storePrice && !_s.Game.Has<CCatUnlocked>() ? LabelPresetType::Cat : LabelPresetType::None);

    // The pack's contents: one child per reward; a reward that cannot be shown is logged and skipped.
    const auto* pack = dynamic_cast<const PackReward*>(item->_reward.get());
    // Copies the list of shared pointers, so InfoClick below keeps the rewards alive by itself. A
    // reward that is not a pack gives an empty list and a panel without items.
    const std::vector<std::shared_ptr<IReward>> rewards =
        pack ? pack->Rewards : std::vector<std::shared_ptr<IReward>>{};
    panel.SetItemCount(static_cast<int>(rewards.size()));
    panel.InfoClick = [this, rewards](int index) {
        if (index >= 0 && static_cast<std::size_t>(index) < rewards.size())
            ItemInfoScreen::ShowForReward(_s.Screens, _s.Data, rewards[static_cast<std::size_t>(index)],
                                          _s.Texts);
    };
    engine::Ref<BankItemPanelWidget> panelRef(panel);
    for (std::size_t i = 0; i < rewards.size(); ++i) {
        const int index = static_cast<int>(i);
        // Clears what a reused child still shows, because the new icon and amount may come later
        // or not at all.
        panel.SetIcon(index, nullptr);
        panel.SetAmount(index, "");
        const auto& reward = rewards[i];
        if (!reward)
            continue;
        // An amount of "5" becomes "x5", except for infinite lives, which are shown without the
        // prefix.
        const std::string prefix = dynamic_cast<const PlayerInfinityLivesReward*>(reward.get()) ? "" : "x";
        FinanceProcessorExtensions::SetLabelAsync(
            _s.Finance, reward, LabelOptions::NonRich, [panelRef, index, prefix](const std::string& amount) {
                // An empty amount stays empty instead of leaving a lone "x".
                if (auto* p = panelRef.Get())
                    p->SetAmount(index, amount.empty() ? "" : prefix + amount);
            });
        (void)_tasks.Start(&OfferMediator::LoadIconAsync, weak_from_this(), panelRef, index,
                           reward->ViewId());
    }
}

void OfferMediator::FillVideo(VideoBonusPanelWidget& panel) {
    // The amount of the first reward of the pack (or of the reward itself when it is not a pack).
    std::shared_ptr<IReward> first = _bankItemModel->_reward;
    if (const auto* pack = dynamic_cast<const PackReward*>(first.get()))
        first = pack->Rewards.empty() ? nullptr : pack->Rewards.front();
    // Cleared before the early return, so a reused panel does not keep the amount of an earlier
    // offer.
    panel.SetAmount("");
    if (!first)
        return;
    engine::Ref<VideoBonusPanelWidget> panelRef(panel);
    FinanceProcessorExtensions::SetLabelAsync(_s.Finance, first, LabelOptions::Default,
                                              [panelRef](const std::string& amount) {
                                                  if (auto* p = panelRef.Get())
                                                      p->SetAmount(amount);
                                              });
}

runtime::Task<> OfferMediator::LoadIconAsync(std::weak_ptr<OfferMediator> weak,
                                             engine::Ref<BankItemPanelWidget> panel, int index,
                                             std::string name) {
    // Static with a weak pointer, so that a task which starts late finds out whether the mediator
    // still exists. An empty name means there is no icon to load.
    auto self = weak.lock();
    if (!self || name.empty())
        co_return;
    app::IAssetProvider* assets = &self->_s.Assets;
    // Lets go of the mediator before the wait, so a slow load does not prolong its life; the asset
    // provider's address was taken beforehand.
    self.reset();
    std::shared_ptr<engine::Sprite> sprite;
    try {
        sprite = co_await assets->LoadAsync<engine::Sprite>(name, "Persistent");
    } catch (const runtime::OperationCanceledException&) {
        // Cancellation is passed on to the task's owner; other exceptions are logged and leave
        // this one icon empty while the rest of the pack still shows.
        throw;
    } catch (const std::exception& e) {
        runtime::Log::Error("[Offers] No icon '" + name + "' for reward " + std::to_string(index) + ": " +
                            e.what());
        co_return;
    }
    if (auto* p = panel.Get())
        p->SetIcon(index, std::move(sprite));
}

void OfferMediator::RefreshHard() {
    // Reads the current amount instead of the event's arguments, so the first draw and the updates
    // share one path.
    if (auto* panel = _s.View._currencyHard.Get())
        panel->SetMainValue(ScientificNotation::ToShortString(
            CGameResourcesExtensions::Get(_s.Game, GameResourceId::HardCurrency)));
}

void OfferMediator::RefreshDynamic() {
    const BankItemModel* item = _bankItemModel;
    if (!item)
        return;
    _lastUpdateTime = _s.RealTime.Ticks();
    const auto [status, seconds] = _s.Bank.GetRemainingSec(*item);
    // A remaining time means the offer is running. The text is set in either case, but the timer
    // is visible only for items with a limited time filter.
    if (seconds) {
        if (_s.Texts)
            _s.View.SetTimer(TimeExtensions::SecondsToTime(*_s.Texts, *seconds, true));
        _s.View.ShowTimer(IsLimitedTimeOffer(*item));
        _s.View.SetLastChance(false);
    } else {
        _s.View.ShowTimer(false);
        // The last chance state needs a timer that has just completed and an offer whose action is
        // Popup; otherwise the window merely loses its timer.
        const bool timesUp = status == TimerStatus::JustCompleted && item->_offer &&
                             item->_offer->Action() == OfferActionType::Popup;
        // From now on the close button opens the last chance popup instead of closing the window.
        if (timesUp)
            _s.View.SetCloseClick([screens = &_s.Screens] {
                // the manager's (the application's)
                (void)ui::ScreenManagerExtensions::ShowAsync<LastChanceScreen>(*screens);
            });
        _s.View.SetLastChance(timesUp);
    }
    // The buy button is shown in both branches, so it remains after the time has run out.
    if (auto* panel = Panel())
        panel->SetCanBuy(true);
}

void OfferMediator::Tick() {
    if (!_bankItemModel || !_s.View.IsVisible())
        return;
    // Limits the refresh to four times a second: after one at tick 10'000'000 the next comes at
    // 12'500'000 or later.
    if (_s.RealTime.Ticks() - _lastUpdateTime >= RefreshTicks)
        RefreshDynamic();
}

runtime::Task<> OfferMediator::BuyAsync(std::weak_ptr<OfferMediator> weak, std::uint64_t showing) {
    auto self = weak.lock();
    // Drops a click that belongs to an earlier showing or arrives after the window was hidden.
    if (!self || self->_showing != showing || !self->_bankItemModel)
        co_return;
    const BankItemModel* item = self->_bankItemModel;
    // An item without a price, or one the player cannot afford, starts no purchase and leaves the
    // window open.
    if (!item->_price || !self->_s.Finance.IsEnough(*item->_price))
        co_return;
    IPurchaseTracker* tracker = &self->_s.Tracker;
    std::string title = self->_s.Texts ? self->_s.Texts->Get(item->_titleTerm) : item->_titleTerm;
    // What the purchase needs has been taken out above, so the mediator may go away while the
    // purchase runs.
    self.reset();
    co_await tracker->ProcessBankItemAsync(item, RewardViewData(std::move(title)));
    // Closes only the showing the purchase began in; a window opened for another offer meanwhile
    // stays. If the tracker throws, this line is not reached.
    if ((self = weak.lock()))
        self->CloseShowing(showing);
}

void OfferMediator::CloseShowing(std::uint64_t showing) {
    if (_showing != showing)
        return;
    // Copied first, because closing can lead to HideAsync, which clears _onClose during the call.
    auto close = _onClose;
    if (close)
        close();
}

engine::Ref<engine::Component> OfferMediator::Teardown() {
    _s.View.SetCloseClick({});
    _resources.Disconnect();
    // Unsubscribing takes the item's price, so callers must clear _bankItemModel only after
    // Teardown.
    if (_bankItemModel && _bankItemModel->_price)
        _s.Finance.UnsubscribeEnoughChanged(_bankItemModel->_price.get(), _enough);
    _enough = {};
    // Hands the panel to the caller instead of recycling it: a failed show recycles at once,
    // HideAsync after the hide has played.
    return std::exchange(_panelWidget, {});
}

void OfferMediator::Recycle(const engine::Ref<engine::Component>& panel) {
    if (auto* widget = dynamic_cast<IOfferPanelWidget*>(panel.Get()))
        widget->Recycle();
}

runtime::Task<> OfferMediator::HideAsync() {
    auto self = shared_from_this();
    // Raised first, so that a build or purchase still waiting stops when it resumes.
    ++_showing;
    // The panel leaves with the window: it goes back to the pool once the window's hide has played.
    const engine::Ref<engine::Component> panel = Teardown();
    _bankItemModel = nullptr;
    _onClose = {};
    _s.View.ShowTimer(false);
    co_await _s.View.HideAsync(ui::UIHideFlags::Default);
    // Uses the local reference, since _panelWidget was emptied by Teardown and may already hold
    // the panel of a new showing.
    Recycle(panel);
}

runtime::Task<> OfferMediator::ShowLastChanceAsync(std::function<void()> goBack) {
    auto self = shared_from_this();
    auto* view = _s.LastChanceView;
    if (!view)
        co_return;
    // Reads the counter without raising it, because the popup belongs to the offer window that is
    // already open.
    const std::uint64_t showing = _showing;
    // Confirming and closing do the same: both leave the popup and keep the offer.
    view->OnConfirm = goBack;
    view->SetCloseClick(goBack);
    view->OnDeny = [this, goBack, showing] {
        // The timeout is recorded only if the offer the popup was opened for is still the current
        // one.
        if (_showing == showing && _bankItemModel)
            _s.Bank.RecordTimeoutTime(*_bankItemModel);
        if (goBack)
            goBack();
        // Runs after goBack, so the popup is left before the offer window beneath it is closed.
        CloseShowing(showing);
    };
    co_await view->ShowAsync(ui::UIShowFlags::BringToFront);
}

runtime::Task<> OfferMediator::HideLastChanceAsync() {
    auto self = shared_from_this();
    auto* view = _s.LastChanceView;
    if (!view)
        co_return;
    // Actions are cleared before the wait, so a press while the popup is hiding has no effect.
    view->OnConfirm = {};
    view->OnDeny = {};
    view->SetCloseClick({});
    co_await view->HideAsync(ui::UIHideFlags::Default);
}

// ---- screens ------------------------------------------------------------------------------------------

runtime::Task<> OfferScreen::ShowAsync(std::shared_ptr<Args> args) {
    // Not a coroutine itself, so this exception leaves the call directly rather than through the
    // returned task.
    if (!args)
        throw runtime::ArgumentNullException("args");
    return Mediator().ShowAsync(args->OfferModel, args->BankModel, args->IsLastChance, GoBackAction());
}

runtime::Task<> LastChanceScreen::ShowAsync() {
    return Mediator().ShowLastChanceAsync(GoBackAction());
}

runtime::Task<> LastChanceScreen::HideAsync() {
    return Mediator().HideLastChanceAsync();
}

} // namespace game
