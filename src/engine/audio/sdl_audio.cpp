/*
 * Plays sound through SDL_mixer channels: channel 0 carries the music and channels 1 to 31 the
 * effects. Clips are decoded on loading into the device's format, which the pitch and length
 * arithmetic relies on, so a device must be open first. `MusicSource` reaches its channel through
 * `Voice`, while effects go straight to a free channel. Both combine their own volume with a mixer
 * level, and a level change is pushed again to the channels in use.
 */
#include "engine/audio/sdl_audio.hpp"

#include "engine/audio/resample.hpp"
#include "engine/audio/silent_audio.hpp"
#include "runtime/errors.hpp"
#include "runtime/log.hpp"

#include <SDL.h>
#include <SDL_mixer.h>
#include <cmath>
#include <map>

namespace engine {

namespace {

constexpr int Frequency = 44100;
constexpr int Channels = 2;
constexpr int MusicChannel = 0;
constexpr int FrameBytes = 2 * Channels; // signed 16-bit samples

// Maps a gain to the mixer's integer scale of 0 to 128, rounding to the nearest step: 0.5 gives
// 64. NaN and negative gains give 0.
int MixVolume(float gain) {
    if (!(gain > 0.0f))
        return 0;
    long v = std::lround(gain * MIX_MAX_VOLUME);
    return v > MIX_MAX_VOLUME ? MIX_MAX_VOLUME : static_cast<int>(v);
}

struct ChunkDeleter {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
};
using ChunkPtr = std::unique_ptr<Mix_Chunk, ChunkDeleter>;

/// A chunk of `source` played `pitch` times as fast; null for an empty source.
ChunkPtr PitchedChunk(const Mix_Chunk& source, float pitch) {
    // `alen` counts bytes, so half of it is the number of 16-bit samples over both channels.
    std::span<const std::int16_t> in(reinterpret_cast<const std::int16_t*>(source.abuf), source.alen / 2);
    std::vector<std::int16_t> samples = Resample(in, Channels, pitch);
    if (samples.empty())
        return nullptr;
    std::size_t bytes = samples.size() * sizeof(std::int16_t);
    // The mixer later frees this memory itself, so it has to come from SDL's allocator and not
    // from `new`.
    auto* buffer = static_cast<Uint8*>(SDL_malloc(bytes));
    auto* chunk = static_cast<Mix_Chunk*>(SDL_malloc(sizeof(Mix_Chunk)));
    // Either allocation may have failed alone; `SDL_free` ignores null, so both can be released
    // without telling the cases apart.
    if (!buffer || !chunk) {
        SDL_free(buffer);
        SDL_free(chunk);
        throw std::bad_alloc();
    }
    SDL_memcpy(buffer, samples.data(), bytes);
    chunk->allocated = 1; // the mixer frees the buffer with the chunk
    chunk->abuf = buffer;
    chunk->alen = static_cast<Uint32>(bytes);
    chunk->volume = MIX_MAX_VOLUME;
    return ChunkPtr(chunk);
}

class SdlClip final : public AudioClip {
public:
    // The base class is built before `_chunk`, so `chunk` can still be read for the length before
    // it is moved. For example, 176400 bytes / 4 = 44100 frames, which is 1 second.
    SdlClip(std::string name, ChunkPtr chunk)
        : AudioClip(std::move(name),
                    static_cast<float>(static_cast<double>(chunk->alen / FrameBytes) / Frequency))
        , _chunk(std::move(chunk)) {}

    Mix_Chunk* Chunk() const { return _chunk.get(); }

    /// The clip at that pitch, made on first use and kept (pitches are told apart in hundredths).
    Mix_Chunk* AtPitch(float pitch) const {
        // Pitches that round to the same hundredth share one chunk: 1.004 becomes key 100 and
        // plays the original, 1.5 becomes key 150. With pitches limited to 0.1..4 the keys run
        // from 10 to 400, which bounds what one clip can store.
        long key = std::lround(pitch * 100.0f);
        if (key == 100)
            return _chunk.get();
        auto found = _pitched.find(key);
        // An empty clip stores a null chunk here, which `PlayEffect` skips.
        if (found == _pitched.end())
            found = _pitched.emplace(key, PitchedChunk(*_chunk, static_cast<float>(key) / 100.0f)).first;
        return found->second.get();
    }

private:
    ChunkPtr _chunk;
    mutable std::map<long, ChunkPtr> _pitched;
};

// Only an `SdlClip` holds a mixer chunk, so the type is checked at run time before one is used.
const SdlClip& OwnClip(const AudioClip& clip) {
    auto* own = dynamic_cast<const SdlClip*>(&clip);
    if (!own)
        throw runtime::InvalidCastException("[Audio] The clip '" + clip.Name() +
                                            "' belongs to another back end");
    return *own;
}

AudioClipPtr MakeClip(SDL_RWops* rw, const std::string& name) {
    if (!rw)
        throw runtime::Exception("[Audio] Cannot read the clip '" + name + "': " + SDL_GetError());
    // The 1 hands `rw` to the mixer, which closes it whether or not decoding succeeds.
    ChunkPtr chunk(Mix_LoadWAV_RW(rw, 1));
    if (!chunk)
        throw runtime::Exception("[Audio] Cannot decode the clip '" + name + "': " + Mix_GetError());
    return std::make_shared<SdlClip>(name, std::move(chunk));
}

} // namespace

std::unique_ptr<SdlAudio> SdlAudio::Open(std::string* error) {
    auto fail = [&](std::string reason) -> std::unique_ptr<SdlAudio> {
        if (error)
            *error = std::move(reason);
        return nullptr;
    };
    // The query returns how often the device has been opened. Any count but zero is refused,
    // because the channels and the master volume are shared by the whole process.
    if (Mix_QuerySpec(nullptr, nullptr, nullptr) != 0)
        return fail("the sound device is already open");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return fail(SDL_GetError());
    Mix_Init(MIX_INIT_OGG);
    // Allowing no format changes (the final 0) makes SDL convert for the hardware, so the mixer
    // keeps exactly the rate, sample format and channel count that the constants above assume.
    if (Mix_OpenAudioDevice(Frequency, AUDIO_S16SYS, Channels, 1024, nullptr, 0) != 0) {
        std::string reason = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return fail(reason);
    }
    Mix_AllocateChannels(EffectVoices + 1);
    // Keeps channel 0 out of the search for a free channel, so an effect cannot take the music's
    // place.
    Mix_ReserveChannels(1);
    return std::unique_ptr<SdlAudio>(new SdlAudio());
}

SdlAudio::SdlAudio()
    : _voice(*this)
    , _music(_voice) {}

SdlAudio::~SdlAudio() {
    // Playback is halted before the device closes, then the steps of `Open` are undone in reverse.
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioClipPtr SdlAudio::LoadClip(const std::string& path) {
    auto bytes = ReadClipFile(path);
    return LoadClip(bytes, path);
}

AudioClipPtr SdlAudio::LoadClip(std::span<const std::uint8_t> bytes, const std::string& name) {
    // The stream reads the caller's bytes in place; decoding is finished on return, so they need
    // not outlive the call.
    return MakeClip(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), name);
}

void SdlAudio::PlayEffect(const AudioClip& clip, float volume, float pitch) {
    // The clip and pitch are checked before the pause test, so a wrong argument throws even while
    // paused.
    const SdlClip& own = OwnClip(clip);
    pitch = CheckedPitch(pitch);
    if (_paused)
        return;
    Mix_Chunk* chunk = own.AtPitch(pitch);
    if (!chunk)
        return;
    int channel = Mix_PlayChannel(-1, chunk, 0);
    if (channel < 0)
        return; // every effect voice is busy
    // The volume is kept without the mixer level, so that `ApplyEffectVolumes` can combine it with
    // a later level. A volume of 0.5 at -20 dB gives 0.5 * 0.1 * 128 = 6.4, set as 6.
    _effectVolume[static_cast<std::size_t>(channel)] = ClampVolume(volume);
    Mix_Volume(channel, MixVolume(ClampVolume(volume) * DecibelsToGain(_levels.sfxDecibels)));
}

void SdlAudio::StopEffects() {
    for (int c = 1; c <= EffectVoices; ++c)
        Mix_HaltChannel(c);
}

// Effects halted by a pause still count, as the mixer reports paused channels as playing.
int SdlAudio::PlayingEffects() const {
    int count = 0;
    for (int c = 1; c <= EffectVoices; ++c)
        count += Mix_Playing(c) ? 1 : 0;
    return count;
}

// Uses the master volume, so the channel volumes stay as they are and need no restoring on unmute.
void SdlAudio::SetMuted(bool muted) {
    _muted = muted;
    Mix_MasterVolume(muted ? 0 : MIX_MAX_VOLUME);
}

void SdlAudio::SetPaused(bool paused) {
    if (_paused == paused)
        return;
    _paused = paused;
    if (paused)
        Mix_Pause(-1);
    else
        Mix_Resume(-1);
}

bool SdlAudio::SetParameter(std::string_view name, float decibels) {
    float* level = _levels.Find(name);
    if (!level)
        return false;
    *level = decibels;
    _voice.Apply();
    ApplyEffectVolumes();
    return true;
}

void SdlAudio::ApplyEffectVolumes() {
    float gain = DecibelsToGain(_levels.sfxDecibels);
    for (int c = 1; c <= EffectVoices; ++c)
        if (Mix_Playing(c))
            Mix_Volume(c, MixVolume(_effectVolume[static_cast<std::size_t>(c)] * gain));
}

void SdlAudio::Voice::Start(const AudioClip& clip, bool loop) {
    Mix_Chunk* chunk = OwnClip(clip).Chunk();
    // Set before playback starts, so the first samples already have the right volume.
    Apply();
    Mix_PlayChannel(MusicChannel, chunk, loop ? -1 : 0);
    // Starting a channel clears its paused state, so music begun during a pause has to be paused
    // again.
    if (_owner._paused)
        Mix_Pause(MusicChannel);
}

void SdlAudio::Voice::Stop() {
    Mix_HaltChannel(MusicChannel);
}

bool SdlAudio::Voice::IsPlaying() const {
    return Mix_Playing(MusicChannel) != 0;
}

void SdlAudio::Voice::SetVolume(float volume) {
    _volume = volume;
    Apply();
}

// Recomputed from the stored volume and the current level, so it can be called after either
// changes.
void SdlAudio::Voice::Apply() {
    Mix_Volume(MusicChannel, MixVolume(_volume * DecibelsToGain(_owner._levels.musicDecibels)));
}

std::unique_ptr<IAudio> CreateAudio() {
    std::string reason;
    if (auto audio = SdlAudio::Open(&reason))
        return audio;
    runtime::Log::Warning("[Audio] No sound device (" + reason + "); the game runs silent");
    return std::make_unique<SilentAudio>();
}

} // namespace engine
