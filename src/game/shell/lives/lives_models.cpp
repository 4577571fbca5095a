/*
 * Builds the texts of the lives rewards and adds up two rewards of plain lives.
 */
#include "game/shell/api/lives_models.hpp"

#include "game/economy/api/price_processor.hpp"
#include "runtime/errors.hpp"
#include "runtime/text/format.hpp"

#include <typeindex>

namespace game {

std::string PlayerLivesReward::AnalyticsId() const {
    return runtime::Format("PlayerLivesReward_{0}", _amount);
}

std::shared_ptr<IReward> PlayerLivesReward::GetAddition(const IReward* other) const {
    // Gives a new reward and leaves both inputs unchanged: 3 lives and 2 lives make 5. A null
    // `other` fails the cast as a different type does, and so reaches the throw below.
    if (const auto* lives = dynamic_cast<const PlayerLivesReward*>(other))
        return std::make_shared<PlayerLivesReward>(_amount + lives->_amount, std::string());
    // Null is named separately because `typeid` on a dereferenced null pointer would throw
    // `std::bad_typeid` and hide this message.
    const std::string otherName = other ? detail::ShortName(typeid(*other)) : std::string("null");
    throw runtime::InvalidOperationException(
        runtime::Format("Types: '{0}' and '{1}' cannot be added up! If this addition is intended, provide an "
                        "explicit implementation.",
                        detail::ShortName(typeid(*this)), otherName));
}

std::string PlayerLivesReward::ToString() const {
    return runtime::Format("PlayerLivesReward {0}", _amount);
}

std::string PlayerInfinityLivesReward::ToString() const {
    return runtime::Format("PlayerInfinityLivesReward {0}", _timeoutSec);
}

std::string PlayerInfinityLivesReward::ToAnalyticsString() const {
    return runtime::Format("PlayerInfinityLivesReward_{0}", _timeoutSec);
}

} // namespace game
