// Where in the game a price is paid or a video is watched; passed along with the price to the payment
// and to analytics. An immutable value over one non-empty id, ordered and compared ordinally; the
// default value holds no id.
#pragma once

#include <compare>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace game {

class PricePlacementId {
public:
    PricePlacementId() = default;
    /// An empty id is an `ArgumentNullException` for "id".
    explicit PricePlacementId(std::string id);
    static PricePlacementId FromString(std::string id) { return PricePlacementId(std::move(id)); }

    bool IsNullOrEmpty() const { return !_id; }
    bool Equals(std::string_view id) const { return _id ? *_id == id : false; }
    bool Equals(const PricePlacementId& other) const { return _id == other._id; }
    /// Equal ignoring case (whole code points, not bytes).
    bool EqualsIgnoreCase(std::string_view id) const;
    /// The id; empty for the default value.
    std::string ToString() const { return _id.value_or(std::string()); }
    /// The id's hash; 0 for the default value.
    std::size_t GetHashCode() const { return _id ? std::hash<std::string>{}(*_id) : 0; }
    /// Ordinal; the default value sorts first.
    int CompareTo(const PricePlacementId& other) const;

    friend bool operator==(const PricePlacementId& a, const PricePlacementId& b) { return a.Equals(b); }
    friend std::strong_ordering operator<=>(const PricePlacementId& a, const PricePlacementId& b) {
        return a.CompareTo(b) <=> 0;
    }

private:
    std::optional<std::string> _id;
};

/// The placements of the game.
namespace PricePlacementIds {
extern const PricePlacementId FreePrice;
extern const PricePlacementId PaidSpeedUpDelivery;
extern const PricePlacementId PaidMissionContinuation;
extern const PricePlacementId PaidUpgrade;
extern const PricePlacementId MissionBoostersPurchase;
extern const PricePlacementId AdSpeedUpDelivery;
extern const PricePlacementId AdDoubleReward;
extern const PricePlacementId AdMissionContinuation;
extern const PricePlacementId AdAdditionalHeart;
} // namespace PricePlacementIds

} // namespace game

template <>
struct std::hash<game::PricePlacementId> {
    std::size_t operator()(const game::PricePlacementId& id) const noexcept { return id.GetHashCode(); }
};
