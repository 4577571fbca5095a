/*
 * Describes the station behaviours to the type registry and binds the four station visual systems
 * in the container. The two halves meet at run time: scene data fills the registered fields, and
 * the systems then drive those behaviours through the components they put on their entities.
 * Registration only records types, while the bindings build a system when it is resolved, which
 * needs the mission and visual contexts to be available by then.
 */
#include "game/mission_view/stations/register_station_views.hpp"

#include "engine/animation/animator.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/widgets/ui_image.hpp"
#include "game/mission_view/customers/register_customer_views.hpp"
#include "game/mission_view/items/register_item_views.hpp"
#include "game/mission_view/stations/station_marks.hpp"
#include "game/mission_view/stations/station_systems.hpp"
#include "game/mission_view/stations/station_views.hpp"
#include "game/mission_view/stations/timer_views.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "game/shell/api/sound_effects.hpp"
#include "game/shell/api/visual_context.hpp"
#include "runtime/di/container.hpp"
#include "runtime/types/type_registry.hpp"

namespace game {

// The quoted names are the ones scene files use, so renaming a C++ member must leave its string
// alone or the field is no longer set.
void RegisterStationViewTypes(runtime::ModuleBuilder& m) {
    m.Class<StationEcsComponent>("Game.MissionView.StationEcsComponent")
        .Base<engine::Behaviour>()
        .Implements<IEcsComponent>()
        .Implements<IStationEcsComponent>()
        .Field("ViewRoot", &StationEcsComponent::ViewRoot);
    // `WorkSound` is a sound name for each station: StationAnimationsVisualSystem plays it when
    // production starts there, and an empty one means silence.
    m.Class<StationAnimatorEcsComponent>("Game.MissionView.StationAnimatorEcsComponent")
        .Base<engine::Behaviour>()
        .Implements<IEcsComponent>()
        .Field("PlayAnimation", &StationAnimatorEcsComponent::PlayAnimation)
        .Field("StationAnimator", &StationAnimatorEcsComponent::StationAnimator)
        .Field("HasProductionVfx", &StationAnimatorEcsComponent::HasProductionVfx)
        .Field("ProductionVfx", &StationAnimatorEcsComponent::ProductionVfx)
        .Field("WorkSound", &StationAnimatorEcsComponent::WorkSound);
    m.Class<StationVfxEcsComponent>("Game.MissionView.StationVfxEcsComponent")
        .Base<engine::Behaviour>()
        .Implements<IEcsComponent>()
        .Field("CraftVfx", &StationVfxEcsComponent::CraftVfx);
    // The entry gives `engine::Behaviour` as the base and leaves out the `EcsViewBehaviour`
    // template in between. The lamp's sprites are not fields, since they arrive through
    // SetIndicatorViews.
    m.Class<FitoLampEcsComponent>("Game.MissionView.FitoLampEcsComponent")
        .Base<engine::Behaviour>()
        .Implements<IEcsComponent>()
        .Implements<IProductionIndicatorEcsComponent>()
        .Field("LampSprite", &FitoLampEcsComponent::LampSprite)
        .Field("Glow", &FitoLampEcsComponent::Glow);
    // The cast fixes the class of the member pointer: in C++, `&Derived::Field` points into the
    // base when the field is inherited, which would not match the class being registered.
    m.Class<TimeoutEcsComponent>("Game.MissionView.TimeoutEcsComponent")
        .Base<engine::Behaviour>()
        .Implements<IEcsComponent>()
        .Implements<ITimeoutEcsComponent>()
        .Field("FilledImage", static_cast<engine::Ref<engine::UiImage> TimeoutEcsComponent::*>(
                                  &TimeoutEcsComponent::FilledImage));
    // Shares its interface with the timeout ring; TimeoutVisualSystem tells the two apart by the
    // entity component, `VTimer` or `VTimeout`.
    m.Class<TimerEcsComponent>("Game.MissionView.TimerEcsComponent")
        .Base<engine::Behaviour>()
        .Implements<IEcsComponent>()
        .Implements<ITimeoutEcsComponent>()
        .Field("FilledImage", static_cast<engine::Ref<engine::UiImage> TimerEcsComponent::*>(
                                  &TimerEcsComponent::FilledImage));
    // Has an interface of its own because its state takes a second value, whether the product is
    // expiring.
    m.Class<TimerWithExpireEcsComponent>("Game.MissionView.TimerWithExpireEcsComponent")
        .Base<engine::Behaviour>()
        .Implements<IEcsComponent>()
        .Implements<ITimerWithExpireEcsComponent>()
        .Field("NormalImage", &TimerWithExpireEcsComponent::NormalImage)
        .Field("ExpiringImage", &TimerWithExpireEcsComponent::ExpiringImage)
        .Field("NormalGroup", &TimerWithExpireEcsComponent::NormalGroup)
        .Field("ExpiringGroup", &TimerWithExpireEcsComponent::ExpiringGroup)
        .Field("FirePoint", &TimerWithExpireEcsComponent::FirePoint);
    // Only the marks are scene fields; the split flag is set at run time through
    // SetPlanGroupSplit.
    m.Class<PlayerPlanEcsComponent>("Game.MissionView.PlayerPlanEcsComponent")
        .Base<engine::Behaviour>()
        .Implements<IEcsComponent>()
        .Field("FirstCheck", &PlayerPlanEcsComponent::FirstCheck)
        .Field("SecondCheck", &PlayerPlanEcsComponent::SecondCheck)
        .Field("TakeProductionCheck", &PlayerPlanEcsComponent::TakeProductionCheck);
}

void RegisterStationItemCustomerViewTypes(runtime::ModuleBuilder& m) {
    RegisterStationViewTypes(m);
    RegisterItemViewTypes(m);
    RegisterCustomerViewTypes(m);
}

// The systems keep references and raw pointers to what is resolved here, so the contexts and the
// sound effects must outlive them. Each is a single instance because it carries state from one
// call to the next, such as the last time left or the last count.
void InstallStationViewBindings(runtime::di::Container& c) {
    // The named effects come from the application's container when it has them.
    c.Bind<TimeoutVisualSystem>()
        .FromMethod([](runtime::di::Container& k) {
            // TryResolve may find no sound effects; the system then gets a null pointer, tests it
            // before each sound and works silently.
            return std::make_shared<TimeoutVisualSystem>(*k.Resolve<MissionContext>(),
                                                         *k.Resolve<VisualContext>(),
                                                         k.TryResolve<ISoundEffects>().get());
        })
        .AsSingle();
    c.Bind<PlayerPlanVisualSystem>()
        .FromMethod([](runtime::di::Container& k) {
            return std::make_shared<PlayerPlanVisualSystem>(*k.Resolve<MissionContext>(),
                                                            *k.Resolve<VisualContext>(),
                                                            k.TryResolve<ISoundEffects>().get());
        })
        .AsSingle();
    // Plays no sound, so it has no optional dependency and needs no factory here.
    c.Bind<ProductionIndicatorVisualSystem>().AsSingle();
    c.Bind<StationAnimationsVisualSystem>()
        .FromMethod([](runtime::di::Container& k) {
            // The visual context is passed to match the constructor, which does not keep it: this
            // system reaches the animators through the stations.
            return std::make_shared<StationAnimationsVisualSystem>(*k.Resolve<MissionContext>(),
                                                                   *k.Resolve<VisualContext>(),
                                                                   k.TryResolve<ISoundEffects>().get());
        })
        .AsSingle();
}

} // namespace game
