/*
 * Fills the win window for one showing, pays the extra reward after a watched video and takes the
 * showing down again. MissionWinScreen checks the arguments and passes them to MissionWinMediator,
 * which writes into MissionWinView and its GoalWinWidget rows. ShowAsync and HideAsync both raise
 * _showingId, so a video that ends late still pays but no longer touches the window. Icon loads
 * run in _icons, replaced at each showing; the reward runs in _rewards, which only the destructor
 * cancels.
 */
#include "game/mission_view/screens/mission_win_screen.hpp"

#include "app/assets/asset_provider.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/transform.hpp"
#include "engine/text/localization.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/label.hpp"
#include "engine/widgets/ui_image.hpp"
#include "game/economy/api/game_resource_ids.hpp"
#include "game/economy/api/game_resources_extensions.hpp"
#include "game/economy/api/purchase_tracker.hpp"
#include "game/location/api/locations_service.hpp"
#include "game/mission/api/quest_view_type_extensions.hpp"
#include "game/mission_view/screens/click_action.hpp"
#include "game/mission_view/screens/goal_lists.hpp"
#include "game/mission_view/screens/icon_loads.hpp"
#include "game/monetization/api/monetization_prices.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "game/shell/api/game_data.hpp"
#include "game/shell/api/location_models.hpp"
#include "game/shell/api/logic_config.hpp"
#include "game/shell/api/price_placement.hpp"
#include "game/shell/api/scientific_notation.hpp"
#include "game/shell/api/sound_effects.hpp"
#include "runtime/errors.hpp"
#include "runtime/log.hpp"
#include "runtime/tasks/task_scope.hpp"

#include <cmath>

namespace game {

// The two objects are alternatives: exactly one is switched on, and a missing one is skipped.
void GoalWinWidget::EnableCounter(bool enabled) {
    if (auto* counter = _withCounter.Get())
        counter->SetActive(enabled);
    if (auto* icon = _onlyIcon.Get())
        icon->SetActive(!enabled);
}

void GoalWinWidget::SetIcon(std::shared_ptr<const engine::Sprite> sprite) {
    // The sprite is copied here, not moved, because the big image below needs it too.
    if (auto* image = _imgGoal.Get())
        image->SetSprite(sprite);
    if (auto* big = _imgGoalBig.Get())
        big->SetSprite(sprite);
}

void GoalWinWidget::SetAmount(const std::string& text) {
    if (auto* label = _txtGoalAmount.Get())
        label->SetText(text);
}

const std::string& GoalWinWidget::Amount() const {
    // The return type is a reference, so the fallback for a missing label has to outlive the call.
    static const std::string none;
    return _txtGoalAmount ? _txtGoalAmount->Text() : none;
}

// The buttons are bound once, here; the mediator assigns ContinueClick and AdsButtonClick at each
// showing and clears them when hiding.
void MissionWinView::Awake() {
    UIPopupView::Awake();
    _clicks.Add(BindClick(_btContinue.Get(), ContinueClick));
    _clicks.Add(BindClick(_btAds.Get(), AdsButtonClick));
}

MissionWinMediator::MissionWinMediator(MissionWinView& view, IMissionData& missionData, GameContext& game,
                                       app::IAssetProvider& assets, ILocationsService& locations,
                                       IFinanceProcessor& finance, IPurchaseTracker& purchases,
                                       IGameData& gameData, const engine::Localization& texts,
                                       ISoundEffects* sounds)
    : _view(view)
    , _missionData(missionData)
    , _game(game)
    , _assets(assets)
    , _locations(locations)
    , _finance(finance)
    , _purchases(purchases)
    , _gameData(gameData)
    , _texts(texts)
    , _sounds(sounds)
    , _doubleRewardVideoPrice(
          std::make_shared<RewardedVideoPrice>(PricePlacementIds::AdDoubleReward.ToString()))
    , _rewards(std::make_unique<runtime::TaskScope>()) {}

// Running tasks and the finance subscription refer back to this mediator or its price, so all are
// ended here. _finance is used once more, and therefore has to outlive the mediator.
MissionWinMediator::~MissionWinMediator() {
    Unsubscribe();
    if (_icons)
        _icons->Cancel();
    _rewards->Cancel();
}

// May be called repeatedly: _subscribed guards the finance call, and both members are reset, so
// ShowAsync, HideAsync and the destructor need not know whether a subscription exists.
void MissionWinMediator::Unsubscribe() {
    if (_subscribed)
        _finance.UnsubscribeEnoughChanged(_doubleRewardVideoPrice.get(), _enough);
    _subscribed = false;
    _enough = {};
}

namespace {

// Rounds down and prints without decimals: 12.9 gives "12", and NaN or infinity gives "0". The
// clamp to 1e15 either way keeps the cast within long long; a float outside that range would make
// it undefined.
std::string WholeText(float value) {
    const double floored = std::floor(static_cast<double>(value));
    if (!std::isfinite(floored))
        return "0";
    return std::to_string(static_cast<long long>(std::clamp(floored, -1e15, 1e15)));
}

} // namespace

// Resets what the previous showing left before filling the window, so it also works without a
// HideAsync in between. The window is filled completely before the view's own showing is awaited.
runtime::Task<> MissionWinMediator::ShowAsync(EndMissionInfo info, std::function<void()> goBack) {
    ++_showingId;
    _doubling = false;
    // A load still running for the last showing could otherwise put its sprite into a row that now
    // stands for another goal.
    if (_icons)
        _icons->Cancel();
    _icons = std::make_unique<runtime::TaskScope>();
    Unsubscribe();
    MissionWinView& view = *_view;
    _earned = info.TotalEarnedSoft();
    if (_sounds)
        _sounds->Play(SoundFx::Win);

    _game.Remove<CReplayCount>();
    view.ContinueClick = goBack;
    view.SetCloseClick(goBack);
    const int index = _game.Get<CCurrentMissionIndex>(0);
    const LogicConfig& config = _gameData.Unique<LogicConfig>();
    // The button is hidden only when both conditions hold. With a minimum of 5, index 3 in
    // "Location01" hides it, index 5 there shows it, and any other location shows it at index 3
    // too.
    const bool adsShown =
        !(index < config.DoubleRewardsMinMissionIndex && _locations.LocationId() == LocationIndex);
    if (auto* ads = view._btAds.Get()) {
        ads->Owner().SetActive(adsShown);
        view.AdsButtonClick = [this] { StartDoubleReward(); };
    }
    _game.Set<CEnterLocationAction>(AutoAction::ForceOpenUpgrades);
    // The callback keeps a weak handle instead of the reference, since the view may be destroyed
    // before the subscription ends.
    engine::Ref<MissionWinView> handle(view);
    _enough = _finance.SubscribeEnoughChanged(_doubleRewardVideoPrice, [handle](bool enough) {
        if (auto* alive = handle.Get(); alive && alive->_btAds)
            alive->_btAds->SetInteractable(enough);
    });
    _subscribed = true;
    // The subscription reports changes, so the button's starting state is read separately.
    if (auto* ads = view._btAds.Get())
        ads->SetInteractable(_finance.IsEnough(*_doubleRewardVideoPrice));

    view.SetTitleText(_texts.Get(WinTitleTerm, index));
    if (auto* amount = view._txtMainGoalAmount.Get())
        amount->SetText(ScientificNotation::ToShortString(info.TotalEarnedSoft()));

    const bool hard = info.MissionModel().IsDifficult;
    if (auto* header = view._imgHeader.Get()) {
        engine::Ref<engine::UiImage> headerHandle(header);
        LoadIconInto(*_icons, _assets, hard ? view._headerHard : view._headerNormal,
                     [headerHandle](std::shared_ptr<engine::Sprite> sprite) {
                         if (auto* alive = headerHandle.Get())
                             alive->SetSprite(std::move(sprite));
                     });
    }
    if (auto* g = view._gradientHard.Get())
        g->SetActive(hard);
    if (auto* g = view._gradientNormal.Get())
        g->SetActive(!hard);

    // The rows are reused between showings; all are hidden first, so a mission with fewer goals
    // leaves none of the previous ones visible.
    for (const auto& row : view._goalWins)
        if (auto* r = row.Get())
            r->Owner().SetActive(false);
    std::vector<IQuest*> goals = ListedGoals(_missionData);
    // Earned soft currency already has its own label above, so it gets no row.
    std::erase_if(goals, [](IQuest* goal) { return goal->QuestView() == QuestViewType::EarnedSoft; });
    std::size_t filled = 0;
    // Stops at the shorter list: goals beyond the last row are not shown.
    for (; filled < goals.size() && filled < view._goalWins.size(); ++filled) {
        GoalWinWidget* row = view._goalWins[filled].Get();
        if (!row)
            continue;
        IQuest& goal = *goals[filled];
        row->Owner().SetActive(true);
        engine::Ref<GoalWinWidget> rowHandle(row);
        if (auto icon = QuestViewTypeExtensions::ToIconName(goal.QuestView()))
            LoadIconInto(*_icons, _assets, *icon, [rowHandle](std::shared_ptr<engine::Sprite> sprite) {
                if (auto* alive = rowHandle.Get())
                    alive->SetIcon(std::move(sprite));
            });
        row->SetAmount(WholeText(goal.Current()));
        // A one-item goal shows its icon alone, since a count would add nothing.
        row->EnableCounter(!goal.IsOneItemTarget());
    }
    if (auto* main = view._mainGoalContent.Get()) {
        // Without further goals the main amount stands alone and takes the larger scale, 1.3
        // against 1 by default.
        const float scale = filled == 0 ? view._bigMainGoalScale : view._normalMainGoalScale;
        main->SetLocalScale({scale, scale, scale});
    }
    if (auto* content = view._goalsContent.Get())
        content->SetActive(filled > 0);

    // The effect of the other difficulty is switched off explicitly, as an earlier showing may
    // have left it on.
    engine::ParticleSystem* on = hard ? view._particleSystemHard.Get() : view._particleSystem.Get();
    engine::ParticleSystem* off = hard ? view._particleSystem.Get() : view._particleSystemHard.Get();
    if (off)
        off->Owner().SetActive(false);
    if (on) {
        on->Owner().SetActive(true);
        on->Play(true);
    }
    co_await view.ShowAsync(ui::UIShowFlags::BringToFront);
}

void MissionWinMediator::StartDoubleReward() {
    if (_doubling)
        return; // one video per showing, however often it is tapped
    // Stays set after a paid video, so later taps do nothing until the next ShowAsync; only a
    // failure in the same showing clears it.
    _doubling = true;
    (void)_rewards->Start(&MissionWinMediator::DoubleRewardAsync, this, _earned, _showingId);
}

// The amount and showing number are passed by value, because a new ShowAsync may overwrite _earned
// and _showingId while the video runs. Failures end here and are not rethrown.
runtime::Task<> MissionWinMediator::DoubleRewardAsync(MissionWinMediator* self, double earned,
                                                      std::uint64_t showing) {
    try {
        co_await self->_purchases.ProcessAsync(self->_doubleRewardVideoPrice,
                                               PricePlacementIds::AdDoubleReward);
    } catch (const std::exception& e) {
        // Not watched: nothing is paid and the button may be tried again.
        if (self->_showingId == showing)
            self->_doubling = false;
        // Cancellation is an ordinary ending and is not logged.
        if (!dynamic_cast<const runtime::OperationCanceledException*>(&e))
            runtime::Log::Warning(std::string("[Mission] The double reward video failed: ") + e.what());
        co_return;
    }
    // Paying comes before the showing check, so closing the window cannot cost the player the
    // reward. The amount added is the earnings once more: with 500 earned, 500 is added and the
    // label then reads double, 1000.
    CGameResourcesExtensions::Change(self->_game, GameResourceId::SoftCurrency, earned);
    if (self->_showingId != showing || !self->_view)
        co_return;
    MissionWinView& view = *self->_view;
    if (auto* ads = view._btAds.Get())
        ads->Owner().SetActive(false);
    if (auto* amount = view._txtMainGoalAmount.Get())
        amount->SetText(ScientificNotation::ToShortString(earned * 2));
}

// An ordinary function, not a coroutine: everything before the return happens at the call, even if
// the returned task is awaited later. _rewards is left running on purpose, so a started video can
// still pay.
runtime::Task<> MissionWinMediator::HideAsync() {
    ++_showingId;
    if (_icons)
        _icons->Cancel();
    Unsubscribe();
    MissionWinView& view = *_view;
    view.ContinueClick = nullptr;
    view.AdsButtonClick = nullptr;
    view.SetCloseClick({});
    return view.HideAsync(ui::UIHideFlags::None);
}

MissionWinScreen::MissionWinScreen(std::shared_ptr<MissionWinMediator> mediator)
    : _mediator(std::move(mediator)) {
    // Checks the member, because the parameter has already been moved from.
    if (!_mediator)
        throw runtime::ArgumentNullException("mediator");
}

// Missing arguments throw at the call itself, not through the task. The mediator takes the info by
// value, so args need not live until the window is shown.
runtime::Task<> MissionWinScreen::ShowAsync(std::shared_ptr<Args> args) {
    if (!args || !args->Info)
        throw runtime::ArgumentNullException("args");
    return _mediator->ShowAsync(*args->Info, GoBackAction());
}

runtime::Task<> MissionWinScreen::HideAsync() {
    return _mediator->HideAsync();
}

} // namespace game
