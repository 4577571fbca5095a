/*
 * Shows two currency balances and opens the bank from the panel's buttons. `Initialize` subscribes
 * to the resource component, hands click handlers to the widgets and fills in the first values;
 * after that each update of the component leads to `Refresh`. `Dispose` takes the subscription and
 * the handlers away again. The installer finds the view in the loaded world and builds the
 * mediator around it.
 */
#include "game/location/currency_panel.hpp"

#include "app/modules/module_marks.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/scene/world.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/label.hpp"
#include "game/economy/api/bank_screen.hpp"
#include "game/economy/api/finance_components.hpp"
#include "game/economy/api/game_resources_extensions.hpp"
#include "game/location/api/currency_panel_widget.hpp"
#include "game/shell/api/ecs_contexts.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "game/shell/api/scientific_notation.hpp"
#include "runtime/types/type_registry.hpp"
#include "ui/controls/ui_button.hpp"
#include "ui/screens/screen_manager_extensions.hpp"

namespace game {

CurrencyPanelMediator::CurrencyPanelMediator(CurrencyPanelView& view, GameContext& game,
                                             ui::IScreenManager& screens)
    : _view(view)
    , _game(game)
    , _screens(screens) {}

void CurrencyPanelMediator::Initialize() {
    // The handler captures `this`, so the connection must be cut before the mediator is destroyed;
    // `Dispose` does that.
    _resourcesUpdated = _game.AllOf<CGameResources>().OnEntityUpdated.Subscribe(
        [this](ecs::Group&, ecs::Entity&, int, const ecs::ComponentPtr&, const ecs::ComponentPtr&) {
            Refresh();
        });
    // Makes the click handler for one bank section. The category is captured by value because the
    // parameter is gone by the time of a click. The result of `ShowAsync` is discarded, so nothing
    // here waits for the screen.
    const auto open = [this](BankCategory category) {
        return [this, category] {
            (void)ui::ScreenManagerExtensions::ShowAsync<BankScreen, BankScreen::Args>(
                _screens, std::make_shared<BankScreen::Args>(category));
        };
    };
    // Either widget may be unassigned; its half of the panel is then skipped, here and in the
    // other methods.
    if (auto* hard = _view->_hardCurrency.Get())
        hard->Click = open(BankCategory::Hard);
    if (auto* soft = _view->_softCurrency.Get())
        soft->Click = open(BankCategory::Pack);
    // The subscription reports only later updates, so the starting balances are written here.
    Refresh();
}

void CurrencyPanelMediator::Dispose() {
    _resourcesUpdated.Disconnect();
    // The view may be gone by now; then there are no handlers left to clear.
    if (auto* view = _view.Get()) {
        // The click handlers also capture `this`; left in place, a later click would use a
        // destroyed mediator.
        if (auto* hard = view->_hardCurrency.Get())
            hard->Click = {};
        if (auto* soft = view->_softCurrency.Get())
            soft->Click = {};
    }
}

// Rewrites both balances from the resource table, whichever of them changed, so repeated calls do
// no harm.
void CurrencyPanelMediator::Refresh() {
    auto* view = _view.Get();
    if (!view)
        return;
    if (auto* hard = view->_hardCurrency.Get())
        hard->SetMainValue(ScientificNotation::ToShortString(
            CGameResourcesExtensions::Get(_game, GameResourceId::HardCurrency)));
    if (auto* soft = view->_softCurrency.Get())
        soft->SetMainValue(ScientificNotation::ToShortString(
            CGameResourcesExtensions::Get(_game, GameResourceId::SoftCurrency)));
}

void CurrencyPanelInstaller::Bind(runtime::di::Container& c) {
    c.Bind<CurrencyPanelMediator>()
        .FromMethod([](runtime::di::Container& k) {
            auto views = k.Resolve<engine::World>()->FindObjectsOfType<CurrencyPanelView>(true);
            // A scene without the panel is an error that stops the creation of the mediator; if
            // several are found, the first one is used.
            if (views.empty())
                throw runtime::InvalidOperationException("No CurrencyPanelView in the loaded scenes");
            return std::make_shared<CurrencyPanelMediator>(*views.front(), k.Resolve<IEcsContexts>()->Game(),
                                                           *k.Resolve<ui::IScreenManager>());
        })
        .AsEager();
}

void RegisterCurrencyPanelTypes(runtime::ModuleBuilder& m) {
    using engine::Behaviour;
    // The field names are plain strings, so renaming a member does not rename its entry here.
    m.Class<CurrencyPanelWidget>("Game.Location.CurrencyPanelWidget")
        .Base<Behaviour>()
        .Field("_txtMain", &CurrencyPanelWidget::_txtMain)
        .Field("_txtAdditional", &CurrencyPanelWidget::_txtAdditional)
        .Field("_shopButtons", &CurrencyPanelWidget::_shopButtons)
        .Field("_extraIcon", &CurrencyPanelWidget::_extraIcon)
        .Field("_animDuration", &CurrencyPanelWidget::_animDuration)
        .Field("_vfxGravityPoint", &CurrencyPanelWidget::_vfxGravityPoint);
    m.Class<CurrencyPanelView>("Game.Location.CurrencyPanelView")
        .Base<Behaviour>()
        .Field("_hardCurrency", &CurrencyPanelView::_hardCurrency)
        .Field("_softCurrency", &CurrencyPanelView::_softCurrency);
    m.Class<CurrencyPanelInstaller>("Game.Location.CurrencyPanelInstaller")
        .Implements<app::IModuleInstaller>()
        .Attr<app::DynamicModule>();
}

} // namespace game
