/*
 * Runs the upgrade shop: it lists the location's upgrades as rows, shows the selected one in
 * detail, and carries out purchases and delivery speed-ups. ShowAsync subscribes to game changes
 * and builds the rows; HideAsync undoes this and pools the rows for the next showing. Component
 * updates refresh the whole shop, while Tick renews the selected delivery about once a second.
 * Work that finishes late compares the showing number, and for titles and pictures a request
 * number, with the current one before it changes the view.
 */
#include "game/location/screens/upgrade_shop_mediator.hpp"

#include "app/assets/asset_provider.hpp"
#include "engine/device/trusted_clock.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/clone.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/text/localization.hpp"
#include "engine/widgets/label.hpp"
#include "engine/widgets/localized_label.hpp"
#include "game/economy/api/bank_screen.hpp"
#include "game/economy/api/finance_components.hpp"
#include "game/economy/api/game_resources_extensions.hpp"
#include "game/economy/api/prices.hpp"
#include "game/economy/api/purchase_tracker.hpp"
#include "game/location/api/currency_panel_widget.hpp"
#include "game/location/api/location_components.hpp"
#include "game/location/api/locations_service.hpp"
#include "game/location/api/upgrade_extensions.hpp"
#include "game/location/api/upgrades_controller.hpp"
#include "game/location/screens/screen_texts.hpp"
#include "game/location/screens/upgrade_payment.hpp"
#include "game/location/screens/upgrade_shop_views.hpp"
#include "game/monetization/api/monetization_prices.hpp"
#include "game/shell/api/core_components.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "game/shell/api/location_models.hpp"
#include "game/shell/api/logic_config.hpp"
#include "game/shell/api/scientific_notation.hpp"
#include "game/shell/api/station_models.hpp"
#include "game/shell/api/time_extensions.hpp"
#include "game/tutorial/api/tutorial_progress.hpp"
#include "runtime/log.hpp"
#include "runtime/tasks/frame_scheduler.hpp"
#include "ui/controls/ui_button.hpp"
#include "ui/extensions/ui_extensions.hpp"
#include "ui/screens/screen_manager_extensions.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace game {

namespace {

/// How long a pay button stays deaf after a tap has paid: longer than a double tap, shorter than a
/// deliberate second purchase.
constexpr double PayQuietSeconds = 0.4;

/// The shortest text that reads back as the same number, whatever the process locale.
std::string InvariantNumber(double value) {
    // The shortest form of a double needs at most 24 characters, so the buffer suffices. to_chars
    // writes no terminator, which is why the string ends at result.ptr.
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

/// A parameter as its bar reads it: whole numbers as every amount, and the fractions of a second that
/// the quicker levels bring with up to two decimals, so 0.8 does not read as 0.
std::string ParamValue(double value) {
    // Infinity and NaN take this branch too, so the rounding below sees finite fractions alone.
    // 3.0 equals its truncated value and is printed as an amount; 0.756 becomes 76 hundredths and
    // reads 0.76.
    if (!std::isfinite(value) || value == std::trunc(value))
        return ScientificNotation::ToShortString(value);
    return InvariantNumber(std::round(value * 100) / 100);
}

std::vector<UpgradeParameterModel> GetParams(const UpgradeLevelModel& level, const UpgradeModel& model,
                                             std::size_t count) {
    std::vector<UpgradeParameterModel> out(
        level._parameters.begin(),
        level._parameters.begin() + static_cast<std::ptrdiff_t>(std::min(count, level._parameters.size())));
    // The split entry is not stored in the level but derived here, with 2 for a split group and 1
    // otherwise. It is added after the cut, so the result can hold count + 1 entries;
    // UpdateParameters reads no further than its bars.
    if (model.IsViewSplitPresent() && model.GetLevel(level._level + 1)._isViewSplit)
        out.emplace_back(UpgradeActionName::ItemProduction, UpgradePropertyName::SplitProduction,
                         level._isGroupSplit ? 2.0 : 1.0);
    return out;
}

int BoughtLevel(const ecs::Entity& upgrade) {
    // Level 0 stands for an upgrade that has not been bought, and the callers branch on it.
    return upgrade.Get<CUpgradeLvl>(0);
}

} // namespace

UpgradeShopMediator::UpgradeShopMediator(Services services)
    : _s(std::move(services))
    , _speedUpVideoPrice(std::make_shared<RewardedVideoPrice>("AdSpeedUpDelivery"))
    , _barIconRequests(_s.View._bars.size(), 0) {}

UpgradeShopMediator::~UpgradeShopMediator() {
    Dispose();
}

// The destructor calls this as well, so it has to bear a second run: by then the video
// subscription is reset and the connection list is empty. Raising _showing makes callbacks that
// are still on their way count as outdated.
void UpgradeShopMediator::Dispose() {
    _tasks.Cancel();
    ++_showing;
    UnsubscribeVideo();
    for (auto& c : _connections)
        c.Disconnect();
    _connections.clear();
}

std::string UpgradeShopMediator::Text(std::string_view term) const {
    return ScreenTexts::Text(_s.Texts, term);
}

double UpgradeShopMediator::Now() const {
    return _s.World.GetTime().unscaledTime;
}

// ---- showing and hiding -------------------------------------------------------------------------------

runtime::Task<> UpgradeShopMediator::ShowAsync(UpgradeShopFilter filter,
                                               std::function<void()> closeCallback) {
    _closeCallback = std::move(closeCallback);
    // Tutorial mode needs a tutorial service that reports the tutorial as unfinished, and mission
    // index 1. It cuts the list down to one upgrade and limits the buttons to buying its first
    // level.
    const bool passed = !_s.Tutorial || _s.Tutorial->IsTutorialPassed();
    _tutorialMode = !passed && _s.Game.Get<CCurrentMissionIndex>(0) == 1;
    _isVisible = true;
    // Kept in a local so that the code after the await can tell whether the shop was hidden or
    // shown again in the meantime.
    const std::uint64_t showing = ++_showing;
    _speedUpDeliveryPrice.reset();
    _prevUpdateTime = 0;
    _freeByVideo = false;

    // Both upgrade groups lead to the same full refresh. An upgrade under delivery belongs to
    // both, so RefreshAll works from the current state and not from the event's arguments.
    const auto onUpgrades = [this](ecs::Group&, ecs::Entity&, int, const ecs::ComponentPtr&,
                                   const ecs::ComponentPtr&) { RefreshAll(); };
    _connections.push_back(_s.Game.AllOf<CUpgrade, CUpgradeLvl>().OnEntityUpdated.Subscribe(onUpgrades));
    _connections.push_back(
        _s.Game.AllOf<CUpgrade, CUpgradeLvl, CDelivery>().OnEntityUpdated.Subscribe(onUpgrades));
    _connections.push_back(_s.Game.AllOf<CGameResources>().OnEntityUpdated.Subscribe(
        [this](ecs::Group&, ecs::Entity&, int, const ecs::ComponentPtr&, const ecs::ComponentPtr&) {
            RefreshCurrency();
        }));
    auto& view = _s.View;
    if (auto* hard = view._hardCurrency.Get())
        hard->Click = [this] {
            // the manager's (the application's)
            (void)ui::ScreenManagerExtensions::ShowAsync<BankScreen, BankScreen::Args>(
                _s.Screens, std::make_shared<BankScreen::Args>(BankCategory::Hard));
        };
    view.SetCloseClick(_closeCallback);
    SubscribeVideo();
    // Must precede the rows, because RefreshRow compares each model with this id to place the
    // recommended mark.
    _recommendedUpgrade = ComputeRecommended();

    std::vector<const UpgradeModel*> models;
    if (const auto* location = _s.Locations.Location())
        models.assign(location->Upgrades.begin(), location->Upgrades.end());
    // Stable, so upgrades with an equal Order keep the location's sequence: orders 2, 1, 1 become
    // the two 1s as they stood, then the 2.
    std::stable_sort(models.begin(), models.end(),
                     [](const UpgradeModel* a, const UpgradeModel* b) { return a->Order < b->Order; });
    if (_tutorialMode)
        std::erase_if(models, [](const UpgradeModel* m) { return m->_id != app::DbEntityId(TutorialId); });
    const auto entities = _s.Game.AllOf<CUpgrade, CUpgradeLvl>().ToArray();
    for (const UpgradeModel* model : models) {
        // Matches by address: the entity's component has to hold the very model object that the
        // location lists, not an equal one.
        auto found = std::find_if(entities.begin(), entities.end(), [model](ecs::Entity* e) {
            return e->Get<CUpgrade>()->GetValue() == model;
        });
        // One missing entity costs its own row and a log entry; the remaining upgrades are still
        // listed.
        if (found == entities.end()) {
            runtime::Log::Error(runtime::Format("Cannot find upgrade entity for {0}", model->ToString()));
            continue;
        }
        ecs::Entity* entity = *found;
        if (filter == UpgradeShopFilter::DeliveryOnly && !entity->Has<CDelivery>())
            continue;
        auto* widget = SpawnRow();
        // Allocated on the heap because the click handler and _selectedItem keep its address,
        // which must survive the growth of _listItems. RefreshRow sets the real Locked value.
        auto info = std::make_unique<UpgradeInfo>(UpgradeInfo{widget, model, entity, false});
        UpgradeInfo* row = info.get();
        _listItems.push_back(std::move(info));
        widget->Owner().SetName(model->_id.ToString()); // a pooled row takes the name of its upgrade
        widget->Owner().SetActive(true);
        widget->SetSelected(false);
        widget->SetNameTerm(model->_nameTerm);
        // SpawnRow takes pooled rows from the back, in no useful order. Moving each one to the end
        // makes the sibling order follow the sorted models.
        widget->Owner().GetTransform().SetAsLastSibling();
        widget->Click = [this, row] { OpenDetailedView(*row); };
        RefreshRow(*row);
    }

    view.SetDetailVisible(!_listItems.empty());
    if (filter == UpgradeShopFilter::DeliveryOnly) {
        // Picks the delivery that ends first; rows without a timer are passed over. With ends at
        // 12:05 and 12:01 the second opens, and if no row has a timer the detail is hidden.
        UpgradeInfo* first = nullptr;
        for (auto& info : _listItems) {
            const auto* timer = info->Upgrade->Get<CGlobalTimer>();
            if (timer && (!first || timer->End < first->Upgrade->Get<CGlobalTimer>()->End))
                first = info.get();
        }
        if (first)
            OpenDetailedView(*first);
        else
            view.SetDetailVisible(false);
    } else if (!_listItems.empty()) {
        // Falls back to the first row when nothing is recommended or the recommended upgrade is
        // not listed, as can happen in tutorial mode.
        UpgradeInfo* recommended = FindRow(_recommendedUpgrade);
        OpenDetailedView(recommended ? *recommended : *_listItems.front());
    }
    RefreshCurrency();
    co_await view.ShowAsync(ui::UIShowFlags::BringToFront);
    // The rows of this showing may be gone by now, and a newer call may have built its own.
    if (showing != _showing)
        co_return;
    // Searched anew, because RefreshAll may have moved the recommendation while the view was
    // appearing. If the row is already selected, OpenDetailedView returns at once and only the
    // scroll takes effect.
    if (auto* row = FindRow(_recommendedUpgrade)) {
        ui::UIExtensions::ScrollToView(
            _s.View._scroll.Get(), dynamic_cast<engine::RectTransform*>(&row->Widget->Owner().GetTransform()),
            true);
        OpenDetailedView(*row);
    }
}

// Tears everything down before the await, so a ShowAsync that comes during the hide animation
// starts from empty lists. Running tasks are not cancelled: a purchase under way continues after
// the shop has closed, while its outdated titles and pictures are dropped through _showing.
runtime::Task<> UpgradeShopMediator::HideAsync() {
    _isVisible = false;
    ++_showing;
    for (auto& info : _listItems) {
        // The handler holds a pointer to the row data that is freed below, so it must not survive
        // in the pool.
        info->Widget->Click = {};
        info->Widget->Owner().SetActive(false);
        _pool.emplace_back(*info->Widget);
    }
    UnsubscribeVideo();
    _listItems.clear();
    // It pointed into the list just cleared. Methods that can run later test it for null.
    _selectedItem = nullptr;
    auto& view = _s.View;
    view.SetCloseClick({});
    if (auto* hard = view._hardCurrency.Get())
        hard->Click = {};
    // A tap during the hide animation must find nothing to run.
    view.BuyButtonClick = {};
    view.AdsButtonClick = {};
    for (auto& c : _connections)
        c.Disconnect();
    _connections.clear();
    _closeCallback = {};
    co_await view.HideAsync(ui::UIHideFlags::None);
}

// Reuses a pooled row or copies the template. References to destroyed widgets are thrown out of
// the pool on the way, until a living one turns up or the pool is empty.
UpgradeListItemWidget* UpgradeShopMediator::SpawnRow() {
    UpgradeListItemWidget* widget = nullptr;
    while (!widget && !_pool.empty()) {
        widget = _pool.back().Get(); // a pooled row may have gone with its scene
        _pool.pop_back();
    }
    if (!widget) {
        auto* prototype = _s.View._rowTemplate.Get();
        if (!prototype)
            throw runtime::InvalidOperationException("The upgrade shop has no row template");
        auto* root = _s.View._listRoot.Get();
        // Without a list root the copy is created with no parent.
        auto& copy =
            engine::Instantiate(prototype->Owner(), root ? static_cast<engine::Transform*>(root) : nullptr);
        widget = copy.GetComponent<UpgradeListItemWidget>();
    }
    // Applies to pooled and new rows alike, so the caller need not know which one it got.
    widget->ResetLook();
    return widget;
}

UpgradeShopMediator::UpgradeInfo* UpgradeShopMediator::FindRow(const app::DbEntityId& id) {
    // An empty id means no recommendation and must not match a row. The pointer returned below is
    // valid until HideAsync clears the list.
    if (id.ToString().empty())
        return nullptr;
    for (auto& info : _listItems)
        if (info->Model->_id == id)
            return info.get();
    return nullptr;
}

app::DbEntityId UpgradeShopMediator::ComputeRecommended() {
    // One list serves every shop: a pick counts only in the shop that sells it.
    const auto* location = _s.Locations.Location();
    const auto sold = [location](const app::DbEntityId& id) {
        return location &&
               std::any_of(location->Upgrades.begin(), location->Upgrades.end(),
                           [&id](const UpgradeModel* model) { return model && model->_id == id; });
    };
    // The config's order is the priority: the first pair that still has something to buy wins.
    // Upgrades that have no entity, are locked or are not sold at this location are skipped.
    for (const auto& pair : _s.Config.RecommendedUpgrades) {
        auto* entity = CUpgradeExtensions::GetUpgrade(_s.Game, pair.UpgradeId);
        if (!entity || entity->Has<CUpgradeLocked>() || !sold(pair.UpgradeId))
            continue;
        // A level under delivery counts as bought. With level 2 owned and 3 on its way the sum is
        // 3, so a pair asking for level 3 is fulfilled and one asking for 4 is recommended.
        const int level = BoughtLevel(*entity) + (entity->Has<CDelivery>() ? 1 : 0);
        if (level < pair.UpgradeLevel)
            return pair.UpgradeId;
    }
    return {};
}

// ---- refreshing ---------------------------------------------------------------------------------------

void UpgradeShopMediator::RefreshAll() {
    if (!_isVisible)
        return;
    // The order matters: the rows need the new recommendation, and the detail view reads the
    // Locked flag that RefreshRow renews.
    _recommendedUpgrade = ComputeRecommended();
    for (auto& info : _listItems)
        RefreshRow(*info);
    // Bars move to their new values here because something changed, whereas OpenDetailedView sets
    // them without animation.
    UpdateDetailedView(true);
}

void UpgradeShopMediator::RefreshCurrency() {
    if (auto* soft = _s.View._softCurrency.Get())
        soft->SetMainValue(ScientificNotation::ToShortString(
            CGameResourcesExtensions::Get(_s.Game, GameResourceId::SoftCurrency)));
    if (auto* hard = _s.View._hardCurrency.Get())
        hard->SetMainValue(ScientificNotation::ToShortString(
            CGameResourcesExtensions::Get(_s.Game, GameResourceId::HardCurrency)));
}

void UpgradeShopMediator::RefreshRow(UpgradeInfo& info) {
    auto& w = *info.Widget;
    // Stored on the row so that the detail view and the delivery panel agree with what the row
    // shows.
    info.Locked = info.Upgrade->Has<CUpgradeLocked>();
    const auto activate = [](const engine::Ref<engine::SceneObject>& o, bool on) {
        if (auto* object = o.Get())
            object->SetActive(on);
    };
    if (info.Locked) {
        for (const auto& level : w._levels)
            if (auto* l = level.Get())
                l->Show(false, false);
        activate(w._maxBadge, false);
        activate(w._locked, true);
        if (auto* label = w._txtUnlock.Get()) {
            // The first condition alone is shown; a missing or null one leaves the label empty, so
            // no old text stays on a reused row.
            const auto& conditions = info.Model->_unlockConditions;
            label->SetText(conditions.empty() || !conditions.front()
                               ? std::string()
                               : conditions.front()->ToStringShort(ScreenTexts::Of(_s.Texts)));
        }
        activate(w._recommended, false);
        activate(w._delivery, false);
        return;
    }
    const int bought = BoughtLevel(*info.Upgrade);
    const int max = info.Model->MaxLevel();
    const int slots = static_cast<int>(w._levels.size());
    // Level 1 has no marker of its own, and an upgrade not yet bought shows none.
    const int markers = bought == 0 ? 0 : max - 1;
    // Surplus markers are logged and not drawn, since the loop below runs over the existing slots.
    if (markers > slots)
        runtime::Log::Error(runtime::Format(
            "Count of available upgrade points is over upgrade slots max={0} _upgradeLevels={1}", max - 2,
            slots));
    // Marker j belongs to level j + 2. With a max of 5 and level 3 bought, markers 0 to 3 are
    // shown, and the second flag is true for 0 and 1, that is for levels 2 and 3.
    for (int j = 0; j < slots; ++j)
        if (auto* l = w._levels[static_cast<std::size_t>(j)].Get())
            l->Show(j < markers, j + 2 <= bought);
    // The first test keeps the badge off an upgrade that has not been bought, whatever its max
    // level is.
    activate(w._maxBadge, bought > 0 && bought >= max);
    activate(w._locked, false);
    // An empty recommendation must not mark a row, hence the second test.
    activate(w._recommended,
             info.Model->_id == _recommendedUpgrade && !_recommendedUpgrade.ToString().empty());
    activate(w._delivery, info.Upgrade->Has<CDelivery>());
}

void UpgradeShopMediator::OpenDetailedView(UpgradeInfo& info) {
    // Tapping the selected row again changes nothing and does not reload its picture.
    if (_selectedItem == &info)
        return;
    if (_selectedItem)
        _selectedItem->Widget->SetSelected(false);
    _selectedItem = &info;
    info.Widget->SetSelected(true);
    _s.View.SetDetailVisible(true);
    UpdateDetailedView(false);
}

void UpgradeShopMediator::UpdateDetailedView(bool animate) {
    if (!_selectedItem)
        return;
    UpgradeInfo& info = *_selectedItem;
    // Restarts the one-second wait of Tick, which would otherwise repeat this work right away.
    _prevUpdateTime = Now();
    const int bought = BoughtLevel(*info.Upgrade);
    const auto& current = info.Model->GetLevel(bought);
    // At the max level this asks for the level after the last one, so GetLevel has to answer for
    // that as well.
    const auto& next = info.Model->GetLevel(bought + 1);
    auto& view = _s.View;
    // Takes the previous upgrade's picture away while the new one loads, or for good if the load
    // fails.
    view.SetItemSprite(nullptr);
    if (auto* description = view._description.Get())
        description->SetTerm(info.Model->_descTerm);
    // The load can outlast the view, so the callback holds a reference that it can test.
    engine::Ref<UpgradeShopView> weakView(view);
    LoadSpriteLater(
        next._icon,
        [weakView](std::shared_ptr<const engine::Sprite> sprite) {
            if (auto* v = weakView.Get())
                v->SetItemSprite(std::move(sprite));
        },
        _itemIconRequest);
    if (info.Locked) {
        const auto& conditions = info.Model->_unlockConditions;
        view.SetUnlockText(true, conditions.empty() || !conditions.front()
                                     ? std::string()
                                     : conditions.front()->ToStringDetailed(ScreenTexts::Of(_s.Texts)));
        view.SetDeliveryPanel(false);
        // A locked row has no bars: they would show the previous row's values.
        for (const auto& bar : view._bars)
            if (auto* b = bar.Get())
                b->Owner().SetActive(false);
    } else {
        view.SetUnlockText(false);
        UpdateParameters(current, info, animate);
    }
    // Prices come before buttons: UpdateButtonsState chooses its case by the speed-up price and
    // the free-video flag set here.
    UpdateDeliveryPanel();
    UpdateDeliveryPrices();
    UpdateButtonsState();
}

// Pairs the parameters of the current level with those of the next one by position and gives each
// pair one bar. The two lists must therefore have the same parameters in the same order.
void UpgradeShopMediator::UpdateParameters(const UpgradeLevelModel& level, UpgradeInfo& info, bool animate) {
    const auto& model = *info.Model;
    auto& bars = _s.View._bars;
    const auto params = GetParams(level, model, bars.size());
    const auto& nextLevel = model.GetLevel(level._level + 1);
    const auto next = GetParams(nextLevel, model, bars.size());
    const auto anim = animate ? ui::AnimDirection::Forward : ui::AnimDirection::None;
    const int bought = BoughtLevel(*info.Upgrade);
    const int max = model.MaxLevel();
    for (std::size_t i = 0; i < bars.size(); ++i) {
        auto* bar = bars[i].Get();
        if (!bar)
            continue;
        // Bars without a parameter are switched off, since they may still show an upgrade with
        // more parameters.
        if (i >= params.size()) {
            bar->Owner().SetActive(false);
            continue;
        }
        bar->Owner().SetActive(true);
        const auto& p = params[i];
        bar->SetNameTerm(runtime::Format(
            ParamNameTerm,
            std::string(PropertyName(p._propertyName) ? PropertyName(p._propertyName) : "Unknown")));
        // Stays empty for a property that the switch does not know; this is logged and the bar
        // loses its icon.
        std::string icon;
        switch (p._propertyName) {
        case UpgradePropertyName::Timeout:
        case UpgradePropertyName::ProductionTime:
            icon = "Icon_timer";
            break;
        case UpgradePropertyName::ProductionPrice:
            icon = "Icon_currency_Soft";
            break;
        case UpgradePropertyName::SplitProduction:
            icon = "Icon_SlotNumber";
            break;
        }
        engine::Ref<UpgradeProgressBar2Widget> weakBar(*bar);
        if (icon.empty()) {
            runtime::Log::Error(
                runtime::Format("Unknown sprite for parameter type={0}", static_cast<int>(p._propertyName)));
            bar->SetIcon(nullptr);
        } else {
            // Each bar passes its own counter, so a new icon for one bar does not discard a load
            // that is running for another.
            LoadSpriteLater(
                icon,
                [weakBar](std::shared_ptr<const engine::Sprite> sprite) {
                    if (auto* b = weakBar.Get())
                        b->SetIcon(std::move(sprite));
                },
                _barIconRequests.at(i));
        }
        // A next level with fewer parameters is an error in the data. It is raised here with the
        // level's name, before next[i] would read past the end.
        if (i >= next.size())
            throw runtime::InvalidOperationException(
                runtime::Format("{0} lvl#{1} has {2} params. Index {3} is invalid!", model._id.ToString(),
                                level._level + 1, static_cast<int>(next.size()), static_cast<int>(i)));
        const auto& n = next[i];
        if (p._propertyName == UpgradePropertyName::SplitProduction) {
            // The bar has two states. If the next level brings the split, it stands between 0.5
            // and 1 with the texts 1 and 2; otherwise it is full.
            if (!level._isGroupSplit && nextLevel._isGroupSplit)
                bar->SetProgress(1, 0.5f, InvariantNumber(p._value), InvariantNumber(n._value), anim);
            else {
                bar->SetProgress(1, 1, anim);
                // Set separately, because the SetProgress overload used above takes no text.
                bar->SetText(InvariantNumber(n._value));
            }
            continue;
        }
        const float m = static_cast<float>(max);
        // The fill is the level's share of the max. With a max of 5, an unbought upgrade shows 1/5
        // and its value alone; level 2 shows 3/5 for the next level against 2/5 for the current
        // one, with both values. At the max the bar is full.
        if (bought == 0)
            bar->SetProgress(1.0f / m, ParamValue(p._value), anim);
        else if (level._level < max)
            bar->SetProgress(static_cast<float>(level._level + 1) / m, static_cast<float>(level._level) / m,
                             ParamValue(p._value), ParamValue(n._value), anim);
        else
            bar->SetProgress(1.0f, ParamValue(p._value), anim);
    }
}

void UpgradeShopMediator::UpdateDeliveryPanel() {
    if (!_selectedItem)
        return;
    const auto& info = *_selectedItem;
    const int bought = BoughtLevel(*info.Upgrade);
    const auto& next = info.Model->GetLevel(bought + 1);
    const bool delivering = info.Upgrade->Has<CDelivery>();
    const auto& texts = ScreenTexts::Of(_s.Texts);
    // Before a purchase the panel announces how long the next level will take, except at the max
    // level, where there is nothing left to deliver.
    if (!info.Locked && next._deliveryTime > 0 && !delivering) {
        if (bought == info.Model->MaxLevel())
            _s.View.SetDeliveryPanel(false);
        else
            _s.View.SetDeliveryPanel(true, TimeExtensions::SecondsToTime(texts, next._deliveryTime, true));
    } else if (!delivering) {
        _s.View.SetDeliveryPanel(false);
    } else if (const auto* timer = info.Upgrade->Get<CGlobalTimer>()) {
        _s.View.SetDeliveryPanel(true, TimeExtensions::SecondsToTime(texts, RemainSec(), false), true);
        // The test for a positive total avoids a division by zero. A 600-second delivery with 150
        // seconds left gives 1 - 0.25 = 0.75. The clamp covers a clock that stands before the
        // start or past the end.
        const double total = (timer->End - timer->Start).TotalSeconds();
        if (auto* panel = _s.View._deliveryPanel.Get(); panel && total > 0)
            panel->SetProgress(static_cast<float>(std::clamp(1.0 - RemainSec() / total, 0.0, 1.0)));
    }
}

double UpgradeShopMediator::RemainSec() const {
    // Without a selection the answer is 0, which callers treat like a finished delivery.
    if (!_selectedItem)
        return 0;
    return UpgradeExtensions::GetRemainDeliveryTimeSec(_selectedItem->Upgrade, _s.Clock.UtcNow());
}

void UpgradeShopMediator::UpdateDeliveryPrices() {
    const float r = static_cast<float>(RemainSec());
    const auto amount = UpgradePayment::SpeedUpAmount(r, _s.Config);
    // Covers the case without a selection too, as RemainSec is 0 then. That is why _selectedItem
    // can be dereferenced further down without a test.
    if (!amount) {
        _speedUpDeliveryPrice.reset();
        _freeByVideo = false;
        return;
    }
    _speedUpDeliveryPrice = std::make_shared<HardCurrencyPrice>(*amount);
    const auto* delivery = _selectedItem->Upgrade->Get<CDelivery>();
    // CDelivery holds the number of the level on its way. Its full delivery time is needed, since
    // the free limit looks at the whole duration as well as at the rest.
    const auto& level = _selectedItem->Model->GetLevel(delivery ? delivery->GetValue() : 0);
    _freeByVideo = UpgradePayment::FreeByVideo(static_cast<float>(level._deliveryTime), r, _s.Config);
}

// ---- the two action buttons ---------------------------------------------------------------------------

void UpgradeShopMediator::UpdateButtonsState() {
    auto& view = _s.View;
    // Handlers are cleared first, so a case below that sets none leaves its button without effect.
    // The cases run from the strongest restriction to the ordinary one, and each returns before
    // the next is tested.
    view.BuyButtonClick = {};
    view.AdsButtonClick = {};
    const auto hideBoth = [&] {
        view.SetCurrencyButton(false);
        view.SetVideoButton(false);
    };
    if (!_selectedItem || _selectedItem->Upgrade->Has<CUpgradeLocked>()) {
        hideBoth();
        return;
    }
    ecs::Entity& upgrade = *_selectedItem->Upgrade;
    const auto* next = _s.Upgrades.GetNextLevel(upgrade);
    // In tutorial mode level 1 alone can be bought; once it is on its way or owned, both buttons
    // disappear.
    if (_tutorialMode && (!next || next->_level != 1)) {
        hideBoth();
        return;
    }
    const bool delivering = upgrade.Has<CDelivery>();
    const auto* timer = upgrade.Get<CGlobalTimer>();
    const double r = RemainSec();
    const float tc = _s.Config.DeliveryVideoSpeedUpTimesChange;
    // The showing number is read at the tap, so this close depends on the shop being visible and
    // not on when the button was set up.
    const auto close = [this] { CloseIfShowing(_showing); };
    // The price is read at the tap as well and handed over by value: the player pays what the last
    // update computed, and a later Tick cannot swap the price of a running payment.
    const auto paySpeedUp = PayOnce([this] {
        (void)_tasks.Start(
            [](UpgradeShopMediator* m, std::shared_ptr<IPrice> price) {
                return m->SpeedUpDeliveryAsync(std::move(price), PricePlacementIds::PaidSpeedUpDelivery,
                                               std::nullopt);
            },
            this, _speedUpDeliveryPrice);
    });
    // An empty value completes the delivery; a number shortens it through ShortenedEnd.
    const auto payVideo = [this](std::optional<float> times) {
        return PayOnce([this, times] {
            (void)_tasks.Start(
                [](UpgradeShopMediator* m, std::shared_ptr<IPrice> price, std::optional<float> t) {
                    return m->SpeedUpDeliveryAsync(std::move(price), PricePlacementIds::AdSpeedUpDelivery, t);
                },
                this, _speedUpVideoPrice, times);
        });
    };
    // With no delivery running the button buys the next level, and without a next level both
    // buttons are hidden.
    if (!delivering) {
        view.SetVideoButton(false);
        if (!next) {
            view.SetCurrencyButton(false);
            return;
        }
        view.SetCurrencyButton(true);
        SetBuyTitle(next);
        view.BuyButtonClick = PayOnce([this] {
            (void)_tasks.Start([](UpgradeShopMediator* m) { return m->BuyUpgradeAsync(); }, this);
        });
        return;
    }
    // The delivery is over, or its timer was removed by a speed-up. What remains is a button that
    // closes the shop.
    if (!timer || r <= 0) {
        view.SetVideoButton(false);
        view.SetCurrencyButton(true, Text(UpgradeButtonGetTerm));
        if (timer)
            view.SetDeliveryPanel(false);
        view.BuyButtonClick = close;
        return;
    }
    // With so little time left one video finishes the delivery, so it is offered as free. In the
    // last second there is no speed-up price, and the currency button keeps its cleared handler.
    if (r <= tc) {
        view.SetVideoButton(true, Text(UpgradeButtonFreeTerm));
        view.SetCurrencyButton(true);
        if (_speedUpDeliveryPrice) {
            SetSpeedUpTitle();
            view.BuyButtonClick = paySpeedUp;
        }
        view.AdsButtonClick = payVideo(std::nullopt);
        return;
    }
    if (!_speedUpDeliveryPrice) {
        hideBoth();
        return;
    }
    view.SetCurrencyButton(true);
    SetSpeedUpTitle();
    view.BuyButtonClick = paySpeedUp;
    if (!_freeByVideo) {
        view.SetVideoButton(true, Text(UpgradeButtonAdsTerm));
        // Here the video shortens the delivery by the configured factor and does not end it.
        view.AdsButtonClick = payVideo(_s.Config.DeliveryVideoSpeedUpTimes);
    } else {
        // A video that the level's free limit covers completes the delivery.
        view.SetVideoButton(true, Text(UpgradeButtonFreeTerm));
        view.AdsButtonClick = payVideo(std::nullopt);
    }
}

// Wraps a payment so that taps are ignored while one is running and shortly afterwards. The guard
// lives in the mediator and not in the button, because a refresh replaces the handlers in the
// middle of a payment. After a payment at second 10.0, taps before 10.4 do nothing.
std::function<void()> UpgradeShopMediator::PayOnce(std::function<void()> action) {
    return [this, action = std::move(action)] {
        if (_paying || _s.World.GetTime().unscaledTime < _payQuietUntil)
            return;
        action();
    };
}

void UpgradeShopMediator::Paid() {
    _payQuietUntil = _s.World.GetTime().unscaledTime + PayQuietSeconds;
}

void UpgradeShopMediator::UpdateAdsState(bool available) {
    if (auto* b = _s.View._btVideo.Get())
        b->SetInteractable(available);
}

void UpgradeShopMediator::SubscribeVideo() {
    // Drops an earlier subscription first, so that one listener at most is registered.
    UnsubscribeVideo();
    _videoSubscription = _s.Finance.SubscribeEnoughChanged(_speedUpVideoPrice,
                                                           [this](bool enough) { UpdateAdsState(enough); });
    // Sets the state at once, since the subscription reports later changes.
    UpdateAdsState(_s.Finance.IsEnough(*_speedUpVideoPrice));
}

void UpgradeShopMediator::UnsubscribeVideo() {
    if (_videoSubscription)
        _s.Finance.UnsubscribeEnoughChanged(_speedUpVideoPrice.get(), _videoSubscription);
    // Emptied so that a repeated call finds nothing to unsubscribe.
    _videoSubscription = {};
}

void UpgradeShopMediator::SetBuyTitle(const UpgradeLevelModel* level) {
    // Raised before the branch, so that the title of a free level also outdates a label still
    // loading for a former one.
    const std::uint64_t request = ++_titleRequest;
    if (level->_prices.empty()) {
        _s.View.SetCurrencyButton(true, Text(UpgradeButtonGetTerm));
        return;
    }
    (void)_tasks.Start(
        [](UpgradeShopMediator* m, std::vector<std::shared_ptr<IPrice>> prices, int lvl, std::uint64_t req,
           std::uint64_t showing) { return m->BuyTitleAsync(std::move(prices), lvl, req, showing); },
        this, level->_prices, level->_level, request, _showing);
}

// Takes the prices by value because the coroutine goes on after its caller has returned. The title
// is the verb, a line break, and the labels joined by spaces.
runtime::Task<> UpgradeShopMediator::BuyTitleAsync(std::vector<std::shared_ptr<IPrice>> prices, int level,
                                                   std::uint64_t request, std::uint64_t showing) {
    std::string title = Text(level == 1 ? UpgradeButtonBuyTerm : UpgradeButtonUpgradeTerm) + "\n";
    for (std::size_t i = 0; i < prices.size(); ++i) {
        if (i > 0)
            title += ' ';
        title += co_await _s.Finance.GetLabelAsync(prices[i], LabelOptions::Default);
        // Tested after every label, as the shop may be refreshed or closed during any of the
        // waits; the half-built title is then dropped.
        if (request != _titleRequest || showing != _showing)
            co_return;
    }
    _s.View.SetCurrencyButton(true, title);
}

void UpgradeShopMediator::SetSpeedUpTitle() {
    // Shares its counter with SetBuyTitle, so of all titles requested the latest one wins.
    const std::uint64_t request = ++_titleRequest;
    const std::uint64_t showing = _showing;
    const std::string head = Text(UpgradeButtonSpeedUpTerm);
    engine::Ref<UpgradeShopView> weakView(_s.View);
    // The label may come after the shop has closed or refreshed: the request number tells.
    const auto* self = this;
    FinanceProcessorExtensions::SetLabelAsync(
        _s.Finance, _speedUpDeliveryPrice, LabelOptions::Default,
        [weakView, head, request, showing, self,
         alive = std::weak_ptr<bool>(_alive)](const std::string& label) {
            // The order of the tests is essential: self may be dangling, and the expired check
            // keeps the others from reading it.
            if (alive.expired() || request != self->_titleRequest || showing != self->_showing)
                return;
            if (auto* v = weakView.Get())
                v->SetCurrencyButton(true, runtime::Format(BuyButtonTemplate, head, label));
        });
}

void UpgradeShopMediator::CloseIfShowing(std::uint64_t showing) {
    if (!_isVisible || showing != _showing)
        return;
    // Runs a copy, because closing can lead to HideAsync, which empties _closeCallback while the
    // call is still in progress.
    if (auto close = _closeCallback)
        close();
}

runtime::Task<> UpgradeShopMediator::BuyUpgradeAsync() {
    if (!_selectedItem)
        co_return;
    // The id, level and prices are copied before the first await. The shop can be hidden during a
    // payment, which frees the selected row.
    const app::DbEntityId id = _selectedItem->Model->_id;
    const auto* next = _s.Upgrades.GetNextLevel(*_selectedItem->Upgrade);
    if (!next)
        co_return;
    const int level = next->_level;
    const auto prices = next->_prices;
    // Everything is checked before anything is charged. The first price that cannot be met opens
    // the bank and ends the purchase; the player has to tap again afterwards.
    for (const auto& price : UpgradePayment::PricesToCheck(prices))
        if (!_s.Finance.IsEnough(*price)) {
            // in the shop's scope, as this purchase
            (void)ui::ScreenManagerExtensions::ShowAsync<BankScreen, BankScreen::Args>(
                _s.Screens, std::make_shared<BankScreen::Args>(BankCategory::Hard));
            co_return;
        }
    _paying = true;
    // Resets the flag on every way out, including an exception from a payment. Otherwise PayOnce
    // would ignore all further taps.
    struct Done {
        bool& paying;
        ~Done() { paying = false; }
    } done{_paying};
    // Charges one price after another. The result of ProcessAsync is not examined, so it is an
    // exception that stops the remaining prices and the upgrade itself.
    for (const auto& price : UpgradePayment::PaymentOrder(prices))
        co_await _s.Tracker.ProcessAsync(price, PricePlacementIds::PaidUpgrade);
    // Starts the quiet time when the last price has been paid. The reward follows only if
    // BeginUpgrade returns true.
    Paid();
    // The row and the detail show the new level; a reward popup would have nothing to show.
    if (_s.Upgrades.BeginUpgrade(id, level))
        co_await _s.Finance.ProcessAsync(std::make_shared<UpgradeReward>(id, level),
                                         RewardViewData(RewardViewOptions::DisableNotify));
}

runtime::Task<> UpgradeShopMediator::SpeedUpDeliveryAsync(std::shared_ptr<IPrice> price,
                                                          PricePlacementId placement,
                                                          std::optional<float> speedUpTimes) {
    // The price can be null, because Tick clears it in the last second while the button of the
    // previous update is still there.
    if (!price || !_selectedItem)
        co_return;
    if (!_s.Finance.IsEnough(*price)) {
        // in the shop's scope, as this purchase
        (void)ui::ScreenManagerExtensions::ShowAsync<BankScreen, BankScreen::Args>(
            _s.Screens, std::make_shared<BankScreen::Args>(BankCategory::Hard));
        co_return;
    }
    // Remembered from before the payment. A video can take long enough for the shop to be closed
    // or opened again.
    const std::uint64_t showing = _showing;
    const app::DbEntityId id = _selectedItem->Model->_id;
    // Serves as the mark of the delivery being paid for and is compared after the payment.
    const UpgradeLevelModel* next = _s.Upgrades.GetNextLevel(*_selectedItem->Upgrade);
    _paying = true;
    struct Done {
        bool& paying;
        ~Done() { paying = false; }
    } done{_paying};
    co_await _s.Tracker.ProcessAsync(price, placement);
    Paid();
    // Paying drops every listener of the price: the open shop listens again.
    if (price == _speedUpVideoPrice && _isVisible && showing == _showing)
        SubscribeVideo();
    // Looked up by id, as the selected row may no longer exist.
    ecs::Entity* upgrade = CUpgradeExtensions::GetUpgrade(_s.Game, id);
    // If level 3 arrived while the video was playing, the next level is now 4 and no longer
    // matches, so the following delivery is left alone.
    if (!upgrade || _s.Upgrades.GetNextLevel(*upgrade) != next)
        co_return;
    if (!speedUpTimes || *speedUpTimes <= 0) {
        // Removing the timer is what completes the delivery: UpdateButtonsState treats a delivery
        // without a timer as over. The shop closes only if it is still the same showing.
        upgrade->Remove<CGlobalTimer>();
        CloseIfShowing(showing);
        co_return;
    }
    // Measured again, because time passed during the payment; a delivery that has run out keeps
    // its end.
    if (UpgradeExtensions::GetRemainDeliveryTimeSec(upgrade, _s.Clock.UtcNow()) > 0) {
        const auto now = _s.Clock.UtcNow();
        auto timer = upgrade->Change<CGlobalTimer>();
        // Only End moves. Start stays, so the panel's total shrinks and its progress jumps
        // forward.
        timer->End = UpgradePayment::ShortenedEnd(timer->End, now, *speedUpTimes, _s.Config);
    }
}

// ---- tick, pictures and the tutorial -----------------------------------------------------------------

void UpgradeShopMediator::Tick() {
    // UpdateDetailedView also sets _prevUpdateTime, so a full refresh delays the next tick by a
    // second. The tick renews the time, prices and buttons but leaves bars and pictures alone.
    if (!_isVisible || !_selectedItem || Now() - _prevUpdateTime < 1)
        return;
    UpdateDeliveryPanel();
    UpdateDeliveryPrices();
    UpdateButtonsState();
    _prevUpdateTime = Now();
}

void UpgradeShopMediator::LoadSpriteLater(std::string key,
                                          std::function<void(std::shared_ptr<const engine::Sprite>)> apply,
                                          std::uint64_t& counter) {
    // Counts up even when nothing will be loaded, so an older request for the same place is
    // outdated as well. The task keeps the counter's address, so the counter has to be a member
    // and not a local.
    const std::uint64_t request = ++counter;
    if (!_s.Assets || key.empty())
        return;
    (void)_tasks.Start(
        [](UpgradeShopMediator* m, std::string k,
           std::function<void(std::shared_ptr<const engine::Sprite>)> a, std::uint64_t* c, std::uint64_t r,
           std::uint64_t s) { return m->LoadSpriteAsync(std::move(k), std::move(a), c, r, s); },
        this, std::move(key), std::move(apply), &counter, request, _showing);
}

runtime::Task<>
UpgradeShopMediator::LoadSpriteAsync(std::string key,
                                     std::function<void(std::shared_ptr<const engine::Sprite>)> apply,
                                     std::uint64_t* counter, std::uint64_t request, std::uint64_t showing) {
    // Stays null if the load fails. The failure is logged and apply then receives null, which
    // clears the picture.
    std::shared_ptr<const engine::Sprite> sprite;
    try {
        sprite = co_await _s.Assets->LoadAsync<engine::Sprite>(key, "Persistent");
    } catch (const runtime::OperationCanceledException&) {
        // Cancellation is passed on, so that it ends the task and is not logged as a failed load.
        throw;
    } catch (const std::exception& e) {
        runtime::Log::Warning(std::string("Could not load: ") + key + " sprite! " + e.what());
    }
    // If upgrade A is opened as request 1 and B as request 2, a late picture for A finds the
    // counter at 2 and is discarded.
    if (*counter != request || showing != _showing)
        co_return;
    apply(std::move(sprite));
}

bool UpgradeShopMediator::HasTutorialView(TutorialViewName viewName) const {
    return viewName == TutorialViewName::UpgradeBalloons;
}

runtime::Task<engine::Ref<engine::SceneObject>>
UpgradeShopMediator::GetTutorialViewAsync(TutorialViewName, std::optional<app::DbEntityId> id) {
    // The id is required, since the view name does not say which row is wanted.
    if (!id)
        throw runtime::InvalidOperationException("Expecting upgrade id!");
    auto* row = FindRow(*id);
    // An upgrade that the current filter left out gives an empty reference, not an error.
    if (!row)
        co_return engine::Ref<engine::SceneObject>{};
    // Taken before the pause: the row data may be freed by HideAsync during the wait, so row must
    // not be used after it.
    engine::Ref<engine::SceneObject> object(row->Widget->Owner());
    ui::UIExtensions::ScrollToView(_s.View._scroll.Get(),
                                   dynamic_cast<engine::RectTransform*>(&row->Widget->Owner().GetTransform()),
                                   true);
    co_await _s.Frames.Delay(0.25);
    co_return object;
}

} // namespace game
