#include "game/tutorial/actions/register_tutorial_actions.hpp"
#include "runtime/types/type_registry.hpp"

namespace game {

void RegisterProgressActionTypes(runtime::ModuleBuilder&) {}

} // namespace game
