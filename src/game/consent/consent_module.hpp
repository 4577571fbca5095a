// The consent feature's place in the application. `InstallConsentBindings` binds the consent gate and
// the tracking step in the application container; `GDPRScreenInstaller` (dynamic) gives each location
// container the screen over the `GDPRView` of the loaded interface scene (an `InvalidOperationException`
// when there is none) and lists it with the screen manager for the container's life.
#pragma once

#include "app/modules/module_contracts.hpp"

namespace runtime {
class ModuleBuilder;
}
namespace runtime::di {
class Container;
}

namespace game {

class GDPRScreenInstaller final : public app::IModuleInstaller {
public:
    void Bind(runtime::di::Container& container) override;
};

void InstallConsentBindings(runtime::di::Container& container);

/// The view, the screen and the installer.
void RegisterConsentTypes(runtime::ModuleBuilder& module);

} // namespace game
