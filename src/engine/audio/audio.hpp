// The sound services: clips, one music source and overlapping one-shot effects, a global mute and
// pause, and two mixer levels in decibels. `CreateAudio` (sdl_audio.hpp) opens the sound device, or
// gives the silent back end when there is none; tests use `SilentAudio` directly.
#pragma once

#include "engine/audio/audio_clip.hpp"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace engine {

class MusicSource;

/// Mixer parameter names. Levels are decibels: 0 is full volume, -80 (or less) silent.
inline constexpr std::string_view SfxVolumeParameter = "SFX_Volume";
inline constexpr std::string_view MusicVolumeParameter = "Music_Volume";
inline constexpr float SilentDecibels = -80.0f;

/// The linear gain of a level: 10^(dB/20), 1 at 0 dB and above, 0 at -80 dB and below (or NaN).
float DecibelsToGain(float decibels);

class IAudio {
public:
    virtual ~IAudio() = default;

    /// False for the silent back end.
    virtual bool HasDevice() const = 0;

    /// Decodes a whole file (WAV, OGG and what the mixer reads) into memory. A missing or unreadable
    /// file is a `runtime::Exception` naming it.
    virtual AudioClipPtr LoadClip(const std::string& path) = 0;
    /// As above, from the bytes of a file; `name` names the clip in messages.
    virtual AudioClipPtr LoadClip(std::span<const std::uint8_t> bytes, const std::string& name) = 0;

    /// The one music source.
    virtual MusicSource& Music() = 0;

    /// Starts a one-shot effect that overlaps whatever plays. `volume` is clamped to 0..1; `pitch`
    /// must be above 0 (else `ArgumentOutOfRangeException`) and is clamped to 0.1..4; it changes
    /// speed and length together. The first use of a pitch resamples the clip once and keeps the
    /// result with the clip. Dropped while paused or when every effect voice is busy.
    virtual void PlayEffect(const AudioClip& clip, float volume = 1.0f, float pitch = 1.0f) = 0;
    virtual void StopEffects() = 0;
    /// Effects still sounding (always 0 for the silent back end).
    virtual int PlayingEffects() const = 0;

    /// Mute silences everything and keeps it running; pause halts music and effects where they are.
    virtual void SetMuted(bool muted) = 0;
    virtual bool Muted() const = 0;
    virtual void SetPaused(bool paused) = 0;
    virtual bool Paused() const = 0;

    /// Sets "SFX_Volume" or "Music_Volume" in decibels; answers false for another name.
    virtual bool SetParameter(std::string_view name, float decibels) = 0;
    virtual std::optional<float> GetParameter(std::string_view name) const = 0;

    /// Once a frame with the unscaled frame time: keeps the playback bookkeeping current. The music
    /// source's fades run on `MusicSource::Update`, which its owner calls with the time it chooses.
    virtual void Update(float deltaTime) = 0;
};

} // namespace engine
