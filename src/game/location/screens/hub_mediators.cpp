/*
 * Connects the hub's views to the game state through three mediators: main part, currency panel
 * and gift panel. Showing sets the click handlers, subscribes to component changes, refreshes once
 * by hand and then awaits the view; hiding takes the handlers and subscriptions away before it
 * awaits the view. What depends on the clock, such as timers and the badge, is updated in `Tick`,
 * which does nothing while its mediator is hidden. `CAvailableShowViews` decides in all three
 * which parts are visible.
 */
#include "game/location/screens/hub_mediators.hpp"

#include "engine/device/trusted_clock.hpp"
#include "engine/scene/world.hpp"
#include "engine/text/localization.hpp"
#include "game/economy/api/bank_item_model.hpp"
#include "game/economy/api/bank_screen.hpp"
#include "game/economy/api/finance_components.hpp"
#include "game/economy/api/game_resources_extensions.hpp"
#include "game/economy/api/rewards.hpp"
#include "game/location/api/currency_panel_widget.hpp"
#include "game/location/api/location_components.hpp"
#include "game/location/api/location_screen.hpp"
#include "game/location/api/locations_service.hpp"
#include "game/location/api/progress_reward_controller.hpp"
#include "game/location/api/upgrade_extensions.hpp"
#include "game/location/screens/hub_views.hpp"
#include "game/location/screens/screen_texts.hpp"
#include "game/location/windows/buy_hearts_window.hpp"
#include "game/monetization/api/offers_side_root_view.hpp"
#include "game/shell/api/badge_widget.hpp"
#include "game/shell/api/core_components.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "game/shell/api/game_data.hpp"
#include "game/shell/api/lives_components.hpp"
#include "game/shell/api/lives_models.hpp"
#include "game/shell/api/location_models.hpp"
#include "game/shell/api/scientific_notation.hpp"
#include "game/shell/api/time_extensions.hpp"
#include "game/shell/startup/client_config.hpp"
#include "game/shell/states/game_state.hpp"
#include "game/shell/states/game_states.hpp"
#include "game/shell/widgets/hint_widget.hpp"
#include "game/tutorial/api/tutorial_components.hpp"
#include "runtime/log.hpp"
#include "runtime/tasks/when_all.hpp"
#include "ui/controls/ui_button.hpp"
#include "ui/screens/screen_manager_extensions.hpp"

#include <algorithm>

namespace game {

namespace {

using Updated = ecs::GroupUpdated;

// Without the component the result is `None`, so every part that asks for a flag is hidden.
TutorialViewType ShowViews(GameContext& game) {
    return game.Get<CAvailableShowViews>(TutorialViewType::None);
}

// Drops the event's arguments and calls `f` when a component of the group's entities is updated.
// The callers' handlers capture `this`, so they store the connection and cut it on hide.
template <typename F>
runtime::Connection OnUpdated(ecs::Group& group, F f) {
    return group.OnEntityUpdated.Subscribe(
        [f](ecs::Group&, ecs::Entity&, int, const ecs::ComponentPtr&, const ecs::ComponentPtr&) { f(); });
}

// Returns two connections, one for entities entering the group and one for those leaving it; the
// caller has to store both.
template <typename F>
std::vector<runtime::Connection> OnAddedOrRemoved(ecs::Group& group, F f) {
    std::vector<runtime::Connection> out;
    out.push_back(group.OnEntityAdded.Subscribe(
        [f](ecs::Group&, ecs::Entity&, int, const ecs::ComponentPtr&) { f(); }));
    out.push_back(group.OnEntityRemoved.Subscribe(
        [f](ecs::Group&, ecs::Entity&, int, const ecs::ComponentPtr&) { f(); }));
    return out;
}

/// A hub button's action that runs only while the hub is the top screen: a second tap in the frame of
/// the first, or one during the opened window's show, finds that window there and does nothing.
std::function<void()> OnHub(ui::IScreenManager& screens, std::function<void()> action) {
    return [&screens, action = std::move(action)] {
        if (ui::ScreenManagerExtensions::IsOnTop<LocationScreen>(screens))
            action();
    };
}

// Clears the list as well, so that the next show starts with an empty one and does not pile up old
// connections.
void DisconnectAll(std::vector<runtime::Connection>& connections) {
    for (auto& c : connections)
        c.Disconnect();
    connections.clear();
}

} // namespace

// ---- main part ----------------------------------------------------------------------------------------

LocationMainMediator::LocationMainMediator(Services services)
    : _s(std::move(services)) {}

// Unscaled time in seconds, so the intervals measured in `Tick` run on when the game time is
// slowed or stopped.
double LocationMainMediator::Now() const {
    return _s.World.GetTime().unscaledTime;
}

runtime::Task<> LocationMainMediator::ShowAsync() {
    _clueTimer = 0;
    _isVisible = true;
    auto& view = _s.View;
    view.DeliveryClick = OnHub(_s.Screens, [this] {
        // the manager's (the application's)
        (void)ui::ScreenManagerExtensions::ShowAsync<UpgradeScreen>(
            _s.Screens, std::make_shared<UpgradeScreen::Args>(UpgradeShopFilter::DeliveryOnly));
    });
    view.PlayClick = OnHub(_s.Screens, [this] { PlayClick(); });
    view.UpgradeButtonClick = OnHub(_s.Screens, [this] {
        // the manager's (the application's)
        (void)ui::ScreenManagerExtensions::ShowAsync<UpgradeScreen>(
            _s.Screens, std::make_shared<UpgradeScreen::Args>(UpgradeShopFilter::None));
    });
    view.ChangeLocationClick = OnHub(_s.Screens, [this] {
        if (_s.Open)
            _s.Open("ChangeLocationScreen");
    });
    // Captures only `this` and is copied into each subscription, so the handlers stay valid after
    // this coroutine has ended.
    const auto refresh = [this] {
        DynamicRefresh();
        VisibilityRefresh();
    };
    _connections.push_back(OnUpdated(_s.Game.AllOf<CCurrentMissionIndex>(), refresh));
    _connections.push_back(OnUpdated(_s.Game.AllOf<CAvailableShowViews>(), refresh));
    // The subscriptions report only later changes, so the present state has to be put into the
    // view by hand before it is shown.
    refresh();
    // An entity enters this group when it has all three components and leaves it when one goes, so
    // the handler runs when a delivery starts or ends. The countdown in between comes from `Tick`.
    for (auto& c : OnAddedOrRemoved(_s.Game.AllOf<CUpgrade, CUpgradeLvl, CDelivery>(),
                                    [this] { UpdateDeliveryItem(); }))
        _connections.push_back(std::move(c));
    UpdateDeliveryItem();
    // The strip of offers first, so that the hub's own buttons lie above it wherever the two meet.
    co_await runtime::WhenAll(_s.Offers.ShowAsync(ui::UIShowFlags::BringToFront),
                              view.ShowAsync(ui::UIShowFlags::BringToFront));
    // Raised only after both the offers and the hub view have finished showing.
    _s.Game.SetFlag<CBankItemsUpdateRequest>(true);
}

// Visibility, clicks and subscriptions go first, so that nothing here reacts while the two views
// are still being hidden.
runtime::Task<> LocationMainMediator::HideAsync() {
    _isVisible = false;
    auto& view = _s.View;
    view.DeliveryClick = {};
    view.PlayClick = {};
    view.UpgradeButtonClick = {};
    view.ChangeLocationClick = {};
    DisconnectAll(_connections);
    // Reset on each hide, so that an action set for this visit does not carry over to the next
    // one.
    _s.Game.Set<CEnterLocationAction>(AutoAction::None);
    co_await runtime::WhenAll(view.HideAsync(ui::UIHideFlags::None),
                              _s.Offers.HideAsync(ui::UIHideFlags::None));
}

// The flag `MissionBriefingWindow` chooses the way: without it the mission is entered at once
// through the state machine, with it the briefing screen opens first. The tap also counts as
// activity and restarts the clue timer.
void LocationMainMediator::PlayClick() {
    _clueTimer = 0;
    if (!HasFlag(ShowViews(_s.Game), TutorialViewType::MissionBriefingWindow)) {
        if (_s.States)
            _s.States->Lead<EnterMissionGameState, EnterMissionArgs>(EnterMissionArgs{});
        else
            runtime::Log::Warning("No game state machine: the mission cannot be entered");
        return;
    }
    if (_s.Open)
        _s.Open("BeforeMissionBriefingScreen");
}

// With no current mission the icon is the one for a mission that is not difficult. The view gets
// the index as stored, counting from 0, while the gift panel works with numbers from 1.
void LocationMainMediator::DynamicRefresh() {
    const auto* mission = _s.Locations.GetCurrentMission();
    _s.View.SetPlayIcon(mission && mission->IsDifficult);
    _s.View.SetMissionIndex(_s.Game.Get<CCurrentMissionIndex>(0));
}

void LocationMainMediator::VisibilityRefresh() {
    const auto flags = ShowViews(_s.Game);
    _s.View.SetUpgradeButtonVisible(HasFlag(flags, TutorialViewType::UpgradeShop));
    _s.View.SetChangeLocationVisible(HasFlag(flags, TutorialViewType::ChangeLocation));
    _s.View.SetPlayVisible(HasFlag(flags, TutorialViewType::PlayMissionButton));
    _s.Offers.SetOffersVisible(HasFlag(flags, TutorialViewType::Offers));
}

// Shows the remaining time of the delivery that ends first. Called by `Tick` about once a second
// and at once when a delivery starts or ends.
void LocationMainMediator::UpdateDeliveryItem() {
    // Set before the early returns: `Tick` measures its second from here, and without this it
    // would do its once-a-second work in every frame while no delivery runs.
    _prevUpdateTime = Now();
    auto entities = _s.Game.AllOf<CUpgrade, CUpgradeLvl, CDelivery>().ToArray();
    _s.View.SetDeliveryItemVisible(!entities.empty());
    if (entities.empty())
        return;
    ecs::Entity* first = nullptr;
    // Finds the earliest end and passes over deliveries without a timer. With ends at 12:05 and
    // 12:02 the second wins; on a tie the first one found stays.
    for (ecs::Entity* e : entities) {
        const auto* timer = e->Get<CGlobalTimer>();
        if (timer && (!first || timer->End < first->Get<CGlobalTimer>()->End))
            first = e;
    }
    // Deliveries exist but none has a timer: the item stays visible with an empty text.
    if (!first) {
        _s.View.SetDeliveryTimerText({});
        return;
    }
    const double remain = UpgradeExtensions::GetRemainDeliveryTimeSec(first, _s.Clock.UtcNow());
    _s.View.SetDeliveryTimerText(TimeExtensions::SecondsToLocalizedTime(ScreenTexts::Of(_s.Texts), remain));
}

void LocationMainMediator::Tick() {
    if (!_isVisible)
        return;
    const bool tutorial = _s.Game.Has<CTutorialActive>();
    // Taken before `UpdateDeliveryItem`, which moves `_prevUpdateTime` to now; afterwards the
    // difference would be about zero and the clue timer would not grow.
    const double dt = Now() - _prevUpdateTime;
    if (dt >= 1) {
        UpdateDeliveryItem();
        const bool onTop = ui::ScreenManagerExtensions::IsOnTop<LocationScreen>(_s.Screens);
        // Adds up idle time only while the hub is the top screen and no tutorial runs; otherwise
        // it starts again from zero. With `LocationInactiveClueTimer` at 10 and steps of about one
        // second, the clue starts after about ten steps and stays on until a reset.
        if (onTop && !tutorial)
            _clueTimer += static_cast<float>(dt);
        else
            _clueTimer = 0;
        _s.View.SetClueAnimationState(onTop && _clueTimer >= _s.Config.LocationInactiveClueTimer &&
                                      !tutorial);
    }
    // Counts in every frame, outside the one-second step, the locations whose passive income can
    // be collected. During a tutorial the count is 0.
    if (auto* badge = _s.View.Badge()) {
        int ready = 0;
        if (!tutorial) {
            const auto now = _s.Clock.UtcNow();
            for (ecs::Entity* e : _s.Game.AllOf<CLocation>().ToArray()) {
                const auto* model = e->Get<CLocation>()->GetValue();
                if (!model || !e->Has<CPassiveIncomeEnabled>())
                    continue;
                // A location never collected from falls back to `MinValue` and so counts as ready
                // at once. With a period of 3600 s and a last collection at 10:00, it is ready
                // from exactly 11:00 on.
                const auto last = e->Get<CLastPassiveIncomeTime>(runtime::DateTime::MinValue());
                if (now >= last.AddSeconds(model->PassiveIncomePeriodSec))
                    ++ready;
            }
        }
        badge->SetCount(ready);
    }
}

// ---- currency panel -----------------------------------------------------------------------------------

CurrencyPanelMediator::CurrencyPanelMediator(Services services)
    : _s(std::move(services)) {}

runtime::Task<> CurrencyPanelMediator::ShowAsync() {
    _isVisible = true;
    auto& view = _s.View;
    view.SettingsClick = OnHub(_s.Screens, [this] {
        if (_s.Open)
            _s.Open("SettingsScreen");
    });
    // Lives are one of the game resources, so a change there refreshes the lives widget along with
    // the two currencies.
    _connections.push_back(OnUpdated(_s.Game.AllOf<CGameResources>(), [this] {
        UpdateAmounts();
        UpdateLives();
    }));
    _connections.push_back(OnUpdated(_s.Game.AllOf<CAvailableShowViews>(), [this] { VisibilityRefresh(); }));
    // Builds the click handler for one bank category. The category is captured by value, because
    // the handler outlives this coroutine's locals.
    const auto bank = [this](BankCategory category) {
        return OnHub(_s.Screens, [this, category] {
            // the manager's (the application's)
            (void)ui::ScreenManagerExtensions::ShowAsync<BankScreen, BankScreen::Args>(
                _s.Screens, std::make_shared<BankScreen::Args>(category));
        });
    };
    if (auto* lives = view._lives.Get())
        lives->Click = OnHub(_s.Screens, [this] { LivesClick(); });
    if (auto* hard = view._hardCurrency.Get())
        hard->Click = bank(BankCategory::Hard);
    if (auto* soft = view._softCurrency.Get())
        soft->Click = bank(BankCategory::Pack);
    if (_s.Texts)
        _connections.push_back(_s.Texts->LanguageChanged.Subscribe([this](const std::string&) {
            // The cached text has to be renewed first, since `UpdateLives` may show it. The first
            // fill below keeps the same order.
            TranslationRefresh();
            UpdateLives();
        }));
    TranslationRefresh();
    UpdateAmounts();
    UpdateLives();
    VisibilityRefresh();
    co_await view.ShowAsync(ui::UIShowFlags::BringToFront);
}

// Clearing `_isVisible` stops the updates from `Tick`. The three widgets are checked for null, as
// in `ShowAsync`, because a view may lack some of them.
runtime::Task<> CurrencyPanelMediator::HideAsync() {
    _isVisible = false;
    auto& view = _s.View;
    view.SettingsClick = {};
    DisconnectAll(_connections);
    for (auto* widget : {view._lives.Get(), view._hardCurrency.Get(), view._softCurrency.Get()})
        if (widget)
            widget->Click = {};
    co_await view.HideAsync(ui::UIHideFlags::None);
}

// Needed in every frame because the lives widget counts down, and passing time raises no component
// event.
void CurrencyPanelMediator::Tick() {
    if (_isVisible)
        UpdateLives();
}

// Keeps the translated text in a member, so that `UpdateLives` does not look it up in each frame.
void CurrencyPanelMediator::TranslationRefresh() {
    _livesAllTextLoc = ScreenTexts::Text(_s.Texts, AllLivesTerm);
}

void CurrencyPanelMediator::UpdateAmounts() {
    if (auto* hard = _s.View._hardCurrency.Get())
        hard->SetMainValue(ScientificNotation::ToShortString(
            CGameResourcesExtensions::Get(_s.Game, GameResourceId::HardCurrency)));
    if (auto* soft = _s.View._softCurrency.Get())
        soft->SetMainValue(ScientificNotation::ToShortString(
            CGameResourcesExtensions::Get(_s.Game, GameResourceId::SoftCurrency)));
}

// Chooses between three displays: the time left of infinite lives, the number of lives with the
// time to the next one, or the number with the "all lives" text. The first one wins whenever the
// booster still runs.
void CurrencyPanelMediator::UpdateLives() {
    auto* widget = _s.View._lives.Get();
    if (!widget)
        return;
    const auto& texts = ScreenTexts::Of(_s.Texts);
    const auto now = _s.Clock.UtcNow();
    // Without a booster the end is `MinValue`, which makes `t` far below zero and leads to the
    // normal display.
    const auto infinityEnd = _s.Game.Get<CInfinityLivesBooster>(runtime::DateTime::MinValue());
    const float t = static_cast<float>((infinityEnd - now).TotalSeconds());
    if (t > 0) {
        widget->SetAdditionalValue({});
        widget->SetExtraIconVisible(true);
        widget->SetMainValue(TimeExtensions::SecondsToTime(texts, t, false));
        return;
    }
    widget->SetAdditionalValue(
        ScientificNotation::ToShortString(CGameResourcesExtensions::Get(_s.Game, GameResourceId::Lives)));
    widget->SetExtraIconVisible(false);
    const auto lastSpent = _s.Game.Get<CLastSpentLivesTime>(runtime::DateTime::MinValue());
    // -1 means that no countdown runs. If the last life was spent 10 minutes ago and
    // `LivesRestoreTimeSec` is 1800, `s` is 1200 and the widget shows that time. At exactly 0 it
    // still shows a time; below 0 the "all lives" text takes over.
    double s = -1;
    if (lastSpent > runtime::DateTime::MinValue())
        s = (lastSpent.AddSeconds(_s.Data.Unique<PlayerModel>().LivesRestoreTimeSec) - now).TotalSeconds();
    widget->SetMainValue(s >= 0 ? TimeExtensions::SecondsToTime(texts, s, false) : _livesAllTextLoc);
}

void CurrencyPanelMediator::VisibilityRefresh() {
    const auto flags = ShowViews(_s.Game);
    _s.View.SetSettingsButtonVisible(HasFlag(flags, TutorialViewType::Settings));
    _s.View.SetMoneyVisible(HasFlag(flags, TutorialViewType::MoneyPanel));
}

// With no lives left the tap leads to the window for buying hearts; with at least one it opens the
// bank.
void CurrencyPanelMediator::LivesClick() {
    if (CGameResourcesExtensions::Get(_s.Game, GameResourceId::Lives) <= 0) {
        if (_s.Open)
            _s.Open("BuyHeartsScreen");
        return;
    }
    // Where the packs with hearts are sold.
    const BankCategory category = BankCategoryOfHearts(_s.Data);
    (void)ui::ScreenManagerExtensions::ShowAsync<BankScreen, BankScreen::Args>(
        _s.Screens, std::make_shared<BankScreen::Args>(category)); // the manager's (the application's)
}

// ---- gift panel ---------------------------------------------------------------------------------------

GiftPanelMediator::GiftPanelMediator(GiftPanelView& view, GameContext& game,
                                     IProgressRewardController* rewards, const engine::Localization* texts)
    : _view(view)
    , _game(game)
    , _rewards(rewards)
    , _texts(texts) {}

// The refresh before the view's show also fills `_missionIndexesToReceiveGifts`, which
// `OnGiftClick` reads, so the list is there before the panel can be tapped.
runtime::Task<> GiftPanelMediator::ShowAsync() {
    _view.OnClickGift = [this](int index) { OnGiftClick(index); };
    const auto refresh = [this] {
        VisibilityRefresh();
        ProgressRefresh();
    };
    _connections.push_back(OnUpdated(_game.AllOf<CAvailableShowViews>(), refresh));
    _connections.push_back(OnUpdated(_game.AllOf<CCurrentMissionIndex>(), refresh));
    refresh();
    co_await _view.ShowAsync(ui::UIShowFlags::BringToFront);
}

// Subscriptions and the click go before the await, so a change of mission during the hiding does
// not touch the panel.
runtime::Task<> GiftPanelMediator::HideAsync() {
    DisconnectAll(_connections);
    _view.OnClickGift = {};
    co_await _view.HideAsync(ui::UIHideFlags::None);
}

// Turns the index from 0 into a number from 1, the count that the gift entries are compared with:
// index 0 gives mission 1.
int GiftPanelMediator::CurrentMissionNumber() {
    return _game.Get<CCurrentMissionIndex>(0) + 1;
}

void GiftPanelMediator::VisibilityRefresh() {
    _view.SetAllVisible(HasFlag(ShowViews(_game), TutorialViewType::GiftPanel));
}

// Takes over the mission numbers from the reward controller and sets the hint buttons by them.
// Without a controller a default `GiftProgress` is used.
void GiftPanelMediator::ProgressRefresh() {
    const GiftProgress progress = _rewards ? _rewards->CalcVisibilityProgress() : GiftProgress{};
    _missionIndexesToReceiveGifts = progress.MissionNumbers;
    const int current = CurrentMissionNumber();
    for (std::size_t i = 0; i < _view._prizes.size(); ++i) {
        auto* prize = _view._prizes[i].Get();
        auto* button = prize ? prize->_btHint.Get() : nullptr;
        if (!button)
            continue;
        // A button is active only if its prize has an entry and that mission still lies ahead; the
        // size check comes first and guards the access. With entries 5, 10 and 15 and current
        // mission 5, the first button is off and the other two are on.
        button->SetInteractable(i < _missionIndexesToReceiveGifts.size() &&
                                current < _missionIndexesToReceiveGifts[i]);
    }
    _view.SetProgress(progress.Fill);
    _view.SetPassedCount(progress.PassedCount);
}

void GiftPanelMediator::OnGiftClick(int index) {
    // `at` throws for an index without an entry, so a tap has to come from a prize that the last
    // refresh covered.
    const int entry = _missionIndexesToReceiveGifts.at(static_cast<std::size_t>(index));
    // The same comparison as for the button, made again with the present mission: a gift already
    // reached shows no hint.
    if (CurrentMissionNumber() >= entry)
        return;
    auto* hint = _view._hints.at(static_cast<std::size_t>(index)).Get();
    if (!hint)
        return;
    // The text gets the number before the entry: for an entry of 5 it is filled with 4.
    hint->Show(runtime::Format(ScreenTexts::Text(_texts, HintTerm), entry - 1));
}

} // namespace game
