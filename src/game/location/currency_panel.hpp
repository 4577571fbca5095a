// A first currency panel of the location: the hard and soft balances, each with an add button that
// opens the bank (at the "Hard" and the "Pack" section). It shows as soon as the location's container
// is finished and follows every change of the resource table.
#pragma once

#include "app/modules/module_contracts.hpp"
#include "engine/scene/component.hpp"
#include "runtime/di/container.hpp"
#include "runtime/event.hpp"

namespace runtime {
class ModuleBuilder;
}
namespace ui {
class IScreenManager;
}

namespace game {

class CurrencyPanelWidget;
class GameContext;

class CurrencyPanelView final : public engine::Behaviour {
public:
    engine::Ref<CurrencyPanelWidget> _hardCurrency;
    engine::Ref<CurrencyPanelWidget> _softCurrency;
};

class CurrencyPanelMediator final : public runtime::di::IInitializable, public runtime::di::IDisposable {
public:
    CurrencyPanelMediator(CurrencyPanelView& view, GameContext& game, ui::IScreenManager& screens);
    void Initialize() override;
    void Dispose() override;
    void Refresh();

private:
    engine::Ref<CurrencyPanelView> _view;
    GameContext& _game;
    ui::IScreenManager& _screens;
    runtime::Connection _resourcesUpdated;
};

/// Dynamic: the panel's mediator over the panel found in the interface scene.
class CurrencyPanelInstaller final : public app::IModuleInstaller {
public:
    void Bind(runtime::di::Container& container) override;
};

void RegisterCurrencyPanelTypes(runtime::ModuleBuilder& module);

} // namespace game
