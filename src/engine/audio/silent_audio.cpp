/*
 * Stands in for a sound device by tracking playback without producing any. Loading measures only a
 * clip's length, which the music voice compares with the time passed in by `Update` to decide when
 * a clip played once has ended. `MusicSource` asks that voice whether it still plays, so
 * cross-fades move on here too. The file reading and the pitch check are also used by the SDL back
 * end.
 */
#include "engine/audio/silent_audio.hpp"

#include "runtime/errors.hpp"

#include <SDL.h>
#include <cmath>
#include <fstream>
#include <iterator>

namespace engine {

namespace {

class SilentClip final : public AudioClip {
public:
    SilentClip(std::string name, float length)
        : AudioClip(std::move(name), length) {}
};

/// The length of WAV data in seconds, or 0 when the bytes are not WAV.
float WavLength(std::span<const std::uint8_t> bytes) {
    // Empty input yields no stream and so a length of 0.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw)
        return 0.0f;
    SDL_AudioSpec spec{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    // The 1 makes SDL close `rw` even when loading fails.
    if (!SDL_LoadWAV_RW(rw, 1, &spec, &buffer, &length))
        return 0.0f;
    SDL_FreeWAV(buffer);
    // Bytes per frame: 16-bit stereo gives 16 / 8 * 2 = 4, so 176400 bytes at 44100 Hz last 1
    // second.
    int frameBytes = SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels;
    if (frameBytes <= 0 || spec.freq <= 0)
        return 0.0f;
    return static_cast<float>(static_cast<double>(length / static_cast<Uint32>(frameBytes)) / spec.freq);
}

void OwnClip(const AudioClip& clip) {
    if (!dynamic_cast<const SilentClip*>(&clip))
        throw runtime::InvalidCastException("[Audio] The clip '" + clip.Name() +
                                            "' belongs to another back end");
}

} // namespace

std::vector<std::uint8_t> ReadClipFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw runtime::Exception("[Audio] Cannot read the clip '" + path + "'");
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad())
        throw runtime::Exception("[Audio] Cannot read the clip '" + path + "'");
    return bytes;
}

// Zero, negative, NaN and infinite pitches throw; others are clamped, so 0.05 becomes 0.1 and 9
// becomes 4.
float CheckedPitch(float pitch) {
    if (!(pitch > 0.0f) || !std::isfinite(pitch))
        throw runtime::ArgumentOutOfRangeException("pitch", "The pitch must be a number above 0.");
    return pitch < 0.1f ? 0.1f : (pitch > 4.0f ? 4.0f : pitch);
}

SilentAudio::SilentAudio()
    : _music(_voice) {}

SilentAudio::~SilentAudio() = default;

AudioClipPtr SilentAudio::LoadClip(const std::string& path) {
    auto bytes = ReadClipFile(path);
    return std::make_shared<SilentClip>(path, WavLength(bytes));
}

AudioClipPtr SilentAudio::LoadClip(std::span<const std::uint8_t> bytes, const std::string& name) {
    return std::make_shared<SilentClip>(name, WavLength(bytes));
}

void SilentAudio::PlayEffect(const AudioClip& clip, float volume, float pitch) {
    OwnClip(clip);
    // Called only for its exception, so bad arguments fail here as they do with a device.
    CheckedPitch(pitch);
    if (!_paused)
        ++_effectsPlayed;
}

bool SilentAudio::SetParameter(std::string_view name, float decibels) {
    float* level = _levels.Find(name);
    if (!level)
        return false;
    *level = decibels;
    return true;
}

void SilentAudio::Update(float deltaTime) {
    if (!_paused)
        _voice.Advance(deltaTime);
}

void SilentAudio::Voice::Start(const AudioClip& clip, bool loop) {
    OwnClip(clip);
    _playing = true;
    _loop = loop;
    _length = clip.Length();
    _position = 0.0;
}

// A looping clip has no end, so its position is not tracked. A clip of length 0 played once ends
// at the first positive step.
void SilentAudio::Voice::Advance(float deltaTime) {
    if (!_playing || _loop || !(deltaTime > 0.0f))
        return;
    _position += deltaTime;
    if (_position >= _length)
        _playing = false;
}

} // namespace engine
