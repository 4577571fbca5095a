// The bank's active items and the questions asked about one item. One per loaded location (the
// location container). Items are configuration rows: the active list holds the database's own objects,
// so identity and id give the same answer. Every query reads the trusted clock and the game context's
// bookkeeping; none of them allocates beyond the fake price text.
#pragma once

#include "game/economy/api/finance_enums.hpp"

#include <optional>
#include <string>
#include <utility>

namespace game {

struct BankItemModel;
class IViewFilter;

class IBankItemsController {
public:
    virtual ~IBankItemsController() = default;

    /// True without filters; otherwise every filter's display rule passes (stops at the first false).
    virtual bool isDisplayEnabled(const BankItemModel& model) = 0;
    /// The item's first countdown filter: (None, none) without one; (Active, seconds) while at least
    /// one second is left; (JustCompleted, none) after that.
    virtual std::pair<TimerStatus, std::optional<float>> GetRemainingSec(const BankItemModel& model) = 0;
    /// Seconds since the item's recorded timeout; none when no timeout is recorded.
    virtual std::optional<float> GetSpanSecSinceLastTimeout(const BankItemModel& model) = 0;
    /// Records now as the item's offer time and commits (the bank recomputes once more).
    virtual void ReportItemOffered(const BankItemModel& model) = 0;
    /// True without filters; otherwise every filter's purchase rule passes, in list order.
    virtual bool IsPurchasingEnabled(const BankItemModel& model) = 0;
    /// One filter's display rule at the time and item of the last query.
    virtual bool IsFilterEnabled(const IViewFilter& filter) = 0;
    /// Records now as the item's timeout time; not committed, so no system reacts to it by itself.
    virtual void RecordTimeoutTime(const BankItemModel& model) = 0;
    /// The crossed-out former price: the number in the store's price text multiplied by the item's
    /// multiplier, rounded to a whole number and put back in the same layout ("$4.99" x2 gives
    /// "$10.00"). "" without a multiplier or without a usable number.
    virtual std::string ProcessFakePrice(const std::string& originalPrice, const BankItemModel& model) = 0;
    /// Recomputes the active items: drops at most one, adds every candidate that may show, commits
    /// the list once (also when nothing changed).
    virtual void UpdateBankItems() = 0;
};

} // namespace game
