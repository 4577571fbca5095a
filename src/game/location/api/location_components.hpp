// Game-context components of the location meta-game: the location entities, the active location's
// mission bookkeeping and the station upgrades. A unique component has one carrier entity in the game
// context; an absent unique value reads as its type's default (index 0, no action). A flag is a component
// without value: present means true. Instants are UTC times of the trusted clock.
#pragma once

#include "app/configdb/db_entity_id.hpp"
#include "ecs/component.hpp"
#include "ecs/value_component.hpp"
#include "runtime/time/date_time.hpp"

#include <cstdint>

namespace runtime {
class ModuleBuilder;
}

namespace game {

struct LocationModel;
struct MissionModel;
struct UpgradeModel;

/// What to do once the location is entered; `FirstLaunch` on the first entry after the game started.
enum class AutoAction : std::int32_t {
    None = 0,
    AutostartMission = 1,
    OpenUpgrades = 2,
    FirstLaunch = 3,
    ForceOpenUpgrades = 4,
};

// --- Location entities: one per configured location, identified by its row's id.

/// The location's configuration row.
struct CLocation final : ecs::ValueComponent<const LocationModel*> {};

/// The location is open to the player; never removed while the entity lives.
struct CUnlocked final : ecs::IComponent {};

/// The location produces passive income (set or cleared on every unlock evaluation).
struct CPassiveIncomeEnabled final : ecs::IComponent {};

/// When the location's passive income was last collected; absent counts as the smallest instant.
struct CLastPassiveIncomeTime final : ecs::ValueComponent<runtime::DateTime> {};

// --- The active location and mission (unique).

/// The 0-based index of the current mission in the active location's list; may run past its end.
struct CCurrentMissionIndex final : ecs::ValueComponent<std::int32_t>, ecs::IUnique {};

/// How often the current mission has been lost since it was last won (absent counts as 0).
struct CReplayCount final : ecs::ValueComponent<std::int32_t>, ecs::IUnique {};

/// What the location controller does once the location has been entered.
struct CEnterLocationAction final : ecs::ValueComponent<AutoAction>, ecs::IUnique {};

/// The mission that runs, or ran when the game stopped: present from its start until it is closed.
/// A pooled instance keeps old fields: write every one.
struct CActiveMissionInfo final : ecs::IComponent, ecs::IUnique {
    app::DbEntityId MissionId;
    std::int64_t StartTime = 0; ///< UTC ticks
    bool HasInfinityLives = false;
    std::int32_t MissionIndex = 0;
};

/// What the mission report needs besides `CActiveMissionInfo`; never saved.
struct CActiveMissionAnalytics final : ecs::IComponent, ecs::IUnique {
    app::DbEntityId LocationId;
    bool IsInfinityLevel = false;
};

// --- Upgrade entities: one per station upgrade of the active location.

/// The upgrade's configuration row.
struct CUpgrade final : ecs::ValueComponent<const UpgradeModel*> {};

/// The bought level; 0 = not bought.
struct CUpgradeLvl final : ecs::ValueComponent<std::int32_t> {};

/// The upgrade's unlock conditions do not hold.
struct CUpgradeLocked final : ecs::IComponent {};

/// The level on its way while a timed delivery runs; present only together with a `CGlobalTimer`.
struct CDelivery final : ecs::ValueComponent<std::int32_t> {};

/// The result of closing a mission: the soft currency it added (0 for a loss) and its row.
class EndMissionInfo final {
public:
    EndMissionInfo(double totalEarnedSoft, const MissionModel& mission)
        : _totalEarnedSoft(totalEarnedSoft)
        , _mission(&mission) {}

    double TotalEarnedSoft() const { return _totalEarnedSoft; }
    const game::MissionModel& MissionModel() const { return *_mission; }

private:
    double _totalEarnedSoft;
    const game::MissionModel* _mission;
};

/// Registers `AutoAction` and the components above ("Game.Locations.<name>"), all in the game context.
void RegisterLocationComponents(runtime::ModuleBuilder& module);

} // namespace game
