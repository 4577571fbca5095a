// How the mission's scene becomes visual entities and how those are tied to the mission's logic
// entities. Entering a mission converts the scene view for the mission's lifetime, then links the
// player, every station and every group; item views are tied to their item when they are made.
#pragma once

#include "app/configdb/db_entity_id.hpp"
#include "game/shell/api/binding_components.hpp"
#include "game/shell/api/visual_context.hpp"
#include "runtime/tasks/task.hpp"

#include <vector>

namespace ecs {
class Entity;
}

namespace game {

class ISceneView;
class IMissionEcsFactory;
class ItemRuntimeModel;
class IVisualEcsBinder;
class SceneEcsEntity;

namespace MissionViewBinding {

/// A visual entity, without logic link, for every auto-bound object of the view that has a view of
/// the mission's lifetime; views of the location's lifetime alone are left out.
std::vector<ecs::Entity*> ConvertMissionScene(IVisualEcsBinder& binder, const ISceneView& sceneView);

/// Gives every customer view among `visuals` one icon of each item it may be asked for, made by
/// `factory` in the order of `items`; a customer view gone meanwhile is left out.
runtime::Task<> FillOrderIconsAsync(std::vector<ecs::Entity*> visuals,
                                    std::vector<const ItemRuntimeModel*> items, IMissionEcsFactory& factory);

/// The player shows through every visual of type `Player`.
void LinkPlayer(VisualContext& visual, ecs::Entity& player);
/// A station shows through the visuals of its id and type `Station`, at least one (otherwise the
/// `InvalidOperationException` "Cannot bind logic entity ..." and nothing is linked), then those of
/// its id and type `Visual`, if any.
void LinkStation(VisualContext& visual, ecs::Entity& station, const app::DbEntityId& stationId);
/// A group shows through the visuals of its id and type `Group`, if any.
void LinkGroup(VisualContext& visual, ecs::Entity& group, const app::DbEntityId& groupId);

/// A new visual entity for an object made at run time (an item view), linked both ways to `logic`.
ecs::Entity& BindCreatedView(IVisualEcsBinder& binder, VisualContext& visual, SceneEcsEntity& sceneObject,
                             ecs::Entity& logic);

/// The visual entities with that logic id (and that type unless None), linked or not, in group order:
/// timer views are found by group id, the watering can, tutorial buttons and helpers by their own id.
std::vector<ecs::Entity*> FindById(const VisualContext& visual, const app::DbEntityId& id,
                                   LogicEcsObjectType type = LogicEcsObjectType::None);

/// The views `TComponent` of those entities, in the same order; null views (destroyed objects) skipped.
template <typename TComponent>
auto FindViewsById(const VisualContext& visual, const app::DbEntityId& id,
                   LogicEcsObjectType type = LogicEcsObjectType::None) {
    std::vector<typename TComponent::ValueType> views;
    for (ecs::Entity* e : FindById(visual, id, type))
        if (const auto* c = e->template Get<TComponent>())
            if (auto view = c->GetValue())
                views.push_back(view);
    return views;
}

} // namespace MissionViewBinding

} // namespace game
