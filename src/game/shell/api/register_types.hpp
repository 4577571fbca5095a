// The entity core's types in the registry: the context markers and the core components with their
// contexts, in one explicit list. Call after `ecs::RegisterTypes` and before the contexts are made.
#pragma once

namespace runtime {
class TypeRegistry;
}

namespace game {

void RegisterShellTypes(runtime::TypeRegistry& registry);

} // namespace game
