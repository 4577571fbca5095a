#include "game/tutorial/api/tutorial_graph.hpp"
#include "game/tutorial/tutorial_module.hpp"
#include "runtime/types/type_registry.hpp"

namespace game {

void RegisterTutorialEngineTypes(runtime::ModuleBuilder&) {}

} // namespace game
