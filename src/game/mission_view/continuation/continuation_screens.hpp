// The two continuation windows in the location's container, and the offers the mission makes through
// them. `InstallContinuationBindings` binds each window whose view is among the loaded scene objects
// (views, mediators, screens) and, unless a container above gives one, `IMissionContinuationScreens`;
// the screens join the screen manager when the container is finished.
#pragma once

#include "game/mission_view/api/mission_flow_screens.hpp"
#include "runtime/di/inject.hpp"

namespace runtime {
class ModuleBuilder;
namespace di {
class Container;
}
} // namespace runtime
namespace ui {
class IScreenManager;
}

namespace game {

class ContinuationScreens final : public IMissionContinuationScreens {
public:
    using Inject = runtime::di::Inject<ui::IScreenManager&>;
    explicit ContinuationScreens(ui::IScreenManager& screens)
        : _screens(screens) {}
    runtime::Task<bool> OfferPaidContinuationAsync(std::shared_ptr<IPrice> price) override;
    runtime::Task<bool> OfferVideoContinuationAsync() override;

private:
    ui::IScreenManager& _screens;
};

void InstallContinuationBindings(runtime::di::Container& container);

/// The two views, the addition widget and both arguments classes.
void RegisterContinuationTypes(runtime::ModuleBuilder& module);

} // namespace game
