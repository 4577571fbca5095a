// The customer views' place in the type registry and in the location's container.
#pragma once

namespace runtime {
class ModuleBuilder;
}
namespace runtime::di {
class Container;
}

namespace game {

/// The customer view and the particle attractor with the fields scene files set.
void RegisterCustomerViewTypes(runtime::ModuleBuilder& module);

/// Binds the customer visual systems. In "Mission.Visual" they come right after
/// `ItemSocketVisualSystem`: `ParticleTargetInitVisualSystem`, then `OrderVisualSystem` (before
/// `PlayerVisualSystem`).
void InstallCustomerViewBindings(runtime::di::Container& container);

} // namespace game
