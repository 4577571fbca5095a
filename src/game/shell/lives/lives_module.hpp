// Where the lives meet the rest of the game: their registered types, the processors' bindings in the
// application container and the systems of a location's "Location.Logic".
#pragma once

#include "app/modules/module_contracts.hpp"

namespace runtime {
class ModuleBuilder;
namespace di {
class Container;
}
} // namespace runtime

namespace game {

/// The three price and reward records, in order (the instants are registered with the save components).
void RegisterLivesTypes(runtime::ModuleBuilder& module);

/// The three processors as `IPriceProcessor` / `IRewardProcessor` singles, for the finance processor to
/// find. They take the contexts, the game data, the trusted clock and, when bound, the translations.
void InstallLivesBindings(runtime::di::Container& container);

/// Makes the two systems from the location container and appends them to "Location.Logic": the end of
/// unlimited lives, then the regeneration. The game core's registrator calls it after the autosave.
void RegisterLivesEcsSystems(runtime::di::Container& location, app::IEcsSystems& systems);

} // namespace game
