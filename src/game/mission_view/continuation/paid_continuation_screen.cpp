/*
 * Fills the paid continuation window, follows the player's hard currency while it is shown, and
 * records the choice in the arguments. `ShowAsync` sets up the state of one showing (arguments,
 * price, callbacks, subscription, task scope) and `HideAsync` takes it down again. The view binds
 * its buttons once and calls whatever callbacks the mediator has put in place. Buying either sets
 * the answer and goes back, or opens the bank when the currency falls short.
 */
#include "game/mission_view/continuation/paid_continuation_screen.hpp"

#include "app/assets/asset_provider.hpp"
#include "ecs/group.hpp"
#include "engine/render/sprite.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/text/localization.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/label.hpp"
#include "engine/widgets/ui_image.hpp"
#include "game/economy/api/bank_items_controller.hpp"
#include "game/economy/api/bank_screen.hpp"
#include "game/economy/api/finance_components.hpp"
#include "game/economy/api/finance_processor.hpp"
#include "game/economy/api/game_resources_extensions.hpp"
#include "game/location/api/currency_panel_widget.hpp"
#include "game/mission/api/mission_data.hpp"
#include "game/mission/api/quest_model.hpp"
#include "game/mission/api/quest_outcomes.hpp"
#include "game/mission/api/quest_view_type_extensions.hpp"
#include "game/mission_view/screens/click_action.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "game/shell/api/game_data.hpp"
#include "game/shell/api/logic_config.hpp"
#include "game/shell/api/scientific_notation.hpp"
#include "game/shell/api/time_extensions.hpp"
#include "runtime/log.hpp"
#include "runtime/tasks/task_scope.hpp"
#include "ui/controls/ui_progress_bar.hpp"
#include "ui/screens/screen_manager_extensions.hpp"

#include <cmath>

namespace game {

namespace {

/// The failure goal that fired, or else the first winning goal still open; goals kept apart from the
/// lists are passed over.
IQuest* DecidingGoal(IMissionData& data) {
    // Two passes make a failure win whatever the list order: with an open winning goal first and a
    // completed failing goal second, the second is returned. A single pass taking either kind
    // would return the first.
    const auto goals = data.Rows<IQuest>();
    for (IQuest* goal : goals)
        if (!QuestViewTypeExtensions::IsExceptionForUI(goal->QuestView()) && goal->IsCompleted() &&
            QuestOutcomes::Of(goal->Reward().get()) == QuestOutcome::Fail)
            return goal;
    for (IQuest* goal : goals)
        if (!QuestViewTypeExtensions::IsExceptionForUI(goal->QuestView()) && !goal->IsCompleted() &&
            QuestOutcomes::Of(goal->Reward().get()) == QuestOutcome::Complete)
            return goal;
    return nullptr;
}

// Rounds down before formatting, so progress of 9.8 towards 10 counts as 9 and does not look
// finished.
std::string WholeNumber(float value) {
    return ScientificNotation::ToShortString(std::floor(static_cast<double>(value)));
}

} // namespace

void PaidContinuationWidget::SetAmount(const std::string& text) {
    if (auto* label = _txtAmount.Get())
        label->SetText("+" + text);
}

void MissionPaidContinuationView::Awake() {
    UIPopupView::Awake();
    // Bound once for the life of the view. The callbacks are still empty at this point; the
    // mediator assigns them at each showing and clears them on hiding.
    _clicks.Add(BindClick(_btBuy.Get(), BuyClick));
    _clicks.Add(BindClick(_btLeave.Get(), LeaveClick));
}

MissionPaidContinuationMediator::MissionPaidContinuationMediator(Services services)
    : _s(services)
    , _view(&services.View) {}

// Stops an icon load that is still under way when the mediator goes.
MissionPaidContinuationMediator::~MissionPaidContinuationMediator() {
    if (_showing)
        _showing->Cancel();
}

runtime::Task<> MissionPaidContinuationMediator::ShowAsync(std::shared_ptr<MissionPaidContinuationArgs> args,
                                                           std::function<void()> goBack) {
    if (!args)
        throw runtime::ArgumentNullException("args");
    // Showing again without hiding first is allowed: the work of the previous showing is cancelled
    // before its scope is replaced, so an older icon load does not compete with the new one.
    if (_showing)
        _showing->Cancel();
    _showing = std::make_unique<runtime::TaskScope>();
    MissionPaidContinuationView& view = *_view;
    _args = args;
    _goBack = goBack;

    // The handler captures `this`, so the connection is held in a member and given up in
    // `HideAsync`.
    _resources = _s.Game.AllOf<CGameResources>().OnEntityUpdated.Subscribe(
        [this](ecs::Group&, ecs::Entity&, int, const ecs::ComponentPtr&, const ecs::ComponentPtr&) {
            RefreshHardCurrency();
        });
    _price = args->Price;
    const std::string payText = _s.Texts ? _s.Texts->Get(GetPayTerm) : std::string(GetPayTerm);
    // The label callback may come later, so it captures a reference to the label and a copy of the
    // text, not the mediator. A price label goes on a second line under the pay text; an empty one
    // leaves the pay text alone. Without a price the label is not touched, and `Buy` does nothing.
    engine::Ref<engine::Label> buyLabel = view._txtBuy;
    if (_price)
        FinanceProcessorExtensions::SetLabelAsync(
            _s.Finance, _price, LabelOptions::Default, [buyLabel, payText](const std::string& label) {
                if (auto* l = buyLabel.Get())
                    l->SetText(label.empty() ? payText : payText + "\n" + label);
            });
    // Leave and the window's close button share one action, and neither touches the answer, which
    // stays false.
    view.LeaveClick = goBack;
    view.SetCloseClick(goBack);
    view.BuyClick = [this] { Buy(); };

    // The subscription reports only later changes, so the current amount is written once by hand.
    RefreshHardCurrency();
    // Must come after `_showing` is created, since the icon load is started in that scope.
    ShowDecidingGoal();

    const auto& config = _s.GameData.Unique<LogicConfig>();
    // Extra customers mean something only if some goal limits them. One `CustomersLimit` goal
    // anywhere in the list is enough.
    bool hasCustomersLimit = false;
    for (IQuest* goal : _s.MissionData.Rows<IQuest>())
        hasCustomersLimit = hasCustomersLimit || goal->QuestView() == QuestViewType::CustomersLimit;
    if (auto* customers = view._addingCustomers.Get()) {
        // Set both ways, since the same view is used for later showings and may have been switched
        // the other way before.
        customers->Owner().SetActive(hasCustomersLimit);
        if (hasCustomersLimit)
            customers->SetAmount(std::to_string(config.MissionContinueAddCustomers));
    }
    if (auto* time = view._addingTime.Get())
        time->SetAmount(TimeExtensions::SecondsToMinutes(config.MissionContinueAddTimeSec));
    return view.ShowAsync(ui::UIShowFlags::BringToFront);
}

void MissionPaidContinuationMediator::ShowDecidingGoal() {
    MissionPaidContinuationView& view = *_view;
    IQuest* goal = DecidingGoal(_s.MissionData);
    // With no deciding goal, the icon, bar and text keep what they had.
    if (!goal)
        return;
    if (auto icon = QuestViewTypeExtensions::ToIconName(goal->QuestView()); icon && !icon->empty()) {
        // The lambda is a coroutine, so it has no captures and takes all it needs as parameters:
        // those live in the coroutine's frame across the `co_await`, while captures would live in
        // the temporary closure. `std::ref` keeps the asset provider from being copied. The image
        // is looked up again after the load, as it may be gone by then.
        engine::Ref<engine::UiImage> image = view._imgGoalIcon;
        (void)_showing->Start(
            [](app::IAssetProvider& assets, std::string key,
               engine::Ref<engine::UiImage> target) -> runtime::Task<> {
                auto sprite = co_await assets.LoadAsync<engine::Sprite>(key);
                if (auto* alive = target.Get())
                    alive->SetSprite(std::move(sprite));
            },
            std::ref(_s.Assets), *icon, image);
    }
    if (auto* bar = view._progressbarFailMainQuest.Get())
        bar->SetValue(goal->Progress(), false);
    // Only the current value is rounded; the target is appended as the goal gives it. A value of
    // 3.7 is cut to 3 before the slash.
    if (auto* text = view._txtGoalProgress.Get())
        text->SetText(WholeNumber(goal->Current()) + "/" + goal->GetTargetValue());
}

void MissionPaidContinuationMediator::RefreshHardCurrency() {
    if (auto* panel = _view->_currencyHard.Get())
        panel->SetMainValue(ScientificNotation::ToShortString(
            CGameResourcesExtensions::Get(_s.Game, GameResourceId::HardCurrency)));
}

// Checks that the currency suffices but takes none; charging is left to whoever reads the answer.
void MissionPaidContinuationMediator::Buy() {
    if (!_price || !_args)
        return;
    if (_s.Finance.IsEnough(*_price)) {
        // The answer is set before going back, because going back can end the wait after which the
        // offer reads it.
        _args->IsPaidContinuation = true;
        // Calls a copy, since closing can lead to `HideAsync`, which clears `_goBack` while the
        // call is still running.
        if (auto back = _goBack)
            back();
        return;
    }
    // Too little currency: the arguments and callbacks stay as they are, so the player can press
    // buy again after a purchase, and the subscription updates the amount shown.
    if (_s.BankItems)
        _s.BankItems->UpdateBankItems();
    // the manager's (the application's)
    (void)ui::ScreenManagerExtensions::ShowAsync<BankScreen, BankScreenArgs>(
        _s.Screens, std::make_shared<BankScreenArgs>(BankCategory::Hard));
}

// Undoes what `ShowAsync` set up, before the view starts to hide, so that clicks during the hiding
// find no action.
runtime::Task<> MissionPaidContinuationMediator::HideAsync() {
    if (_showing)
        _showing->Cancel();
    _resources = {};
    MissionPaidContinuationView& view = *_view;
    view.LeaveClick = nullptr;
    view.BuyClick = nullptr;
    view.SetCloseClick({});
    _price.reset();
    // Releases only the mediator's share; the offer that is waiting holds its own and can still
    // read the flag.
    _args.reset();
    _goBack = nullptr;
    return view.HideAsync(ui::UIHideFlags::None);
}

} // namespace game
