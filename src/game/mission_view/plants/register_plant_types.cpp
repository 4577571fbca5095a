/*
 * Describes the plant and decoration views to the type registry and binds the two visual systems
 * in a container. Each class entry ties string names to member pointers and lists the base and
 * interfaces. The strings stand apart from the C++ identifiers, so renaming a member leaves its
 * registered name as it was.
 */
#include "game/mission_view/plants/register_plant_types.hpp"

#include "engine/animation/animator.hpp"
#include "engine/animation/timeline.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/transform.hpp"
#include "game/mission/api/station_group_controller.hpp"
#include "game/mission_view/plants/decoration_views.hpp"
#include "game/mission_view/plants/plants_systems.hpp"
#include "game/mission_view/plants/plants_view.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "game/shell/api/visual_context.hpp"
#include "runtime/di/container.hpp"
#include "runtime/types/type_registry.hpp"

namespace game {

void RegisterPlantTypes(runtime::ModuleBuilder& m) {
    // The registered name `WateringPlayerPosition` belongs to the member `WateringPosition`.
    // `StateMachine` has no entry, so unless code assigns it, the pot relies on the search in
    // `Awake`.
    m.Class<PlantsEcsComponent>("Game.MissionView.PlantsEcsComponent")
        .Base<engine::Behaviour>()
        .Implements<IEcsComponent>()
        .Implements<IPlantsEcsComponent>()
        .Field("PlantSprite", &PlantsEcsComponent::PlantSprite)
        .Field("CloneSprite", &PlantsEcsComponent::CloneSprite)
        .Field("WateringPlayerPosition", &PlantsEcsComponent::WateringPosition);
    // The can has no contract interface of its own; `WateringCanVisualSystem` works with the
    // concrete class.
    m.Class<WateringCanEcsComponent>("Game.MissionView.WateringCanEcsComponent")
        .Base<engine::Behaviour>()
        .Implements<IEcsComponent>()
        .Field("NormalCan", &WateringCanEcsComponent::NormalCan)
        .Field("GoldenCan", &WateringCanEcsComponent::GoldenCan)
        .Field("Indicator", &WateringCanEcsComponent::Indicator);
    // Unlike the pot's, the cat's `StateMachine` is a registered field.
    m.Class<CatEcsComponent>("Game.MissionView.CatEcsComponent")
        .Base<engine::Behaviour>()
        .Implements<IEcsComponent>()
        .Field("Timelines", &CatEcsComponent::Timelines)
        .Field("Cat", &CatEcsComponent::Cat)
        .Field("StateMachine", &CatEcsComponent::StateMachine);
    m.Class<SkinEcsComponent>("Game.MissionView.SkinEcsComponent")
        .Base<engine::Behaviour>()
        .Implements<IEcsComponent>()
        .Implements<ISkinEcsComponent>()
        .Field("Sprite", &SkinEcsComponent::Sprite);
    // Plain data without a base: the element type of `Skins` below.
    m.Class<PropSkinEcsComponent::SkinLvl>("Game.MissionView.PropSkinEcsComponent.SkinLvl")
        .Field("Lvl", &PropSkinEcsComponent::SkinLvl::Lvl)
        .Field("Skin", &PropSkinEcsComponent::SkinLvl::Skin)
        .Field("IsHidden", &PropSkinEcsComponent::SkinLvl::IsHidden);
    m.Class<PropSkinEcsComponent>("Game.MissionView.PropSkinEcsComponent")
        .Base<engine::Behaviour>()
        .Implements<IEcsComponent>()
        .Implements<IPropSkinEcsComponent>()
        .Field("Sprite", &PropSkinEcsComponent::Sprite)
        .Field("Skins", &PropSkinEcsComponent::Skins);
}

void InstallPlantViewBindings(runtime::di::Container& c) {
    // The `Inject` lists name what the container must supply to the constructors: both need
    // `VisualContext`, the pots also the group controller, the can also `MissionContext`.
    c.Bind<PlantsVisualSystem>().AsSingle();
    c.Bind<WateringCanVisualSystem>().AsSingle();
}

} // namespace game
