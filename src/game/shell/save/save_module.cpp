/*
 * Connects the save code to the containers, the system list and the type registry. The two
 * serializers are bound under one interface, `IProfileSegmentSerializer`, but by different
 * functions: the System one in `InstallSaveBindings`, the Global one in `GameCoreInstaller::Bind`.
 * `RegisterEcsSystems` resolves what `Bind` put in the container, so `Bind` has to run on that
 * container first.
 */
#include "game/shell/save/save_module.hpp"

#include "app/modules/ecs_systems.hpp"
#include "app/persistence/serialization_service.hpp"
#include "ecs/context_info.hpp"
#include "engine/device/trusted_clock.hpp"
#include "game/consent/api/install_consent_screen.hpp"
#include "game/shell/api/ecs_contexts.hpp"
#include "game/shell/api/ecs_runner.hpp"
#include "game/shell/api/lives_components.hpp"
#include "game/shell/api/save_components.hpp"
#include "game/shell/lives/lives_module.hpp"
#include "game/shell/save/game_serialization_system.hpp"
#include "game/shell/save/global_records.hpp"
#include "runtime/di/container.hpp"
#include "runtime/types/type_registry.hpp"

namespace game {

void GameCoreInstaller::Bind(runtime::di::Container& container) {
    container.Bind<GlobalDataSerializer, app::IProfileSegmentSerializer>().AsSingle();
    // Single, so `RegisterEcsSystems` gets the same instance as any other code that resolves it
    // from this container.
    container.Bind<GameSerializationEcsSystem>().AsSingle();
    InstallConsentScreenBindings(container);
}

void GameCoreEcsRegistrator::RegisterEcsSystems(runtime::di::Container& container,
                                                app::IEcsSystems& systems) {
    // The autosave is registered ahead of the lives' systems; swapping the two calls would change
    // the registration order.
    systems.Register(FeatureIds::LocationLogic, {container.Resolve<GameSerializationEcsSystem>()});
    RegisterLivesEcsSystems(container, systems);
}

void InstallSaveBindings(runtime::di::Container& container) {
    // This serializer needs only `GameContext`, no location's contexts, so it can be bound before
    // a location loads.
    container.Bind<SystemDataSerializer, app::IProfileSegmentSerializer>().AsSingle();
}

void RegisterSaveComponents(runtime::ModuleBuilder& m) {
    ecs::DeclareComponent<CEcsSerialization>(m, "Game.Shell.CEcsSerialization").Attr<GameCtx>();
    ecs::DeclareComponent<CGlobalSerializationTime>(m, "Game.Shell.CGlobalSerializationTime").Attr<GameCtx>();
    ecs::DeclareComponent<CGDPRApplied>(m, "Game.Shell.CGDPRApplied").Attr<GameCtx>();
    ecs::DeclareComponent<CRateUsShowed>(m, "Game.Shell.CRateUsShowed").Attr<GameCtx>();
    ecs::DeclareComponent<CCatUnlocked>(m, "Game.Shell.CCatUnlocked").Attr<GameCtx>();
    ecs::DeclareComponent<CLocationSerializationTime>(m, "Game.Shell.CLocationSerializationTime")
        .Attr<GameCtx>();
    ecs::DeclareComponent<CLastSpentLivesTime>(m, "Game.Shell.CLastSpentLivesTime").Attr<GameCtx>();
    ecs::DeclareComponent<CInfinityLivesBooster>(m, "Game.Shell.CInfinityLivesBooster").Attr<GameCtx>();
}

void RegisterSaveTypes(runtime::ModuleBuilder& m) {
    RegisterSaveComponents(m);
    RegisterGlobalRecords(m);
}

} // namespace game
