/*
 * Decides when the bank's active items are recomputed. One system calls UpdateBankItems from its
 * monitors and from a screen event. The other looks through the active offers on ticks and never
 * recomputes by itself: it adds a CBankItemsUpdateRequest, which a monitor of the first system
 * picks up. The two therefore share only the game context and the bank controller.
 */
#include "game/economy/bank/bank_systems.hpp"

#include "ecs/collector.hpp"
#include "game/economy/api/bank_item_model.hpp"
#include "game/economy/api/bank_items_controller.hpp"
#include "game/economy/api/finance_components.hpp"
#include "game/location/api/location_components.hpp"
#include "game/location/api/location_screen.hpp"
#include "game/monetization/api/offer_models.hpp"
#include "game/monetization/api/offer_screen.hpp"
#include "game/shell/api/core_components.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "game/tutorial/api/tutorial_components.hpp"
#include "ui/screens/screen_manager.hpp"
#include "ui/screens/screen_manager_extensions.hpp"

namespace game {

namespace ge = ecs::GroupExtension;

BankItemsUpdateSystem::BankItemsUpdateSystem(GameContext& game, IBankItemsController& bank,
                                             ui::IScreenManager& screens)
    : _game(game)
    , _bank(bank)
    , _screens(screens) {}

void BankItemsUpdateSystem::Initialize() {
    _bank.UpdateBankItems();
}

std::vector<ecs::MonitorPtr> BankItemsUpdateSystem::Subscribe() {
    // One handler serves all monitors, since UpdateBankItems takes no argument and the cause of
    // the change does not matter to it.
    ecs::EventMonitorProcessor update = [this] { _bank.UpdateBankItems(); };
    std::vector<ecs::MonitorPtr> monitors{
        ge::OnAddedOrRemoved(_game.AllOf<CDisplayTagsEnabled>(), update),
        ge::OnAddedOrRemoved(_game.AllOf<CLastPurchaseTime>(), update),
        ge::OnAddedOrRemoved(_game.AllOf<CLastTimeoutTime>(), update),
        ge::OnAddedOrRemoved(_game.AllOf<CBankItemOfferTime>(), update),
        ge::OnAdded(_game.AllOf<CEnterLocationAction>(), update),
        ge::OnRemoved(_game.AllOf<CTutorialActive>(), update),
        ge::OnAdded(_game.AllOf<CBankItemsUpdateRequest>(), update),
    };
    // The screen event comes from outside the monitors, so its connection is kept in a field. The
    // handler captures this, and TearDown has to disconnect it before the system goes away.
    _screenRemoved = _screens.OnScreenRemoved().Subscribe([this](ui::IUIScreenBase&) {
        if (_screens.Stack().size() == 1 && ui::ScreenManagerExtensions::IsOnTop<ILocationScreen>(_screens))
            _bank.UpdateBankItems();
    });
    return monitors;
}

void BankItemsUpdateSystem::TearDown() {
    _screenRemoved.Disconnect();
}

BankItemsWithTimersSystem::BankItemsWithTimersSystem(GameContext& game, IBankItemsController& bank,
                                                     ui::IScreenManager& screens)
    : _game(game)
    , _bank(bank)
    , _screens(screens) {}

void BankItemsWithTimersSystem::Initialize() {
    Check();
}

std::vector<ecs::MonitorPtr> BankItemsWithTimersSystem::Subscribe() {
    return {ge::OnAddedOrRemoved(_game.AllOf<CTick>(), ecs::EventMonitorProcessor([this] { Check(); }))};
}

// Does nothing while there is no active list or the list is empty.
void BankItemsWithTimersSystem::Check() {
    const auto* active = _game.Get<CActiveBankItems>();
    if (!active || active->Value.empty())
        return;
    // A copy: the timer queries must not see the list replaced under them.
    const std::vector<const BankItemModel*> items = active->Value;
    for (const BankItemModel* item : items) {
        if (!item || !item->_offer)
            continue;
        // The timer is asked first, so GetRemainingSec also runs for offers that are not popups.
        // While an OfferScreen is anywhere in the stack, no request is made, even if it is not on
        // top.
        if (_bank.GetRemainingSec(*item).first == TimerStatus::JustCompleted &&
            item->_offer->Action() == OfferActionType::Popup &&
            !ui::ScreenManagerExtensions::IsInStack<OfferScreen>(_screens)) {
            // One request is enough for several expired offers, because the update it leads to is
            // not tied to an item.
            _game.Add<CBankItemsUpdateRequest>(true);
            return;
        }
    }
}

} // namespace game
