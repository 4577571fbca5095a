#include "game/monetization/api/analytics_service.hpp"
#include "game/monetization/register_monetization_types.hpp"
#include "runtime/types/type_registry.hpp"

namespace game {

void RegisterAnalyticsTypes(runtime::ModuleBuilder&) {}

} // namespace game
