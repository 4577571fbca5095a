// The sounds' static module. The installer binds `SoundService` (under `ISoundService`, ticked with
// the application container), `UISoundPlayer` (under `ui::IUISoundPlayer`) and `SoundEffects` (under
// `ISoundEffects`), each single; the initializer starts the service, loads the interface's click and
// the named effects, failing the start-up when any of them fails. Its shutdown completes at once.
#pragma once

#include "app/modules/module_contracts.hpp"
#include "runtime/di/inject.hpp"

namespace runtime {
class ModuleBuilder;
}
namespace runtime::di {
class Container;
}

namespace game {

class SoundEffects;
class SoundService;
class UISoundPlayer;

class SoundsInstaller final : public app::IModuleInstaller {
public:
    /// Needs the asset provider, the preferences, the application and the scene loader bound.
    void Bind(runtime::di::Container& container) override;
};

class SoundsInitializer final : public app::IModuleInitializer {
public:
    using Inject = runtime::di::Inject<SoundService&, UISoundPlayer&, SoundEffects&>;
    SoundsInitializer(SoundService& service, UISoundPlayer& player, SoundEffects& effects)
        : _service(service)
        , _player(player)
        , _effects(effects) {}

    runtime::Task<> InitializeAsync() override;
    runtime::Task<> ShutdownAsync() override;

private:
    SoundService& _service;
    UISoundPlayer& _player;
    SoundEffects& _effects;
};

/// Registers the sound components of scene files and the module classes, in order.
void RegisterSoundTypes(runtime::ModuleBuilder& m);

} // namespace game
