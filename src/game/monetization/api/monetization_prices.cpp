/*
 * Registers both price types as IPrice implementations, each with one field marked as a data
 * member.
 */
#include "game/monetization/api/monetization_prices.hpp"

#include "app/configdb/db_marks.hpp"
#include "runtime/types/type_registry.hpp"

namespace game {

void RegisterMonetizationPrices(runtime::ModuleBuilder& m) {
    {
        auto b = m.Class<InappPrice>("Game.Monetization.Price.InappPrice");
        b.Implements<IPrice>();
        // The field's text name is given separately from the member pointer, so renaming the
        // member alone does not change it.
        b.Field("_productId", &InappPrice::_productId).With<app::DataMember>();
    }
    {
        auto b = m.Class<RewardedVideoPrice>("Game.Monetization.Price.RewardedVideoPrice");
        b.Implements<IPrice>();
        b.Field("_idPlace", &RewardedVideoPrice::_idPlace).With<app::DataMember>();
    }
}

} // namespace game
