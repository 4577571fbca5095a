// The location feature's place in the type registry.
#pragma once

namespace runtime {
class ModuleBuilder;
}

namespace game {

/// The location records with their parts and the upgrade reward, in order. The location components
/// are registered with the bank's types.
void RegisterLocationTypes(runtime::ModuleBuilder& module);

} // namespace game
