/*
 * Defines the identifier of a price placement, its comparisons and a set of predefined ids.
 */
#include "game/shell/api/price_placement.hpp"

#include "runtime/errors.hpp"
#include "runtime/text/utf8.hpp"

namespace game {

PricePlacementId::PricePlacementId(std::string id) {
    if (id.empty())
        throw runtime::ArgumentNullException("id");
    _id = std::move(id);
}

// An unset id matches nothing, not even an empty string.
bool PricePlacementId::EqualsIgnoreCase(std::string_view id) const {
    return _id && runtime::Utf8::EqualsIgnoreCase(*_id, id);
}

int PricePlacementId::CompareTo(const PricePlacementId& other) const {
    // An unset id sorts before a set one: unset against set gives 0 - 1 = -1, and two unset ids
    // give 0.
    if (!_id || !other._id)
        return (_id ? 1 : 0) - (other._id ? 1 : 0);
    // This order is case-sensitive, unlike EqualsIgnoreCase, so ids differing just in case are not
    // equal here.
    const int order = _id->compare(*other._id);
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

namespace PricePlacementIds {
// These are built during static initialization, so static initializers in other source files
// cannot count on them being ready.
const PricePlacementId FreePrice("FreePrice");
const PricePlacementId PaidSpeedUpDelivery("PaidSpeedUpDelivery");
const PricePlacementId PaidMissionContinuation("PaidMissionContinuation");
const PricePlacementId PaidUpgrade("PaidUpgrade");
const PricePlacementId MissionBoostersPurchase("MissionBoostersPurchase");
const PricePlacementId AdSpeedUpDelivery("AdSpeedUpDelivery");
const PricePlacementId AdDoubleReward("AdDoubleReward");
const PricePlacementId AdMissionContinuation("AdMissionContinuation");
const PricePlacementId AdAdditionalHeart("AdAdditionalHeart");
} // namespace PricePlacementIds

} // namespace game
