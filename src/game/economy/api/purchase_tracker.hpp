// The payment pipeline of bank items (pay, grant, record, report) and of every other priced action
// (pay, report), and the one place that reports completed purchases. Application lifetime.
//
// A failed payment (not enough, a refused or failed store purchase, a failed video) ends the operation
// with that failure: nothing is granted, recorded or reported. A failed grant after a payment leaves
// the price paid and records and reports nothing. Listeners run synchronously, in subscription order;
// a listener's failure leaves the operation after the bookkeeping is written.
#pragma once

#include "game/economy/api/finance_contracts.hpp"
#include "game/shell/api/price_placement.hpp"
#include "runtime/event.hpp"
#include "runtime/tasks/task.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace game {

struct BankItemModel;

enum class PurchasePlacementType : std::int32_t { Bank = 0, Lobby = 1 };
enum class OfferStatusType : std::int32_t { Showed = 0, Purchased = 1 };

/// What a paid hard-currency price reports: where, how much, and the balance left after paying.
struct PriceProcessData {
    PricePlacementId PricePlacement;
    double Delta = 0;
    double Quantity = 0;
};

/// What a bought offer item reports.
struct BankItemProcessData {
    std::string OfferId;
    std::string ProductId;
    PurchasePlacementType PurchasePlacement = PurchasePlacementType::Bank;
    OfferStatusType OfferStatus = OfferStatusType::Showed;
};

/// The paid price and its record (none for every price but hard currency).
using CompletedPriceProcessing =
    std::function<void(const std::shared_ptr<IPrice>&, const std::optional<PriceProcessData>&)>;
/// The item's price and reward and its record (none unless the item reports as an offer).
using CompletedBankItemProcessing =
    std::function<void(const std::shared_ptr<IPrice>&, const std::shared_ptr<IReward>&,
                       const std::optional<BankItemProcessData>&)>;

class IPurchaseTracker {
public:
    virtual ~IPurchaseTracker() = default;

    /// Adds a listener; destroying (or disconnecting) the connection removes it.
    virtual runtime::Connection SubscribeCompletedPriceProcessing(CompletedPriceProcessing listener) = 0;
    virtual runtime::Connection
    SubscribeCompletedBankItemProcessing(CompletedBankItemProcessing listener) = 0;

    /// Buys a bank item: pays its price, grants its reward with `data` (which waits for the reward
    /// popups unless `data` disables them) and, in the frame the reward is credited, records the
    /// purchase time (committed), the cat flag for a store price and the item's leaving of the active
    /// list; reports once the popups are done. `model` is a row of
    /// the configuration database, which outlives the operation.
    virtual runtime::Task<> ProcessBankItemAsync(const BankItemModel* model, RewardViewData data) = 0;

    /// Delivers a bank item whose price the store has already been paid for (a restored or late store
    /// result): no payment. Grants, records the purchase as above in the frame the reward is credited,
    /// calls `onRecorded` (the moment to save the profile and confirm to the store), then awaits the
    /// reward popups and reports. On a failed grant neither `onRecorded` nor the report happens.
    virtual runtime::Task<> ProcessPaidBankItemAsync(const BankItemModel* model, RewardViewData data,
                                                     std::function<void()> onRecorded = {}) = 0;

    /// Adds a listener called in the frame a bank item's purchase is recorded (its reward credited),
    /// before the reward popups are awaited. Trackers that cannot tell return an empty connection.
    virtual runtime::Connection
    SubscribeBankItemRecorded(std::function<void(const BankItemModel&)> listener) {
        (void)listener;
        return {};
    }

    /// Pays any other price at `pricePlacementId` and reports it.
    virtual runtime::Task<> ProcessAsync(std::shared_ptr<IPrice> price,
                                         PricePlacementId pricePlacementId) = 0;
};

} // namespace game
