/*
 * Keeps the two balances of a currency panel current and turns taps on them into bank screens.
 * Initialize subscribes to resource updates, installs the click handlers and draws the first
 * values; after that each resource update runs Refresh. Dispose undoes the subscription and the
 * handlers, which hold a raw pointer to this object. The installer finds the view among the scene
 * objects and builds the mediator from it and the container's services.
 */
#include "game/location/screens/stand_in_currency_panel.hpp"

#include "app/modules/module_marks.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/scene/world.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/label.hpp"
#include "game/economy/api/bank_screen.hpp"
#include "game/economy/api/finance_components.hpp"
#include "game/economy/api/game_resources_extensions.hpp"
#include "game/location/api/currency_panel_widget.hpp"
#include "game/location/screens/hub_views.hpp"
#include "game/shell/api/ecs_contexts.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "game/shell/api/scientific_notation.hpp"
#include "runtime/types/type_registry.hpp"
#include "ui/controls/ui_button.hpp"
#include "ui/screens/screen_manager_extensions.hpp"

namespace game {

StandInCurrencyPanel::StandInCurrencyPanel(CurrencyPanelView& view, GameContext& game,
                                           ui::IScreenManager& screens)
    : _view(view)
    , _game(game)
    , _screens(screens) {}

void StandInCurrencyPanel::Initialize() {
    // The old and new components of the event are ignored: Refresh reads both balances again, so
    // one handler serves every resource.
    _resourcesUpdated = _game.AllOf<CGameResources>().OnEntityUpdated.Subscribe(
        [this](ecs::Group&, ecs::Entity&, int, const ecs::ComponentPtr&, const ecs::ComponentPtr&) {
            Refresh();
        });
    // Builds a handler for one bank section. The inner lambda copies the category, since the
    // parameter is gone by the time of the tap.
    const auto open = [this](BankCategory category) {
        return [this, category] {
            (void)ui::ScreenManagerExtensions::ShowAsync<BankScreen, BankScreen::Args>(
                _screens, std::make_shared<BankScreen::Args>(category));
        };
    };
    // The view itself must still exist here, while either of its two widgets may be missing and is
    // then skipped.
    if (auto* hard = _view->_hardCurrency.Get())
        hard->Click = open(BankCategory::Hard);
    if (auto* soft = _view->_softCurrency.Get())
        soft->Click = open(BankCategory::Pack);
    // Shows the present balances, which otherwise would stay blank until the first update.
    Refresh();
}

void StandInCurrencyPanel::Dispose() {
    // The view may have gone with its scene before this runs, so the subscription is dropped first
    // and without regard to it.
    _resourcesUpdated.Disconnect();
    if (auto* view = _view.Get()) {
        if (auto* hard = view->_hardCurrency.Get())
            hard->Click = {};
        if (auto* soft = view->_softCurrency.Get())
            soft->Click = {};
    }
}

void StandInCurrencyPanel::Refresh() {
    auto* view = _view.Get();
    // An update can arrive after the scene has taken the view away; there is nothing to draw then.
    if (!view)
        return;
    if (auto* hard = view->_hardCurrency.Get())
        hard->SetMainValue(ScientificNotation::ToShortString(
            CGameResourcesExtensions::Get(_game, GameResourceId::HardCurrency)));
    if (auto* soft = view->_softCurrency.Get())
        soft->SetMainValue(ScientificNotation::ToShortString(
            CGameResourcesExtensions::Get(_game, GameResourceId::SoftCurrency)));
}

void StandInCurrencyPanelInstaller::Bind(runtime::di::Container& c) {
    c.Bind<StandInCurrencyPanel>()
        .FromMethod([](runtime::di::Container& k) {
            auto views = k.Resolve<engine::World>()->FindObjectsOfType<CurrencyPanelView>(true);
            // The factory dereferences the first view below, so an empty result has to stop here.
            // With several views the first one found is used.
            if (views.empty())
                throw runtime::InvalidOperationException("No CurrencyPanelView in the loaded scenes");
            return std::make_shared<StandInCurrencyPanel>(*views.front(), k.Resolve<IEcsContexts>()->Game(),
                                                          *k.Resolve<ui::IScreenManager>());
        })
        .AsEager();
}

void RegisterStandInCurrencyPanel(runtime::ModuleBuilder& m) {
    m.Class<StandInCurrencyPanelInstaller>("Game.Location.StandInCurrencyPanelInstaller")
        .Implements<app::IModuleInstaller>()
        .Attr<app::DynamicModule>();
}

} // namespace game
