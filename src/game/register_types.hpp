// The game's entries in the type registry: the game states, the loading screen's components and the
// game's module classes, in catalogue order.
#pragma once

namespace runtime {
class TypeRegistry;
}

namespace game {

void RegisterTypes(runtime::TypeRegistry& registry);

} // namespace game
