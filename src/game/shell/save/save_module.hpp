// The game's core in the module system. `InstallSaveBindings` gives the application container the
// System record's serializer; `GameCoreInstaller` (dynamic) gives each location container the Global
// record's serializer, the autosave system and the consent screen, and `GameCoreEcsRegistrator` puts
// the autosave and then the lives' systems into "Location.Logic".
#pragma once

#include "app/modules/module_contracts.hpp"

namespace runtime {
class ModuleBuilder;
}
namespace runtime::di {
class Container;
}

namespace game {

class GameCoreInstaller final : public app::IModuleInstaller {
public:
    void Bind(runtime::di::Container& container) override;
};

class GameCoreEcsRegistrator final : public app::IEcsModuleRegistrator {
public:
    void RegisterEcsSystems(runtime::di::Container& container, app::IEcsSystems& systems) override;
};

void InstallSaveBindings(runtime::di::Container& container);

/// The game-wide components and both records, in that order.
void RegisterSaveTypes(runtime::ModuleBuilder& module);

} // namespace game
