#include "game/monetization/api/ads_controller.hpp"
#include "game/monetization/register_monetization_types.hpp"
#include "runtime/types/type_registry.hpp"

namespace game {

void RegisterAdsTypes(runtime::ModuleBuilder&) {}

} // namespace game
