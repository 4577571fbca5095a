// Until the play-location module shows the location hub, this keeps the hub's currency panel working
// on its own: the hard and soft balances follow the resource table and their add buttons open the bank
// (at the "Hard" and the "Pack" section). Remove it once the hub is shown by the location's flow.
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

class CurrencyPanelView;

class StandInCurrencyPanel final : public runtime::di::IInitializable, public runtime::di::IDisposable {
public:
    StandInCurrencyPanel(CurrencyPanelView& view, GameContext& game, ui::IScreenManager& screens);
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
class StandInCurrencyPanelInstaller final : public app::IModuleInstaller {
public:
    void Bind(runtime::di::Container& container) override;
};

void RegisterStandInCurrencyPanel(runtime::ModuleBuilder& module);

} // namespace game
