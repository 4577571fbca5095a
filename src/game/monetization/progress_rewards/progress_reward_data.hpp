// The progress gifts' saved record ("Serialization.ProgressRewardData", one per location part of the
// profile) and the game-context component it mirrors.
#pragma once

#include "app/configdb/db_entity_id.hpp"
#include "app/persistence/profile_data.hpp"
#include "ecs/component.hpp"
#include "ecs/value_component.hpp"

#include <optional>
#include <vector>

namespace runtime {
class ModuleBuilder;
}

namespace game {

/// The ids of the loaded location's gifts already granted, in the order they were granted. Absent
/// reads as none.
struct CProgressRewardReceived final : ecs::ValueComponent<std::vector<app::DbEntityId>>, ecs::IUnique {};

struct ProgressRewardData final : app::ProfileSegmentJsonData {
    std::int32_t Version() const override { return 1; }
    /// None when the component was absent.
    std::optional<std::vector<app::DbEntityId>> RewardsReceived;
};

/// The table row, the component and the record (what saving and reading need, without the module).
void RegisterProgressRewardData(runtime::ModuleBuilder& module);

} // namespace game
