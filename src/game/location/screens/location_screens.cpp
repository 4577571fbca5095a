/*
 * Connects the location's screens to their mediators and holds no display logic of its own.
 * `LocationScreen` fans show and hide out to its three parts and joins their tasks into one. The
 * upgrade and delivery screens unpack their arguments and pass them on together with the go-back
 * action.
 */
#include "game/location/api/location_screen.hpp"
#include "game/location/screens/delivered_order_mediator.hpp"
#include "game/location/screens/hub_mediators.hpp"
#include "game/location/screens/upgrade_shop_mediator.hpp"
#include "runtime/tasks/when_all.hpp"

namespace game {

LocationScreen::LocationScreen(std::shared_ptr<LocationMainMediator> main,
                               std::shared_ptr<CurrencyPanelMediator> currency,
                               std::shared_ptr<GiftPanelMediator> gifts, ui::IScreenManager& screens)
    : _main(std::move(main))
    , _currency(std::move(currency))
    , _gifts(std::move(gifts)) {
    // Checks the members, because the parameters are already empty after the moves.
    if (!_main || !_currency || !_gifts)
        throw runtime::ArgumentNullException("mediator");
    SetScreenManager(screens);
}

void LocationScreen::Initialize() {
    JoinRegistry();
}

runtime::Task<> LocationScreen::ShowAsync() {
    // C++ does not fix the order in which these three calls run, so no part may rely on another
    // having started first. The same holds for hiding.
    return runtime::WhenAll(_main->ShowAsync(), _currency->ShowAsync(), _gifts->ShowAsync());
}

runtime::Task<> LocationScreen::HideAsync() {
    return runtime::WhenAll(_main->HideAsync(), _currency->HideAsync(), _gifts->HideAsync());
}

runtime::Task<> UpgradeScreen::ShowAsync(std::shared_ptr<Args> args) {
    // Arguments are optional here: null means no filter.
    return Mediator().ShowAsync(args ? args->Filter : UpgradeShopFilter::None, GoBackAction());
}

runtime::Task<> DeliveredOrderScreen::ShowAsync(std::shared_ptr<Args> args) {
    // Here they are required, as there is no order to show without them. This is not a coroutine,
    // so the exception leaves the call itself and not the task.
    if (!args)
        throw runtime::ArgumentNullException("args");
    return Mediator().ShowAsync(args->Model, args->LevelNumber, GoBackAction());
}

} // namespace game
