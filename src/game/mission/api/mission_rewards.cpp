/*
 * Gives the mission's soft currency reward its text and arithmetic. Multiplying and adding build
 * new rewards and leave the operands unchanged.
 */
#include "game/mission/api/mission_rewards.hpp"

#include "game/economy/api/price_processor.hpp"
#include "runtime/errors.hpp"
#include "runtime/text/format.hpp"

namespace game {

MissionSoftCurrencyReward::MissionSoftCurrencyReward(double amount, std::string viewId)
    : amount(amount)
    , viewId(std::move(viewId)) {}

std::string MissionSoftCurrencyReward::ToString() const {
    return runtime::Format("MissionSoftCurrencyReward {0:0.00}", amount);
}

std::string MissionSoftCurrencyReward::ViewId() const {
    return viewId.empty() ? std::string(DefaultViewID) : viewId;
}

std::shared_ptr<MissionSoftCurrencyReward> MissionSoftCurrencyReward::GetMultiplied(double factor) const {
    // An amount of 10 with factor 1.5 gives 15, and `ViewId` of the result falls back to
    // `DefaultViewID`.
    return std::make_shared<MissionSoftCurrencyReward>(amount * factor);
}

std::shared_ptr<IReward> MissionSoftCurrencyReward::GetAddition(const IReward* other) const {
    // The cast of a null `other` is null too, so it reaches the throw below.
    if (const auto* same = dynamic_cast<const MissionSoftCurrencyReward*>(other))
        return std::make_shared<MissionSoftCurrencyReward>(amount + same->amount, viewId);
    // `other` is tested before `typeid`, which would throw `std::bad_typeid` on a dereferenced
    // null pointer.
    throw runtime::InvalidOperationException(runtime::Format(
        "Types: '{0}' and '{1}' cannot be added up! If this addition is intended, provide an explicit "
        "implementation.",
        detail::QualifiedName(typeid(*this)),
        other ? detail::QualifiedName(typeid(*other)) : std::string("null")));
}

} // namespace game
