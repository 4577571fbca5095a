#include "game/monetization/api/inapp_controller.hpp"
#include "game/monetization/register_monetization_types.hpp"
#include "runtime/types/type_registry.hpp"

namespace game {

void RegisterPurchaseTypes(runtime::ModuleBuilder&) {}

} // namespace game
