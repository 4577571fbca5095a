#include "game/location/api/location_screen.hpp"
#include "game/location/screens/delivered_order_mediator.hpp"
#include "game/location/screens/hub_mediators.hpp"
#include "game/location/screens/upgrade_shop_mediator.hpp"
#include "runtime/tasks/when_all.hpp"

namespace game {

namespace {

template <typename S>
void JoinRegistry(S& screen) {
    screen.Manager().Register(std::shared_ptr<ui::IUIScreenBase>(screen.shared_from_this(),
                                                                 static_cast<ui::IUIScreenBase*>(&screen)));
}

template <typename S>
std::function<void()> GoBackOf(S& screen) {
    std::weak_ptr<ui::UIScreenCore> weak = screen.weak_from_this();
    return [weak] {
        if (auto self = weak.lock())
            self->GoBack();
    };
}

} // namespace

LocationScreen::LocationScreen(std::shared_ptr<LocationMainMediator> main,
                               std::shared_ptr<CurrencyPanelMediator> currency,
                               std::shared_ptr<GiftPanelMediator> gifts, ui::IScreenManager& screens)
    : _main(std::move(main))
    , _currency(std::move(currency))
    , _gifts(std::move(gifts)) {
    if (!_main || !_currency || !_gifts)
        throw runtime::ArgumentNullException("mediator");
    SetScreenManager(screens);
}

void LocationScreen::Initialize() {
    JoinRegistry(*this);
}

runtime::Task<> LocationScreen::ShowAsync() {
    return runtime::WhenAll(_main->ShowAsync(), _currency->ShowAsync(), _gifts->ShowAsync());
}

runtime::Task<> LocationScreen::HideAsync() {
    return runtime::WhenAll(_main->HideAsync(), _currency->HideAsync(), _gifts->HideAsync());
}

UpgradeScreen::UpgradeScreen(std::shared_ptr<UpgradeShopMediator> mediator, ui::IScreenManager& screens)
    : _mediator(std::move(mediator)) {
    if (!_mediator)
        throw runtime::ArgumentNullException("mediator");
    SetScreenManager(screens);
}

void UpgradeScreen::Initialize() {
    JoinRegistry(*this);
}

runtime::Task<> UpgradeScreen::ShowAsync(std::shared_ptr<Args> args) {
    return _mediator->ShowAsync(args ? args->Filter : UpgradeShopFilter::None, GoBackOf(*this));
}

runtime::Task<> UpgradeScreen::HideAsync() {
    return _mediator->HideAsync();
}

DeliveredOrderScreen::DeliveredOrderScreen(std::shared_ptr<DeliveredOrderMediator> mediator,
                                           ui::IScreenManager& screens)
    : _mediator(std::move(mediator)) {
    if (!_mediator)
        throw runtime::ArgumentNullException("mediator");
    SetScreenManager(screens);
}

void DeliveredOrderScreen::Initialize() {
    JoinRegistry(*this);
}

runtime::Task<> DeliveredOrderScreen::ShowAsync(std::shared_ptr<Args> args) {
    if (!args)
        throw runtime::ArgumentNullException("args");
    return _mediator->ShowAsync(args->Model, args->LevelNumber, GoBackOf(*this));
}

runtime::Task<> DeliveredOrderScreen::HideAsync() {
    return _mediator->HideAsync();
}

} // namespace game
