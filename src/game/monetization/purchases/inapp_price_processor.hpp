// Pays store prices. A payment stores its waiter for the product, then starts the store purchase, and
// ends with the store's answer for that product: a success, or a `PurchaseFailureException` named
// after the store's reason. One waiter per product: a newer payment ends the older one as cancelled.
//
// A success nobody waits for (restored, answered after a restart, a second answer) is matched to the
// first bank item sold for that product and delivered without a second payment. A transaction the
// profile already lists as granted is only confirmed. Every purchase is confirmed to the store only
// after a profile write that holds its grant and its transaction id reached the disk; otherwise it
// stays pending and the store delivers it again. Application lifetime.
#pragma once

#include "app/native/store_service.hpp"
#include "game/economy/api/price_processor.hpp"
#include "game/monetization/api/monetization_prices.hpp"
#include "runtime/di/inject.hpp"
#include "runtime/di/weak_ref.hpp"
#include "runtime/event.hpp"
#include "runtime/tasks/task_completion_source.hpp"
#include "runtime/tasks/task_scope.hpp"

#include <deque>
#include <map>
#include <string>

namespace app {
class ISerializationService;
}
namespace runtime {
class FrameScheduler;
}
namespace engine {
class Localization;
}

namespace game {

class GameContext;
class IGameData;
class InAppBlockerView;
class IInAppController;
class IPurchaseTracker;
struct BankItemModel;
struct ResultPurchaseEx;

class InappPriceProcessor final : public PriceProcessor<InappPrice> {
public:
    using Inject =
        runtime::di::Inject<IGameData&, IInAppController&, IPurchaseTracker&, GameContext&,
                            app::ISerializationService&, std::shared_ptr<engine::Localization>,
                            runtime::di::WeakRef<InAppBlockerView>, std::shared_ptr<runtime::FrameScheduler>>;
    /// Seconds of real time after which the overlay goes even without an answer.
    static constexpr double LockerTimeoutSec = 10.0;
    /// Seconds of real time the overlay stays after an answer.
    static constexpr double HideDelaySec = 1.0;

    /// Every reference must outlive the processor; `texts` may be null (titles stay terms). While a
    /// payment runs the location's overlay (when the holder has one) takes every tap; without a
    /// scheduler the overlay is never shown.
    InappPriceProcessor(IGameData& data, IInAppController& inapp, IPurchaseTracker& tracker,
                        GameContext& game, app::ISerializationService& serialization,
                        std::shared_ptr<engine::Localization> texts,
                        runtime::di::WeakRef<InAppBlockerView> blocker = {},
                        std::shared_ptr<runtime::FrameScheduler> frames = nullptr);
    ~InappPriceProcessor() override;
    /// Ends the payments still waiting, as cancelled.
    void Dispose() override;

    /// Payments waiting for the store.
    std::size_t WaitingPayments() const { return _transactions.size(); }

protected:
    bool DoIsEnough(const InappPrice&) override { return true; }
    runtime::Task<> DoProcessAsync(std::shared_ptr<InappPrice> price) override;
    runtime::Task<std::string> DoGetLabelAsync(std::shared_ptr<InappPrice> price,
                                               LabelOptions options) override;

private:
    void EndWaiting();
    void ShowBlocker();
    /// Hides the overlay after `delaySec` of real time, unless a newer payment shows it meanwhile.
    void HideBlockerLater(double delaySec);
    runtime::Task<> HideBlockerAsync(double delaySec, int generation);
    runtime::Task<> Enlist(const std::string& productId);
    void OnResultPurchase(const ResultPurchaseEx& result);
    void CollectInapp(const app::StoreProduct& purchase);
    void OnBankItemRecorded(const BankItemModel& model);
    runtime::Task<> CollectAsync(const BankItemModel* model, RewardViewData data, app::StoreProduct purchase);
    /// Records the transaction as granted, saves, and confirms when the save reached the disk.
    void SaveAndConfirm(const app::StoreProduct& purchase);

    IGameData& _gameData;
    IInAppController& _inappController;
    IPurchaseTracker& _purchaseTracker;
    GameContext& _game;
    app::ISerializationService& _serialization;
    std::shared_ptr<engine::Localization> _texts;
    runtime::di::WeakRef<InAppBlockerView> _inAppBlockerView;
    std::shared_ptr<runtime::FrameScheduler> _frames;
    /// Counts showings; a pending hide of an older showing does nothing.
    int _blockerGeneration = 0;
    std::map<std::string, runtime::TaskCompletionSource<>> _transactions;
    /// Paid purchases whose bank item is not recorded yet, by product, oldest first.
    std::map<std::string, std::deque<app::StoreProduct>> _paid;
    runtime::Connection _results;
    runtime::Connection _recorded;
    runtime::TaskScope _tasks; // last: ends before the members its tasks use
};

} // namespace game
