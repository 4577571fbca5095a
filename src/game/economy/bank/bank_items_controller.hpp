// The bank's active items: which configured items are offered now, and the questions asked about one
// item. Keeps no state of its own but one reusable filter context; the lists and times live on the
// game context (and in the save).
#pragma once

#include "game/economy/api/bank_items_controller.hpp"
#include "game/economy/api/view_filter_ctx.hpp"
#include "runtime/di/inject.hpp"

#include <vector>

namespace engine {
class ITrustedClock;
}

namespace game {

class IEcsContexts;
class IGameData;
class ILocationsService;
class IOffersController;

class BankItemsController final : public IBankItemsController {
public:
    using Inject = runtime::di::Inject<IEcsContexts&, engine::ITrustedClock&, ILocationsService&, IGameData&,
                                       IOffersController&>;
    /// Every reference must outlive the controller.
    BankItemsController(IEcsContexts& contexts, engine::ITrustedClock& clock, ILocationsService& locations,
                        IGameData& data, IOffersController& offers);

    bool isDisplayEnabled(const BankItemModel& model) override;
    std::pair<TimerStatus, std::optional<float>> GetRemainingSec(const BankItemModel& model) override;
    std::optional<float> GetSpanSecSinceLastTimeout(const BankItemModel& model) override;
    void ReportItemOffered(const BankItemModel& model) override;
    bool IsPurchasingEnabled(const BankItemModel& model) override;
    bool IsFilterEnabled(const IViewFilter& filter) override;
    void RecordTimeoutTime(const BankItemModel& model) override;
    std::string ProcessFakePrice(const std::string& originalPrice, const BankItemModel& model) override;
    void UpdateBankItems() override;

private:
    void Prepare(const BankItemModel& model);
    /// Drops at most one item of `active` (in place); true when one was dropped.
    bool DropOne(std::vector<const BankItemModel*>& active);
    bool IsTimeoutAvailable(const BankItemModel& model);

    IEcsContexts& _contexts;
    engine::ITrustedClock& _clock;
    ILocationsService& _locations;
    IGameData& _data;
    IOffersController& _offers;
    ViewFilterCtx _ctx;
};

} // namespace game
