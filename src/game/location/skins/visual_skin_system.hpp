// Shows the bought upgrade levels in the location's scene: the looks of station groups, stations,
// their pots and grow lamps, the florist's plan marks and the props; stations whose unlock conditions
// do not hold are hidden. Runs every upgrade again when the feature starts and whenever skins, props,
// upgrades or their locks come or go (a committed change counts).
//
// Pictures load by name from the persistent assets. A group's or station's look is set when its load
// completes, unless a newer load for that view was started since or the view is gone; a load that fails
// counts as no picture and changes nothing. Pots and lamps are done by one detached walk per upgrade,
// loading one picture after another; it holds its views weakly, and a newer walk over a view makes the
// older one's pictures stale. A missing or unreadable status picture ends that walk with an error in
// the log. Every load belongs to the system's own task scope and ends with it.
#pragma once

#include "ecs/systems.hpp"
#include "game/mission_view/api/view_contracts.hpp"
#include "game/mission_view/api/view_ref.hpp"
#include "runtime/di/inject.hpp"
#include "runtime/tasks/task.hpp"
#include "runtime/tasks/task_scope.hpp"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace app {
class IAssetProvider;
}
namespace ecs {
class Entity;
class Group;
} // namespace ecs

namespace game {

class GameContext;
class IGameData;
class ILocationsService;
class VisualContext;
struct StationGroupModel;
struct StationModel;
struct UpgradeModel;
struct VPlayerPlan;

/// The florist's plan marks are drawn by the station views; the skin system reaches their group-split
/// mode only through this port.
class IPlayerPlanSkins {
public:
    virtual ~IPlayerPlanSkins() = default;
    virtual void SetGroupSplit(const VPlayerPlan& plan, bool isGroupSplit) = 0;
};

class VisualSkinSystem final : public ecs::ReactiveSystem, public ecs::IInitializeSystem {
public:
    using Inject = runtime::di::Inject<GameContext&, VisualContext&, app::IAssetProvider&, IPlayerPlanSkins&,
                                       ILocationsService&, IGameData&>;
    /// Reads the active location's groups and stations once.
    VisualSkinSystem(GameContext& game, VisualContext& visual, app::IAssetProvider& assets,
                     IPlayerPlanSkins& plans, ILocationsService& locations, IGameData& data);
    VisualSkinSystem(GameContext& game, VisualContext& visual, app::IAssetProvider& assets,
                     IPlayerPlanSkins& plans, std::vector<const StationGroupModel*> groups,
                     std::vector<const StationModel*> stations);

    /// Updates every upgrade.
    void Initialize() override;
    std::vector<ecs::MonitorPtr> Subscribe() override;

    void UpdateAllSkins();
    /// `InvalidOperationException` "No Scene ECS Entities for station with id:{0}. Skin component
    /// missing" for a station of the upgrade without a station skin view; the upgrade's later steps
    /// are not done.
    void UpdateSkin(ecs::Entity& upgrade);

private:
    struct StatusViews;

    void SetGroupSkins(const UpgradeModel& model, int level);
    void SetStationSkins(const UpgradeModel& model, int level);
    void SetVisualSkins(const UpgradeModel& model, int level);
    void SetPropSkins(const UpgradeModel& model, int level);
    std::vector<ecs::Entity*> Views(const std::string& id, int type) const;
    /// Starts loading `name` for the view; only the newest load for a view lands.
    void LoadSkin(ISkinEcsComponent& view, std::string name);
    runtime::Task<> LoadSkinAsync(ViewRef<ISkinEcsComponent> view, std::uint64_t request, std::string name);
    runtime::Task<> SetVisualSkinsAsync(std::vector<StatusViews> views, int level);
    runtime::Task<SpritePtr> LoadSpriteAsync(std::string name);
    /// The picture of each status from its name; a status without a name or whose picture cannot be
    /// loaded is an `InvalidOperationException` "Could not load: <status> sprite!".
    template <typename TStatus>
    runtime::Task<std::map<TStatus, SpritePtr>>
    LoadStatusPicturesAsync(std::vector<std::pair<TStatus, std::optional<std::string>>> names);
    std::uint64_t NextRequest(const ISkinEcsComponent* view);
    bool IsCurrent(const ISkinEcsComponent* view, std::uint64_t request) const;

    GameContext& _game;
    app::IAssetProvider& _assets;
    IPlayerPlanSkins& _plans;
    std::vector<const StationGroupModel*> _groups;
    std::vector<const StationModel*> _stations;
    ecs::Group& _upgrades;
    ecs::Group& _locks;
    ecs::Group& _skins;
    ecs::Group& _props;
    std::map<const ISkinEcsComponent*, std::uint64_t> _requests;
    std::uint64_t _lastRequest = 0;
    runtime::TaskScope _tasks; ///< last: ends before the members its loads use
};

} // namespace game
