// The bank screen's and item info screen's classes for scene files and the module system, and the
// location installer that binds both screens.
#pragma once

#include "app/modules/module_contracts.hpp"

namespace runtime {
class ModuleBuilder;
}

namespace game {

/// Dynamic: the bank screen, its mediator (ticked) and templates, and the item info screen, over the
/// views of the interface scene.
class BankScreenInstaller final : public app::IModuleInstaller {
public:
    void Bind(runtime::di::Container& container) override;
};

void RegisterBankScreenTypes(runtime::ModuleBuilder& module);

} // namespace game
