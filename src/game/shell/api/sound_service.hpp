// The game's one entry to sound: shuffled named playlists with cross-fades, one-shot effects, the two
// volume settings and the vibration setting, each kept in the device preferences. Main thread only.
#pragma once

#include <string>
#include <string_view>

namespace engine {
class AudioClip;
}

namespace game {

/// The playlists the game plays.
namespace Music {
inline constexpr std::string_view Location = "Location";
inline constexpr std::string_view Mission = "Mission";
} // namespace Music

class ISoundService {
public:
    virtual ~ISoundService() = default;

    /// Effects volume, 0..1 (1 on a fresh install). Setting a new value stores it and re-applies the
    /// mixer levels, which also moves the music on to its next track.
    virtual float SoundVolume() = 0;
    virtual void SetSoundVolume(float volume) = 0;
    /// Music volume, 0..1, as above; 0 stops the music.
    virtual float MusicVolume() = 0;
    virtual void SetMusicVolume(float volume) = 0;
    /// Plays `clip` once over earlier effects; the pitch stays set on the effects source for later
    /// effects. Nothing for a null clip.
    virtual void PlaySoundFx(const engine::AudioClip* clip, float volume = 1.0f, float pitch = 1.0f) = 0;
    /// Switches to the playlist of that name (ordinal); the same name as now does nothing.
    virtual void PlayMusic(std::string_view playListName) = 0;
    /// One vibration when the vibration setting is on.
    virtual void Vibrate() = 0;
};

} // namespace game
