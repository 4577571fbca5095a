// The bank's place in the economy's wiring: its registered types, its bindings in the application
// and location containers, and its systems in the location's logic feature. The economy's own
// registration, installers and registrator call these.
#pragma once

#include <memory>
#include <vector>

namespace runtime {
class ModuleBuilder;
namespace di {
class Container;
}
} // namespace runtime

namespace app {
class IEcsSystems;
}

namespace game {

/// The view filters, the store and video prices, and the location, save and tutorial components the
/// filters and systems read.
void RegisterBankTypes(runtime::ModuleBuilder& module);
/// Application container: the purchase tracker under `IPurchaseTracker` (and its class).
void InstallBankBindings(runtime::di::Container& container);
/// Location container: the items controller under `IBankItemsController` and the two bank systems.
void InstallBankLocationBindings(runtime::di::Container& container);
/// Puts the update and timer systems into "Location.Logic", after what was registered before.
void RegisterBankSystems(runtime::di::Container& container, app::IEcsSystems& systems);

} // namespace game
