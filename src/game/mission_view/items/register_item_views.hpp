// The item views' place in the type registry and in the location's container.
#pragma once

namespace runtime {
class ModuleBuilder;
}
namespace runtime::di {
class Container;
}

namespace game {

/// The item picture, its place and the socket behaviours with the fields scene files set.
void RegisterItemViewTypes(runtime::ModuleBuilder& module);

/// Binds the item visual systems; the item view factory (`IItemViewFactory`) is bound by whoever
/// builds item views. Order: `LogicRefCleanupSystem` in "Mission.Logic", after the mission-end system
/// and before the booster systems; in "Mission.Visual", right after `ItemRemovalSystem` (the first),
/// `ItemCreationVisualSystem` and then `ItemSocketVisualSystem`.
void InstallItemViewBindings(runtime::di::Container& container);

} // namespace game
