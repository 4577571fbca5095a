/*
 * Exercises the audio layer from its pure functions up to an opened SDL device: resampling, the
 * decibel map, music fades, the back end without a device and the SDL one. Clips come from WAV
 * bytes built in memory, so no sound files are needed. The fade tests pass time by hand through
 * Update, which makes every expected volume a sum that can be worked out on paper. The SDL tests
 * pick their driver through an environment variable, which has to be set before the audio object
 * is created and is put back when the test leaves.
 */
#include "engine/audio/music_source.hpp"
#include "engine/audio/resample.hpp"
#include "engine/audio/sdl_audio.hpp"
#include "engine/audio/silent_audio.hpp"
#include "runtime/errors.hpp"
#include "runtime/log.hpp"

#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>

namespace engine {
namespace {

/// A mono 16-bit WAV file of `frames` samples of a square wave at `rate` frames a second.
std::vector<std::uint8_t> Wav(int rate, int frames) {
    std::vector<std::uint8_t> b;
    // Low byte first, as RIFF wants it; shifting the value keeps the result independent of the
    // host's byte order.
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    auto u16 = [&](std::uint16_t v) {
        b.push_back(static_cast<std::uint8_t>(v));
        b.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    auto tag = [&](const char* t) { b.insert(b.end(), t, t + 4); };
    auto dataBytes = static_cast<std::uint32_t>(frames * 2);
    tag("RIFF");
    // The RIFF size counts what follows this field: 4 bytes for WAVE, 24 for the format chunk with
    // its header and 8 for the data header make 36, then the samples.
    u32(36 + dataBytes);
    tag("WAVE");
    tag("fmt ");
    u32(16);
    u16(1); // PCM
    u16(1); // mono
    u32(static_cast<std::uint32_t>(rate));
    // Bytes a second: one channel of two bytes a frame, so a rate of 8000 gives 16000.
    u32(static_cast<std::uint32_t>(rate * 2));
    u16(2);
    u16(16);
    tag("data");
    u32(dataBytes);
    // The sign flips every 20 frames, so a full cycle takes 40 frames, which is 200 Hz at a rate
    // of 8000.
    for (int i = 0; i < frames; ++i)
        u16(static_cast<std::uint16_t>((i / 20) % 2 ? 8000 : -8000));
    return b;
}

TEST(Resample, PitchChangesLengthAndInterpolatesBetweenFrames) {
    const std::vector<std::int16_t> stereo{0, 100, 10, 110, 20, 120, 30, 130, 40, 140};
    EXPECT_EQ(Resample(stereo, 2, 1.0), stereo);
    // The samples are left and right pairs, so this is five frames; a step of 2 reads frames 0, 2
    // and 4. Mixing up samples and frames would swap or blend the channels.
    EXPECT_EQ(Resample(stereo, 2, 2.0), (std::vector<std::int16_t>{0, 100, 20, 120, 40, 140}));
    // A step of 0.5 reads positions 0, 0.5 and so on up to 4. That makes nine frames rather than
    // ten, since nothing lies past the last frame to blend with.
    EXPECT_EQ(Resample(stereo, 2, 0.5), (std::vector<std::int16_t>{0, 100, 5, 105, 10, 110, 15, 115, 20, 120,
                                                                   25, 125, 30, 130, 35, 135, 40, 140}));
    EXPECT_TRUE(Resample({}, 2, 1.5).empty());
    EXPECT_THROW(Resample(stereo, 2, 0.0), runtime::ArgumentOutOfRangeException);
}

TEST(MusicSource, CrossFadeFadesOutSwitchesThenFadesIn) {
    SilentAudio audio;
    auto a = audio.LoadClip(Wav(8000, 8000), "a");
    auto b = audio.LoadClip(Wav(8000, 8000), "b");
    MusicSource& music = audio.Music();
    std::vector<std::string> released;
    auto c =
        music.ClipReleased.Subscribe([&](const AudioClipPtr& clip) { released.push_back(clip->Name()); });
    // Speed is volume a second, so each one-second Update below moves the volume by 0.5.
    music.SetFadeSpeed(0.5f);
    music.SetFadeOutThreshold(0.1f);

    music.Play(a, true);
    music.SetVolume(0.8f);
    // Volume 0.6 is the target for b. Clip a stays current until its volume has fallen below the
    // threshold of 0.1, so the switch is not heard as a jump.
    music.CrossFade(b, 0.6f, false);
    EXPECT_EQ(music.State(), FadeState::FadingOut);
    music.Update(1.0f); // 0.8 -> 0.3
    EXPECT_EQ(music.Clip(), a);
    EXPECT_FLOAT_EQ(music.Volume(), 0.3f);
    music.Update(1.0f); // -> 0 (clamped), below the threshold: switch
    EXPECT_EQ(music.Clip(), b);
    EXPECT_FALSE(music.Loop());
    EXPECT_EQ(music.State(), FadeState::FadingIn);
    // The release is raised for the clip that was replaced, at the moment of the switch and not
    // when the fade began.
    EXPECT_EQ(released, std::vector<std::string>{"a"});
    music.Update(1.0f);
    EXPECT_FLOAT_EQ(music.Volume(), 0.5f);
    music.Update(1.0f); // reaches the target exactly, not past it
    EXPECT_FLOAT_EQ(music.Volume(), 0.6f);
    EXPECT_EQ(music.State(), FadeState::None);

    // Nothing playing: the new clip starts at once and fades in.
    music.Stop();
    // Stop lets go of the current clip too, so an owner can free b without waiting for another
    // clip to take its place.
    EXPECT_EQ(released, (std::vector<std::string>{"a", "b"}));
    music.SetVolume(0);
    music.CrossFade(a, 1.0f, true);
    EXPECT_EQ(music.Clip(), a);
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_EQ(music.State(), FadeState::FadingIn);
    music.CrossFade(nullptr, 1.0f, true); // ignored
    EXPECT_EQ(music.Clip(), a);
}

TEST(MusicSource, EndingAFadeHoldsTheVolumeAndDropsTheWaitingClip) {
    SilentAudio audio;
    auto a = audio.LoadClip(Wav(8000, 8000), "a");
    auto b = audio.LoadClip(Wav(8000, 8000), "b");
    MusicSource& music = audio.Music();
    std::vector<std::string> released;
    auto c =
        music.ClipReleased.Subscribe([&](const AudioClipPtr& clip) { released.push_back(clip->Name()); });
    music.SetFadeSpeed(0.5f);
    music.Play(a, true);
    music.CrossFade(b, 0.6f, false);
    music.Update(1.0f); // 1 -> 0.5, still fading out
    music.EndFade();
    EXPECT_EQ(music.State(), FadeState::None);
    // A further second must change nothing: were the fade still alive, the volume would reach 0
    // and b would take over.
    music.Update(1.0f);
    EXPECT_EQ(music.Clip(), a);
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_FLOAT_EQ(music.Volume(), 0.5f);
    EXPECT_TRUE(released.empty()); // b never played, so nothing lets go of it

    // Restart leaves the volume at 0.5 to begin with, and ending its fade before any Update keeps
    // it there.
    music.Restart(); // fades in towards the last target again
    music.EndFade();
    music.Update(1.0f);
    EXPECT_FLOAT_EQ(music.Volume(), 0.5f);
}

TEST(SilentAudio, KeepsTheStateAGameObserves) {
    SilentAudio audio;
    EXPECT_FALSE(audio.HasDevice());
    auto clip = audio.LoadClip(Wav(8000, 4000), "half");
    EXPECT_FLOAT_EQ(clip->Length(), 0.5f);
    // Bytes that are no WAV still give a clip here, with no length, while the SDL back end throws
    // for the same three bytes.
    EXPECT_EQ(audio.LoadClip(std::vector<std::uint8_t>{1, 2, 3}, "junk")->Length(), 0.0f);
    EXPECT_THROW(audio.LoadClip("/no/such/clip.wav"), runtime::Exception);

    MusicSource& music = audio.Music();
    music.Play(clip, false);
    // Volumes outside 0 to 1 are clamped, not refused.
    music.SetVolume(3.0f);
    EXPECT_EQ(music.Volume(), 1.0f);
    music.SetVolume(-1.0f);
    EXPECT_EQ(music.Volume(), 0.0f);
    audio.SetPaused(true);
    audio.Update(1.0f); // paused: the clip does not run out
    EXPECT_TRUE(music.IsPlaying());
    audio.SetPaused(false);
    audio.Update(0.3f);
    EXPECT_TRUE(music.IsPlaying());
    // The clip lasts 0.5 seconds. 0.3 leaves it playing and 0.6 runs past its end; the paused
    // second before that was not counted.
    audio.Update(0.3f);
    EXPECT_FALSE(music.IsPlaying());
    music.Play(clip, true);
    audio.Update(10.0f);
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_THROW(music.Play(nullptr, true), runtime::ArgumentNullException);

    // Set through the constant and read back through the literal, which pins the parameter's
    // actual name.
    EXPECT_TRUE(audio.SetParameter(SfxVolumeParameter, -40.0f));
    EXPECT_EQ(audio.GetParameter("SFX_Volume"), -40.0f);
    // An unknown name is refused on writing and reads as no value, so it cannot be mistaken for a
    // level of 0.
    EXPECT_FALSE(audio.SetParameter("Master", 0.0f));
    EXPECT_EQ(audio.GetParameter("Master"), std::nullopt);
    audio.PlayEffect(*clip, 1.0f, 1.5f);
    EXPECT_EQ(audio.EffectsPlayed(), 1);
    EXPECT_THROW(audio.PlayEffect(*clip, 1.0f, 0.0f), runtime::ArgumentOutOfRangeException);
}

TEST(Audio, DecibelsMapToGain) {
    // Gain is 10 to the power of dB / 20, so -20 gives 0.1. Levels above 0 dB are capped at 1,
    // while -80 and not-a-number give full silence.
    EXPECT_EQ(DecibelsToGain(0.0f), 1.0f);
    EXPECT_EQ(DecibelsToGain(6.0f), 1.0f);
    EXPECT_NEAR(DecibelsToGain(-20.0f), 0.1f, 1e-6f);
    EXPECT_EQ(DecibelsToGain(-80.0f), 0.0f);
    EXPECT_EQ(DecibelsToGain(std::nanf("")), 0.0f);
}

/// Sets an environment variable for the life of the object.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const char* value)
        : _name(name) {
        // Copied into a string because the pointer from getenv may no longer be valid after
        // setenv.
        if (const char* old = std::getenv(name))
            _old = old;
        ::setenv(name, value, 1);
    }
    ~ScopedEnvironment() {
        if (_old)
            ::setenv(_name, _old->c_str(), 1);
        else
            ::unsetenv(_name);
    }

private:
    // Only the pointer is kept, so the name must outlive the object; string literals do.
    const char* _name;
    // Empty when the variable was not set before, in which case the destructor removes it instead
    // of setting it to an empty text.
    std::optional<std::string> _old;
};

TEST(SdlAudio, NoSoundDeviceMeansSilentWithOneLine) {
    ScopedEnvironment driver("SDL_AUDIODRIVER", "no-such-driver");
    runtime::LogCapture log;
    auto audio = CreateAudio();
    EXPECT_FALSE(audio->HasDevice());
    EXPECT_EQ(log.Records().size(), 1u);
    EXPECT_TRUE(log.Contains(runtime::LogLevel::Warning, "runs silent"));
}

TEST(SdlAudio, PlaysOnTheDummyDevice) {
    ScopedEnvironment driver("SDL_AUDIODRIVER", "dummy");
    std::string error;
    auto audio = SdlAudio::Open(&error);
    if (!audio)
        GTEST_SKIP() << "no dummy sound device: " << error;
    std::string second;
    // While the first device object lives, a second Open gives null and a reason rather than a
    // second device.
    EXPECT_EQ(SdlAudio::Open(&second), nullptr);
    EXPECT_FALSE(second.empty());

    auto clip = audio->LoadClip(Wav(22050, 22050), "one-second");
    EXPECT_NEAR(clip->Length(), 1.0f, 0.001f); // converted to the device rate, same length
    EXPECT_THROW(audio->LoadClip(std::vector<std::uint8_t>{1, 2, 3}, "junk"), runtime::Exception);
    // A clip belongs to the kind of back end that loaded it; one from the silent back end cannot
    // be played by SDL.
    SilentAudio silent;
    auto foreign = silent.LoadClip(Wav(8000, 100), "foreign");
    EXPECT_THROW(audio->PlayEffect(*foreign, 1.0f, 1.0f), runtime::InvalidCastException);

    MusicSource& music = audio->Music();
    music.Play(clip, true);
    EXPECT_TRUE(music.IsPlaying());
    audio->PlayEffect(*clip, 0.5f, 1.0f);
    audio->PlayEffect(*clip, 0.5f, 2.0f); // overlaps, at another pitch
    // Both are still sounding: the clip lasts one second, or half a second at pitch 2, and the
    // count is read straight away.
    EXPECT_EQ(audio->PlayingEffects(), 2);
    EXPECT_TRUE(audio->SetParameter(MusicVolumeParameter, -80.0f));
    audio->SetMuted(true);
    EXPECT_TRUE(audio->Muted());
    audio->SetPaused(true);
    audio->PlayEffect(*clip, 1.0f, 1.0f); // dropped while paused
    EXPECT_EQ(audio->PlayingEffects(), 2);
    audio->SetPaused(false);
    audio->StopEffects();
    EXPECT_EQ(audio->PlayingEffects(), 0);
    music.Stop();
    EXPECT_FALSE(music.IsPlaying());
}

} // namespace
} // namespace engine
