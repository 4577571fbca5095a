/*
 * Runs the mission's heads-up display: booster buttons with their timers, the pause button and the
 * completion particles. ShowAsync pairs the mission boosters by index with the widgets of one
 * panel and subscribes to the mission and game contexts. Afterwards resource changes refresh the
 * widgets that are not active, active boosters drive the timer, and the view flags switch the
 * panels and the pause button. Clicks on boosters start tasks in the scope of the current show, so
 * ShowAsync has to come first; HideAsync cancels that scope and drops the subscriptions.
 */
#include "game/mission_view/screens/mission_main_mediator.hpp"

#include "app/assets/asset_provider.hpp"
#include "ecs/context.hpp"
#include "ecs/entity.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/text/localization.hpp"
#include "engine/widgets/button.hpp"
#include "game/economy/api/finance_components.hpp"
#include "game/economy/api/finance_contracts.hpp"
#include "game/economy/api/game_resource_ids.hpp"
#include "game/economy/api/game_resources_extensions.hpp"
#include "game/economy/api/view_filter_ctx.hpp"
#include "game/mission/api/mission_booster_controller.hpp"
#include "game/mission/api/mission_components.hpp"
#include "game/mission_view/screens/icon_loads.hpp"
#include "game/mission_view/screens/mission_booster_widget.hpp"
#include "game/mission_view/screens/mission_main_view.hpp"
#include "game/mission_view/screens/mission_pause_screen.hpp"
#include "game/mission_view/screens/mission_screen_services.hpp"
#include "game/shell/api/booster_models.hpp"
#include "game/shell/api/core_components.hpp"
#include "game/shell/api/ecs_contexts.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "game/shell/api/game_data.hpp"
#include "game/shell/api/game_layout_mode.hpp"
#include "game/shell/api/time_extensions.hpp"
#include "game/tutorial/api/tutorial_components.hpp"
#include "runtime/errors.hpp"
#include "runtime/log.hpp"
#include "runtime/tasks/task_scope.hpp"
#include "runtime/text/format.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/screens/screen_manager_extensions.hpp"

#include <algorithm>
#include <cmath>

namespace game {

namespace {

// Nobody awaits this task, so failures end here: cancellation passes silently and other standard
// exceptions are logged.
runtime::Task<> UseInBackground(IMissionBoosterController* controller, GameResourceId resourceId) {
    try {
        co_await controller->UseBoosterAsync(std::move(resourceId));
    } catch (const runtime::OperationCanceledException&) {
    } catch (const std::exception& e) {
        runtime::Log::Warning(std::string("[Mission] A booster could not be used: ") + e.what());
    }
}

} // namespace

// The filter context is built once and reused; UpdateBoosterView changes just its ModelId. The
// view is held by handle, while the services passed by reference must outlive the mediator.
MissionMainMediator::MissionMainMediator(MissionMainView& view, ui::IScreenManager& screens,
                                         IGameData& gameData, IEcsContexts& contexts,
                                         app::IAssetProvider& assets, IMissionBoosterController& boosters,
                                         std::shared_ptr<const LayoutModeDetector> layout,
                                         const engine::Localization& texts)
    : _view(view)
    , _screens(screens)
    , _gameData(gameData)
    , _contexts(contexts)
    , _assets(assets)
    , _boosterController(boosters)
    , _layout(std::move(layout))
    , _texts(texts)
    , _filterCtx(std::make_unique<ViewFilterCtx>(contexts)) {
    _filterCtx->GameData = &gameData;
    if (!_layout)
        throw runtime::ArgumentNullException("layout");
}

MissionMainMediator::~MissionMainMediator() {
    // The handlers capture this mediator, so they are disconnected before anything else is taken
    // down.
    _subscriptions.Clear();
    if (_showing)
        _showing->Cancel();
}

runtime::Task<> MissionMainMediator::ShowAsync() {
    // A show may follow another without a hide in between. The old scope, subscriptions and pairs
    // are dropped first, or an event would be handled twice.
    if (_showing)
        _showing->Cancel();
    _showing = std::make_unique<runtime::TaskScope>();
    _subscriptions.Clear();
    _viewsByBoosters.clear();
    _boosters.clear();
    // The order of the game data is kept, and a position in this list is also the widget's
    // position in the panel. GetTutorialViewAsync relies on that.
    for (const BoosterModel* booster : _gameData.All<BoosterModel>().Items())
        if (booster->_usage == BoosterUsage::Mission)
            _boosters.push_back(booster);

    MissionMainView& view = *_view;
    // The layout is read once per show. The widget lists and the panel visibility follow this flag
    // until the next show, so a layout change in between has no effect here.
    _boostersOnTop = _layout->GetMode() == GameLayoutMode::Tall;
    const auto widgets = WidgetsInUse();
    // Spare widgets are accepted, missing ones are not: three boosters fit a panel of four
    // widgets, but a panel of two throws before any widget is set up.
    if (widgets.size() < _boosters.size())
        throw runtime::InvalidOperationException(runtime::Format(
            "The booster panel holds {0} widgets for {1} boosters", widgets.size(), _boosters.size()));
    for (std::size_t i = 0; i < _boosters.size(); ++i) {
        MissionBoosterWidget* widget = widgets[i].Get();
        if (!widget)
            throw runtime::InvalidOperationException("A booster widget of the panel is gone");
        SetUpWidget(*_boosters[i], *widget);
        _viewsByBoosters.emplace_back(_boosters[i], engine::Ref<MissionBoosterWidget>(widget));
    }

    MissionContext& mission = _contexts.Mission();
    GameContext& game = _contexts.Game();
    // The group needs both components, so losing either one counts as a removal; OnBoosterEnded
    // sorts out which it was.
    auto& active = mission.AllOf<CActiveBooster, CTimeoutTimer>();
    _subscriptions.Add(
        active.OnEntityUpdated.Subscribe([this](ecs::Group&, ecs::Entity& e, int, const ecs::ComponentPtr&,
                                                const ecs::ComponentPtr&) { OnActiveBoosterChanged(e); }));
    _subscriptions.Add(active.OnEntityRemoved.Subscribe(
        [this](ecs::Group&, ecs::Entity& e, int, const ecs::ComponentPtr& c) { OnBoosterEnded(e, c); }));
    auto& resources = game.AllOf<CGameResources>();
    _subscriptions.Add(
        resources.OnEntityUpdated.Subscribe([this](ecs::Group&, ecs::Entity&, int, const ecs::ComponentPtr&,
                                                   const ecs::ComponentPtr&) { OnCurrencyChanged(); }));
    _subscriptions.Add(resources.OnEntityAdded.Subscribe(
        [this](ecs::Group&, ecs::Entity&, int, const ecs::ComponentPtr&) { OnCurrencyChanged(); }));
    // A first grant adds the flags rather than updating them: both count.
    auto& flags = game.AllOf<CAvailableShowViews>();
    _subscriptions.Add(
        flags.OnEntityUpdated.Subscribe([this](ecs::Group&, ecs::Entity&, int, const ecs::ComponentPtr&,
                                               const ecs::ComponentPtr&) { UpdateVisibility(); }));
    _subscriptions.Add(flags.OnEntityAdded.Subscribe(
        [this](ecs::Group&, ecs::Entity&, int, const ecs::ComponentPtr&) { UpdateVisibility(); }));

    // The subscriptions report later changes only, so the present flags are applied once by hand.
    UpdateVisibility();
    view.PauseClick = [this] { OpenPause(); };
    return view.ShowAsync(ui::UIShowFlags::BringToFront);
}

// Cancelling the scope also reaches a booster use or a purchase still under way. The pairs are
// emptied, after which WidgetOf finds nothing.
runtime::Task<> MissionMainMediator::HideAsync() {
    if (_showing)
        _showing->Cancel();
    _view->PauseClick = nullptr;
    _subscriptions.Clear();
    _viewsByBoosters.clear();
    return _view->HideAsync(ui::UIHideFlags::None);
}

const std::vector<engine::Ref<MissionBoosterWidget>>& MissionMainMediator::WidgetsInUse() const {
    return _boostersOnTop ? _view->_boosterTop : _view->_boosterRight;
}

engine::SceneObject* MissionMainMediator::PanelInUse() const {
    return _boostersOnTop ? _view->_boosterPanelTop.Get() : _view->_boosterPanelRight.Get();
}

// The click lambdas are members of the widget they point to, so the raw pointer cannot outlast it.
// The icon load can, which is why it gets a handle. The looks Selected and Active receive no
// action here.
void MissionMainMediator::SetUpWidget(const BoosterModel& booster, MissionBoosterWidget& widget) {
    // An earlier show may have left the timer visible.
    widget.SetTimerVisible(false);
    const BoosterModel* model = &booster;
    MissionBoosterWidget* target = &widget;
    widget.DisabledClick = [this, target] { target->SetHintVisible(_texts.Get(BoosterHintTerm)); };
    widget.NormalClick = [this, model, target] { UseBooster(*model, *target); };
    widget.PurchasableClick = [this, model, target] { BuyBooster(*model, *target); };
    engine::Ref<MissionBoosterWidget> handle(widget);
    LoadIconInto(*_showing, _assets, booster._iconName, [handle](std::shared_ptr<engine::Sprite> sprite) {
        if (auto* alive = handle.Get())
            alive->SetIcon(std::move(sprite));
    });
    UpdateBoosterView(booster, widget);
}

// Turns the stored amount into a whole number from -99 to 99 for the label and the look.
int MissionMainMediator::OwnedAmount(const BoosterModel& booster) const {
    const double owned =
        CGameResourcesExtensions::Get(_contexts.Game(), GameResourceId(booster._id.ToString()));
    // Positive infinity gives 99; negative infinity and NaN fail the comparison and give 0.
    if (!std::isfinite(owned))
        return owned > 0 ? 99 : 0;
    // Fractions are cut towards zero and the range is limited before the cast, since converting a
    // double outside the range of int is undefined. So 2.9 gives 2, 250 gives 99 and -3.5 gives
    // -3.
    return static_cast<int>(std::clamp(std::trunc(owned), -99.0, 99.0));
}

// Sets amount and look together. It can replace the Active look, so OnCurrencyChanged skips
// widgets in that state.
void MissionMainMediator::UpdateBoosterView(const BoosterModel& booster, MissionBoosterWidget& widget) {
    const int amount = OwnedAmount(booster);
    widget.SetAmount(std::to_string(amount));
    BoosterState look = amount < 1 ? BoosterState::Purchasable : BoosterState::Normal;
    // The context is shared by the boosters, so it has to name this one before the filters are
    // asked.
    _filterCtx->ModelId = booster._id;
    // One agreeing filter is enough. An empty list, or one with null entries alone, agrees to
    // nothing, and the booster is then Disabled even with five in stock.
    const bool displayable =
        std::any_of(booster._viewFilters.begin(), booster._viewFilters.end(),
                    [this](const auto& filter) { return filter && filter->CanDisplay(*_filterCtx); });
    if (!displayable)
        look = BoosterState::Disabled;
    widget.SetBoosterView(look);
}

// The use runs as a task of the current show and the click does not wait for it. The id is passed
// by value because the task can outlive this call.
void MissionMainMediator::UseBooster(const BoosterModel& booster, MissionBoosterWidget& widget) {
    if (_showing)
        (void)_showing->Start(&UseInBackground, &_boosterController, GameResourceId(booster._id.ToString()));
    widget.ShowUseEffects(booster._effect);
    UpdateBoosterView(booster, widget);
}

namespace {

// A free coroutine with its parameters by value, so the arguments and the callback live on in its
// frame while the purchase screen is open. The refresh runs whatever the player chose there; an
// exception from the wait skips it.
runtime::Task<> BuyAndRefresh(ui::IScreenManager* screens, std::shared_ptr<BuyBoosterOnMissionArgs> args,
                              std::function<void()> refresh) {
    co_await ui::ScreenManagerExtensions::ShowAndWaitAsync<IBuyBoosterOnMissionScreen>(*screens, args);
    refresh();
}

} // namespace

// Needs the scope made by ShowAsync, which also installs the click that leads here.
void MissionMainMediator::BuyBooster(const BoosterModel& booster, MissionBoosterWidget& widget) {
    auto args = std::make_shared<BuyBoosterOnMissionArgs>(&booster, &widget);
    // The widget may be destroyed while the purchase screen is open, so the refresh goes through a
    // handle.
    engine::Ref<MissionBoosterWidget> handle(widget);
    const BoosterModel* model = &booster;
    (void)_showing->Start(&BuyAndRefresh, &_screens, std::move(args), [this, model, handle] {
        if (auto* alive = handle.Get())
            UpdateBoosterView(*model, *alive);
    });
}

// Models are compared by address, so the caller must pass the very object held by the game data;
// an equal copy is not found. Null means either no pair or a widget that no longer exists.
MissionBoosterWidget* MissionMainMediator::WidgetOf(const BoosterModel& booster) const {
    for (const auto& [model, widget] : _viewsByBoosters)
        if (model == &booster)
            return widget.Get();
    return nullptr;
}

void MissionMainMediator::OnCurrencyChanged() {
    // The loop walks a copy, so a change to the pairs during an update cannot invalidate its
    // iterators. An active widget is left out because the update would replace its running look
    // with Normal or Purchasable.
    for (const auto& [model, widget] : std::vector(_viewsByBoosters))
        if (auto* w = widget.Get(); w && w->BoostState() != BoosterState::Active)
            UpdateBoosterView(*model, *w);
}

// Runs on updates of the booster or its timer and sets the whole active look again, so it does not
// matter which update comes first.
void MissionMainMediator::OnActiveBoosterChanged(ecs::Entity& entity) {
    const auto* active = entity.Get<CActiveBooster>();
    const auto* timer = entity.Get<CTimeoutTimer>();
    if (!active || !timer || !active->GetValue())
        return;
    MissionBoosterWidget* widget = WidgetOf(*active->GetValue());
    if (!widget) {
        runtime::Log::Error(runtime::Format("{0} hasn't needed view", active->GetValue()->ToString()));
        return;
    }
    widget->SetBoosterView(BoosterState::Active);
    widget->SetTimer(TimeExtensions::SecondsToMinutesNoZeroMin(timer->Current));
    widget->SetTimerVisible(true);
}

void MissionMainMediator::OnBoosterEnded(ecs::Entity& entity, const ecs::ComponentPtr& component) {
    // A timer replaced by a new one is not an end.
    if (dynamic_cast<const CTimeoutTimer*>(component.get()) && entity.Has<CTimeoutTimer>())
        return;
    // On the entity's destruction its booster may already be gone: the removed component tells.
    const auto* active = dynamic_cast<const CActiveBooster*>(component.get());
    // A removed timer names no booster, so the entity is asked for it. If the entity has none left
    // either, there is nothing to reset.
    if (!active)
        active = entity.Get<CActiveBooster>();
    if (!active || !active->GetValue())
        return;
    const BoosterModel& booster = *active->GetValue();
    MissionBoosterWidget* widget = WidgetOf(booster);
    if (!widget) {
        runtime::Log::Error(runtime::Format("{0} hasn't needed view", booster.ToString()));
        return;
    }
    // With none left the button offers a purchase, with one or more it offers use. Leaving Active
    // also lets OnCurrencyChanged refresh this widget again.
    widget->SetBoosterView(OwnedAmount(booster) < 1 ? BoosterState::Purchasable : BoosterState::Normal);
    widget->HideUseEffects(booster._effect);
    widget->SetTimerVisible(false);
}

// Missing flags read as None, which hides both panels and the pause button. With MissionBoosters
// set, a tall layout turns the top panel on and the right one off; other layouts do the reverse.
void MissionMainMediator::UpdateVisibility() {
    const TutorialViewType flags = _contexts.Game().Get<CAvailableShowViews>(TutorialViewType::None);
    const bool boosters = HasFlag(flags, TutorialViewType::MissionBoosters);
    MissionMainView& view = *_view;
    if (auto* top = view._boosterPanelTop.Get())
        top->SetActive(_boostersOnTop && boosters);
    if (auto* right = view._boosterPanelRight.Get())
        right->SetActive(!_boostersOnTop && boosters);
    if (auto* pause = view._btPause.Get())
        pause->Owner().SetActive(HasFlag(flags, TutorialViewType::MissionPause));
}

// Once the mission is finished the pause window no longer opens.
void MissionMainMediator::OpenPause() {
    if (_contexts.Mission().Has<CMissionFinished>())
        return;
    // A second tap in the frame of the first would show the window again, which takes it off the stack.
    if (ui::ScreenManagerExtensions::IsInStack<MissionPauseScreen>(_screens))
        return;
    // the manager's (the application's)
    (void)ui::ScreenManagerExtensions::ShowAsync<MissionPauseScreen>(_screens);
}

void MissionMainMediator::EnableMissionCompletionVfx() {
    if (auto* particles = _view->_levelCompletionParticles.Get()) {
        // The object is switched on before playing; DisableMissionCompletionVfx goes the other way
        // round and stops the particles before switching it off.
        particles->Owner().SetActive(true);
        particles->Play(true);
    }
}

void MissionMainMediator::DisableMissionCompletionVfx() {
    if (auto* particles = _view->_levelCompletionParticles.Get()) {
        particles->Stop(true);
        particles->Owner().SetActive(false);
    }
}

void MissionMainMediator::StopBoosterVfx() {
    // Covers the whole panel in use, including spare widgets without a booster.
    for (const auto& widget : WidgetsInUse())
        if (auto* w = widget.Get())
            w->HideAllEffects();
}

// These are the four names that GetTutorialViewAsync can resolve; it throws for others, so a new
// name has to be added in both places.
bool MissionMainMediator::HasTutorialView(TutorialViewName viewName) const {
    return viewName == TutorialViewName::BoosterMissionOrders ||
           viewName == TutorialViewName::BoosterMissionPatience ||
           viewName == TutorialViewName::BoosterMissionSpeed || viewName == TutorialViewName::BoosterPanel;
}

// Resolves a name to the panel itself or, through effect and list position, to the normal button
// of one booster. It reads the lists and the layout flag set by ShowAsync.
runtime::Task<engine::Ref<engine::SceneObject>>
MissionMainMediator::GetTutorialViewAsync(TutorialViewName viewName, std::optional<app::DbEntityId>) {
    if (viewName == TutorialViewName::BoosterPanel)
        return runtime::Task<engine::Ref<engine::SceneObject>>::FromResult(
            engine::Ref<engine::SceneObject>(PanelInUse()));
    std::optional<BoosterEffect> effect;
    if (viewName == TutorialViewName::BoosterMissionOrders)
        effect = BoosterEffect::CloseAllOrders;
    else if (viewName == TutorialViewName::BoosterMissionPatience)
        effect = BoosterEffect::ResetCustomerTimers;
    else if (viewName == TutorialViewName::BoosterMissionSpeed)
        effect = BoosterEffect::MovementSpeedUp;
    if (!effect)
        throw runtime::InvalidOperationException(
            runtime::Format("Failed to find booster: {0}", ToString(viewName)));
    int index = -1;
    // The first booster with the effect wins. If the list holds a speed booster and then a
    // patience booster, BoosterMissionPatience gives index 1 and so the second widget.
    for (std::size_t i = 0; i < _boosters.size(); ++i)
        if (_boosters[i]->_effect == *effect) {
            index = static_cast<int>(i);
            break;
        }
    const auto& widgets = WidgetsInUse();
    // An index of -1, for an effect that no listed booster has, ends in a null widget and the
    // exception below, whose text then shows -1.
    MissionBoosterWidget* widget = index >= 0 && static_cast<std::size_t>(index) < widgets.size()
                                       ? widgets[static_cast<std::size_t>(index)].Get()
                                       : nullptr;
    if (!widget || !widget->BtNormal())
        throw runtime::InvalidOperationException(
            runtime::Format("Could not access booster button {0} at index #{1}!", ToString(viewName), index));
    // The normal look's button is returned whichever look the widget has at the moment.
    return runtime::Task<engine::Ref<engine::SceneObject>>::FromResult(
        engine::Ref<engine::SceneObject>(&widget->BtNormal()->Owner()));
}

} // namespace game
