// The engine's entries in the type registry: the scene-graph base classes that scene files and
// reflection need to know.
#pragma once

namespace runtime {
class TypeRegistry;
}

namespace engine {

void RegisterTypes(runtime::TypeRegistry& registry);

} // namespace engine
