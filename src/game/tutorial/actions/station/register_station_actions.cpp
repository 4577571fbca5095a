#include "game/tutorial/actions/register_tutorial_actions.hpp"
#include "runtime/types/type_registry.hpp"

namespace game {

void RegisterStationActionTypes(runtime::ModuleBuilder&) {}

} // namespace game
