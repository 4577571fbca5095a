/*
 * Binds the sound services, starts them in order and registers the sound components for use in
 * templates. The UI player and the named effects are both built on `ISoundService`, which is the
 * same single object as `SoundService`. Construction only connects the objects; their assets are
 * loaded later by `SoundsInitializer`.
 */
#include "game/shell/sound/sounds_module.hpp"

#include "app/assets/asset_provider.hpp"
#include "engine/app/application.hpp"
#include "engine/device/device_info.hpp"
#include "engine/device/preferences.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/scene_loader.hpp"
#include "game/shell/sound/effects_audio_source.hpp"
#include "game/shell/sound/fade_audio_source.hpp"
#include "game/shell/sound/scene_sound_manager.hpp"
#include "game/shell/sound/sound_effects.hpp"
#include "game/shell/sound/sound_service.hpp"
#include "game/shell/sound/ui_sound_player.hpp"
#include "runtime/di/container.hpp"
#include "runtime/time/clock.hpp"
#include "runtime/types/type_registry.hpp"
#include "ui/views/ui_globals.hpp"

namespace game {

void SoundsInstaller::Bind(runtime::di::Container& container) {
    container.Bind<SoundService, ISoundService>()
        .FromMethod([](runtime::di::Container& k) {
            // The device is optional: without one the service gets a null pointer and vibration
            // does nothing. The other services are dereferenced at once, so they must be bound.
            auto device = k.TryResolve<engine::IDevice>();
            return std::make_shared<SoundService>(SoundService::Services{
                *k.Resolve<app::IAssetProvider>(), *k.Resolve<engine::IPreferences>(),
                k.Resolve<engine::Application>()->Audio(), *k.Resolve<engine::SceneLoader>(),
                runtime::SystemClock::Instance(), device.get()});
        })
        .AsSingle();
    // Built by hand because the constructor takes references, which are taken from the resolved
    // pointers; the referenced objects must outlive the player.
    container.Bind<UISoundPlayer, ui::IUISoundPlayer>()
        .FromMethod([](runtime::di::Container& k) {
            return std::make_shared<UISoundPlayer>(*k.Resolve<ISoundService>(),
                                                   *k.Resolve<app::IAssetProvider>());
        })
        .AsSingle();
    container.Bind<SoundEffects, ISoundEffects>()
        .FromMethod([](runtime::di::Container& k) {
            return std::make_shared<SoundEffects>(*k.Resolve<ISoundService>(),
                                                  *k.Resolve<app::IAssetProvider>());
        })
        .AsSingle();
}

runtime::Task<> SoundsInitializer::InitializeAsync() {
    // One at a time, with the service first, since the other two play through it. A failure here
    // reaches the caller and skips the remaining steps.
    co_await _service.InitializeAsync();
    co_await _player.InitializeAsync();
    co_await _effects.InitializeAsync();
}

runtime::Task<> SoundsInitializer::ShutdownAsync() {
    // Nothing to wait for: the service cancels its own pending work in its destructor.
    return runtime::Task<>::CompletedTask();
}

void RegisterSoundTypes(runtime::ModuleBuilder& m) {
    // The string names are what a template uses to set these fields, so renaming one breaks
    // templates that mention it.
    m.Class<FadeAudioSource>("Game.Sound.FadeAudioSource")
        .Base<engine::Behaviour>()
        .Field("FadeOutThreshold", &FadeAudioSource::FadeOutThreshold)
        .Field("FadeSpeed", &FadeAudioSource::FadeSpeed);
    m.Class<EffectsAudioSource>("Game.Sound.EffectsAudioSource")
        .Base<engine::Behaviour>()
        .Field("pitch", &EffectsAudioSource::pitch);
    // Both references must be filled by the template, because `SceneSoundManager::Attach` throws
    // if either is null.
    m.Class<SceneSoundManager>("Game.Sound.SceneSoundManager")
        .Base<engine::Behaviour>()
        .Field("MusicPlayer", &SceneSoundManager::MusicPlayer)
        .Field("SoundPlayer", &SceneSoundManager::SoundPlayer);
}

} // namespace game
