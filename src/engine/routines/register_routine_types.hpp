// The routine runner's entries in the type registry (module "Engine"): the host and the engine's own
// wait instructions, whose names other runners use in their messages.
#pragma once

namespace runtime {
class TypeRegistry;
}

namespace engine {

/// Needs the scene-graph classes registered first.
void RegisterRoutineTypes(runtime::TypeRegistry& registry);

} // namespace engine
