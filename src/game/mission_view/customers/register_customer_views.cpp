/*
 * Makes the customer view known to the type registry and the customer visual systems known to a
 * container. The two functions are independent: the first describes the components that a scene
 * can contain, the second sets up the systems that work with them. Each system is bound as a
 * single instance per binding.
 */
#include "game/mission_view/customers/register_customer_views.hpp"

#include "engine/animation/animator.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/widgets/rect_mask_2d.hpp"
#include "game/mission_view/customers/customer_systems.hpp"
#include "game/mission_view/customers/customer_view.hpp"
#include "game/shell/api/game_contexts.hpp"
#include "game/shell/api/logic_config.hpp"
#include "game/shell/api/scene_binding.hpp"
#include "game/shell/api/sound_effects.hpp"
#include "game/shell/api/visual_context.hpp"
#include "runtime/di/container.hpp"
#include "runtime/types/type_registry.hpp"

namespace game {

// The strings are the names under which the fields are set from scene files, so renaming a member
// here leaves scenes working only while its string stays the same.
void RegisterCustomerViewTypes(runtime::ModuleBuilder& m) {
    using C = CustomerEcsComponent;
    m.Class<ParticleAttractor>("Game.MissionView.ParticleAttractor")
        .Base<engine::Behaviour>()
        .Field("Target", &ParticleAttractor::Target)
        .Field("Pull", &ParticleAttractor::Pull);
    // The registered base is `engine::Behaviour` with `IEcsComponent` beside it; the C++ base, the
    // `EcsViewBehaviour` template, is not named to the registry.
    m.Class<C>("Game.MissionView.CustomerEcsComponent")
        .Base<engine::Behaviour>()
        .Implements<IEcsComponent>()
        .Field("WaitingPosition", &C::WaitingPosition)
        .Field("Entrance", &C::Entrance)
        .Field("Payment", &C::Payment)
        .Field("IconContainer", &C::IconContainer)
        .Field("OrderBubble", &C::OrderBubble)
        .Field("Customers", &C::Customers)
        .Field("RewardEffects", &C::RewardEffects)
        .Field("PatienceMask", &C::PatienceMask)
        .Field("SecondMask", &C::SecondMask)
        .Field("PatienceRestoreVfx", &C::PatienceRestoreVfx)
        .Field("PaymentSparksVfx", &C::PaymentSparksVfx)
        .Field("CandyVfx", &C::CandyVfx)
        .Field("GoldenOrderVfx", &C::GoldenOrderVfx)
        .Field("MissionSceneView", &C::MissionSceneView);
}

void InstallCustomerViewBindings(runtime::di::Container& c) {
    c.Bind<ParticleTargetInitVisualSystem>().AsSingle();
    // Built by hand because the sound effects are optional: the other three are resolved as
    // required, while `TryResolve` may yield null. The system gets a plain pointer, so it does not
    // keep the effects alive.
    c.Bind<OrderVisualSystem>()
        .FromMethod([](runtime::di::Container& k) {
            // The named effects come from the application's container when it has them.
            return std::make_shared<OrderVisualSystem>(*k.Resolve<MissionContext>(),
                                                       *k.Resolve<VisualContext>(), *k.Resolve<LogicConfig>(),
                                                       k.TryResolve<ISoundEffects>().get());
        })
        .AsSingle();
}

} // namespace game
