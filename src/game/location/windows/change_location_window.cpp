/*
 * Fills the popup in which the player visits a shop or collects its passive income. ShowAsync
 * takes row widgets from a pool, ties them to table rows through _items, refreshes them and lets
 * the view appear; Tick repeats the refresh while _visible is set, and HideAsync empties the rows
 * for the next showing. RefreshList works out the states afresh from the locations service, the
 * location entities and the clock. Taps reach OpenLocation and Collect through weak pointers. An
 * amount label that arrives late carries a request number and is dropped when its row has moved
 * on.
 */
#include "game/location/windows/change_location_window.hpp"

#include "app/assets/asset_provider.hpp"
#include "engine/device/trusted_clock.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/clone.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/text/localization.hpp"
#include "engine/widgets/label.hpp"
#include "engine/widgets/layout_rebuilder.hpp"
#include "engine/widgets/localized_label.hpp"
#include "engine/widgets/scroll_rect.hpp"
#include "engine/widgets/ui_image.hpp"
#include "game/economy/api/finance_processor.hpp"
#include "game/economy/api/game_resources_extensions.hpp"
#include "game/location/api/currency_panel_widget.hpp"
#include "game/location/api/location_components.hpp"
#include "game/location/api/locations_service.hpp"
#include "game/location/windows/window_widgets.hpp"
#include "game/shell/api/ecs_contexts.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "game/shell/api/game_data.hpp"
#include "game/shell/api/location_models.hpp"
#include "game/shell/api/scientific_notation.hpp"
#include "game/shell/api/time_extensions.hpp"
#include "game/tutorial/api/tutorial_components.hpp"
#include "runtime/log.hpp"
#include "runtime/text/format.hpp"
#include "ui/controls/ui_button.hpp"
#include "ui/controls/ui_progress_bar.hpp"

#include <algorithm>

namespace game {

// --- The row.

void LocationListItemWidget::Awake() {
    // The buttons get the addresses of the two members, so handlers that ShowAsync sets and Reset
    // clears later take effect without a new connection.
    _clicks.push_back(ui::RunOnClick(_btVisit, &VisitClick));
    _clicks.push_back(ui::RunOnClick(_btCollect, &CollectClick));
}

// Waiting income counts as open too: CollectMoney keeps the visit button, while Locked and
// ComingSoon grey the picture and hide both the button and the money.
void LocationListItemWidget::SetState(State state) {
    _state = state;
    const std::pair<const engine::Ref<engine::SceneObject>*, State> panels[] = {
        {&_comingSoonPanel, State::ComingSoon},
        {&_lockedPanel, State::Locked},
        {&_normalPanel, State::Normal},
        {&_collectPanel, State::CollectMoney},
    };
    for (const auto& [panel, of] : panels)
        if (auto* p = panel->Get())
            p->SetActive(of == state);
    if (auto* image = _image.Get())
        image->SetGreyedOut(state == State::ComingSoon || state == State::Locked);
    const bool open = state == State::Normal || state == State::CollectMoney;
    // An empty text hides the money panel even in an open shop, so SetMoneyLabel({}, false) is the
    // way to clear it.
    if (auto* money = _moneyPanel.Get())
        money->SetActive(!_moneyText.empty() && open);
    if (auto* visit = _btVisit.Get())
        visit->Owner().SetActive(open);
}

void LocationListItemWidget::SetHere(bool here) {
    if (auto* mark = _hereMark.Get())
        mark->SetActive(here);
}

void LocationListItemWidget::SetTitleTerm(const std::string& term) {
    if (auto* title = _title.Get()) {
        title->SetArguments({});
        title->SetTerm(term);
    }
}

void LocationListItemWidget::SetImage(std::shared_ptr<const engine::Sprite> sprite) {
    if (auto* image = _image.Get())
        if (sprite)
            image->SetSprite(std::move(sprite));
}

void LocationListItemWidget::SetMoneyLabel(const std::string& text, bool isAmount) {
    _moneyText = text;
    if (auto* label = _moneyLabel.Get())
        label->SetText(text);
    if (auto* bar = _moneyBar.Get())
        bar->SetValue(isAmount ? 1.0f : 0.0f, false);
    // Whether the money panel shows depends on _moneyText, so the present state is applied again
    // once the text has changed.
    SetState(_state);
}

void LocationListItemWidget::SetOpenCondition(const std::string& text) {
    if (auto* label = _openCondition.Get())
        label->SetText(text);
}

void LocationListItemWidget::Reset() {
    // Anything requested in the row's former use now fails IsCurrent and can't land in the next
    // one.
    ++_request;
    VisitClick = {};
    CollectClick = {};
    SetTitleTerm({});
    _moneyText.clear();
    if (auto* label = _moneyLabel.Get())
        label->SetText({});
    SetOpenCondition({});
    SetHere(false);
    // Being inactive is what marks a row as free for TakeWidget.
    Owner().SetActive(false);
}

// Needs a finished layout, since it reads the row's position; ShowAsync forces a rebuild before it
// calls this.
void ChangeLocationView::ScrollToView(const LocationListItemWidget& widget) {
    auto* scroll = _scrollView.Get();
    auto* content = _listRoot.Get();
    if (!scroll || !content)
        return;
    // Rows run from the start edge; the first row's position is the start of the list.
    const auto* row = dynamic_cast<const engine::RectTransform*>(&widget.Owner().GetTransform());
    if (!row)
        return;
    engine::Vector2 position = content->AnchoredPosition();
    // The row's near edge is its position less the part of its width before the pivot: at x 500
    // with width 400 and pivot 0.5 the edge is 300, so the content moves to -300.
    position.x = -(row->AnchoredPosition().x - row->SizeDelta().x * row->Pivot().x);
    content->SetAnchoredPosition(position);
    // Movement left from an earlier drag would carry the list away from the new position.
    scroll->StopMovement();
}

// --- The mediator.

ChangeLocationMediator::ChangeLocationMediator(Services services)
    : _s(services) {}

// Hands out the first inactive row of the pool and copies the template only when there is none.
// The row comes back active, so a second call can't return it until Reset has switched it off.
LocationListItemWidget* ChangeLocationMediator::TakeWidget() {
    for (const auto& pooled : _pool)
        if (auto* widget = pooled.Get(); widget && !widget->Owner().ActiveSelf()) {
            widget->Owner().SetActive(true);
            return widget;
        }
    auto* prototype = _s.View._itemTemplate.Get();
    auto* root = _s.View._listRoot.Get();
    if (!prototype || !root)
        throw runtime::InvalidOperationException("The change-location window lacks its row template or list");
    engine::SceneObject& copy = engine::Instantiate(prototype->Owner(), root);
    copy.SetActive(true);
    auto* widget = copy.GetComponent<LocationListItemWidget>();
    _pool.emplace_back(widget);
    return widget;
}

// A returned entity has a CLocation with a non-null value, which Collect relies on. Null means
// that no entity carries the id.
ecs::Entity* ChangeLocationMediator::FindLocation(const std::string& id) {
    for (ecs::Entity* entity : _s.Contexts.Game().AllOf<CLocation>().ToArray())
        if (const auto* location = entity->Get<CLocation>();
            location && location->Value && location->Value->_id.Equals(id))
            return entity;
    return nullptr;
}

runtime::Task<> ChangeLocationMediator::ShowAsync(std::function<void()> onClose) {
    // Kept twice: the view runs it for its close button, OpenLocation when the chosen shop is
    // already the current one.
    _onClose = onClose;
    _s.View.SetCloseClick(std::move(onClose));
    _items.clear();
    // The handlers below live in the widgets and may outlast the mediator, so they hold it weakly.
    std::weak_ptr<ChangeLocationMediator> weak = weak_from_this();
    LocationListItemWidget* initial = nullptr;
    for (const LocationModel* row : _s.Data.All<LocationModel>().Items()) {
        if (!row->Visible)
            continue;
        auto* widget = TakeWidget();
        widget->Reset();
        // Reset has just switched the row off. Left so, the next TakeWidget would hand out the
        // same widget for another location.
        widget->Owner().SetActive(true);
        widget->SetTitleTerm(row->NameTerm);
        if (!row->IconName.empty()) {
            const std::uint64_t request = widget->NextRequest();
            // The coroutine takes everything as parameters, which are copied into its frame;
            // captures would belong to the lambda object, which could be gone while the load is
            // still waiting.
            engine::Ref<LocationListItemWidget> target(widget);
            (void)_tasks.Start(
                [](app::IAssetProvider* assets, engine::Ref<LocationListItemWidget> target, std::string name,
                   std::uint64_t request) -> runtime::Task<> {
                    // A failed load is swallowed: the sprite stays null, SetImage ignores it and
                    // the window opens all the same.
                    std::shared_ptr<engine::Sprite> sprite;
                    try {
                        sprite = co_await assets->LoadAsync<engine::Sprite>(name, "Persistent");
                    } catch (const std::exception&) {
                    }
                    if (auto* w = target.Get(); w && w->IsCurrent(request))
                        w->SetImage(std::move(sprite));
                },
                &_s.Assets, target, row->IconName, request);
        }
        const std::string id = row->_id.ToString();
        widget->Owner().SetName(id);
        widget->VisitClick = [weak, id] {
            if (auto self = weak.lock())
                self->OpenLocation(id);
        };
        widget->CollectClick = [weak, id] {
            if (auto self = weak.lock())
                self->Collect(id);
        };
        // Pooled rows may stand in another order under the list root. Moving each to the end as it
        // is filled makes the display follow the table, the order in which _items and the tutorial
        // positions count.
        widget->Owner().GetTransform().SetAsLastSibling();
        _items.push_back(Item{row, engine::Ref<LocationListItemWidget>(widget)});
        // The list opens at this location's row, not at the shop the player is in. If the row
        // isn't visible, the scroll position is left alone.
        if (row->_id.Equals(InitialLocationId))
            initial = widget;
    }
    // This item has no table row, and refreshes skip items without one, so the state set here
    // holds for the whole showing.
    auto* soon = TakeWidget();
    soon->Reset();
    soon->Owner().SetActive(true);
    soon->Owner().SetName("ComingSoon");
    soon->SetTitleTerm(UnknownShopTerm);
    soon->SetState(LocationListItemWidget::State::ComingSoon);
    soon->Owner().GetTransform().SetAsLastSibling();
    _items.push_back(Item{nullptr, engine::Ref<LocationListItemWidget>(soon)});

    // ScrollToView reads row positions further down in this same call, before a regular layout
    // pass could have placed the new rows.
    if (auto* root = _s.View._listRoot.Get())
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*root);
    RefreshList();
    SetPanelsToBalances();
    if (initial)
        _s.View.ScrollToView(*initial);
    co_await _s.View.ShowAsync(ui::UIShowFlags::BringToFront);
    // Set only after the view has finished showing, so Tick does nothing during the opening; the
    // refresh above covers that time.
    _visible = true;
}

// Also called by Collect, to fix the amounts from before a grant as the starting point. A panel
// the view lacks is skipped.
void ChangeLocationMediator::SetPanelsToBalances() {
    GameContext& game = _s.Contexts.Game();
    const auto set = [&game](CurrencyPanelWidget* panel, const GameResourceId& id) {
        if (!panel)
            return;
        const double amount = CGameResourcesExtensions::Get(game, id);
        panel->SetMainValue(ScientificNotation::ToShortString(amount));
        panel->SetInitValue(amount);
    };
    set(_s.View._currencyHard.Get(), GameResourceId::HardCurrency);
    set(_s.View._currencySoft.Get(), GameResourceId::SoftCurrency);
}

void ChangeLocationMediator::Tick() {
    if (!_visible)
        return;
    const runtime::DateTime now = _s.Clock.UtcNow();
    // RefreshList stores _lastRefresh itself, so the refresh at the end of Collect restarts this
    // second as well.
    if (now.Ticks() - _lastRefresh.Ticks() > runtime::TimeSpan::TicksPerSecond)
        RefreshList();
}

// Sorts the rows by elimination: locked, open without income, income due, and last income not yet
// due or held back. The coming-soon row is passed over.
void ChangeLocationMediator::RefreshList() {
    _lastRefresh = _s.Clock.UtcNow();
    RefreshOpenConditions();
    GameContext& game = _s.Contexts.Game();
    const bool tutorialRunning = game.Has<CTutorialActive>();
    // With a tutorial active, due income is held back from mission index 30 on; at index 29 it can
    // still be collected.
    const bool tutorialHidesIncome =
        tutorialRunning && game.GetInt<CCurrentMissionIndex>() >= HideIdleIncomeMissionThreshold;
    for (const Item& item : _items) {
        auto* widget = item.Widget.Get();
        if (!item.Row || !widget)
            continue;
        const LocationModel& row = *item.Row;
        widget->SetHere(row._id.ToString() == _s.Locations.LocationId());
        // A locked row needs no money text: SetState hides the money panel whatever text is left
        // in it.
        if (!_s.Locations.IsUnlocked(row._id)) {
            widget->SetState(LocationListItemWidget::State::Locked);
            continue;
        }
        ecs::Entity* entity = FindLocation(row._id.ToString());
        if (!entity || !row.PassiveIncome) {
            widget->SetMoneyLabel({}, false);
            widget->SetState(LocationListItemWidget::State::Normal);
            continue;
        }
        // Without a stored time the count starts at DateTime::MinValue, so a first income is due
        // at once. A collection at 10:00 with a period of 3600 seconds makes the next one due at
        // 11:00.
        const auto* last = entity->Get<CLastPassiveIncomeTime>();
        const runtime::DateTime due =
            (last ? last->Value : runtime::DateTime::MinValue()).AddSeconds(row.PassiveIncomePeriodSec);
        const bool enabled = entity->Has<CPassiveIncomeEnabled>();
        if (enabled && _s.Clock.UtcNow().Ticks() >= due.Ticks() && !tutorialHidesIncome) {
            widget->SetState(LocationListItemWidget::State::CollectMoney);
            // Each refresh asks for the label anew and outdates the request before it. The Ref
            // covers a row destroyed in the meantime, the number a row that was reset or
            // refreshed.
            const std::uint64_t request = widget->NextRequest();
            engine::Ref<LocationListItemWidget> target(widget);
            FinanceProcessorExtensions::SetLabelAsync(_s.Finance, row.PassiveIncome, LabelOptions::NonRich,
                                                      [target, request](const std::string& label) {
                                                          if (auto* w = target.Get();
                                                              w && w->IsCurrent(request))
                                                              w->SetMoneyLabel(label, true);
                                                      });
        } else {
            widget->NextRequest(); // an amount still on its way must not land over the time left
            // Stays empty, which hides the money panel, when the income isn't enabled, a tutorial
            // runs or there are no texts.
            std::string left;
            if (enabled && !tutorialRunning && _s.Texts) {
                const double seconds = static_cast<double>(due.Ticks() - _s.Clock.UtcNow().Ticks()) /
                                       runtime::TimeSpan::TicksPerSecond;
                // The clock is read again here and may have passed the due time since the check
                // above; the lower bound keeps the time left from going negative.
                left = TimeExtensions::SecondsToTime(*_s.Texts, std::max(0.0, seconds), true);
            }
            widget->SetMoneyLabel(left, false);
            widget->SetState(LocationListItemWidget::State::Normal);
        }
    }
}

// The first location has no predecessor and gets no condition text. The texts are set again on
// each refresh.
void ChangeLocationMediator::RefreshOpenConditions() {
    const Item* previous = nullptr;
    for (const Item& item : _items) {
        if (!item.Row)
            continue;
        if (previous) {
            // The mission that opens a shop is usually the previous shop's, but may be any shop's.
            int k = -1;
            // Once k is set, the remaining shops are skipped, so the first shop in list order that
            // holds the mission decides.
            for (const Item& owner : _items) {
                if (!owner.Row || k >= 0)
                    continue;
                const auto& missions = owner.Row->Missions;
                const auto found =
                    std::find_if(missions.begin(), missions.end(), [&item](const MissionModel* m) {
                        return m && m->_id == item.Row->MissionToUnlock;
                    });
                if (found != missions.end())
                    k = static_cast<int>(found - missions.begin());
            }
            if (auto* widget = item.Widget.Get()) {
                const std::string format =
                    _s.Texts ? _s.Texts->Get(item.Row->UnlockTerm) : item.Row->UnlockTerm;
                // The index counts from 0 and the text from 1: a mission at index 4 is shown as 5.
                // When no shop holds the mission, k is still -1 and the number is 0. Without Texts
                // the term itself is the format.
                widget->SetOpenCondition(runtime::Format(format, std::to_string(k + 1)));
            }
        }
        previous = &item;
    }
}

void ChangeLocationMediator::OpenLocation(const std::string& id) {
    if (id == _s.Locations.LocationId()) {
        // Runs a copy, because closing can lead to HideAsync, which empties _onClose while the
        // call is still under way.
        auto close = _onClose;
        if (close)
            close();
        return;
    }
    _s.Locations.SwitchToLocation(id);
}

// Checks the due time again instead of trusting the row's state, which may be about a second old.
void ChangeLocationMediator::Collect(const std::string& id) {
    ecs::Entity* entity = FindLocation(id);
    if (!entity)
        return;
    const LocationModel* row = entity->Get<CLocation>()->Value;
    const runtime::DateTime now = _s.Clock.UtcNow();
    const auto* last = entity->Get<CLastPassiveIncomeTime>();
    const runtime::DateTime due =
        (last ? last->Value : runtime::DateTime::MinValue()).AddSeconds(row->PassiveIncomePeriodSec);
    if (now.Ticks() < due.Ticks() || !row->PassiveIncome)
        return;
    // Stored before the grant starts, so a second tap finds the next due time ahead: with a period
    // of 3600 seconds, a tap at 10:00 blocks further ones until 11:00.
    entity->Set<CLastPassiveIncomeTime>(now);
    // Must come before the grant, so that the panels start from the old balances and the animation
    // afterwards shows the gain.
    SetPanelsToBalances();
    std::weak_ptr<ChangeLocationMediator> weak = weak_from_this();
    // The grant itself is the caller's; only the refresh after it ends with the mediator.
    (void)_tasks.Start(
        [](std::weak_ptr<ChangeLocationMediator> weak, runtime::Task<> grant) -> runtime::Task<> {
            co_await std::move(grant);
            // The grant may take a while, and the mediator can be gone when it ends; then there
            // are no panels left to update.
            auto self = weak.lock();
            if (!self)
                co_return;
            GameContext& game = self->_s.Contexts.Game();
            if (auto* hard = self->_s.View._currencyHard.Get())
                hard->SetValueAnimated(CGameResourcesExtensions::Get(game, GameResourceId::HardCurrency));
            if (auto* soft = self->_s.View._currencySoft.Get())
                soft->SetValueAnimated(CGameResourcesExtensions::Get(game, GameResourceId::SoftCurrency));
        },
        weak, _s.Finance.ProcessAsync(row->PassiveIncome, RewardViewData(RewardViewOptions::DisableNotify)));
    // Takes the row out of the collect state now, without waiting for Tick or for the grant.
    RefreshList();
}

runtime::Task<> ChangeLocationMediator::HideAsync() {
    // Cleared first so that Tick stops. As this is no coroutine, the rows are emptied and back in
    // the pool before the view begins to hide.
    _visible = false;
    for (const Item& item : _items)
        if (auto* widget = item.Widget.Get())
            widget->Reset();
    _items.clear();
    _onClose = {};
    _s.View.SetCloseClick({});
    return _s.View.HideAsync(ui::UIHideFlags::None);
}

// Must name the same views as the switch in GetTutorialViewAsync, which throws for others. The
// answer depends on the name alone, so it is true while the window is closed as well.
bool ChangeLocationMediator::HasTutorialView(TutorialViewName viewName) const {
    switch (viewName) {
    case TutorialViewName::VisitLocation1:
    case TutorialViewName::VisitLocation2:
    case TutorialViewName::VisitLocation3:
    case TutorialViewName::CollectLocation1:
    case TutorialViewName::CollectLocation2:
    case TutorialViewName::CollectLocation3:
        return true;
    default:
        return false;
    }
}

// The number in a view name is a place in the list, not a location id: VisitLocation2 is the visit
// button of _items[1], CollectLocation2 the collect button of the same row.
runtime::Task<engine::Ref<engine::SceneObject>>
ChangeLocationMediator::GetTutorialViewAsync(TutorialViewName viewName, std::optional<app::DbEntityId>) {
    int position = 0;
    bool visit = true;
    switch (viewName) {
    case TutorialViewName::VisitLocation1:
        position = 0;
        break;
    case TutorialViewName::VisitLocation2:
        position = 1;
        break;
    case TutorialViewName::VisitLocation3:
        position = 2;
        break;
    case TutorialViewName::CollectLocation1:
        position = 0, visit = false;
        break;
    case TutorialViewName::CollectLocation2:
        position = 1, visit = false;
        break;
    case TutorialViewName::CollectLocation3:
        position = 2, visit = false;
        break;
    default:
        throw runtime::InvalidOperationException(
            runtime::Format("{0} is not a location view name!", ToString(viewName)));
    }
    // Empty before the first showing and after HideAsync, so a tutorial has to wait for the
    // window. The exceptions reach the caller when it awaits the task.
    if (_items.empty())
        throw runtime::InvalidOperationException("Location widgets missing or haven't been created yet!");
    if (static_cast<std::size_t>(position) >= _items.size())
        throw runtime::InvalidOperationException(
            runtime::Format("Couldn't access location widget #{0}. Total location widgets num: {1}!",
                            std::to_string(position), std::to_string(_items.size())));
    auto* widget = _items[static_cast<std::size_t>(position)].Widget.Get();
    if (!widget)
        throw runtime::InvalidOperationException(
            runtime::Format("Location widget with #{0} missing!", std::to_string(position)));
    const auto& button = visit ? widget->_btVisit : widget->_btCollect;
    // A row without that button gives an empty reference, not an exception.
    co_return engine::Ref<engine::SceneObject>(button.Get() ? &button->Owner() : nullptr);
}

} // namespace game
