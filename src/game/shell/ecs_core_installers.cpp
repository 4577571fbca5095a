/*
 * Sets up the entity contexts and the objects that run over them, in two stages. The static
 * installer makes one `EcsContexts` object and binds it both as an interface and as its four inner
 * contexts, so that code resolving either sees the same state. The dynamic installer binds the
 * runner, the binder and the core's systems, whose factories resolve what the static one bound. A
 * container given the dynamic bindings must therefore be able to reach the static ones.
 */
#include "game/shell/ecs_core_installers.hpp"

#include "app/modules/ecs_systems.hpp"
#include "engine/device/trusted_clock.hpp"
#include "engine/scene/world.hpp"
#include "game/shell/api/ecs_contexts.hpp"
#include "game/shell/api/global_systems.hpp"
#include "game/shell/api/timer_system.hpp"
#include "game/shell/ecs_runner.hpp"
#include "game/shell/visual_ecs_binder.hpp"
#include "runtime/di/container.hpp"

namespace game {

namespace {
// Fills the holder through which application-lifetime code reaches the contexts.
class EcsContextsPublisher final : public runtime::di::IInitializable {
public:
    using Inject = runtime::di::Inject<runtime::di::WeakRef<IEcsContexts>, std::shared_ptr<IEcsContexts>>;
    EcsContextsPublisher(runtime::di::WeakRef<IEcsContexts> holder, std::shared_ptr<IEcsContexts> contexts)
        : _holder(std::move(holder))
        , _contexts(std::move(contexts)) {}
    // Code that reads the contexts through this holder has to run after this step, which is what
    // fills it.
    void Initialize() override { _holder.Set(_contexts); }

private:
    runtime::di::WeakRef<IEcsContexts> _holder;
    std::shared_ptr<IEcsContexts> _contexts;
};
} // namespace

void EcsCoreInstaller::Bind(runtime::di::Container& container) {
    auto contexts = std::make_shared<EcsContexts>();
    container.Bind<IEcsContexts>().FromInstance(std::static_pointer_cast<IEcsContexts>(contexts));
    // The aliasing constructor points at the inner context but shares ownership of the whole
    // `EcsContexts`. Whoever keeps one context thus keeps all four alive, and the inner object is
    // never deleted by itself.
    container.Bind<GameContext>().FromInstance(std::shared_ptr<GameContext>(contexts, &contexts->Game()));
    container.Bind<SystemContext>().FromInstance(
        std::shared_ptr<SystemContext>(contexts, &contexts->System()));
    container.Bind<MissionContext>().FromInstance(
        std::shared_ptr<MissionContext>(contexts, &contexts->Mission()));
    container.Bind<VisualContext>().FromInstance(
        std::shared_ptr<VisualContext>(contexts, &contexts->Visual()));
    container.Bind<EcsContextsPublisher>().AsSingle();
}

void EcsCoreDynamicInstaller::Bind(runtime::di::Container& container) {
    // One runner stands behind three types: systems registered through `app::IEcsSystems` land in
    // the same feature list that `IEcsRunner` starts and stops.
    container.Bind<EcsRunner, IEcsRunner, app::IEcsSystems>().AsSingle();
    container.Bind<VisualEcsBinder, IVisualEcsBinder>().AsSingle();

    // The core's systems, made when a registrator first asks for them.
    container.Bind<GlobalTickSystem>()
        .FromMethod([](runtime::di::Container& c) {
            return std::make_shared<GlobalTickSystem>(*c.Resolve<IEcsContexts>(),
                                                      c.Resolve<engine::World>()->GetTime());
        })
        .AsSingle();
    container.Bind<GlobalTimerSystem>()
        .FromMethod([](runtime::di::Container& c) {
            return std::make_shared<GlobalTimerSystem>(*c.Resolve<engine::ITrustedClock>(),
                                                       *c.Resolve<GameContext>());
        })
        .AsSingle();
    container.Bind<GlobalCleanupSystem>()
        .FromMethod([](runtime::di::Container& c) {
            return std::make_shared<GlobalCleanupSystem>(*c.Resolve<IEcsContexts>());
        })
        .AsSingle();
    // No factory here: the container builds these two from the dependencies they declare
    // themselves.
    container.Bind<LocationTimerSystem>().AsSingle();
    container.Bind<MissionTimerSystem>().AsSingle();
}

} // namespace game
