// Where in the game a price is paid or a video watched; passed with the price to the payment and the
// analytics. A value over one non-empty string, compared ordinally.
#pragma once

#include <compare>
#include <string>
#include <string_view>

namespace game {

class PricePlacementId {
public:
    /// The default value (no id).
    PricePlacementId() = default;
    /// An empty text is an `ArgumentNullException` named "id".
    explicit PricePlacementId(std::string id);
    static PricePlacementId FromString(std::string id) { return PricePlacementId(std::move(id)); }

    bool IsNullOrEmpty() const { return _id.empty(); }
    bool Equals(std::string_view text) const { return _id == text; }
    const std::string& ToString() const { return _id; }
    friend bool operator==(const PricePlacementId&, const PricePlacementId&) = default;
    friend std::strong_ordering operator<=>(const PricePlacementId& a, const PricePlacementId& b) {
        return a._id <=> b._id;
    }

private:
    std::string _id;
};

namespace PricePlacementIds {
extern const PricePlacementId FreePrice;               // "FreePrice"
extern const PricePlacementId PaidSpeedUpDelivery;     // "PaidSpeedUpDelivery"
extern const PricePlacementId PaidMissionContinuation; // "PaidMissionContinuation"
extern const PricePlacementId PaidUpgrade;             // "PaidUpgrade"
extern const PricePlacementId MissionBoostersPurchase; // "MissionBoostersPurchase"
extern const PricePlacementId AdSpeedUpDelivery;       // "AdSpeedUpDelivery"
extern const PricePlacementId AdDoubleReward;          // "AdDoubleReward"
extern const PricePlacementId AdMissionContinuation;   // "AdMissionContinuation"
extern const PricePlacementId AdAdditionalHeart;       // "AdAdditionalHeart"
} // namespace PricePlacementIds

} // namespace game
