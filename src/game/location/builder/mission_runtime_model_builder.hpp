// Turns the current mission of the active location into the model a mission plays with: its unlocked
// stations with their order presets, station groups, item table with selling prices and looks, goals,
// settings, order randomness, hard and tutorial orders. Bought upgrades enter the mission only here.
// Each `Build` reads the configuration and the upgrade entities afresh and returns new records; call it
// while a location is loaded and the game context is not changing. A configuration error throws and
// changes nothing.
#pragma once

#include "game/mission/api/mission_runtime_model.hpp"
#include "runtime/di/inject.hpp"

namespace foundation {
class GlobalRandom;
}
namespace runtime::di {
class Container;
}

namespace game {

class GameContext;
class IGameData;
class ILocationsService;
struct LogicConfig;

class MissionRuntimeModelBuilder final : public IMissionRuntimeModelBuilder {
public:
    using Inject = runtime::di::Inject<IGameData&, GameContext&, ILocationsService&, const LogicConfig&>;
    /// `random` draws the start indices of the order sequences.
    MissionRuntimeModelBuilder(IGameData& gameData, GameContext& gameContext, ILocationsService& locations,
                               const LogicConfig& logicConfig, foundation::GlobalRandom* random = nullptr);

    /// `useBoosters` are booster ids, in the order they are used; repeats are kept.
    std::shared_ptr<MissionRuntimeModel> Build(std::vector<std::string> useBoosters) override;

private:
    IGameData& _gameData;
    GameContext& _gameContext;
    ILocationsService& _locations;
    const LogicConfig& _logicConfig;
    foundation::GlobalRandom* _random;
};

/// Binds `MissionRuntimeModelBuilder` as the location's `IMissionRuntimeModelBuilder` (a single). It
/// needs `IGameData`, `GameContext`, `ILocationsService` and `LogicConfig`; it adds no systems.
void InstallMissionBuilderBindings(runtime::di::Container& container);

} // namespace game
