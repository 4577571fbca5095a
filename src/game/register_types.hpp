// The game's entries in the type registry: the game states, the loading screen's components, every
// feature's types and, last, the module classes in catalogue order (register_modules.hpp).
#pragma once

namespace runtime {
class TypeRegistry;
}

namespace game {

void RegisterTypes(runtime::TypeRegistry& registry);

} // namespace game
