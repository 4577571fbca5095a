// The characters' place in the type registry and in the mission's container.
#pragma once

namespace runtime {
class ModuleBuilder;
}
namespace runtime::di {
class Container;
}

namespace game {

/// The florist's and the helper's scene views and the helper's unlock view, with their names.
void RegisterCharacterTypes(runtime::ModuleBuilder& module);

/// Binds the two character systems of "Mission.Visual": `PlayerVisualSystem` goes after
/// `OrderVisualSystem` and before `TimeoutVisualSystem`; `HelperCharacterVisualSystem` after
/// `TimeoutVisualSystem` and before `PlayerPlanVisualSystem`. Both need an `ICharacterSceneViews`
/// over the station effect and hand socket views, bound by whoever binds those views.
void InstallCharacterBindings(runtime::di::Container& container);

} // namespace game
