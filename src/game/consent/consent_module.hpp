// The consent feature's place in the application. `InstallConsentBindings` binds the consent gate and
// the tracking step in the application container; each location's container gets the screen through
// `InstallConsentScreenBindings` (api/install_consent_screen.hpp).
#pragma once

namespace runtime {
class ModuleBuilder;
}
namespace runtime::di {
class Container;
}

namespace game {

void InstallConsentBindings(runtime::di::Container& container);

/// The view and the screen.
void RegisterConsentTypes(runtime::ModuleBuilder& module);

} // namespace game
