// What the location meta-game tells the come-back notifications about its running timers. Bound by
// the locations feature; until it lands nothing is bound and no delivery or income notification is
// scheduled.
#pragma once

#include "runtime/time/date_time.hpp"

#include <vector>

namespace game {

class ILocationTimers {
public:
    virtual ~ILocationTimers() = default;
    /// The remaining seconds of every running upgrade delivery at `utcNow`, in the deliveries' group
    /// order; a delivery whose timer has run out but is still listed gives a negative time.
    virtual std::vector<double> RemainDeliveryTimesSec(runtime::DateTime utcNow) = 0;
    /// For every unlocked location with a passive income, in the locations' group order: its next
    /// income instant minus `utcNow` (negative when it has passed).
    virtual std::vector<runtime::TimeSpan> TimesToPassiveIncome(runtime::DateTime utcNow) = 0;
};

} // namespace game
