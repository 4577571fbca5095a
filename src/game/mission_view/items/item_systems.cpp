/*
 * Gives items their views, moves those views between sockets and hands them back to the pool. A
 * new item is marked `CGenerating` while its view loads; once the view is bound, removing the mark
 * makes the socket system place it. From then on, changes of `CStationRef` move the view, until
 * the destruction of the item returns it. The systems do not call each other: they work together
 * through components on the logic and visual entities.
 */
#include "game/mission_view/items/item_systems.hpp"

#include "ecs/collector.hpp"
#include "ecs/entity.hpp"
#include "engine/scene/scene_object.hpp"
#include "game/mission/api/mission_components.hpp"
#include "game/mission/api/mission_runtime_model.hpp"
#include "game/mission_view/api/entity_handle.hpp"
#include "game/mission_view/api/item_view_factory.hpp"
#include "game/mission_view/api/mission_view_binding.hpp"
#include "game/mission_view/api/visual_components.hpp"
#include "game/mission_view/items/item_views.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "game/shell/api/scene_binding.hpp"
#include "game/shell/api/sound_effects.hpp"
#include "game/shell/api/visual_context.hpp"
#include "game/shell/api/visual_ecs_binder.hpp"
#include "runtime/log.hpp"
#include "toolkit/pool/object_pool.hpp"

namespace game {

namespace {

// `ClearParent` also detaches the view from the object it hangs under, so it does not stay in a
// holder's hierarchy.
void ReturnToPool(DynamicItemEcsComponent& view) {
    toolkit::ObjectPool::Instance().Recycle(engine::Ref<engine::Component>(&view), 0,
                                            toolkit::ObjectPool::PoolParams::ClearParent);
}

// The item is passed as a handle because it may be destroyed during the load. The creation index
// comes separately, since a dead handle can no longer give it for the log. `model` is read after
// the wait even when the item is gone, so it must outlive the load.
runtime::Task<> CreateViewAsync(IItemViewFactory* factory, IVisualEcsBinder* binder, VisualContext* visual,
                                EntityHandle item, int creationIndex, const ItemRuntimeModel* model) {
    DynamicItemEcsComponent* arrived = co_await factory->CreateItemViewAsync(*model, true, true);
    PooledViewHandle<DynamicItemEcsComponent> view(arrived);
    if (!view)
        co_return;
    ecs::Entity* logic = item.Get();
    if (!logic) {
        runtime::Log::Warning("Logic entity #" + std::to_string(creationIndex) + " for Item with id#" +
                              model->Id().ToString() + " was destroyed during async Item View creation!");
        ReturnToPool(*view.Get());
        co_return;
    }
    auto* marker = view.Get()->Owner().GetComponent<SceneEcsEntity>();
    if (!marker)
        throw runtime::InvalidOperationException("The item view of " + model->Id().ToString() +
                                                 " has no scene marker");
    // Binding comes before the mark is removed: the removal triggers `ItemSocketVisualSystem`,
    // whose `ViewOf` finds a view only through its link to the item.
    MissionViewBinding::BindCreatedView(*binder, *visual, *marker, *logic);
    logic->Remove<CGenerating>();
}

} // namespace

// Creation. ------------------------------------------------------------------------------------------

ItemCreationVisualSystem::ItemCreationVisualSystem(MissionContext& mission, VisualContext& visual,
                                                   IVisualEcsBinder& binder, IItemViewFactory& factory)
    : _mission(mission)
    , _visual(visual)
    , _binder(binder)
    , _factory(factory)
    , _scope(std::make_unique<runtime::TaskScope>()) {}

ItemCreationVisualSystem::~ItemCreationVisualSystem() {
    // Running loads hold plain pointers to the factory, the binder and the visual context, so they
    // are cancelled along with the system.
    _scope->Cancel();
}

std::vector<ecs::MonitorPtr> ItemCreationVisualSystem::Subscribe() {
    // `TearDown` cancels the scope, so a system that is subscribed again needs a new one to start
    // loads in.
    if (_scope->IsEnded())
        _scope = std::make_unique<runtime::TaskScope>();
    return {ecs::GroupExtension::OnAdded(
        _mission.AllOf<CItem>(),
        ecs::MonitorProcessor([this](const std::vector<ecs::Entity*>& items) { Create(items); }))};
}

void ItemCreationVisualSystem::Create(const std::vector<ecs::Entity*>& items) {
    for (ecs::Entity* item : items) {
        // Items destroyed in this frame (a mission that ends) are handed over too: leave them be.
        if (!item->isEnabled() || item->Has<CGenerating>() || item->Has<CVisualERef>())
            continue;
        const ItemRuntimeModel* model = item->Get<CItem>()->GetValue();
        if (!model)
            continue;
        // Marked before the load starts, so another pass over the same item does not start a
        // second load, and a load that finishes at once finds the mark to remove.
        item->Add<CGenerating>();
        (void)_scope->Start(CreateViewAsync, &_factory, &_binder, &_visual, EntityHandle(item),
                            item->creationIndex(), model);
    }
}

void ItemCreationVisualSystem::TearDown() {
    _scope->Cancel();
}

// Sockets. -------------------------------------------------------------------------------------------

ItemSocketVisualSystem::ItemSocketVisualSystem(MissionContext& mission, VisualContext& visual,
                                               ISoundEffects* sounds)
    : _mission(mission)
    , _visual(visual)
    , _sounds(sounds) {}

std::vector<ecs::MonitorPtr> ItemSocketVisualSystem::Subscribe() {
    auto place = ecs::MonitorProcessor([this](const std::vector<ecs::Entity*>& items) { Place(items); });
    // Two triggers are needed because an item can get its holder before its view has loaded. That
    // first pass finds no view and skips the item; the end of `CGenerating` brings it back.
    return {ecs::GroupExtension::OnAddedOrRemoved(_mission.AllOf<CItem, CStationRef>(), place),
            ecs::GroupExtension::OnRemoved(_mission.AllOf<CGenerating>(), place)};
}

ItemParentEcsComponent* ItemSocketVisualSystem::ViewOf(const ecs::Entity& item) const {
    // A linear search through the linked visuals, comparing entity addresses. A visual whose view
    // is null is passed over.
    for (ecs::Entity* visual : _visual.AllOf<VItemParent, VLogicERef>().ToArray())
        if (visual->Get<VLogicERef>()->GetValue() == &item)
            if (auto* view = visual->Get<VItemParent>()->GetValue())
                return view;
    return nullptr;
}

void ItemSocketVisualSystem::Place(const std::vector<ecs::Entity*>& items) {
    // All views in the batch let go before any is placed. If two items swap holders, neither is
    // still attached to its old socket when the other arrives. An item that has lost its
    // `CStationRef` is only detached here, as the second loop skips it.
    for (ecs::Entity* item : items)
        if (item->isEnabled())
            if (auto* view = ViewOf(*item))
                view->ClearParent();
    bool inHand = false;
    for (ecs::Entity* item : items) {
        ItemParentEcsComponent* view = item->isEnabled() ? ViewOf(*item) : nullptr;
        const auto* holder = view ? item->Get<CStationRef>() : nullptr;
        if (!holder)
            continue;
        auto* socket =
            VisualContext::FirstOrDefault<VItemSocket, ItemSocketEcsComponent*>(holder->GetValue());
        // Without a socket on the holder the view stays unparented. Socket and view each record
        // the other, so both calls belong together.
        if (socket && view->SocketView() != socket) {
            socket->AddItem(*view);
            view->SetParent(socket);
            inHand = inHand || (holder->GetValue() && holder->GetValue()->Has<CPlayer>());
        }
    }
    if (inHand && _sounds)
        _sounds->Play(SoundFx::PickUp);
}

// Clean-up. ------------------------------------------------------------------------------------------

LogicRefCleanupSystem::LogicRefCleanupSystem(MissionContext& mission)
    : _mission(mission) {}

void LogicRefCleanupSystem::Initialize() {
    // Runs before the entity is destroyed, while its visuals can still be looked up from it.
    _destroying = _mission.Raw().OnEntityWillBeDestroyed.Subscribe([](ecs::Context&, ecs::Entity& entity) {
        for (ecs::Entity* visual : VisualContext::EnumerateVisualsFor(&entity)) {
            const auto* item = visual->Get<VDynamicItem>();
            if (!item)
                continue;
            if (DynamicItemEcsComponent* view = item->GetValue())
                ReturnToPool(*view);
            // The pool may give the view to another item, so this visual entity must stop naming
            // it.
            visual->Remove<VDynamicItem>();
        }
    });
}

void LogicRefCleanupSystem::TearDown() {
    // Replacing the connection with an empty one lets go of the subscription made in `Initialize`.
    _destroying = runtime::Connection();
}

} // namespace game
