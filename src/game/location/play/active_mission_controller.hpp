// The mission bookkeeping of the active location over the game and mission contexts.
#pragma once

#include "game/location/api/active_mission_controller.hpp"
#include "runtime/di/inject.hpp"

namespace app {
class ISerializationService;
}
namespace engine {
class ITrustedClock;
}

namespace game {

class GameContext;
class IFinanceProcessor;
class ILocationsService;
class MissionContext;
struct LogicConfig;

class ActiveMissionController final : public IActiveMissionController {
public:
    using Inject =
        runtime::di::Inject<GameContext&, MissionContext&, engine::ITrustedClock&, IFinanceProcessor&,
                            app::ISerializationService&, ILocationsService&, const LogicConfig&>;
    ActiveMissionController(GameContext& game, MissionContext& mission, engine::ITrustedClock& clock,
                            IFinanceProcessor& finance, app::ISerializationService& serialization,
                            ILocationsService& locations, const LogicConfig& config)
        : _game(game)
        , _mission(mission)
        , _clock(clock)
        , _finance(finance)
        , _serialization(serialization)
        , _locations(locations)
        , _config(config) {}

    runtime::Task<> FailActiveMissionAsync() override;
    runtime::Task<> MissionStartedAsync() override;
    /// A win pays max(1, income boost) x the earned soft currency truncated to a whole number and
    /// moves the index to the recorded one + 1 (the current one + 1 when nothing was recorded). A loss
    /// spends a life unless the mission is exempt or started under unlimited lives.
    runtime::Task<std::shared_ptr<EndMissionInfo>> MissionCompletedAsync(EndLevelResult levelResult) override;

private:
    GameContext& _game;
    MissionContext& _mission;
    engine::ITrustedClock& _clock;
    IFinanceProcessor& _finance;
    app::ISerializationService& _serialization;
    ILocationsService& _locations;
    const LogicConfig& _config;
};

} // namespace game
