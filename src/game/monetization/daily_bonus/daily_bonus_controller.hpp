// Offers the daily gift once per UTC calendar date of the trusted clock, from the mission number the
// tuning names and while the "DailyBonus" display tag is on. One per location container.
//
// The day's reward is credited when the player closes the popup; the claim is recorded in the same
// frame (also when the grant fails, so that a broken row does not come back on every start), and the
// reward's own popup follows after that.
#pragma once

#include "game/location/api/daily_bonus_controller.hpp"
#include "runtime/di/inject.hpp"

#include <memory>
#include <optional>

namespace engine {
class ITrustedClock;
}
namespace runtime {
class TaskScope;
}
namespace ui {
class IScreenManager;
}

namespace game {

class GameContext;
class IFinanceProcessor;
class IGameData;
class IRewardNoticeController;

class DailyBonusController final : public IDailyBonusController,
                                   public std::enable_shared_from_this<DailyBonusController> {
public:
    struct Services {
        GameContext& Game;
        IGameData& Data;
        engine::ITrustedClock& Clock;
        ui::IScreenManager& Screens;
        std::shared_ptr<IFinanceProcessor> Finance;
        std::shared_ptr<IRewardNoticeController> Notices;
        runtime::TaskScope& Tasks;
    };
    using Inject = runtime::di::Inject<GameContext&, IGameData&, engine::ITrustedClock&, ui::IScreenManager&,
                                       std::shared_ptr<IFinanceProcessor>,
                                       std::shared_ptr<IRewardNoticeController>, runtime::TaskScope&>;
    DailyBonusController(GameContext& game, IGameData& data, engine::ITrustedClock& clock,
                         ui::IScreenManager& screens, std::shared_ptr<IFinanceProcessor> finance,
                         std::shared_ptr<IRewardNoticeController> notices, runtime::TaskScope& tasks);

    /// Shows the cycle and grants today's gift when one is due; completes at once otherwise. A failed
    /// grant still records the claim, then fails the call.
    runtime::Task<> TryShowDailyBonusAsync() override;

    /// Today's 1-based day number when a gift is due now; none otherwise.
    std::optional<int> DueDayNumber();

private:
    static runtime::Task<> ClaimAsync(std::shared_ptr<DailyBonusController> self, int dayNumber);

    Services _s;
};

} // namespace game
