// Bases of the typed processors. A processor handles exactly one class; derive, implement the `Do...`
// operations and bind the processor in a container that the finance processor resolves.
//
// Price listeners: `SubscribeEnoughChanged` records the current answer for a new price and appends
// the listener (the same callback twice is called twice); `SourceChanged()`, called by the derived
// class whenever what its prices depend on changed, re-evaluates every recorded price and calls the
// listeners of those whose answer flipped. Listeners may subscribe, unsubscribe or pay while called:
// the walk goes over snapshots and looks every entry up again.
//
// Disposal (the container's dispose step) takes the processor out of the finance processor's registry.
#pragma once

#include "game/economy/api/finance_processor.hpp"
#include "runtime/di/lifecycle.hpp"
#include "runtime/ordered_map.hpp"

#include <memory>
#include <typeindex>
#include <vector>

namespace game {

namespace detail {
/// The listener bookkeeping of a price processor, independent of the price class.
class PriceListeners {
public:
    struct Listener {
        EnoughSubscription token;
        EnoughChanged action;
    };
    struct Entry {
        std::shared_ptr<IPrice> price; ///< kept alive while listened to
        bool lastAnswer = false;
        std::vector<Listener> listeners;
    };

    bool Has(const IPrice* price) const { return _entries.Contains(price); }
    EnoughSubscription Add(std::shared_ptr<IPrice> price, bool currentAnswer, EnoughChanged action);
    void Remove(const IPrice* price, EnoughSubscription token);
    void RemoveAll(const IPrice* price) { _entries.Erase(price); }
    void Clear() { _entries.clear(); }
    /// Re-evaluates every recorded price through `isEnough` and calls the listeners of changed ones.
    void Refresh(const std::function<bool(const IPrice&)>& isEnough);
    std::size_t Count() const { return _entries.size(); }

private:
    runtime::OrderedMap<const IPrice*, Entry> _entries;
    std::uint64_t _nextToken = 0;
};

/// `InvalidCastException` "Unable to cast object of type '<actual>' to type '<expected>'."
[[noreturn]] void ThrowWrongClass(std::type_index actual, std::type_index expected);
/// The registry's full name of a class, or "(unregistered)".
std::string QualifiedName(std::type_index type);
/// The registry's class name (the last part of the full name), or "(unregistered)".
std::string ShortName(std::type_index type);
} // namespace detail

template <typename TPrice>
class PriceProcessor : public IPriceProcessor, public runtime::di::IDisposable {
public:
    ~PriceProcessor() override { Dispose(); }

    std::type_index ItemType() const override { return typeid(TPrice); }
    void Initialize() override {}
    void Shutdown() override { _listeners.Clear(); }

    bool IsEnough(const IPrice& price) override { return DoIsEnough(Cast(price)); }
    EnoughSubscription SubscribeEnoughChanged(std::shared_ptr<IPrice> price, EnoughChanged action) override {
        const bool answer = _listeners.Has(price.get()) ? false : IsEnough(*price);
        return _listeners.Add(std::move(price), answer, std::move(action));
    }
    void UnsubscribeEnoughChanged(const IPrice* price, EnoughSubscription subscription) override {
        _listeners.Remove(price, subscription);
    }
    void UnsubscribeAllEnoughChanged(const IPrice* price) override { _listeners.RemoveAll(price); }
    runtime::Task<> ProcessAsync(std::shared_ptr<IPrice> price) override {
        return DoProcessAsync(CastShared(std::move(price)));
    }
    runtime::Task<std::string> GetLabelAsync(std::shared_ptr<IPrice> price, LabelOptions options) override {
        return DoGetLabelAsync(CastShared(std::move(price)), options);
    }
    void AttachFinance(IFinanceProcessor* finance) override { _financeProcessor = finance; }

    /// Leaves the finance processor's registry.
    void Dispose() override {
        if (auto* finance = std::exchange(_financeProcessor, nullptr))
            finance->Unregister(*this);
    }

    /// How many prices are listened to (for tests and diagnostics).
    std::size_t SubscribedPrices() const { return _listeners.Count(); }

protected:
    virtual bool DoIsEnough(const TPrice& price) = 0;
    virtual runtime::Task<> DoProcessAsync(std::shared_ptr<TPrice> price) = 0;
    virtual runtime::Task<std::string> DoGetLabelAsync(std::shared_ptr<TPrice> price,
                                                       LabelOptions options) = 0;

    void SourceChanged() {
        _listeners.Refresh([this](const IPrice& p) { return IsEnough(p); });
    }
    IFinanceProcessor* Finance() const { return _financeProcessor; }

private:
    static const TPrice& Cast(const IPrice& price) {
        if (std::type_index(typeid(price)) != std::type_index(typeid(TPrice)))
            if (!dynamic_cast<const TPrice*>(&price))
                detail::ThrowWrongClass(typeid(price), typeid(TPrice));
        return static_cast<const TPrice&>(price);
    }
    static std::shared_ptr<TPrice> CastShared(std::shared_ptr<IPrice> price) {
        if (!price)
            return nullptr;
        Cast(*price);
        return std::static_pointer_cast<TPrice>(std::move(price));
    }

    detail::PriceListeners _listeners;
    IFinanceProcessor* _financeProcessor = nullptr;
};

template <typename TReward>
class RewardProcessor : public IRewardProcessor, public runtime::di::IDisposable {
public:
    ~RewardProcessor() override { Dispose(); }

    std::type_index ItemType() const override { return typeid(TReward); }
    runtime::Task<> ProcessAsync(std::shared_ptr<IReward> reward) override {
        return DoProcessAsync(CastShared(std::move(reward)));
    }
    runtime::Task<std::string> GetLabelAsync(std::shared_ptr<IReward> reward, LabelOptions options) override {
        return DoGetLabelAsync(CastShared(std::move(reward)), options);
    }
    void AttachFinance(IFinanceProcessor* finance) override { _financeProcessor = finance; }
    void Dispose() override {
        if (auto* finance = std::exchange(_financeProcessor, nullptr))
            finance->Unregister(*this);
    }

protected:
    virtual runtime::Task<> DoProcessAsync(std::shared_ptr<TReward> reward) = 0;
    virtual runtime::Task<std::string> DoGetLabelAsync(std::shared_ptr<TReward> reward,
                                                       LabelOptions options) = 0;
    IFinanceProcessor* Finance() const { return _financeProcessor; }

private:
    static std::shared_ptr<TReward> CastShared(std::shared_ptr<IReward> reward) {
        if (!reward)
            return nullptr;
        auto typed = std::dynamic_pointer_cast<TReward>(reward);
        if (!typed) {
            const IReward& r = *reward;
            detail::ThrowWrongClass(typeid(r), typeid(TReward));
        }
        return typed;
    }

    IFinanceProcessor* _financeProcessor = nullptr;
};

} // namespace game
