// The economy's own typed processors: free, soft-currency, hard-currency and resource prices, and
// empty, soft-currency, hard-currency and resource rewards. Balances live in the game context's
// resource table; payments and grants finish inside the call and do not check the balance again
// (the finance processor has). The three balance prices re-evaluate their listeners on every commit
// of the table once initialized.
#pragma once

#include "game/economy/api/price_processor.hpp"
#include "game/economy/api/prices.hpp"
#include "game/economy/api/rewards.hpp"
#include "runtime/di/inject.hpp"
#include "runtime/event.hpp"

namespace runtime::di {
class Container;
}

namespace game {

class IEcsContexts;

inline constexpr std::string_view FreeTerm = "Finance/FreePrice";

class FreePriceProcessor final : public PriceProcessor<FreePrice> {
public:
    using Inject = runtime::di::Inject<runtime::di::Container&>;
    /// The label's text is looked up in the container's localization when there is one.
    explicit FreePriceProcessor(runtime::di::Container& container)
        : _container(container) {}

protected:
    bool DoIsEnough(const FreePrice&) override { return true; }
    runtime::Task<> DoProcessAsync(std::shared_ptr<FreePrice>) override;
    runtime::Task<std::string> DoGetLabelAsync(std::shared_ptr<FreePrice>, LabelOptions) override;

private:
    runtime::di::Container& _container;
};

/// A price paid from one entry of the resource table; listens to the table's commits once initialized.
template <typename TPrice>
class BalancePriceProcessor : public PriceProcessor<TPrice> {
public:
    explicit BalancePriceProcessor(IEcsContexts& contexts)
        : _contexts(contexts) {}
    void Initialize() override;

protected:
    virtual GameResourceId ResourceOf(const TPrice& price) const = 0;
    /// The sprite tag before the amount, "" for none.
    virtual std::string_view SpriteOf() const { return {}; }

    bool DoIsEnough(const TPrice& price) override;
    runtime::Task<> DoProcessAsync(std::shared_ptr<TPrice> price) override;
    runtime::Task<std::string> DoGetLabelAsync(std::shared_ptr<TPrice> price, LabelOptions options) override;

private:
    IEcsContexts& _contexts;
    runtime::Connection _tableUpdated;
};

class SoftCurrencyPriceProcessor final : public BalancePriceProcessor<SoftCurrencyPrice> {
public:
    using Inject = runtime::di::Inject<IEcsContexts&>;
    using BalancePriceProcessor::BalancePriceProcessor;

protected:
    GameResourceId ResourceOf(const SoftCurrencyPrice&) const override {
        return GameResourceId::SoftCurrency;
    }
    std::string_view SpriteOf() const override { return "<sprite name=soft>"; }
};

class HardCurrencyPriceProcessor final : public BalancePriceProcessor<HardCurrencyPrice> {
public:
    using Inject = runtime::di::Inject<IEcsContexts&>;
    using BalancePriceProcessor::BalancePriceProcessor;

protected:
    GameResourceId ResourceOf(const HardCurrencyPrice&) const override {
        return GameResourceId::HardCurrency;
    }
    std::string_view SpriteOf() const override { return "<sprite name=hard>"; }
};

class GameResourcePriceProcessor final : public BalancePriceProcessor<GameResourcePrice> {
public:
    using Inject = runtime::di::Inject<IEcsContexts&>;
    using BalancePriceProcessor::BalancePriceProcessor;

protected:
    GameResourceId ResourceOf(const GameResourcePrice& price) const override { return price.Id(); }
};

class EmptyRewardProcessor final : public RewardProcessor<EmptyReward> {
protected:
    runtime::Task<> DoProcessAsync(std::shared_ptr<EmptyReward>) override;
    runtime::Task<std::string> DoGetLabelAsync(std::shared_ptr<EmptyReward>, LabelOptions) override;
};

/// A reward added to one entry of the resource table.
template <typename TReward>
class BalanceRewardProcessor : public RewardProcessor<TReward> {
public:
    explicit BalanceRewardProcessor(IEcsContexts& contexts)
        : _contexts(contexts) {}

protected:
    virtual GameResourceId ResourceOf(const TReward& reward) const = 0;
    virtual std::string_view SpriteOf() const { return {}; }

    runtime::Task<> DoProcessAsync(std::shared_ptr<TReward> reward) override;
    runtime::Task<std::string> DoGetLabelAsync(std::shared_ptr<TReward> reward,
                                               LabelOptions options) override;

private:
    IEcsContexts& _contexts;
};

class SoftCurrencyRewardProcessor final : public BalanceRewardProcessor<SoftCurrencyReward> {
public:
    using Inject = runtime::di::Inject<IEcsContexts&>;
    using BalanceRewardProcessor::BalanceRewardProcessor;

protected:
    GameResourceId ResourceOf(const SoftCurrencyReward&) const override {
        return GameResourceId::SoftCurrency;
    }
    std::string_view SpriteOf() const override { return "<sprite name=soft>"; }
};

class HardCurrencyRewardProcessor final : public BalanceRewardProcessor<HardCurrencyReward> {
public:
    using Inject = runtime::di::Inject<IEcsContexts&>;
    using BalanceRewardProcessor::BalanceRewardProcessor;

protected:
    GameResourceId ResourceOf(const HardCurrencyReward&) const override {
        return GameResourceId::HardCurrency;
    }
    std::string_view SpriteOf() const override { return "<sprite name=hard>"; }
};

class GameResourceRewardProcessor final : public BalanceRewardProcessor<GameResourceReward> {
public:
    using Inject = runtime::di::Inject<IEcsContexts&>;
    using BalanceRewardProcessor::BalanceRewardProcessor;

protected:
    GameResourceId ResourceOf(const GameResourceReward& reward) const override { return reward.Id; }
};

} // namespace game
