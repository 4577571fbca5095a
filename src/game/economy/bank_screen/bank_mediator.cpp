/*
 * Turns the list of active bank items into widgets and keeps the two in step. A show connects the
 * listeners, runs a rebuild and then shows the view; a change of the active list starts another
 * rebuild. A rebuild clears the old widgets, creates new ones with awaits in between, orders them
 * by id and lays them out. After an await, code compares its generation number with _generation
 * and stops when a hide, a clear or a disposal has moved it on. Entries of _spawnedItems are found
 * by key, because the vector can change while a coroutine waits.
 */
#include "game/economy/bank_screen/bank_mediator.hpp"

#include "app/assets/asset_provider.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/text/localization.hpp"
#include "game/economy/api/bank_item_model.hpp"
#include "game/economy/api/bank_items_controller.hpp"
#include "game/economy/api/finance_components.hpp"
#include "game/economy/api/game_resources_extensions.hpp"
#include "game/economy/api/item_info_screen.hpp"
#include "game/economy/api/purchase_tracker.hpp"
#include "game/economy/api/rewards.hpp"
#include "game/economy/bank_screen/bank_badge_widgets.hpp"
#include "game/economy/bank_screen/bank_item_templates.hpp"
#include "game/economy/bank_screen/bank_item_widgets.hpp"
#include "game/economy/bank_screen/bank_view.hpp"
#include "game/location/api/currency_panel_widget.hpp"
#include "game/monetization/api/monetization_prices.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "game/shell/api/game_data.hpp"
#include "game/shell/api/lives_models.hpp"
#include "game/shell/api/save_components.hpp"
#include "game/shell/api/scientific_notation.hpp"
#include "game/shell/api/time_extensions.hpp"
#include "runtime/log.hpp"
#include "runtime/tasks/frame_scheduler.hpp"
#include "ui/views/ui_view.hpp"

#include <algorithm>

namespace game {

namespace {

// Casts sideways from the component to the widget interface. An empty handle and a component
// without that interface both give null, so callers test one result.
IBankItemWidget* WidgetOf(const engine::Ref<engine::Component>& view) {
    return dynamic_cast<IBankItemWidget*>(view.Get());
}

template <typename T>
T* As(const engine::Ref<engine::Component>& view) {
    return dynamic_cast<T*>(view.Get());
}

// Compares ids as text, so "10" comes before "2". The change check and the display order both rest
// on this.
bool ById(const BankItemModel* a, const BankItemModel* b) {
    return a->Id().ToString() < b->Id().ToString();
}

/// The icon, or none (logged) when it cannot be loaded.
runtime::Task<std::shared_ptr<engine::Sprite>> LoadIconAsync(app::IAssetProvider* assets, std::string icon) {
    // The icon name is a by-value parameter, so the coroutine keeps its own copy during the load.
    // An exception derived from std::exception ends here as a null sprite; the item then shows
    // without its icon.
    try {
        co_return co_await assets->LoadAsync<engine::Sprite>(icon, "Persistent");
    } catch (const std::exception&) {
        runtime::Log::Failure("Bank icon '" + icon + "': ");
    }
    co_return nullptr;
}

} // namespace

BankMediator::BankMediator(Services services)
    : _s(services) {
    _spawnedItems.reserve(32);
}

BankMediator::~BankMediator() {
    Dispose();
}

void BankMediator::Dispose() {
    _tasks.Cancel();
    _open = false;
    StopListening();
    ++_generation;
    // Unsubscribing takes the price pointer that was subscribed, which the entry's Price keeps
    // alive until here. An entry still being created may have an empty Enough and is skipped.
    for (auto& info : _spawnedItems)
        if (info.Enough)
            _s.Finance.UnsubscribeEnoughChanged(info.Price.get(), info.Enough);
    _spawnedItems.clear();
}

std::string BankMediator::Text(const std::string& term) const {
    return _s.Texts && _s.Texts->HasTerm(term) ? _s.Texts->Get(term) : term;
}

std::vector<const BankItemModel*> BankMediator::ActiveItems() const {
    if (auto* active = _s.Game.Get<CActiveBankItems>())
        return active->Value;
    return {};
}

runtime::Task<> BankMediator::ShowAsync(BankCategory scrollToCategory, std::function<void()> onClose) {
    auto self = shared_from_this();
    // Checked before any state changes, so a refusal leaves nothing to undo. Later code uses both
    // pointers without testing them again.
    if (!_s.Items || !_s.Tracker)
        throw runtime::InvalidOperationException("The bank needs its items controller and purchase tracker");
    ++_generation;
    _open = true;
    _s.View.SetCloseClick(std::move(onClose));
    _resourcesUpdated = _s.Game.AllOf<CGameResources>().OnEntityUpdated.Subscribe(
        [this](ecs::Group&, ecs::Entity&, int, const ecs::ComponentPtr&, const ecs::ComponentPtr&) {
            RefreshHardCurrency();
        });
    _activeItemsAdded = _s.Game.AllOf<CActiveBankItems>().OnEntityAdded.Subscribe(
        [this](ecs::Group&, ecs::Entity&, int, const ecs::ComponentPtr&) { ChangeCheck(); });
    std::exception_ptr failure;
    try {
        co_await BuildItemsAsync();
        co_await _s.View.ShowAsync(ui::UIShowFlags::BringToFront);
    } catch (...) {
        failure = std::current_exception();
    }
    // Clearing _open first keeps a change of the active list from starting a rebuild while the
    // show is undone. ClearItems also moves the generation on, so labels still on their way are
    // dropped.
    if (failure) {
        _open = false;
        StopListening();
        _s.View.SetCloseClick({});
        ClearItems();
        std::rethrow_exception(failure);
    }
    // Scrolling depends on where the section lies in the content, so the layout is brought up to
    // date first.
    _s.View.RebuildLayout();
    _s.View.ScrollToView(scrollToCategory);
    RefreshHardCurrency();
}

runtime::Task<> BankMediator::HideAsync() {
    auto self = shared_from_this();
    // The generation changes before the wait, so a running rebuild stops at its next check. The
    // widgets stay until the view has finished hiding and are released after that.
    _open = false;
    StopListening();
    ++_generation;
    _s.View.SetCloseClick({});
    co_await _s.View.HideAsync(ui::UIHideFlags::None);
    ClearItems();
}

void BankMediator::StopListening() {
    _resourcesUpdated.Disconnect();
    _activeItemsAdded.Disconnect();
}

void BankMediator::Tick() {
    if (_s.View.IsVisible())
        UpdateDynamicView();
}

void BankMediator::RefreshHardCurrency() {
    if (auto* panel = _s.View.CurrencyHard())
        panel->SetMainValue(ScientificNotation::ToShortString(
            CGameResourcesExtensions::Get(_s.Game, GameResourceId::HardCurrency)));
}

// Compares model pointers, not ids: a model replaced by another with the same id counts as a
// change. Sorting both copies makes the spawn order irrelevant. Counts matter too, so {A, A}
// differs from {A}.
bool BankMediator::SameItemsAsActive() const {
    std::vector<const BankItemModel*> spawned;
    for (const auto& info : _spawnedItems)
        spawned.push_back(info.Model);
    auto active = ActiveItems();
    std::stable_sort(spawned.begin(), spawned.end(), ById);
    std::stable_sort(active.begin(), active.end(), ById);
    return spawned == active;
}

void BankMediator::ChangeCheck() {
    // During a rebuild the spawned list may be partial and so differ. BuildItemsAsync then just
    // notes the request, and its loop condition drops it if the finished list matches after all.
    if (!_open || SameItemsAsActive())
        return;
    (void)_tasks.Start([](BankMediator* m) { return m->BuildItemsAsync(); }, this);
}

runtime::Task<> BankMediator::BuildItemsAsync() {
    if (_itemsRebuilding) {
        _rebuildRequested = true; // the running rebuild checks again when it ends
        co_return;
    }
    auto self = shared_from_this();
    _itemsRebuilding = true;
    // Resets the flag on every way out, be it the normal end, an early return or an exception. It
    // is declared after self and so destroyed before it, while the mediator is still alive.
    struct Running {
        BankMediator& m;
        ~Running() { m._itemsRebuilding = false; }
    } running{*this};
    do {
        _rebuildRequested = false;
        ClearItems();
        // ClearItems already raises the number; this run then takes one of its own. From 4 the
        // clear makes 5 and the run holds 6; a hide meanwhile makes 7, and checks against 6 fail.
        const std::uint64_t generation = ++_generation;
        std::vector<runtime::Task<>> creations;
        for (const BankItemModel* item : ActiveItems())
            creations.push_back(CreateItemAsync(item, generation));
        std::exception_ptr failure;
        // Waits for every creation even after one has failed, so none is left unfinished when the
        // error goes out. The first exception is kept, later ones are dropped.
        for (auto& creation : creations) {
            try {
                co_await std::move(creation);
            } catch (...) {
                if (!failure)
                    failure = std::current_exception();
            }
        }
        if (failure)
            std::rethrow_exception(failure);
        if (!IsCurrent(generation))
            co_return; // hidden or cleared meanwhile
        // These pointers into _spawnedItems hold only while the vector is unchanged, so nothing
        // may be awaited before the loop below ends.
        std::vector<const ItemInfo*> ordered;
        for (const auto& info : _spawnedItems)
            ordered.push_back(&info);
        std::stable_sort(ordered.begin(), ordered.end(),
                         [](const ItemInfo* a, const ItemInfo* b) { return ById(a->Model, b->Model); });
        // Replaces the order in which the widgets happened to spawn. The rank runs over the whole
        // list, not per section: of items a, b and c with a and c in one section, those two get 0
        // and 2.
        for (std::size_t rank = 0; rank < ordered.size(); ++rank)
            if (auto* view = ordered[rank]->View.Get())
                view->GetTransform().SetSiblingIndex(static_cast<int>(rank));
        UpdateDynamicView();
        _s.View.RebuildLayout();
        // The second layout, a frame later, takes in sizes that changed in between, for example
        // through a late label.
        co_await _s.Frames.NextFrame();
        if (!IsCurrent(generation))
            co_return;
        _s.View.RebuildLayout();
    } while (_rebuildRequested && _open && !SameItemsAsActive());
}

// Unsubscribes first, so no price update reaches a widget being given back. The buy handler is
// cleared before Recycle, so the widget does not carry the old item's purchase along.
void BankMediator::Release(ItemInfo& info) {
    if (info.Enough)
        _s.Finance.UnsubscribeEnoughChanged(info.Price.get(), info.Enough);
    info.Enough = {};
    if (auto* widget = WidgetOf(info.View)) {
        widget->SetBuyClick({});
        widget->Recycle();
    }
    info.View.Reset();
}

void BankMediator::ClearItems() {
    ++_generation;
    // The list is moved aside before the release, so code called from Release sees an empty list,
    // not half-released entries. The clear is needed because a moved-from vector has no guaranteed
    // content.
    auto items = std::move(_spawnedItems);
    _spawnedItems.clear();
    for (auto& info : items)
        Release(info);
}

runtime::Task<> BankMediator::CreateItemAsync(const BankItemModel* model, std::uint64_t generation) {
    // Names this one creation. The model would not do, since a later rebuild can hold an entry for
    // the same model.
    const std::uint64_t key = ++_nextKey;
    std::exception_ptr failure;
    try {
        co_await CreateItemCoreAsync(model, generation, key);
    } catch (...) {
        failure = std::current_exception();
    }
    if (!failure)
        co_return;
    // A failed item gives back what it took before it fails the rebuild.
    auto it = std::find_if(_spawnedItems.begin(), _spawnedItems.end(),
                           [key](const ItemInfo& info) { return info.Key == key; });
    // Nothing is found when the failure came before the entry was added, or when a clear has
    // already released it.
    if (it != _spawnedItems.end()) {
        Release(*it);
        _spawnedItems.erase(it);
    }
    std::rethrow_exception(failure);
}

runtime::Task<> BankMediator::CreateItemCoreAsync(const BankItemModel* model, std::uint64_t generation,
                                                  std::uint64_t key) {
    // An item whose category has no section goes into the Pack section, so the view must have that
    // one.
    BankCategoryWidget* section = _s.View.GetCategory(model->_categoryId);
    if (!section)
        section = _s.View.GetCategory(BankCategory::Pack);
    if (!section)
        throw runtime::InvalidOperationException("The bank view has no \"Pack\" section");
    engine::Ref<BankCategoryWidget> sectionRef(section);
    if (model->_viewId.empty())
        runtime::Log::Error(model->Id().ToString() + " is missing a viewId");
    IBankItemWidget* model_widget = co_await _s.Templates.LoadAsync(model->_viewId);
    if (!IsCurrent(generation) || !sectionRef)
        co_return;
    IBankItemWidget* widget = model_widget->Spawn(sectionRef->Root());
    if (!widget)
        throw runtime::InvalidOperationException("Could not spawn the widget of bank item " +
                                                 model->Id().ToString());
    widget->AsComponent().GetTransform().SetAsLastSibling();
    widget->AsComponent().Owner().SetName(model->Id().ToString()); // found by the item's id
    engine::Ref<engine::Component> view(widget->AsComponent());
    // Added before the next await, so that from here on a clear finds the widget and gives it
    // back. TimerView and Enough are still empty and are set further down.
    _spawnedItems.push_back(ItemInfo{model, view, {}, model->_price, {}, key});

    const std::string priceLabel = co_await _s.Finance.GetLabelAsync(model->_price, LabelOptions::Default);
    if (!IsCurrent(generation) || !view)
        co_return;
    // Searched anew after the await: other creations may have changed the vector and made older
    // iterators invalid.
    auto entry = std::find_if(_spawnedItems.begin(), _spawnedItems.end(),
                              [key](const ItemInfo& info) { return info.Key == key; });
    if (entry == _spawnedItems.end())
        co_return;
    entry->Enough = _s.Finance.SubscribeEnoughChanged(model->_price, [view](bool enough) {
        if (auto* w = WidgetOf(view))
            w->SetIsEnough(enough);
    });
    widget->SetBuyClick([this, model] {
        (void)_tasks.Start([](BankMediator* m, const BankItemModel* item) { return m->BuyItemAsync(item); },
                           this, model);
    });
    widget->SetTitleText(Text(model->_titleTerm));
    auto [badges, info] = GetLabels(*model);

    // The template's widget class decides what is filled in. A cat bonus widget gets only the
    // parts common to all: title, badges and button text.
    if (auto* pack = As<BankPackItemWidget>(view)) {
        const auto mult = model->FakePriceMult();
        pack->SetFakePrice(mult ? _s.Items->ProcessFakePrice(priceLabel, *model) : std::string());
        pack->SetDiscount(mult ? std::optional<double>(BankWidgetText::DiscountOf(*mult)) : std::nullopt);
        // InitPackAsync casts the reward without a test, so its type is checked here.
        if (!std::dynamic_pointer_cast<PackReward>(model->_reward))
            throw runtime::InvalidOperationException("Bank item #" + model->Id().ToString() +
                                                     " shows a pack but its reward is not a pack");
        co_await InitPackAsync(view, model->_reward, generation);
    } else if (As<BankVideoBonusWidget>(view)) {
        co_await InitVideoAsync(view, model->_reward, generation);
    } else if (As<CatBonusBankWidget>(view)) {
    } else {
        // Picks the first reward of the pack that is neither null nor infinity lives: from
        // {infinity lives, 100 coins, 3 keys} it takes the coins. A reward that is not a pack
        // leaves nothing to show and fails the item.
        std::shared_ptr<IReward> shown;
        if (auto pack = std::dynamic_pointer_cast<PackReward>(model->_reward))
            for (const auto& part : pack->Rewards)
                if (part && !dynamic_cast<const PlayerInfinityLivesReward*>(part.get())) {
                    shown = part;
                    break;
                }
        if (!shown)
            throw runtime::InvalidOperationException("Bank item #" + model->Id().ToString() +
                                                     " doesn't contain");
        co_await InitSingleAsync(view, shown, generation);
    }
    if (!IsCurrent(generation) || !view)
        co_return;
    auto* live = WidgetOf(view);
    // The info text stays empty here; UpdateDynamicView, which the rebuild calls after the
    // creations, supplies it.
    live->SetLabel(badges, "");
    live->SetButtonText(priceLabel);
    entry = std::find_if(_spawnedItems.begin(), _spawnedItems.end(),
                         [key](const ItemInfo& i) { return i.Key == key; });
    if (entry != _spawnedItems.end())
        entry->TimerView = view->Owner().GetComponent<ItemTimerWidget>();
}

void BankMediator::SetLabelLater(std::shared_ptr<IReward> reward, LabelOptions options,
                                 engine::Ref<engine::Component> widget,
                                 std::function<void(engine::Component&, const std::string&)> apply) {
    // The weak pointer keeps a pending label from holding the mediator alive. The generation is
    // read at the call, so callers must still be current then. Testing the widget alone would not
    // do: a recycled one may still exist and show another item.
    std::weak_ptr<BankMediator> weak = weak_from_this();
    const std::uint64_t generation = _generation;
    FinanceProcessorExtensions::SetLabelAsync(
        _s.Finance, std::move(reward), options,
        [weak, generation, widget, apply = std::move(apply)](const std::string& label) {
            auto self = weak.lock();
            if (!self || !self->IsCurrent(generation))
                return;
            if (auto* target = widget.Get())
                apply(*target, label);
        });
}

runtime::Task<> BankMediator::InitPackAsync(engine::Ref<engine::Component> view,
                                            std::shared_ptr<IReward> reward, std::uint64_t generation) {
    auto pack = std::static_pointer_cast<PackReward>(reward);
    auto* widget = As<BankPackItemWidget>(view);
    std::weak_ptr<BankMediator> weak = weak_from_this();
    // The handler shares ownership of the pack, so the rewards live as long as it does. With 3
    // rewards, indexes 0 to 2 open the info and others are ignored.
    widget->InfoClick = [weak, pack](int index) {
        auto self = weak.lock();
        if (!self || index < 0 || index >= static_cast<int>(pack->Rewards.size()))
            return;
        ItemInfoScreen::ShowForReward(self->_s.Screens, self->_s.Data,
                                      pack->Rewards[static_cast<std::size_t>(index)], self->_s.Texts);
    };
    // Null rewards count too, so slot i always matches reward i for icons, amounts and info
    // clicks.
    const int count = static_cast<int>(pack->Rewards.size());
    widget->SetItemCount(count);
    for (int i = 0; i < count; ++i) {
        auto part = pack->Rewards[static_cast<std::size_t>(i)];
        if (!part)
            continue;
        // Removes a former item's icon while the new one loads.
        if (auto* w = As<BankPackItemWidget>(view))
            w->SetIcon(i, nullptr);
        // The prefix goes only with a label: the empty text written first stays empty.
        const std::string prefix = dynamic_cast<const PlayerInfinityLivesReward*>(part.get()) ? "" : "x";
        // A label "5" shows as "x5", while infinity lives show their label bare.
        SetLabelLater(part, LabelOptions::NonRich, view,
                      [i, prefix](engine::Component& c, const std::string& label) {
                          if (auto* w = dynamic_cast<BankPackItemWidget*>(&c))
                              w->SetAmount(i, label.empty() ? std::string() : prefix + label);
                      });
        const std::string icon = part->ViewId();
        if (icon.empty())
            continue;
        std::shared_ptr<engine::Sprite> sprite = co_await LoadIconAsync(&_s.Assets, icon);
        if (!IsCurrent(generation) || !view)
            co_return;
        if (sprite)
            As<BankPackItemWidget>(view)->SetIcon(i, sprite);
    }
}

runtime::Task<> BankMediator::InitSingleAsync(engine::Ref<engine::Component> view,
                                              std::shared_ptr<IReward> reward, std::uint64_t generation) {
    // Widget classes that matched no earlier branch arrive here, so an unknown one fails the item
    // instead of staying blank.
    auto* widget = As<BankSingleItemWidget>(view);
    if (!widget)
        throw runtime::InvalidOperationException("A bank item template carries an unknown item widget");
    SetLabelLater(reward, LabelOptions::Default, view, [](engine::Component& c, const std::string& label) {
        if (auto* w = dynamic_cast<BankSingleItemWidget*>(&c))
            w->SetAmount(label);
    });
    std::weak_ptr<BankMediator> weak = weak_from_this();
    widget->InfoClick = [weak, reward] {
        if (auto self = weak.lock())
            ItemInfoScreen::ShowForReward(self->_s.Screens, self->_s.Data, reward, self->_s.Texts);
    };
    widget->SetIcon(nullptr);
    const std::string icon = reward->ViewId();
    if (icon.empty())
        co_return;
    std::shared_ptr<engine::Sprite> sprite = co_await LoadIconAsync(&_s.Assets, icon);
    if (sprite && IsCurrent(generation))
        if (auto* w = As<BankSingleItemWidget>(view))
            w->SetIcon(sprite);
}

runtime::Task<> BankMediator::InitVideoAsync(engine::Ref<engine::Component> view,
                                             std::shared_ptr<IReward> reward, std::uint64_t generation) {
    if (auto pack = std::dynamic_pointer_cast<PackReward>(reward)) {
        // Labels are joined with two spaces: "5" and "1h" give "5  1h". The text is written once
        // after the last await, so the widget never shows part of the list.
        std::string text;
        for (const auto& part : pack->Rewards) {
            if (!part)
                continue;
            const std::string label = co_await _s.Finance.GetLabelAsync(part, LabelOptions::Default);
            if (!IsCurrent(generation) || !view)
                co_return;
            text += text.empty() ? label : "  " + label;
        }
        As<BankVideoBonusWidget>(view)->SetAmount(text);
        co_return;
    }
    SetLabelLater(reward, LabelOptions::Default, view, [](engine::Component& c, const std::string& label) {
        if (auto* w = dynamic_cast<BankVideoBonusWidget*>(&c))
            w->SetAmount(label);
    });
}

std::pair<LabelPresetType, std::string> BankMediator::GetLabels(const BankItemModel& model) {
    LabelPresetType flags = model._label;
    std::string info;
    // The cat badge is added to the item's own flags, for an InappPrice and only until the game
    // has CCatUnlocked.
    if (dynamic_cast<const InappPrice*>(model._price.get()) && !_s.Game.Has<CCatUnlocked>())
        flags = flags | LabelPresetType::Cat;
    if (model._categoryId == BankCategory::Hard)
        if (auto pack = std::dynamic_pointer_cast<PackReward>(model._reward))
            for (const auto& part : pack->Rewards)
                if (part && dynamic_cast<const PlayerInfinityLivesReward*>(part.get())) {
                    // This runs every frame and must not wait: a label that is not ready at once
                    // leaves the info empty for this call, while the badge still shows.
                    auto label = _s.Finance.GetLabelAsync(part, LabelOptions::Default);
                    if (label.IsCompletedSuccessfully())
                        info = label.Result();
                    flags = flags | LabelPresetType::ExtraHearts;
                    break;
                }
    return {flags, std::move(info)};
}

runtime::Task<> BankMediator::BuyItemAsync(const BankItemModel* model) {
    auto self = shared_from_this();
    // Asked again at the press, since the button's state dates from an earlier callback or frame.
    // A refusal ends quietly, without an error.
    if (!_s.Finance.IsEnough(*model->_price) || !_s.Items->IsPurchasingEnabled(*model))
        co_return;
    co_await _s.Tracker->ProcessBankItemAsync(model, RewardViewData(Text(model->_titleTerm)));
}

void BankMediator::UpdateDynamicView() {
    for (const BankItemModel* item : ActiveItems()) {
        // Also runs while a rebuild is under way, when some active items have no widget yet; those
        // are passed over.
        auto it = std::find_if(_spawnedItems.begin(), _spawnedItems.end(),
                               [item](const ItemInfo& info) { return info.Model == item; });
        if (it == _spawnedItems.end())
            continue;
        engine::Ref<engine::Component> view = it->View;
        engine::Ref<ItemTimerWidget> timer = it->TimerView;
        if (!view)
            continue;
        const auto [status, seconds] = _s.Items->GetRemainingSec(*item);
        if (auto* t = timer.Get())
            t->SetTimerText(seconds && _s.Texts ? std::optional<std::string>(TimeExtensions::SecondsToTime(
                                                      *_s.Texts, *seconds, true))
                                                : std::nullopt);
        if (auto* widget = WidgetOf(view)) {
            widget->SetCanBuy(_s.Items->IsPurchasingEnabled(*item));
            auto [badges, info] = GetLabels(*item);
            widget->SetLabel(badges, info);
        }
    }
}

} // namespace game
