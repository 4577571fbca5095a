#include "game/tutorial/tutorial_module.hpp"
#include "runtime/types/type_registry.hpp"

namespace game {

void RegisterTutorialViewTypes(runtime::ModuleBuilder&) {}

} // namespace game
