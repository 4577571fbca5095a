// The bank screen's and item info screen's classes for scene files, and the location bindings of both
// screens.
#pragma once

namespace runtime {
class ModuleBuilder;
}
namespace runtime::di {
class Container;
}

namespace game {

/// For each location: the bank screen, its mediator (ticked) and templates, and the item info screen,
/// over the views of the interface scene.
void InstallBankScreenBindings(runtime::di::Container& container);

void RegisterBankScreenTypes(runtime::ModuleBuilder& module);

} // namespace game
