/*
 * Runs the popup before a mission: it fills in goals and boosters and turns a Continue click into
 * a change of game state. ShowAsync takes a showing number that the Continue and booster handlers
 * capture, and HideAsync sets it to 0, which makes them do nothing while the window is hidden.
 * Picks are flags parallel to the booster list. RefreshBoosters derives the widgets' looks from
 * those flags, the owned amounts and the view filters, and ContinueAsync reads the same flags to
 * build the arguments for the mission.
 */
#include "game/location/windows/briefing_window.hpp"

#include "engine/scene/scene_object.hpp"
#include "engine/text/localization.hpp"
#include "engine/widgets/localized_label.hpp"
#include "engine/widgets/ui_image.hpp"
#include "game/economy/api/bank_screen.hpp"
#include "game/economy/api/finance_components.hpp"
#include "game/economy/api/finance_processor.hpp"
#include "game/economy/api/game_resources_extensions.hpp"
#include "game/economy/api/view_filter_ctx.hpp"
#include "game/location/api/locations_service.hpp"
#include "game/location/systems/location_animation.hpp"
#include "game/location/windows/boosters_info_window.hpp"
#include "game/location/windows/buy_hearts_window.hpp"
#include "game/location/windows/window_widgets.hpp"
#include "game/mission/api/quest_model.hpp"
#include "game/mission/api/quest_view_type_extensions.hpp"
#include "game/shell/api/booster_models.hpp"
#include "game/shell/api/ecs_contexts.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "game/shell/api/game_data.hpp"
#include "game/shell/api/lives_models.hpp"
#include "game/shell/api/location_models.hpp"
#include "game/shell/api/logic_config.hpp"
#include "game/shell/states/game_states.hpp"
#include "runtime/errors.hpp"
#include "runtime/log.hpp"
#include "runtime/text/format.hpp"
#include "ui/controls/ui_button.hpp"
#include "ui/screens/screen_manager_extensions.hpp"

#include <algorithm>
#include <cmath>

namespace game {

namespace SM = ui::ScreenManagerExtensions;

void GameStateMissionEntry::EnterMission(EnterMissionArgs args) {
    // Only from the location: a second request while a change is under way would start another one.
    if (!_machine.IsActive<PlayLocationGameState>()) {
        runtime::Log::Warning("[Briefing] The mission is already being entered");
        return;
    }
    _machine.Lead<EnterMissionGameState, EnterMissionArgs>(std::move(args));
}

void BeforeMissionBriefingView::Awake() {
    UIPopupView::Awake();
    // The address of the handler field is passed, not its present value, because ShowAsync assigns
    // the handler later. Both continue buttons share one field, so the difficult and the common
    // look lead to the same action.
    _clicks.push_back(ui::RunOnClick(_btCommonContinue, &ContinueClick));
    _clicks.push_back(ui::RunOnClick(_btDifficultContinue, &ContinueClick));
    _clicks.push_back(ui::RunOnClick(_btBoostersInfo, &BoosterInfoClick));
}

void BeforeMissionBriefingView::SetDifficultMission(bool difficult) {
    if (auto* header = _imgHeader.Get()) {
        const auto& sprite = difficult ? _difficultHeaderBg : _commonHeaderBg;
        // Without a sprite for this difficulty the header keeps the picture it has.
        if (sprite)
            header->SetSprite(sprite);
    }
    if (auto* mark = _imgDifficultLevel.Get())
        mark->SetActive(difficult);
    // The two continue buttons get opposite states, so just one of them can be pressed.
    if (auto* button = _btDifficultContinue.Get())
        button->Owner().SetActive(difficult);
    if (auto* button = _btCommonContinue.Get())
        button->Owner().SetActive(!difficult);
}

void BeforeMissionBriefingView::SetTitle(const std::string& term, int number) {
    if (auto* title = _txtTitle.Get()) {
        title->SetArguments({std::to_string(number)});
        title->SetTerm(term);
    }
}

BeforeMissionBriefingMediator::BeforeMissionBriefingMediator(Services services)
    : _s(services) {}

runtime::Task<> BeforeMissionBriefingMediator::ShowAsync(std::function<void()> onClose) {
    const std::uint64_t showing = ++_showing;
    _continuing = false;
    // The view's handler holds only a weak pointer, so a stored click handler does not keep the
    // mediator alive.
    std::weak_ptr<BeforeMissionBriefingMediator> weak = weak_from_this();
    _s.View.ContinueClick = [weak, showing] {
        if (auto self = weak.lock())
            (void)self->_tasks.Start(&ContinueAsync, weak, showing);
    };
    _s.View.SetCloseClick(std::move(onClose));
    // the manager's (the application's)
    _s.View.BoosterInfoClick = [screens = &_s.Screens] { (void)SM::ShowAsync<BoostersInfoScreen>(*screens); };

    // The earlier subscription is dropped first, so showing again without a hide does not refresh
    // the boosters twice per change. The new handler captures a plain this, so the connection must
    // end no later than the mediator.
    _resources.Disconnect();
    _resources = _s.Contexts.Game().AllOf<CGameResources>().OnEntityUpdated.Subscribe(
        [this](ecs::Group&, ecs::Entity&, int, const ecs::ComponentPtr&, const ecs::ComponentPtr&) {
            RefreshBoosters();
        });

    // The mission index counts from 0 and the title from 1: index 4 is shown as mission 5.
    _s.View.SetTitle(BriefingTitleTerm, _s.Locations.CurrentMissionIndex() + 1);
    const MissionModel* mission = _s.Locations.GetCurrentMission();
    _s.View.SetDifficultMission(mission && mission->IsDifficult);
    ShowGoals();

    _boosters.clear();
    for (const BoosterModel* booster : _s.Data.All<BoosterModel>().Items())
        if (booster->_usage == BoosterUsage::BeforeMission)
            _boosters.push_back(booster);
    // Picks start empty at each show. The flags must be as long as the booster list before
    // SetupBooster and RefreshBoosters run, since both lists are read with the same index.
    _selected.assign(_boosters.size(), false);
    // This function is not a coroutine, so the exception leaves the call itself and the view is
    // not shown.
    if (_boosters.size() > _s.View._missionBooster.size())
        throw runtime::InvalidOperationException(
            "The briefing has " + std::to_string(_s.View._missionBooster.size()) + " booster widgets for " +
            std::to_string(_boosters.size()) + " boosters");
    for (std::size_t i = 0; i < _boosters.size(); ++i)
        SetupBooster(i);
    // Widgets beyond the last booster are hidden: with 4 widgets and 3 boosters, the one at index
    // 3 goes.
    for (std::size_t i = _boosters.size(); i < _s.View._missionBooster.size(); ++i)
        if (auto* widget = _s.View._missionBooster[i].Get())
            widget->Owner().SetActive(false);
    // SetupBooster gave each widget the Normal look as a placeholder; this call sets the real look
    // and amount.
    RefreshBoosters();
    return _s.View.ShowAsync(ui::UIShowFlags::BringToFront);
}

void BeforeMissionBriefingMediator::ShowGoals() {
    // All rows are hidden first, because a mission with fewer goals than the previous one would
    // otherwise leave old rows visible.
    for (const auto& row : _s.View._missionGoals)
        if (auto* widget = row.Get())
            widget->Owner().SetActive(false);
    const MissionModel* mission = _s.Locations.GetCurrentMission();
    if (!mission)
        return;
    std::vector<QuestModel*> goals = mission->Quests;
    // Nulls must go before the sort, whose comparison dereferences both goals.
    std::erase(goals, nullptr);
    // The sort is stable, so goals of equal rank keep the order the mission lists them in.
    std::stable_sort(goals.begin(), goals.end(), [](const QuestModel* a, const QuestModel* b) {
        return QuestViewTypeExtensions::ToSortOrder(a->QuestView()) <
               QuestViewTypeExtensions::ToSortOrder(b->QuestView());
    });
    std::size_t next = 0;
    for (const QuestModel* goal : goals) {
        // A goal kept out of the UI takes no row: if the second of three goals is such an
        // exception, the first and third fill rows 0 and 1.
        if (QuestViewTypeExtensions::IsExceptionForUI(goal->QuestView()))
            continue;
        // Surplus goals are left out silently, unlike surplus boosters, which make ShowAsync
        // throw.
        if (next >= _s.View._missionGoals.size())
            break;
        auto* widget = _s.View._missionGoals[next++].Get();
        if (!widget)
            continue;
        widget->Owner().SetActive(true);
        LoadIconLater(_s.Assets, engine::Ref<IconTarget>(widget),
                      QuestViewTypeExtensions::ToIconName(goal->QuestView()).value_or(std::string()));
        const std::string target = goal->GetTargetValue();
        // A row shows no amount when the goal asks for a single item or has no target value.
        widget->SetAmount(goal->IsOneItemTarget() || target.empty() ? std::nullopt : std::optional(target));
    }
}

void BeforeMissionBriefingMediator::SetupBooster(std::size_t index) {
    auto* widget = _s.View._missionBooster.at(index).Get();
    if (!widget)
        return;
    widget->Owner().SetActive(true);
    LoadIconLater(_s.Assets, engine::Ref<IconTarget>(widget), _boosters[index]->_iconName);
    widget->SetLook(BoosterLook::Normal);
    // Handlers reach the widget through the mediator's state, so a tap after the hide finds nothing.
    const std::uint64_t showing = _showing;
    // One handler serves both directions: tapping a selected booster passes false, tapping a
    // normal one passes true. The refresh then redraws the widgets from the flags.
    const auto select = [this, index, showing](bool picked) {
        if (_showing != showing || index >= _selected.size())
            return;
        _selected[index] = picked;
        RefreshBoosters();
    };
    widget->SelectedClick = [select] { select(false); };
    widget->NormalClick = [select] { select(true); };
    // A booster the player has run out of opens the bank at its packs; the pick flag stays as it
    // is. If the purchase changes the resources, the subscription made in ShowAsync updates the
    // look.
    widget->PurchasableClick = [screens = &_s.Screens] {
        // the manager's (the application's)
        (void)SM::ShowAsync<BankScreen, BankScreen::Args>(
            *screens, std::make_shared<BankScreen::Args>(BankCategory::Pack));
    };
    widget->DisabledClick = [this, index, showing] {
        if (_showing != showing)
            return;
        if (auto* w = _s.View._missionBooster.at(index).Get())
            w->ShowHint(_s.Texts ? _s.Texts->Get(BoosterHintTerm) : std::string(BoosterHintTerm));
    };
}

// One filter that agrees is enough. A booster with no filters, or with null ones only, is
// therefore disabled, as any_of over nothing is false.
bool BeforeMissionBriefingMediator::IsEnabled(const BoosterModel& booster) {
    ViewFilterCtx ctx(_s.Contexts);
    ctx.GameData = &_s.Data;
    ctx.ModelId = booster._id;
    const bool shown = std::any_of(
        booster._viewFilters.begin(), booster._viewFilters.end(),
        [&ctx](const std::shared_ptr<IViewFilter>& filter) { return filter && filter->CanDisplay(ctx); });
    if (!shown)
        return false;
    // This check comes after the filters, so it can only take the booster away in the configured
    // location, not bring it back.
    if (booster._effect == BoosterEffect::AutoWatering && _s.Logic &&
        _s.Locations.LocationId() == _s.Logic->LocationIdBoosterDisabled.ToString())
        return false;
    return true;
}

void BeforeMissionBriefingMediator::RefreshBoosters() {
    // Bounded by both lists, so a call after HideAsync has cleared the boosters does nothing.
    for (std::size_t i = 0; i < _boosters.size() && i < _s.View._missionBooster.size(); ++i) {
        auto* widget = _s.View._missionBooster[i].Get();
        if (!widget)
            continue;
        const BoosterModel& booster = *_boosters[i];
        const double owned =
            CGameResourcesExtensions::Get(_s.Contexts.Game(), GameResourceId(booster._id.ToString()));
        // The value is cut to a whole number and clamped before the cast, because converting a
        // double outside the range of int is undefined. Owning 150 shows 99, and owning 0.7 gives
        // 0, which makes an enabled booster Purchasable.
        const int amount = static_cast<int>(std::clamp(std::trunc(owned), -1.0e9, 99.0));
        widget->SetAmount(amount);
        BoosterLook look = BoosterLook::Disabled;
        // The pick is tested first, so a picked booster stays Selected whatever its amount or
        // filters say.
        if (_selected[i])
            look = BoosterLook::Selected;
        else if (IsEnabled(booster))
            look = amount < 1 ? BoosterLook::Purchasable : BoosterLook::Normal;
        widget->SetLook(look);
    }
}

bool BeforeMissionBriefingMediator::LifeAvailable() {
    return _s.Finance.IsEnough(PlayerLivesPrice(1));
}

// Static and given a weak pointer, so the coroutine itself decides how long it holds the mediator:
// it locks it for each stretch of work and lets go during the wait.
runtime::Task<>
BeforeMissionBriefingMediator::ContinueAsync(std::weak_ptr<BeforeMissionBriefingMediator> weak,
                                             std::uint64_t showing) {
    auto self = weak.lock();
    // The _continuing flag turns away further taps while an earlier Continue waits for the hearts
    // window or has already gone on to the mission.
    if (!self || self->_showing != showing || self->_continuing)
        co_return;
    self->_continuing = true;
    if (!self->LifeAvailable()) {
        // Taken before self is released, since the mediator's fields may not be touched during the
        // wait.
        ui::IScreenManager* screens = &self->_s.Screens;
        self.reset(); // the wait must not keep the mediator alive past its location
        try {
            co_await SM::ShowAndWaitAsync<BuyHeartsScreen>(*screens);
        } catch (const runtime::OperationCanceledException&) {
            // Ended with the briefing, its location or the game: whatever it would touch may be gone.
            co_return;
        } catch (const std::exception& e) {
            // Other failures are only logged. The checks below then decide by the showing and the
            // lives, just as after a normal close.
            runtime::Log::Error(std::string("[Briefing] The buy-hearts window failed: ") + e.what());
        }
        self = weak.lock();
        if (!self || self->_showing != showing)
            co_return;
        if (!self->LifeAvailable()) {
            self->_continuing = false; // the briefing stays open with its picks
            co_return;
        }
    }
    // The picks are read here, after any wait, so the arguments carry the flags as they stand at
    // the moment of entering.
    EnterMissionArgs args;
    for (std::size_t i = 0; i < self->_boosters.size(); ++i)
        if (self->_selected[i])
            args.UseBoosters.push_back(self->_boosters[i]->_id.ToString());
    if (self->_s.Animation)
        self->_s.Animation->SetAnimationState(false);
    self->_s.Entry.EnterMission(std::move(args));
}

runtime::Task<> BeforeMissionBriefingMediator::HideAsync() {
    // Set to 0 first, which no showing uses, so handlers that captured a number stop acting before
    // the state they use is cleared.
    _showing = 0;
    // The booster handlers capture a plain this, so they are removed from the widgets, which
    // belong to the view.
    for (const auto& row : _s.View._missionBooster)
        if (auto* widget = row.Get())
            widget->ClearActions();
    _s.View.ContinueClick = {};
    _s.View.BoosterInfoClick = {};
    _s.View.SetCloseClick({});
    _boosters.clear();
    _selected.clear();
    _resources.Disconnect();
    return _s.View.HideAsync(ui::UIHideFlags::None);
}

// These four names must match the cases in GetTutorialViewAsync: a name added only here would end
// in its exception.
bool BeforeMissionBriefingMediator::HasTutorialView(TutorialViewName viewName) const {
    switch (viewName) {
    case TutorialViewName::StartMissionBriefing:
    case TutorialViewName::BoosterBriefingAutoWatering:
    case TutorialViewName::BoosterBriefingIncome:
    case TutorialViewName::BoosterBriefingTimers:
        return true;
    default:
        return false;
    }
}

runtime::Task<engine::Ref<engine::SceneObject>>
BeforeMissionBriefingMediator::GetTutorialViewAsync(TutorialViewName viewName,
                                                    std::optional<app::DbEntityId>) {
    BoosterEffect effect{};
    switch (viewName) {
    case TutorialViewName::StartMissionBriefing: {
        const MissionModel* mission = _s.Locations.GetCurrentMission();
        const auto& button =
            mission && mission->IsDifficult ? _s.View._btDifficultContinue : _s.View._btCommonContinue;
        // A missing continue button gives an empty reference, whereas a missing booster button
        // further down throws.
        co_return engine::Ref<engine::SceneObject>(button.Get() ? &button->Owner() : nullptr);
    }
    case TutorialViewName::BoosterBriefingAutoWatering:
        effect = BoosterEffect::AutoWatering;
        break;
    case TutorialViewName::BoosterBriefingIncome:
        effect = BoosterEffect::MissionIncomeBoost;
        break;
    case TutorialViewName::BoosterBriefingTimers:
        effect = BoosterEffect::InstantMissionTimers;
        break;
    default:
        throw runtime::InvalidOperationException(
            runtime::Format("Failed to find booster: {0}", ToString(viewName)));
    }
    // The list is rebuilt from the data instead of read from _boosters, which is empty while the
    // window is hidden. It must use the same filter and order as ShowAsync, because the position
    // found is used as the widget index.
    std::vector<const BoosterModel*> boosters;
    for (const BoosterModel* booster : _s.Data.All<BoosterModel>().Items())
        if (booster->_usage == BoosterUsage::BeforeMission)
            boosters.push_back(booster);
    const auto found = std::find_if(boosters.begin(), boosters.end(),
                                    [effect](const BoosterModel* b) { return b->_effect == effect; });
    // When nothing matches, the index equals the list's size, so with 3 boosters the error below
    // names index 3.
    const auto index = static_cast<int>(found - boosters.begin());
    BriefingBoosterWidget* widget = nullptr;
    if (found != boosters.end() && static_cast<std::size_t>(index) < _s.View._missionBooster.size())
        widget = _s.View._missionBooster[static_cast<std::size_t>(index)].Get();
    // The button of the Normal look is returned whatever look the widget has at the moment.
    ui::UIButton* button = widget ? widget->ButtonOf(BoosterLook::Normal) : nullptr;
    if (!button)
        throw runtime::InvalidOperationException(
            runtime::Format("Could not access booster button {0} at index #{1}!", ToString(viewName), index));
    co_return engine::Ref<engine::SceneObject>(&button->Owner());
}

} // namespace game
