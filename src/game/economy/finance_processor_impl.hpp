// The finance processor: the registry of typed processors, payment, grant (packs split, chests
// refused) and labels. One per application; it reaches the loaded location's popup queue through the
// application's notice holder, which is empty while no location is loaded.
#pragma once

#include "game/economy/api/finance_processor.hpp"
#include "game/economy/api/reward_notice.hpp"
#include "runtime/di/container.hpp"
#include "runtime/ordered_map.hpp"

#include <memory>
#include <typeindex>

namespace game {

class FinanceProcessor final : public IFinanceProcessor, public runtime::di::IDisposable {
public:
    using Inject = runtime::di::Inject<runtime::di::WeakRef<IRewardNoticeController>>;
    explicit FinanceProcessor(runtime::di::WeakRef<IRewardNoticeController> notices);
    ~FinanceProcessor() override;

    void Resolve(runtime::di::Container& container) override;
    void Unregister(const IPriceProcessor& processor) override;
    void Unregister(const IRewardProcessor& processor) override;
    /// Registers one processor (what `Resolve` does for each).
    void Register(std::shared_ptr<IPriceProcessor> processor);
    void Register(std::shared_ptr<IRewardProcessor> processor);
    /// `Initialize` / `Shutdown` of every registered price processor, in registry order.
    void Initialize();
    void Shutdown();
    /// Detaches every processor and empties the registry.
    void Dispose() override;

    bool IsPurchaseProcessing() const override { return _isPurchaseProcessing; }
    bool IsEnough(const IPrice& price) override;
    EnoughSubscription SubscribeEnoughChanged(std::shared_ptr<IPrice> price, EnoughChanged action) override;
    void UnsubscribeEnoughChanged(const IPrice* price, EnoughSubscription subscription) override;
    runtime::Task<> ProcessAsync(std::shared_ptr<IPrice> price) override;
    runtime::Task<> ProcessAsync(std::shared_ptr<IReward> reward, RewardViewData data = {}) override;
    runtime::Task<std::string> GetLabelAsync(std::shared_ptr<IPrice> price,
                                             LabelOptions options = LabelOptions::Default) override;
    runtime::Task<std::string> GetLabelAsync(std::shared_ptr<IReward> reward,
                                             LabelOptions options = LabelOptions::Default) override;

private:
    IPriceProcessor* FindPrice(const IPrice& price) const;
    IRewardProcessor* FindReward(const IReward& reward) const;
    runtime::Task<> GrantAsync(std::shared_ptr<IReward> reward, RewardViewData data);
    runtime::Task<> GrantCommonAsync(std::shared_ptr<IReward> reward, RewardViewData data);
    runtime::Task<> GrantPackAsync(std::shared_ptr<IReward> pack, RewardViewData data);

    runtime::OrderedMap<std::type_index, std::shared_ptr<IPriceProcessor>> _price;
    runtime::OrderedMap<std::type_index, std::shared_ptr<IRewardProcessor>> _reward;
    runtime::di::WeakRef<IRewardNoticeController> _rewardNoticeController;
    bool _isPurchaseProcessing = false;
};

} // namespace game
