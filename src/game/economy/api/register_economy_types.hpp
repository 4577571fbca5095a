// The economy's place in the game's wiring: its registered types and modules, and its bindings in the
// application container.
#pragma once

namespace runtime {
class ModuleBuilder;
namespace di {
class Container;
}
} // namespace runtime

namespace game {

/// Ids, enums, prices, rewards, the bank row, components, the saved record and the modules, in order.
void RegisterEconomyTypes(runtime::ModuleBuilder& module);

/// The finance processor under `IFinanceProcessor` (and its class), for the application container.
void InstallEconomyBindings(runtime::di::Container& container);

} // namespace game
