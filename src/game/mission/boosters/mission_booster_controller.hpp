// Using boosters in a mission. One use takes one unit of the booster's resource from the player's stock
// and makes an active-booster entity in the mission context: `CActiveBooster` with the booster's row,
// `CBoosterAutoDelete` unless the booster is permanent, and a `CTimeoutTimer` of its effect time when
// that is above 0. The systems of the booster systems file turn the active boosters into the mission's
// rule changes. One controller serves every mission of the location.
#pragma once

#include "game/mission/api/mission_booster_controller.hpp"
#include "runtime/di/inject.hpp"

namespace game {

class IFinanceProcessor;
class IGameData;
class MissionContext;

class MissionBoosterController final : public IMissionBoosterController {
public:
    using Inject = runtime::di::Inject<MissionContext&, IFinanceProcessor&, IGameData&>;
    MissionBoosterController(MissionContext& mission, IFinanceProcessor& finance, IGameData& gameData)
        : _mission(mission)
        , _finance(finance)
        , _gameData(gameData) {}

    runtime::Task<> UseBoosterAsync(GameResourceId resourceId) override;

private:
    MissionContext& _mission;
    IFinanceProcessor& _finance;
    IGameData& _gameData;
};

} // namespace game
