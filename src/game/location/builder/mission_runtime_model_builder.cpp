/*
 * Gathers what a mission build needs from the running game and hands it to a fresh `MissionBuild`.
 * The location and its current mission come from the locations service, the upgrades from
 * entities, and the stations are those unlocked at the moment of the call. The builder holds only
 * references and a pointer, so the objects it was constructed with must outlive it.
 */
#include "game/location/builder/mission_runtime_model_builder.hpp"

#include "ecs/entity.hpp"
#include "foundation/random/global_random.hpp"
#include "game/location/api/location_components.hpp"
#include "game/location/api/locations_service.hpp"
#include "game/location/api/upgrade_extensions.hpp"
#include "game/location/builder/mission_build.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "game/shell/api/game_data.hpp"
#include "game/shell/api/location_models.hpp"
#include "game/shell/api/logic_config.hpp"
#include "game/shell/api/station_models.hpp"
#include "runtime/di/container.hpp"

namespace game {

MissionRuntimeModelBuilder::MissionRuntimeModelBuilder(IGameData& gameData, GameContext& gameContext,
                                                       ILocationsService& locations,
                                                       const LogicConfig& logicConfig,
                                                       foundation::GlobalRandom* random)
    : _gameData(gameData)
    , _gameContext(gameContext)
    , _locations(locations)
    , _logicConfig(logicConfig)
    , _random(random ? random : &foundation::GlobalRandom::Default()) {}

std::shared_ptr<MissionRuntimeModel> MissionRuntimeModelBuilder::Build(std::vector<std::string> useBoosters) {
    MissionBuildInput input;
    input.Data = &_gameData;
    input.Location = &_gameData.Get<LocationModel>(app::DbEntityId(_locations.LocationId()));
    input.Mission = _locations.GetCurrentMission();
    for (ecs::Entity* entity : _gameContext.AllOf<CUpgrade, CUpgradeLvl>().ToArray()) {
        const UpgradeModel* model = entity->Get<CUpgrade>()->Value;
        // An upgrade entity without a model is left out, so the entries passed on have a non-null
        // model.
        if (!model)
            continue;
        // Locked upgrades are not filtered out here; the third value carries the lock flag to the
        // build.
        input.Upgrades.push_back({model, entity->Get<CUpgradeLvl>()->Value, entity->Has<CUpgradeLocked>()});
    }
    // Unlocked stations keep the order of the location's list.
    for (const StationModel* station : input.Location->Stations)
        if (UpgradeExtensions::IsUnlocked(*station, _gameContext))
            input.Stations.push_back(station);
    input.MaxOrderRandCustomer = _logicConfig.MaxOrderRandCustomer;
    input.Random = _random;
    // The build is a temporary that takes over the input, so none of its state carries over to the
    // next call.
    return MissionBuild(std::move(input)).Run(useBoosters);
}

void InstallMissionBuilderBindings(runtime::di::Container& container) {
    container.Bind<MissionRuntimeModelBuilder, IMissionRuntimeModelBuilder>().AsSingle();
}

} // namespace game
