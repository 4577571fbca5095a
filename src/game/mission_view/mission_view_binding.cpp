/*
 * Connects the views of a mission scene with the logic entities they show. Scene objects are first
 * converted to visual entities, which are then linked to logic by type and, except for the player,
 * by id. The functions keep no state of their own: links live in `VisualContext` and conversion is
 * left to the binder. Order icons are the one asynchronous part, made through the mission factory
 * and handed to the customer views.
 */
#include "game/mission_view/api/mission_view_binding.hpp"

#include "ecs/entity.hpp"
#include "engine/scene/component.hpp"
#include "game/mission/api/mission_ecs_factory.hpp"
#include "game/mission/api/mission_runtime_model.hpp"
#include "game/mission_view/api/visual_components.hpp"
#include "game/mission_view/customers/customer_view.hpp"
#include "game/mission_view/items/item_views.hpp"
#include "game/shell/api/scene_binding.hpp"
#include "game/shell/api/visual_ecs_binder.hpp"

namespace game::MissionViewBinding {

std::vector<ecs::Entity*> ConvertMissionScene(IVisualEcsBinder& binder, const ISceneView& sceneView) {
    return binder.ConvertAll(sceneView, ScopeBindType::Mission);
}

// The lists are taken by value so that they live in the coroutine across its waits. The factory is
// held by reference and must outlive the task, and `items` must hold no null pointers.
runtime::Task<> FillOrderIconsAsync(std::vector<ecs::Entity*> visuals,
                                    std::vector<const ItemRuntimeModel*> items, IMissionEcsFactory& factory) {
    for (ecs::Entity* visual : visuals) {
        const VCustomer* customer = visual->Get<VCustomer>();
        if (!customer || !customer->GetValue())
            continue;
        // The customer view can disappear while icons load, so it is held by a reference that can
        // be asked again afterwards.
        engine::Ref<CustomerEcsComponent> view(customer->GetValue());
        std::vector<runtime::Task<DynamicItemEcsComponent*>> loads;
        loads.reserve(items.size());
        // All requests of one customer start before the first is awaited. Customers are served one
        // after another, each with its own icons: two customers and three items make six views,
        // none from the pool.
        for (const ItemRuntimeModel* item : items)
            loads.push_back(factory.CreateItemViewAsync(*item, false, false));
        std::vector<std::pair<app::DbEntityId, engine::SceneObject*>> icons;
        for (std::size_t i = 0; i < loads.size(); ++i) {
            // Awaiting in list order keeps `loads[i]` paired with `items[i]`. An item whose view
            // is null still gets an entry, so the customer receives one pair per item.
            DynamicItemEcsComponent* icon = co_await std::move(loads[i]);
            icons.emplace_back(items[i]->Id(), icon ? &icon->Owner() : nullptr);
        }
        if (auto* alive = view.Get())
            alive->SetValues(icons);
    }
}

void LinkPlayer(VisualContext& visual, ecs::Entity& player) {
    visual.LinkViewsToLogic(player, LogicEcsObjectType::Player);
}

void LinkStation(VisualContext& visual, ecs::Entity& station, const app::DbEntityId& stationId) {
    visual.LinkViewsToLogic(station, stationId, LogicEcsObjectType::Station);
    visual.TryLinkViewsToLogic(station, stationId, LogicEcsObjectType::Visual);
}

void LinkGroup(VisualContext& visual, ecs::Entity& group, const app::DbEntityId& groupId) {
    visual.TryLinkViewsToLogic(group, groupId, LogicEcsObjectType::Group);
}

ecs::Entity& BindCreatedView(IVisualEcsBinder& binder, VisualContext& visual, SceneEcsEntity& sceneObject,
                             ecs::Entity& logic) {
    // Conversion comes first because the link needs the finished entity. The logic entity is given
    // to both steps.
    ecs::Entity& entity = binder.ConvertToEntity(sceneObject, ScopeBindType::Mission, &logic);
    visual.LinkViewToLogic(logic, entity);
    return entity;
}

std::vector<ecs::Entity*> FindById(const VisualContext& visual, const app::DbEntityId& id,
                                   LogicEcsObjectType type) {
    return visual.Find(id, type);
}

} // namespace game::MissionViewBinding
