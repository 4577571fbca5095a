/*
 * Keeps the volume settings, the effects and the endless playlist music together. Starting a
 * playlist, changing a volume and the end of the countdown in `Tick` all lead to `StartNextClip`,
 * which runs `PlayNextClipAsync`; that refills the queue if needed, loads one clip, fades to it
 * and sets the next countdown. Settings are read from the preferences on first use and written
 * through the cache. Until `InitializeAsync` has set the manager, effects are dropped and mixer
 * levels are not applied.
 */
#include "game/shell/sound/sound_service.hpp"

#include "app/assets/asset_provider.hpp"
#include "engine/audio/audio.hpp"
#include "engine/device/device_info.hpp"
#include "engine/device/preferences.hpp"
#include "engine/scene/scene_file.hpp"
#include "engine/scene/scene_loader.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/world.hpp"
#include "foundation/random/random_picks.hpp"
#include "game/shell/sound/effects_audio_source.hpp"
#include "game/shell/sound/fade_audio_source.hpp"
#include "game/shell/sound/scene_sound_manager.hpp"
#include "runtime/errors.hpp"
#include "runtime/log.hpp"
#include "runtime/text/utf8.hpp"

#include <algorithm>

namespace game {

namespace {

/// lerp(-80, 0, volume) in decibels, the fraction clamped to 0..1.
float LevelOf(float volume) {
    // A volume of 0.5 gives -80 + 80 * 0.5 = -40 dB, and values outside 0..1 act as the nearest
    // end.
    const float t = std::clamp(volume, 0.0f, 1.0f);
    return engine::SilentDecibels + (0.0f - engine::SilentDecibels) * t;
}

const std::string Persistent(app::AssetCategory::Persistent);

} // namespace

SoundService::SoundService(Services services)
    : _services(services) {}

SoundService::~SoundService() {
    // `PlayNextClipAsync` uses `this` after its wait, so its work is cancelled before the members
    // go.
    _scope.Cancel();
}

runtime::Task<> SoundService::InitializeAsync() {
    auto text = co_await _services.assets.LoadAsync<engine::TextAsset>(
        std::string(SceneSoundManager::AssetName), Persistent);
    auto file = engine::SceneFile::Parse(std::string(SceneSoundManager::AssetName) + ".json", text->text);
    engine::SceneObject& object = _services.scenes.Instantiate(*file);
    // Without this the players would be lost with the scene they were created in.
    _services.scenes.GetWorld().DontDestroyOnLoad(object);
    auto* manager = object.GetComponent<SceneSoundManager>();
    if (!manager)
        throw runtime::InvalidOperationException(
            "The template '" + std::string(SceneSoundManager::AssetName) + "' has no SceneSoundManager");
    manager->Attach(_services.audio);
    // Set only after `Attach` succeeded, because the other methods take a non-null manager to mean
    // that the mixer and players are ready.
    _sceneSoundManager = manager;
    _playLists = co_await _services.assets.LoadAsync<MusicPlayListConfig>(
        std::string(MusicPlayListConfig::AssetName), Persistent);
    // Has to come after the playlists are loaded: it also starts the music, which picks up a
    // playlist chosen by an earlier `PlayMusic`.
    ApplyVolumeSettings();
}

float SoundService::SoundVolume() {
    if (!_soundFxVolume)
        _soundFxVolume = _services.preferences.GetFloat(SoundVolumeKey, 1.0f);
    return *_soundFxVolume;
}

void SoundService::SetSoundVolume(float volume) {
    // Before the first read the cache is empty, so the first set is stored even if it equals the
    // saved value.
    if (_soundFxVolume && *_soundFxVolume == volume)
        return;
    // The cache must change before `ApplyVolumeSettings`, which reads the level back through
    // `SoundVolume()`.
    _soundFxVolume = volume;
    _services.preferences.SetFloat(SoundVolumeKey, volume);
    ApplyVolumeSettings();
}

float SoundService::MusicVolume() {
    if (!_musicVolume)
        _musicVolume = _services.preferences.GetFloat(MusicVolumeKey, 1.0f);
    return *_musicVolume;
}

void SoundService::SetMusicVolume(float volume) {
    if (_musicVolume && *_musicVolume == volume)
        return;
    _musicVolume = volume;
    _services.preferences.SetFloat(MusicVolumeKey, volume);
    ApplyVolumeSettings();
}

bool SoundService::VibrationMode() {
    if (!_vibrationEnabled)
        _vibrationEnabled = _services.preferences.GetInt(VibrationKey, 0) == 1;
    return *_vibrationEnabled;
}

void SoundService::SetVibrationMode(bool enabled) {
    if (_vibrationEnabled && *_vibrationEnabled == enabled)
        return;
    _vibrationEnabled = enabled;
    _services.preferences.SetInt(VibrationKey, enabled ? 1 : 0);
}

void SoundService::PlaySoundFx(const engine::AudioClip* clip, float volume, float pitch) {
    if (!clip || !_sceneSoundManager)
        return;
    EffectsAudioSource& player = *_sceneSoundManager->SoundPlayer;
    // The player is shared, so the pitch is set for each effect; otherwise the previous one's
    // would carry over.
    player.pitch = pitch;
    player.PlayOneShot(*clip, volume);
}

void SoundService::Vibrate() {
    if (VibrationMode() && _services.device)
        _services.device->Vibrate();
}

void SoundService::PlayMusic(std::string_view playListName) {
    // Asking for the current playlist again leaves the running track and the queue alone. This
    // comparison is case-sensitive, unlike the lookup in `FindPlayList`.
    if (_currentMusic && *_currentMusic == playListName)
        return;
    _currentMusic = std::string(playListName);
    // Leftover tracks of the old playlist would otherwise be played first, since the queue is
    // refilled only when empty.
    _musicQueue.clear();
    StartNextClip();
}

void SoundService::StopMusic() {
    if (_sceneSoundManager)
        _sceneSoundManager->MusicPlayer->Stop();
    _musicQueue.clear();
    _nextClipPlayTimer = -1.0f;
}

void SoundService::Tick() {
    // Covers the -1 that means no countdown.
    if (!(_nextClipPlayTimer > 0.0f))
        return;
    // Unscaled, so the countdown goes on while the game's time scale is 0.
    _nextClipPlayTimer -= _services.scenes.GetWorld().GetTime().unscaledDeltaTime;
    if (_nextClipPlayTimer <= 0.0f) {
        // Cleared before the start, so later ticks don't start more tracks while this one is
        // loading.
        _nextClipPlayTimer = -1.0f;
        StartNextClip();
    }
}

void SoundService::ApplyVolumeSettings() {
    if (!_sceneSoundManager)
        return;
    engine::IAudio& mixer = _sceneSoundManager->Mixer();
    mixer.SetParameter(engine::SfxVolumeParameter, LevelOf(SoundVolume()));
    mixer.SetParameter(engine::MusicVolumeParameter, LevelOf(MusicVolume()));
    StartNextClip();
}

void SoundService::StartNextClip() {
    // Not awaited: a failed load reaches the task library's report of unobserved failures.
    (void)_scope.Start(&SoundService::PlayNextClipAsync, this);
}

const MusicPlayList* SoundService::FindPlayList(const std::string& name) const {
    if (!_playLists)
        return nullptr;
    for (const MusicPlayList& list : _playLists->Lists)
        if (runtime::Utf8::EqualsIgnoreCase(list.Name, name))
            return &list;
    return nullptr;
}

runtime::Task<> SoundService::PlayNextClipAsync() {
    // `StopMusic` keeps `_currentMusic`, so raising the volume later finds the playlist again and
    // starts it from a new shuffle.
    if (MusicVolume() == 0.0f) {
        StopMusic();
        co_return;
    }
    if (_musicQueue.empty()) {
        const MusicPlayList* list = _currentMusic ? FindPlayList(*_currentMusic) : nullptr;
        _musicQueue.clear();
        if (list && !list->Entries.empty()) {
            // A copy, because shuffling and removing played tracks must not alter the loaded
            // configuration.
            _musicQueue = list->Entries;
            foundation::EnumerableExtensions::Shuffle(_musicQueue, _services.clock);
        }
    }
    if (_musicQueue.empty()) {
        StopMusic();
        co_return;
    }
    // Copied before `pop_back` destroys the entry; the key is needed for the load and the error
    // message.
    const std::string key = _musicQueue.back().audioClip;
    _musicQueue.pop_back();
    // The scope of this service ends (cancelling this wait) before the service goes.
    std::shared_ptr<engine::AudioClip> clip =
        co_await _services.assets.LoadAsync<engine::AudioClip>(key, Persistent);
    if (!clip) {
        runtime::Log::Error("Cannot load music=" + key);
        co_return;
    }
    if (!_sceneSoundManager)
        co_return;
    FadeAudioSource& player = *_sceneSoundManager->MusicPlayer;
    // Not looped, since the countdown set below brings in the next track.
    player.Fade(clip, 1.0f, false);
    // The next track starts its cross-fade that long before this one ends. A track no longer than the
    // lead would give a countdown that never fires and end the music for good: count down its length.
    const float length = clip->Length();
    // At a fade speed of 0.05 the lead is 1 / 0.05 = 20 seconds. A speed of 0 or less has no
    // usable lead, so the whole length is counted.
    const float lead = player.FadeSpeed > 0.0f ? 1.0f / player.FadeSpeed : length;
    // With a lead of 20 seconds, a 180-second track counts down 160, and a 15-second one its full
    // 15.
    const float countdown = length > lead ? length - lead : length;
    // A clip of zero length schedules nothing.
    _nextClipPlayTimer = countdown > 0.0f ? countdown : -1.0f;
}

} // namespace game
