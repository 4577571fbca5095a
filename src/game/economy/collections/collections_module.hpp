// The collections' place in the game's wiring: the registered classes, and the installer that binds
// the save serializer and the four processors in the application container.
#pragma once

#include "app/modules/module_contracts.hpp"

namespace runtime {
class ModuleBuilder;
}

namespace game {

class CollectionsInstaller final : public app::IModuleInstaller {
public:
    void Bind(runtime::di::Container& container) override;
};

/// Enumerations, components, the saved record, the views and the installer, in order.
void RegisterCollectionsTypes(runtime::ModuleBuilder& module);

} // namespace game
