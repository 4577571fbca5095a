/*
 * Describes the item view types to the type registry and binds the item visual systems in the
 * container. The two steps are independent: the first names classes and fields so that data can
 * fill them, the second says how each system is made when it is resolved. Nothing is built or run
 * here, and the running order of the systems is not decided by the order of the bindings.
 */
#include "game/mission_view/items/register_item_views.hpp"

#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/transform.hpp"
#include "game/mission_view/api/item_view_factory.hpp"
#include "game/mission_view/items/item_systems.hpp"
#include "game/mission_view/items/item_views.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "game/shell/api/sound_effects.hpp"
#include "game/shell/api/visual_context.hpp"
#include "game/shell/api/visual_ecs_binder.hpp"
#include "runtime/di/container.hpp"
#include "runtime/types/type_registry.hpp"

namespace game {

// The quoted names are what data refers to, so renaming a C++ member is harmless as long as its
// string stays, while changing a string breaks data that uses it.
void RegisterItemViewTypes(runtime::ModuleBuilder& m) {
    m.Class<ItemContentBinding>("Game.MissionView.ItemContentBinding")
        .Field("Id", &ItemContentBinding::Id)
        .Field("Sprite", &ItemContentBinding::Sprite);
    m.Class<ItemSocket>("Game.MissionView.ItemSocket")
        .Field("HoldType", &ItemSocket::HoldType)
        .Field("Node", &ItemSocket::Node)
        .Field("SortingOrder", &ItemSocket::SortingOrder);
    m.Class<DynamicItemEcsComponent>("Game.MissionView.DynamicItemEcsComponent")
        .Base<engine::Behaviour>()
        .Implements<IEcsComponent>()
        .Field("Bindings", &DynamicItemEcsComponent::Bindings);
    // The held socket view is left out, since it is set during play by `SetParent` and is not
    // scene data.
    m.Class<ItemParentEcsComponent>("Game.MissionView.ItemParentEcsComponent")
        .Base<engine::Behaviour>()
        .Implements<IEcsComponent>()
        .Field("ScaleInSocket", &ItemParentEcsComponent::ScaleInSocket)
        .Field("HoldType", &ItemParentEcsComponent::HoldType);
    m.Class<ItemSocketEcsComponent>("Game.MissionView.ItemSocketEcsComponent")
        .Base<engine::Behaviour>()
        .Implements<IEcsComponent>()
        .Field("Sockets", &ItemSocketEcsComponent::Sockets)
        .Field("IgnoreItemScale", &ItemSocketEcsComponent::IgnoreItemScale);
    // Names the socket view as its base and lists only the two fields it adds; `Sockets` and
    // `IgnoreItemScale` are registered there.
    m.Class<ItemSocketEcsPlayerComponent>("Game.MissionView.ItemSocketEcsPlayerComponent")
        .Base<ItemSocketEcsComponent>()
        .Field("LeftSocketIndex", &ItemSocketEcsPlayerComponent::LeftSocketIndex)
        .Field("RightSocketIndex", &ItemSocketEcsPlayerComponent::RightSocketIndex);
}

void InstallItemViewBindings(runtime::di::Container& c) {
    c.Bind<LogicRefCleanupSystem>().AsSingle();
    c.Bind<ItemCreationVisualSystem>().AsSingle();
    // Built by hand because one dependency is optional: the two contexts are dereferenced and must
    // exist, while the sound effects go in as a raw pointer that may be null. That pointer gives
    // no share in ownership, so the effects must outlive their use by the system.
    c.Bind<ItemSocketVisualSystem>()
        .FromMethod([](runtime::di::Container& k) {
            // The named effects come from the application's container when it has them.
            return std::make_shared<ItemSocketVisualSystem>(*k.Resolve<MissionContext>(),
                                                            *k.Resolve<VisualContext>(),
                                                            k.TryResolve<ISoundEffects>().get());
        })
        .AsSingle();
}

} // namespace game
