/*
 * Rejects empty placement ids and defines the shared ones.
 */
#include "game/shell/api/price_placement.hpp"

#include "runtime/errors.hpp"

namespace game {

PricePlacementId::PricePlacementId(std::string id)
    : _id(std::move(id)) {
    // Tests the member, because `id` has already been moved from.
    if (_id.empty())
        throw runtime::ArgumentNullException("id");
}

namespace PricePlacementIds {
// These are built at program start-up. Static initializers in other source files must not read
// them, as the order between files is not fixed.
const PricePlacementId FreePrice{"FreePrice"};
const PricePlacementId PaidSpeedUpDelivery{"PaidSpeedUpDelivery"};
const PricePlacementId PaidMissionContinuation{"PaidMissionContinuation"};
const PricePlacementId PaidUpgrade{"PaidUpgrade"};
const PricePlacementId MissionBoostersPurchase{"MissionBoostersPurchase"};
const PricePlacementId AdSpeedUpDelivery{"AdSpeedUpDelivery"};
const PricePlacementId AdDoubleReward{"AdDoubleReward"};
const PricePlacementId AdMissionContinuation{"AdMissionContinuation"};
const PricePlacementId AdAdditionalHeart{"AdAdditionalHeart"};
} // namespace PricePlacementIds

} // namespace game
