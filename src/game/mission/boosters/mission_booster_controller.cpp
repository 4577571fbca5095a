/*
 * Checks the stock, pays, announces the use and only then creates the active booster's entity.
 * Everything after the payment runs when its task completes, so an exception from it leaves no
 * event and no entity.
 */
#include "game/mission/boosters/mission_booster_controller.hpp"

#include "ecs/entity.hpp"
#include "game/economy/api/finance_processor.hpp"
#include "game/economy/api/prices.hpp"
#include "game/mission/api/mission_components.hpp"
#include "game/shell/api/booster_models.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "game/shell/api/game_data.hpp"
#include "game/shell/api/timer_extensions.hpp"

namespace game {

runtime::Task<> MissionBoosterController::UseBoosterAsync(GameResourceId resourceId) {
    const BoosterModel& booster = _gameData.Get<BoosterModel>(app::DbEntityId(resourceId.ToString()));
    std::shared_ptr<IPrice> price = std::make_shared<GameResourcePrice>(resourceId, 1.0);
    // Too little stock ends the task normally, so its completion alone does not tell the caller
    // that a booster was used.
    if (!_finance.IsEnough(*price))
        co_return;
    co_await _finance.ProcessAsync(price);

    // Listeners run before the entity exists and do not find this use among the active boosters
    // yet.
    BoosterUsed.Raise(resourceId);

    ecs::Entity& entity = _mission.CreateEntity();
    entity.Set<CActiveBooster>(&booster);
    if (!booster._permanent)
        entity.Add<CBoosterAutoDelete>();
    if (booster._effectTimeout > 0)
        CTimerEntityExtensions::Add<CTimeoutTimer>(entity, booster._effectTimeout,
                                                   "MissionBoosterController");
}

} // namespace game
