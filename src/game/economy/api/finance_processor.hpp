// The economy's single entry for prices and rewards: whether a price can be paid, watching that answer,
// paying, granting and labels. It knows no currency itself: it dispatches by the exact class of the
// price or reward (a derived class does not count) to the typed processor registered for it.
//
// Lifetimes: prices and rewards are shared objects, and a price's listeners are keyed by the object, so
// hand over the very `shared_ptr` you subscribed with. A grant whose view data lacks `DisableNotify`
// completes only once every queued reward popup has been shown and closed.
#pragma once

#include "game/economy/api/finance_contracts.hpp"
#include "runtime/errors.hpp"
#include "runtime/tasks/task.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace runtime::di {
class Container;
}

namespace game {

class IFinanceProcessor;

/// One listener of a price. Unsubscribing with a token whose entry is gone (the price was paid, the
/// processor shut down) does nothing. The empty token names no listener.
struct EnoughSubscription {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(EnoughSubscription, EnoughSubscription) = default;
};

using EnoughChanged = std::function<void(bool)>;

/// Not enough to pay (also: no processor for the price's class). A cancellation kind.
class InsufficientlyException final : public runtime::OperationCanceledException {
public:
    /// "Not insufficiently " and the price's class name.
    explicit InsufficientlyException(const IPrice& price);
};

/// A store purchase that failed; the message is the store's reason name. A cancellation kind.
class PurchaseFailureException final : public runtime::OperationCanceledException {
public:
    explicit PurchaseFailureException(std::string reasonName);
    const std::string& Reason() const { return _reason; }

private:
    std::string _reason;
};

/// The typed handler of one price class.
class IPriceProcessor {
public:
    virtual ~IPriceProcessor() = default;
    virtual std::type_index ItemType() const = 0;
    virtual void Initialize() = 0;
    /// Forgets every subscription.
    virtual void Shutdown() = 0;
    virtual bool IsEnough(const IPrice& price) = 0;
    virtual EnoughSubscription SubscribeEnoughChanged(std::shared_ptr<IPrice> price,
                                                      EnoughChanged action) = 0;
    /// Removes that listener; the price's entry goes when its last listener does.
    virtual void UnsubscribeEnoughChanged(const IPrice* price, EnoughSubscription subscription) = 0;
    /// Drops every listener of the price.
    virtual void UnsubscribeAllEnoughChanged(const IPrice* price) = 0;
    virtual runtime::Task<> ProcessAsync(std::shared_ptr<IPrice> price) = 0;
    virtual runtime::Task<std::string> GetLabelAsync(std::shared_ptr<IPrice> price, LabelOptions options) = 0;
    /// Set by the finance processor when it registers the processor (null when it goes away).
    virtual void AttachFinance(IFinanceProcessor* finance) = 0;
};

/// The typed handler of one reward class.
class IRewardProcessor {
public:
    virtual ~IRewardProcessor() = default;
    virtual std::type_index ItemType() const = 0;
    virtual runtime::Task<> ProcessAsync(std::shared_ptr<IReward> reward) = 0;
    virtual runtime::Task<std::string> GetLabelAsync(std::shared_ptr<IReward> reward,
                                                     LabelOptions options) = 0;
    virtual void AttachFinance(IFinanceProcessor* finance) = 0;
};

class IFinanceProcessor {
public:
    virtual ~IFinanceProcessor() = default;

    /// Registers every `IPriceProcessor`, then every `IRewardProcessor`, that `container` (and its
    /// parents) bind, under their item types. The same object again changes nothing; a different
    /// object for a registered class is an `ArgumentException`
    /// "Duplicated processor for type '...' found: existing=... new=...". Entries made before stay.
    virtual void Resolve(runtime::di::Container& container) = 0;
    /// Takes a processor out of the registry (called by its disposal).
    virtual void Unregister(const IPriceProcessor& processor) = 0;
    virtual void Unregister(const IRewardProcessor& processor) = 0;

    /// Set from the start to the end of each payment and grant (one flag, not a count).
    virtual bool IsPurchaseProcessing() const = 0;
    /// False when no processor handles the price's class.
    virtual bool IsEnough(const IPrice& price) = 0;
    /// Calls `action` at once with the current answer, then on every change of it. A price of an
    /// unhandled class gives the empty token and `action` is never called.
    virtual EnoughSubscription SubscribeEnoughChanged(std::shared_ptr<IPrice> price,
                                                      EnoughChanged action) = 0;
    virtual void UnsubscribeEnoughChanged(const IPrice* price, EnoughSubscription subscription) = 0;

    /// Pays: `InsufficientlyException` when not enough (nothing paid). On success every listener of
    /// that price object is dropped; a failure of the typed payment passes through unchanged.
    virtual runtime::Task<> ProcessAsync(std::shared_ptr<IPrice> price) = 0;
    /// Grants. A `PackReward` is granted part by part without popups of its own, then one popup shows
    /// the pack; a `ChestReward` is a `NotSupportedException`; an unhandled class fails with
    /// "Unknown reward type <qualified name>".
    virtual runtime::Task<> ProcessAsync(std::shared_ptr<IReward> reward, RewardViewData data = {}) = 0;
    /// Failed tasks (never a throw) for unhandled classes; a pack's label is "".
    virtual runtime::Task<std::string> GetLabelAsync(std::shared_ptr<IPrice> price,
                                                     LabelOptions options = LabelOptions::Default) = 0;
    virtual runtime::Task<std::string> GetLabelAsync(std::shared_ptr<IReward> reward,
                                                     LabelOptions options = LabelOptions::Default) = 0;
};

namespace FinanceProcessorExtensions {
/// Calls `setLabel("")` at once, then `setLabel(label)` when the label is ready. A failed label calls
/// nothing more (the failure is reported as unobserved). `setLabel` must stay callable until then:
/// capture weak handles.
void SetLabelAsync(IFinanceProcessor& finance, std::shared_ptr<IPrice> price, LabelOptions options,
                   std::function<void(const std::string&)> setLabel);
void SetLabelAsync(IFinanceProcessor& finance, std::shared_ptr<IReward> reward, LabelOptions options,
                   std::function<void(const std::string&)> setLabel);
/// Every label, in argument order; any failure fails the whole.
runtime::Task<std::vector<std::string>> GetLabelsAsync(IFinanceProcessor& finance,
                                                       std::vector<std::shared_ptr<IPrice>> prices,
                                                       LabelOptions options = LabelOptions::Default);
runtime::Task<std::vector<std::string>> GetLabelsAsync(IFinanceProcessor& finance,
                                                       std::vector<std::shared_ptr<IReward>> rewards,
                                                       LabelOptions options = LabelOptions::Default);
} // namespace FinanceProcessorExtensions

} // namespace game
