// The game's entries in the type registry: the game states, the loading screen's components, every
// feature's types, the module classes in catalogue order (register_modules.hpp) and, last, the developer
// tools.
#pragma once

namespace runtime {
class TypeRegistry;
}

namespace game {

void RegisterTypes(runtime::TypeRegistry& registry);

} // namespace game
