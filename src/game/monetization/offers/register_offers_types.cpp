#include "game/monetization/register_monetization_types.hpp"
#include "runtime/types/type_registry.hpp"

namespace game {

void RegisterOfferTypes(runtime::ModuleBuilder&) {}

} // namespace game
