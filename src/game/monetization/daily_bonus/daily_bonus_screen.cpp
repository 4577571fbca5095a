/*
 * Draws the daily-bonus popup and keeps it current while it is open. The screen hands today's
 * index and its close action to the mediator, which puts each day widget into a collected, today
 * or next state, fills in reward amounts and icons, and then shows the view. Icons load one after
 * another, so a showing can be overtaken; a counter raised by every show and hide lets an older
 * run notice this and stop. Hiding undoes the lock exemption, the currency subscription and the
 * close handler.
 */
#include "game/monetization/daily_bonus/daily_bonus_screen.hpp"

#include "app/assets/asset_provider.hpp"
#include "ecs/entity.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/text/localization.hpp"
#include "engine/widgets/label.hpp"
#include "engine/widgets/ui_image.hpp"
#include "game/economy/api/finance_components.hpp"
#include "game/economy/api/finance_processor.hpp"
#include "game/economy/api/game_resources_extensions.hpp"
#include "game/location/api/currency_panel_widget.hpp"
#include "game/monetization/daily_bonus/daily_bonus_data.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "game/shell/api/game_data.hpp"
#include "game/shell/api/lives_models.hpp"
#include "game/shell/api/scientific_notation.hpp"
#include "game/tutorial/api/lock_screen_view.hpp"
#include "runtime/log.hpp"

namespace game {

namespace {

void Show(const engine::Ref<engine::SceneObject>& object, bool visible) {
    if (auto* o = object.Get())
        o->SetActive(visible);
}

} // namespace

// ---- one day ------------------------------------------------------------------------------------------

void DailyBonusItemWidget::SetDayText(const std::string& text) {
    if (auto* label = _txtDayNumber.Get())
        label->SetText(text);
}

void DailyBonusItemWidget::SetAmount(const std::string& text) {
    auto* label = _txtItemAmount.Get();
    if (!label)
        return;
    label->SetText(text);
    // The label's whole object is switched, so text set later on a hidden amount makes it visible
    // again.
    label->Owner().SetActive(!text.empty());
}

void DailyBonusItemWidget::SetIcon(std::shared_ptr<const engine::Sprite> sprite) {
    auto* image = _imgItemIcon.Get();
    if (!image)
        return;
    image->Owner().SetActive(sprite != nullptr);
    image->SetSprite(std::move(sprite));
}

// The common starting point of the three day states. Each state calls it first and then turns on
// only its own parts, so nothing remains from an earlier showing of the same widget.
void DailyBonusItemWidget::Reset() {
    Show(_imgCollectedBg, true);
    Show(_imgNextBg, false);
    Show(_imgCollectedMarker, false);
    Show(_txtCollected, false);
    Show(_txtToday, false);
    HideArrows();
}

void DailyBonusItemWidget::HideArrows() {
    Show(_imgArrowAvailable, false);
    Show(_imgArrowNext, false);
}

void DailyBonusItemWidget::SetCollected() {
    Reset();
    if (auto* bg = _contentBg.Get())
        bg->SetLocalScale({1, 1, 1});
    // A collected day shows its marker instead of the amount; a label arriving later must not undo
    // this, which the mediator's callback takes care of.
    if (auto* label = _txtItemAmount.Get())
        label->Owner().SetActive(false);
    Show(_imgArrowAvailable, true);
    Show(_imgCollectedMarker, true);
    Show(_txtCollected, true);
}

void DailyBonusItemWidget::SetToday() {
    Reset();
    // Only the height grows: at the default scale of 1.12, content 100 units high is drawn 112
    // high. The other two states set the scale back to 1.
    if (auto* bg = _contentBg.Get())
        bg->SetLocalScale({1, _todayItemScale, 1});
    Show(_imgArrowAvailable, true);
    Show(_txtToday, true);
}

void DailyBonusItemWidget::SetNext() {
    Reset();
    if (auto* bg = _contentBg.Get())
        bg->SetLocalScale({1, 1, 1});
    Show(_imgCollectedBg, false);
    Show(_imgNextBg, true);
    Show(_imgArrowNext, true);
}

// ---- mediator -----------------------------------------------------------------------------------------

const ScreenLockerId DailyBonusMediator::LockHandle("DailyBonusMediator");

DailyBonusMediator::DailyBonusMediator(Services services)
    : _s(services) {}

runtime::Task<> DailyBonusMediator::ShowAsync(int currentDayIndex, std::function<void()> onClose) {
    // Holds the mediator alive across the suspensions below.
    auto self = shared_from_this();
    // This run's own number. Once it differs from the member, a hide or another show has happened
    // and this run is out of date.
    const std::uint64_t showing = ++_showing;
    _s.View.SetCloseClick(std::move(onClose));

    const auto days = _s.Data.All<DailyBonusModel>().Items();
    for (std::size_t i = 0; i < _s.View._items.size(); ++i) {
        // A copy of the reference, looked up again after each wait, because the widget may be gone
        // by the time a label or an icon arrives.
        engine::Ref<DailyBonusItemWidget> widget = _s.View._items[i];
        auto* item = widget.Get();
        if (!item)
            continue;
        const int index = static_cast<int>(i);
        item->SetDayText(_s.Texts ? _s.Texts->Get(DailyBonusItemWidget::DayTerm, index + 1)
                                  : std::to_string(index + 1));
        // With today at index 2, widgets 0 and 1 are collected, 2 is today and the rest are next.
        if (index < currentDayIndex)
            item->SetCollected();
        else if (index == currentDayIndex)
            item->SetToday();
        else
            item->SetNext();
        // More widgets than table rows: with 7 widgets and 5 rows, indices 5 and 6 keep their day
        // text but lose amount and icon. Rows beyond the widgets are simply not shown.
        if (i >= days.size()) {
            item->SetAmount({});
            item->SetIcon(nullptr);
            continue;
        }
        std::shared_ptr<IReward> reward = days[i]->Reward;
        // Countable rewards read like "x50"; infinite lives take no "x" before their label.
        const std::string prefix = dynamic_cast<const PlayerInfinityLivesReward*>(reward.get()) ? "" : "x";
        const bool collected = index < currentDayIndex;
        // The callback captures by value, as it may run after this loop step has ended. It skips
        // collected days, since SetAmount would bring back the label hidden by SetCollected.
        FinanceProcessorExtensions::SetLabelAsync(_s.Finance, reward, LabelOptions::NonRich,
                                                  [widget, prefix, collected](const std::string& label) {
                                                      if (auto* w = widget.Get(); w && !collected)
                                                          w->SetAmount(label.empty() ? "" : prefix + label);
                                                  });
        std::shared_ptr<engine::Sprite> sprite;
        try {
            if (reward && !reward->ViewId().empty())
                sprite = co_await _s.Assets.LoadAsync<engine::Sprite>(reward->ViewId(), "Persistent");
        } catch (const std::exception&) {
            runtime::Log::Failure("[DailyBonus] No icon for day " + std::to_string(index + 1) + ": ");
        }
        // Stops a stale run before it can overwrite icons, subscribe or show a view that has since
        // been hidden.
        if (_showing != showing)
            co_return;
        if (auto* w = widget.Get())
            w->SetIcon(std::move(sprite));
    }
    // The last widget has no following day for an arrow to point to.
    if (!_s.View._items.empty())
        if (auto* last = _s.View._items.back().Get())
            last->HideArrows();

    // Subscribed only after the icon loads, then refreshed once by hand, so changes made during
    // the loading are still picked up.
    _resources = _s.Game.AllOf<CGameResources>().OnEntityUpdated.Subscribe(
        [this](ecs::Group&, ecs::Entity&, int, const ecs::ComponentPtr&, const ecs::ComponentPtr&) {
            RefreshCurrencies();
        });
    RefreshCurrencies();
    co_await _s.View.ShowAsync(ui::UIShowFlags::BringToFront);
    // A hide during the opening has already removed the unlocker; adding it now would leave it
    // behind with the popup closed.
    if (_showing == showing && _s.LockScreen)
        _s.LockScreen->AddUnlocker(LockHandle);
}

runtime::Task<> DailyBonusMediator::HideAsync() {
    // Comes first, so that a show still waiting sees the change when it resumes.
    ++_showing;
    if (_s.LockScreen)
        _s.LockScreen->RemoveUnlocker(LockHandle);
    _resources.Disconnect();
    _s.View.SetCloseClick({});
    return _s.View.HideAsync(ui::UIHideFlags::Default);
}

void DailyBonusMediator::RefreshCurrencies() {
    if (auto* hard = _s.View._currencyHard.Get())
        hard->SetMainValue(ScientificNotation::ToShortString(
            CGameResourcesExtensions::Get(_s.Game, GameResourceId::HardCurrency)));
    if (auto* soft = _s.View._currencySoft.Get())
        soft->SetMainValue(ScientificNotation::ToShortString(
            CGameResourcesExtensions::Get(_s.Game, GameResourceId::SoftCurrency)));
}

// ---- screen -------------------------------------------------------------------------------------------

runtime::Task<> DailyBonusScreen::ShowAsync(std::shared_ptr<Args> args) {
    // Missing arguments count as the first day of the cycle.
    return Mediator().ShowAsync(args ? args->DayIndex : 0, GoBackAction());
}

} // namespace game
