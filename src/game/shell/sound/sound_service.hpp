// The sound service over the engine's audio. `InitializeAsync` instantiates the "SoundManager" template
// (kept for the whole run) and loads "MusicPlayListConfig", both from "Persistent"; then the mixer
// levels are applied (-80 dB at volume 0 up to 0 dB at 1, linear in decibels) and the music moves on to
// its next track, as it does after every volume change.
//
// Music: `PlayMusic` drops the queue and cross-fades to a track of the new playlist (found ignoring
// case); a queue is a shuffled copy of the playlist, played from its end, and a played-through playlist
// is reshuffled. The next track starts its cross-fade 1 / FadeSpeed seconds before the current one
// ends, counted on unscaled time in `Tick`; a track no longer than that is counted down whole. A clip
// that cannot be loaded is logged ("Cannot load music=<key>") and nothing further is scheduled; an
// unknown or empty playlist, or a music volume of 0, stops the music.
//
// Preferences: "SoundService._musicVolume" and "SoundService._soundFXVolume" (float, default 1),
// "SoundService._vibrationEnabled" (int, on only when 1); each read once, then cached. Main thread only.
#pragma once

#include "engine/audio/audio_clip.hpp"
#include "engine/scene/object.hpp"
#include "game/shell/api/sound_service.hpp"
#include "game/shell/sound/music_playlist_config.hpp"
#include "runtime/di/lifecycle.hpp"
#include "runtime/tasks/task.hpp"
#include "runtime/tasks/task_scope.hpp"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace app {
class IAssetProvider;
}
namespace engine {
class IAudio;
class IDevice;
class IPreferences;
class SceneLoader;
class SceneObject;
class World;
} // namespace engine
namespace runtime {
class IClock;
}

namespace game {

class SceneSoundManager;

class SoundService final : public ISoundService, public runtime::di::ITickable {
public:
    static constexpr std::string_view MusicVolumeKey = "SoundService._musicVolume";
    static constexpr std::string_view SoundVolumeKey = "SoundService._soundFXVolume";
    static constexpr std::string_view VibrationKey = "SoundService._vibrationEnabled";

    struct Services {
        app::IAssetProvider& assets;
        engine::IPreferences& preferences;
        engine::IAudio& audio;
        /// Builds the template; its world gives the frame times.
        engine::SceneLoader& scenes;
        /// Seeds each shuffle.
        const runtime::IClock& clock;
        /// Null: `Vibrate` does nothing.
        engine::IDevice* device = nullptr;
    };

    /// Every service must outlive this one.
    explicit SoundService(Services services);
    ~SoundService() override;
    SoundService(const SoundService&) = delete;
    SoundService& operator=(const SoundService&) = delete;

    /// Failures (a missing asset, a template without a `SceneSoundManager`) reach the caller.
    runtime::Task<> InitializeAsync();

    float SoundVolume() override;
    void SetSoundVolume(float volume) override;
    float MusicVolume() override;
    void SetMusicVolume(float volume) override;
    bool VibrationMode();
    void SetVibrationMode(bool enabled);

    void PlaySoundFx(const engine::AudioClip* clip, float volume = 1.0f, float pitch = 1.0f) override;
    void PlayMusic(std::string_view playListName) override;
    void Vibrate() override;
    /// Stops the music player, drops the queue and the countdown.
    void StopMusic();
    void Tick() override;

    /// The playlist now chosen; empty before the first `PlayMusic`.
    const std::optional<std::string>& CurrentMusic() const { return _currentMusic; }
    /// Seconds until the next track starts; -1 when not counting.
    float NextClipPlayTimer() const { return _nextClipPlayTimer; }
    /// Tracks still to play before the playlist is reshuffled.
    std::size_t QueuedTracks() const { return _musicQueue.size(); }
    /// Null before `InitializeAsync`.
    SceneSoundManager* Manager() const { return _sceneSoundManager.Get(); }

private:
    void ApplyVolumeSettings();
    void StartNextClip();
    runtime::Task<> PlayNextClipAsync();
    const MusicPlayList* FindPlayList(const std::string& name) const;

    Services _services;
    runtime::TaskScope _scope;
    std::vector<MusicPlayList::PlayListEntry> _musicQueue;
    engine::Ref<SceneSoundManager> _sceneSoundManager;
    std::shared_ptr<MusicPlayListConfig> _playLists;
    std::optional<float> _musicVolume;
    std::optional<float> _soundFxVolume;
    std::optional<bool> _vibrationEnabled;
    std::optional<std::string> _currentMusic;
    float _nextClipPlayTimer = -1.0f;
};

} // namespace game
