/*
 * Recomputes from scratch which station groups have an unlocked station, then switches every
 * helper view on or off by whether its id is among those groups. The start and all three monitors
 * lead to the same pass, and nothing is remembered between passes, so the order in which views,
 * mission index and upgrades arrive does not matter.
 */
#include "game/location/systems/helper_unlock_system.hpp"

#include "ecs/collector.hpp"
#include "game/location/api/location_components.hpp"
#include "game/location/api/upgrade_extensions.hpp"
#include "game/mission_view/api/visual_components.hpp"
#include "game/mission_view/characters/helper_character_view.hpp"
#include "game/shell/api/binding_components.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "game/shell/api/game_data.hpp"
#include "game/shell/api/station_models.hpp"
#include "game/shell/api/visual_context.hpp"

#include <algorithm>
#include <vector>

namespace game {

HelperUnlockSystem::HelperUnlockSystem(GameContext& game, VisualContext& visual, IGameData& data)
    : _game(game)
    , _data(data)
    , _helpers(visual.AllOf<VHelperCharacterUnlock, VLogicRefId>())
    , _upgrades(game.AllOf<CUpgrade, CUpgradeLvl>()) {}

void HelperUnlockSystem::Initialize() {
    UpdateHelpers();
}

std::vector<ecs::MonitorPtr> HelperUnlockSystem::Subscribe() {
    auto update = ecs::EventMonitorProcessor([this] { UpdateHelpers(); });
    return {ecs::GroupExtension::OnAdded(_helpers, update),
            ecs::GroupExtension::OnAdded(_game.AllOf<CCurrentMissionIndex>(), update),
            ecs::GroupExtension::OnAddedOrRemoved(_upgrades, update)};
}

void HelperUnlockSystem::UpdateHelpers() {
    std::vector<app::DbEntityId> unlockedGroups;
    const auto stations = _data.All<StationModel>();
    for (std::size_t i = 0; i < stations.Count(); ++i) {
        const StationModel& station = stations.At(i);
        if (!UpgradeExtensions::IsUnlocked(station, _game))
            continue;
        // A group is listed once however many of its stations are unlocked. With unlocked stations
        // in groups A and A and a locked one in B, the list is just A.
        if (std::find(unlockedGroups.begin(), unlockedGroups.end(), station._groupId) == unlockedGroups.end())
            unlockedGroups.push_back(station._groupId);
    }
    for (ecs::Entity* entity : _helpers.ToArray()) {
        HelperCharacterUnlockEcsComponent* helper = entity->Get<VHelperCharacterUnlock>()->GetValue();
        if (!helper)
            continue;
        const app::DbEntityId& id = entity->Get<VLogicRefId>()->GetValue();
        // Called with false too, so a helper whose group is no longer in the list is hidden again.
        helper->SetActive(std::find(unlockedGroups.begin(), unlockedGroups.end(), id) !=
                          unlockedGroups.end());
    }
}

} // namespace game
