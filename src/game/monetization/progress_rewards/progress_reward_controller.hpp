// The loaded location's progress gifts: the state of the hub's three-gift bar and the passes that
// grant what the player has earned. One per location container; passes run one after another.
//
// A gift's id is written to `CProgressRewardReceived` in the frame its reward is credited, before its
// popup is awaited, so a save taken while the popup is open holds the grant and the id together.
#pragma once

#include "game/location/api/progress_reward_controller.hpp"
#include "runtime/di/inject.hpp"
#include "runtime/tasks/async_lock.hpp"

#include <memory>
#include <vector>

namespace runtime {
class TaskScope;
}

namespace game {

class GameContext;
class IFinanceProcessor;
class IGameData;
class ILocationsService;
class IRewardNoticeController;
class ITutorialController;
struct ProgressRewardModel;

class ProgressRewardController final : public IProgressRewardController,
                                       public std::enable_shared_from_this<ProgressRewardController> {
public:
    /// Gifts per bar.
    static constexpr int DisplayCount = 3;

    struct Services {
        GameContext& Game;
        IGameData& Data;
        ILocationsService& Locations;
        std::shared_ptr<IFinanceProcessor> Finance;
        std::shared_ptr<ITutorialController> Tutorial;
        std::shared_ptr<IRewardNoticeController> Notices;
        runtime::TaskScope& Tasks; ///< the location's; a pass stops when it ends
    };
    using Inject =
        runtime::di::Inject<GameContext&, IGameData&, ILocationsService&, std::shared_ptr<IFinanceProcessor>,
                            std::shared_ptr<ITutorialController>, std::shared_ptr<IRewardNoticeController>,
                            runtime::TaskScope&>;
    ProgressRewardController(GameContext& game, IGameData& data, ILocationsService& locations,
                             std::shared_ptr<IFinanceProcessor> finance,
                             std::shared_ptr<ITutorialController> tutorial,
                             std::shared_ptr<IRewardNoticeController> notices, runtime::TaskScope& tasks);
    ~ProgressRewardController() override;

    GiftProgress CalcVisibilityProgress() override;
    /// Waits for the previous pass and for any running tutorial step, then grants, in list order, every
    /// gift up to the current mission that is not yet recorded. A failed grant ends the pass with its
    /// failure; the gifts after it wait for the next pass. The pass runs in the location's scope.
    runtime::Task<> ProcessRewardsAsync() override;
    /// The mission number of the first gift beyond the current mission; -1 when there is none.
    int CalcNextRewardMissionIndex();

    /// The active location's gifts, in table order.
    std::vector<const ProgressRewardModel*> LocationRewards() const;

private:
    static runtime::Task<> PassAsync(std::shared_ptr<ProgressRewardController> self);
    int CurrentMissionNumber();

    Services _s;
    runtime::AsyncLock _lock;
};

} // namespace game
