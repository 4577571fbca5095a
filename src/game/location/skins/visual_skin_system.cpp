/*
 * Shows the state of the upgrades on the scene: which views are active and which sprite each one
 * wears. Any change in the watched groups redoes all upgrades, each going through its group,
 * stations, status visuals and props in turn. Visibility is mostly set at once, while sprites load
 * in tasks that may finish in any order. A request number per view settles that: a load applies
 * its result only while its number is still the view's latest. Views are held weakly, because the
 * scene can drop them during a load.
 */
#include "game/location/skins/visual_skin_system.hpp"

#include "app/assets/asset_provider.hpp"
#include "ecs/entity.hpp"
#include "engine/render/sprite.hpp"
#include "game/location/api/location_components.hpp"
#include "game/location/api/locations_service.hpp"
#include "game/location/api/upgrade_extensions.hpp"
#include "game/mission_view/api/entity_handle.hpp"
#include "game/mission_view/api/visual_components.hpp"
#include "game/shell/api/binding_components.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "game/shell/api/game_data.hpp"
#include "game/shell/api/location_models.hpp"
#include "game/shell/api/station_models.hpp"
#include "game/shell/api/visual_context.hpp"
#include "runtime/errors.hpp"
#include "runtime/log.hpp"

#include <algorithm>
#include <optional>
#include <type_traits>

namespace game {

namespace {

// Ties a status enum to the key texts used in the configuration. `ParseKey` and `NameOf` both read
// this table, so a new status needs an entry here or its key is rejected.
template <typename E>
struct StatusNames;
template <>
struct StatusNames<PlantsStatus> {
    static constexpr const char* Enum = "PlantsStatus";
    static constexpr std::pair<const char*, PlantsStatus> Names[] = {{"None", PlantsStatus::None},
                                                                     {"Growing", PlantsStatus::Growing},
                                                                     {"Blooming", PlantsStatus::Blooming},
                                                                     {"Withering", PlantsStatus::Withering},
                                                                     {"Dead", PlantsStatus::Dead}};
};
template <>
struct StatusNames<ProductionIndicatorStatus> {
    static constexpr const char* Enum = "ProductionIndicatorStatus";
    static constexpr std::pair<const char*, ProductionIndicatorStatus> Names[] = {
        {"Off", ProductionIndicatorStatus::Off}, {"On", ProductionIndicatorStatus::On}};
};

template <typename E>
const char* NameOf(E status) {
    for (const auto& [name, value] : StatusNames<E>::Names)
        if (value == status)
            return name;
    return "?";
}

/// The extra visual's key read as a status; "Failed to convert {0} to {1}" when it names none.
template <typename E>
E ParseKey(const StationModel::ExtraVisual& visual) {
    // The match is exact, case included: "Blooming" is found, "blooming" throws.
    for (const auto& [name, value] : StatusNames<E>::Names)
        if (visual._key == name)
            return value;
    throw runtime::FormatException("Failed to convert " + visual._key + " to " + StatusNames<E>::Enum);
}

std::vector<const StationGroupModel*> GroupsOf(const LocationModel& location) {
    return {location.Groups.begin(), location.Groups.end()};
}

std::vector<const StationModel*> StationsOf(const LocationModel& location) {
    return {location.Stations.begin(), location.Stations.end()};
}

const LocationModel& ActiveLocation(ILocationsService& locations, IGameData& data) {
    return data.Get<LocationModel>(app::DbEntityId(locations.LocationId()));
}

} // namespace

/// One visual view of a station as the walk over pots and lamps found it, held weakly.
struct VisualSkinSystem::StatusViews {
    const StationModel* Station = nullptr;
    // Taken when the batch is built and not read again after a load; a later lock change starts a
    // new batch with a newer request.
    bool Unlocked = false;
    EntityHandle Entity;
    ViewRef<ISkinEcsComponent> Skin;
    // The view's request number at the time the batch was built, compared again around each load.
    std::uint64_t Request = 0;
    bool HasPlants = false;
    ViewRef<IPlantsEcsComponent> Plants;
    bool HasIndicator = false;
    ViewRef<IProductionIndicatorEcsComponent> Indicator;
};

// Takes the groups and stations of the location that is active at construction, so an instance
// serves that one location and does not follow a switch.
VisualSkinSystem::VisualSkinSystem(GameContext& game, VisualContext& visual, app::IAssetProvider& assets,
                                   IPlayerPlanSkins& plans, ILocationsService& locations, IGameData& data)
    : VisualSkinSystem(game, visual, assets, plans, GroupsOf(ActiveLocation(locations, data)),
                       StationsOf(ActiveLocation(locations, data))) {}

VisualSkinSystem::VisualSkinSystem(GameContext& game, VisualContext& visual, app::IAssetProvider& assets,
                                   IPlayerPlanSkins& plans, std::vector<const StationGroupModel*> groups,
                                   std::vector<const StationModel*> stations)
    : _game(game)
    , _assets(assets)
    , _plans(plans)
    , _groups(std::move(groups))
    , _stations(std::move(stations))
    , _upgrades(game.AllOf<CUpgrade, CUpgradeLvl>())
    , _locks(game.AllOf<CUpgradeLocked>())
    , _skins(visual.AllOf<VSkin, VLogicRefId>())
    , _props(visual.AllOf<VPropSkin, VLogicRefId>()) {}

void VisualSkinSystem::Initialize() {
    UpdateAllSkins();
}

std::vector<ecs::MonitorPtr> VisualSkinSystem::Subscribe() {
    // The changed entities are ignored and everything is redone, since a new view, level or lock
    // can each affect any upgrade's look.
    auto update = [this](const std::vector<ecs::Entity*>&) { UpdateAllSkins(); };
    return {ecs::GroupExtension::OnAddedOrRemoved(_skins, ecs::MonitorProcessor(update)),
            ecs::GroupExtension::OnAddedOrRemoved(_upgrades, ecs::MonitorProcessor(update)),
            ecs::GroupExtension::OnAddedOrRemoved(_props, ecs::MonitorProcessor(update)),
            ecs::GroupExtension::OnAddedOrRemoved(_locks, ecs::MonitorProcessor(update))};
}

void VisualSkinSystem::UpdateAllSkins() {
    for (ecs::Entity* upgrade : _upgrades.ToArray())
        UpdateSkin(*upgrade);
}

void VisualSkinSystem::UpdateSkin(ecs::Entity& upgrade) {
    // With no skin view in the scene there is nothing to dress, and `SetStationSkins` would throw
    // for its missing views. The first skin added triggers a full update through the subscription.
    if (_skins.ToArray().empty())
        return;
    const UpgradeModel* model = upgrade.Get<CUpgrade>()->GetValue();
    if (!model)
        return;
    const int level = upgrade.Get<CUpgradeLvl>()->GetValue();
    // The order matters where a view is both a station view and a status visual: the status load
    // is requested later, gets the higher number and so wins over the plain station skin.
    SetGroupSkins(*model, level);
    SetStationSkins(*model, level);
    SetVisualSkins(*model, level);
    SetPropSkins(*model, level);
}

std::vector<ecs::Entity*> VisualSkinSystem::Views(const std::string& id, int type) const {
    std::vector<ecs::Entity*> views;
    for (ecs::Entity* e : _skins.ToArray()) {
        if (e->Get<VLogicRefId>()->GetValue().ToString() != id)
            continue;
        const auto* logicType = e->Get<VLogicTypeId>();
        // An entity without a logic type never matches. The type is needed besides the id because
        // a station's own view and its extra visual carry the same id.
        if (logicType && static_cast<int>(logicType->GetValue()) == type)
            views.push_back(e);
    }
    return views;
}

void VisualSkinSystem::SetGroupSkins(const UpgradeModel& model, int level) {
    // Only the first group tied to this upgrade is dressed; an upgrade without one is normal and
    // leaves quietly.
    auto it = std::find_if(_groups.begin(), _groups.end(),
                           [&](const StationGroupModel* g) { return g->UpgradeViewRef == model.Id(); });
    if (it == _groups.end())
        return;
    const StationGroupModel& group = **it;
    // A group without level views is left alone entirely, its active state included.
    if (group.MaxViewLevel() <= 0)
        return;
    const bool unlocked = UpgradeExtensions::IsUnlocked(model, _game);
    for (ecs::Entity* e : Views(group.Id().ToString(), static_cast<int>(LogicEcsObjectType::Group))) {
        ISkinEcsComponent* skin = e->Get<VSkin>()->GetValue();
        if (!skin)
            continue;
        skin->SetActive(unlocked);
        // Level 0 has no picture of its own: the view is still shown or hidden, but keeps its
        // present sprite.
        if (level > 0)
            LoadSkin(*skin, group.GetLevelView(level));
    }
}

void VisualSkinSystem::SetStationSkins(const UpgradeModel& model, int level) {
    for (const StationModel* station : _stations) {
        // No early exit here, since several stations may share one upgrade.
        if (station->_upgradeViewRef != model.Id())
            continue;
        const auto views = Views(station->Id().ToString(), static_cast<int>(LogicEcsObjectType::Station));
        // A station tied to the upgrade must have a view in the scene. The exception is not caught
        // in this class, so it also ends the update of the upgrades that follow.
        if (views.empty())
            throw runtime::InvalidOperationException("No Scene ECS Entities for station with id:" +
                                                     station->Id().ToString() + ". Skin component missing");
        const bool unlocked = UpgradeExtensions::IsUnlocked(*station, _game);
        for (ecs::Entity* e : views) {
            ISkinEcsComponent* skin = e->Get<VSkin>()->GetValue();
            if (skin)
                skin->SetActive(unlocked);
            // The plan marks do not depend on the skin, so they are updated even when the skin
            // component holds no view.
            if (const auto* plan = e->Get<VPlayerPlan>())
                _plans.SetGroupSplit(*plan, model.GetLevel(level)._isGroupSplit);
            if (skin && level > 0 && !station->_upgradeViews.empty())
                LoadSkin(*skin, LevelViewOf(station->_upgradeViews, level));
        }
    }
}

// Gathers the plant and lamp views of all stations whose extra visuals name this upgrade, then
// loads their pictures in one task. The scene is read here, before any waiting; the task works
// only on the collected weak references.
void VisualSkinSystem::SetVisualSkins(const UpgradeModel& model, int level) {
    std::vector<StatusViews> views;
    for (const StationModel* station : _stations) {
        const auto& extras = station->_extraVisuals;
        if (std::none_of(extras.begin(), extras.end(),
                         [&](const StationModel::ExtraVisual& v) { return v._upgradeId == model.Id(); }))
            continue;
        const bool unlocked = UpgradeExtensions::IsUnlocked(*station, _game);
        // The status pictures live on a visual of the station, or on the station's own view.
        auto targets = Views(station->Id().ToString(), static_cast<int>(LogicEcsObjectType::Visual));
        // The station's own view joins only when it carries plants or a lamp; otherwise its plain
        // skin from `SetStationSkins` would be put out of date for nothing.
        for (ecs::Entity* e : Views(station->Id().ToString(), static_cast<int>(LogicEcsObjectType::Station)))
            if (e->Has<VPlants>() || e->Has<VProductionIndicator>())
                targets.push_back(e);
        for (ecs::Entity* e : targets) {
            StatusViews v;
            v.Station = station;
            v.Unlocked = unlocked;
            v.Entity = EntityHandle(e);
            v.Skin = e->Get<VSkin>()->Ref();
            // Claiming the number now makes loads started earlier for this view out of date, even
            // before the new pictures arrive.
            v.Request = NextRequest(v.Skin.Get());
            if (const auto* plants = e->Get<VPlants>()) {
                v.HasPlants = true;
                v.Plants = plants->Ref();
            }
            if (const auto* indicator = e->Get<VProductionIndicator>()) {
                v.HasIndicator = true;
                v.Indicator = indicator->Ref();
            }
            views.push_back(std::move(v));
        }
    }
    // The list is passed as an argument and moved into the coroutine, which then owns it across
    // its waits; a capture would last only as long as the lambda.
    if (!views.empty())
        (void)_tasks.Start(
            [this](std::vector<StatusViews> v, int l) { return SetVisualSkinsAsync(std::move(v), l); },
            std::move(views), level);
}

template <typename TStatus>
runtime::Task<std::map<TStatus, SpritePtr>>
VisualSkinSystem::LoadStatusPicturesAsync(std::vector<std::pair<TStatus, std::optional<std::string>>> names) {
    // Loads one picture after another and gives either the full set or an exception, so a caller
    // never receives a map with a null sprite. A status without a name fails in the same way as a
    // sprite that could not be loaded.
    std::map<TStatus, SpritePtr> pictures;
    for (const auto& [status, name] : names) {
        SpritePtr sprite = name ? co_await LoadSpriteAsync(*name) : nullptr;
        if (!sprite)
            throw runtime::InvalidOperationException(std::string("Could not load: ") + NameOf(status) +
                                                     " sprite!");
        pictures[status] = std::move(sprite);
    }
    co_return pictures;
}

// Handles the views in turn, plants before lamps for each. An ordinary error is logged and ends
// the batch, so the views after the failing one keep their present pictures.
runtime::Task<> VisualSkinSystem::SetVisualSkinsAsync(std::vector<StatusViews> views, int level) {
    try {
        for (StatusViews& v : views) {
            const auto& extras = v.Station->_extraVisuals;
            // The first extra visual of each status names its picture for this level.
            auto picturesOf = [&](auto... statuses) {
                using E = std::common_type_t<decltype(statuses)...>;
                const auto pictureOf = [&](E status) -> std::optional<std::string> {
                    // Keys are parsed up to the first match, so an unreadable key before it
                    // throws, while one after it is not reached. Of two "Blooming" entries the
                    // first supplies the picture.
                    for (const auto& extra : extras)
                        if (ParseKey<E>(extra) == status)
                            return extra.GetLevelView(level);
                    return std::nullopt;
                };
                return std::vector<std::pair<E, std::optional<std::string>>>{
                    {statuses, pictureOf(statuses)}...};
            };
            // Asked again after each load, because during the wait the entity may have died or a
            // newer update may have taken over the view.
            auto live = [&] { return v.Entity.Alive() && IsCurrent(v.Skin.Get(), v.Request); };

            if (v.HasPlants && live()) {
                if (auto* skin = v.Skin.Get())
                    skin->SetActive(v.Unlocked);
                auto flowers = co_await LoadStatusPicturesAsync(
                    picturesOf(PlantsStatus::Blooming, PlantsStatus::Dead, PlantsStatus::Withering));
                if (live()) {
                    // Blooming is the starting picture; the whole set goes to the plants
                    // component, which can then change it by status.
                    if (auto* skin = v.Skin.Get())
                        skin->SetSkin(flowers[PlantsStatus::Blooming]);
                    if (auto* plants = v.Plants.Get())
                        plants->SetFlowers(flowers);
                }
            }

            if (v.HasIndicator && live()) {
                if (auto* skin = v.Skin.Get())
                    skin->SetActive(v.Unlocked);
                // The reference is read again after the load instead of reusing this pointer,
                // which may no longer be valid by then.
                auto* indicator = v.Indicator.Get();
                // A lamp that asks for no pictures costs no load. Lamps are the last step for a
                // view, so `continue` skips nothing else.
                if (!indicator || !indicator->RequireViews())
                    continue;
                auto lamps = co_await LoadStatusPicturesAsync(
                    picturesOf(ProductionIndicatorStatus::On, ProductionIndicatorStatus::Off));
                if (live()) {
                    if (auto* skin = v.Skin.Get())
                        skin->SetSkin(lamps[ProductionIndicatorStatus::Off]);
                    if (auto* lamp = v.Indicator.Get())
                        lamp->SetIndicatorViews(lamps);
                }
            }
        }
    } catch (const runtime::OperationCanceledException&) {
        // Cancellation must reach the task's owner, so it is passed on and not logged as an error.
        throw;
    } catch (const std::exception& e) {
        runtime::Log::Error(e.what());
    }
}

void VisualSkinSystem::SetPropSkins(const UpgradeModel& model, int level) {
    // Props refer to the upgrade's own id, not to a station, and choose their look from the level
    // themselves. Level 0 is passed on too, so a prop can show its unbought state.
    for (ecs::Entity* e : _props.ToArray())
        if (e->Get<VLogicRefId>()->GetValue() == model.Id())
            if (IPropSkinEcsComponent* prop = e->Get<VPropSkin>()->GetValue())
                prop->SetUpgradeLvl(level);
}

std::uint64_t VisualSkinSystem::NextRequest(const ISkinEcsComponent* view) {
    // One counter serves all views, so a new view at the address of an old one still gets a
    // different number. If a load holds 4 and the next takes 5, the result of 4 is dropped even
    // when it arrives last.
    return _requests[view] = ++_lastRequest;
}

bool VisualSkinSystem::IsCurrent(const ISkinEcsComponent* view, std::uint64_t request) const {
    // Without a skin view there is no number to compare, so plants and lamps on such an entity
    // still get their pictures; `SetVisualSkinsAsync` checks separately that the entity is alive.
    if (!view)
        return true;
    auto it = _requests.find(view);
    return it != _requests.end() && it->second == request;
}

void VisualSkinSystem::LoadSkin(ISkinEcsComponent& view, std::string name) {
    // The number is taken before the task starts, so the order of the calls decides which sprite
    // stays, not the order in which loads finish.
    const std::uint64_t request = NextRequest(&view);
    (void)_tasks.Start([this](ViewRef<ISkinEcsComponent> v, std::uint64_t r,
                              std::string n) { return LoadSkinAsync(std::move(v), r, std::move(n)); },
                       ViewRef<ISkinEcsComponent>(&view), request, std::move(name));
}

runtime::Task<> VisualSkinSystem::LoadSkinAsync(ViewRef<ISkinEcsComponent> view, std::uint64_t request,
                                                std::string name) {
    SpritePtr sprite = co_await LoadSpriteAsync(std::move(name));
    // The view is looked up only after the wait. A failed load, a vanished view or a newer request
    // all leave the present sprite in place.
    ISkinEcsComponent* target = view.Get();
    if (sprite && target && IsCurrent(target, request))
        target->SetSkin(std::move(sprite));
}

// Turns a failed load into null and lets each caller decide: a plain skin keeps its old sprite,
// while a status set treats it as an error. Cancellation is no failure and passes through.
runtime::Task<SpritePtr> VisualSkinSystem::LoadSpriteAsync(std::string name) {
    try {
        co_return co_await _assets.LoadAsync<engine::Sprite>(std::move(name),
                                                             std::string(app::AssetCategory::Persistent));
    } catch (const runtime::OperationCanceledException&) {
        throw;
    } catch (const std::exception&) {
        co_return nullptr;
    }
}

} // namespace game
