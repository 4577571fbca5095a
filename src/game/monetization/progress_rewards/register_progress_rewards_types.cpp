#include "game/monetization/register_monetization_types.hpp"
#include "runtime/types/type_registry.hpp"

namespace game {

void RegisterProgressRewardTypes(runtime::ModuleBuilder&) {}

} // namespace game
