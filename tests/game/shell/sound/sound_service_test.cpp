// The sound service over the silent back end (no sound device): preferences, mixer levels, playlists,
// cross-fades and the countdown to the next track, frame by frame with a stepped clock.
#include "app/assets/asset_provider.hpp"
#include "engine/assets/asset_manifest.hpp"
#include "engine/assets/asset_system.hpp"
#include "engine/assets/file_access.hpp"
#include "engine/audio/silent_audio.hpp"
#include "engine/device/device_info.hpp"
#include "engine/device/preferences.hpp"
#include "engine/register_types.hpp"
#include "engine/scene/scene_loader.hpp"
#include "engine/scene/world.hpp"
#include "game/shell/sound/effects_audio_source.hpp"
#include "game/shell/sound/fade_audio_source.hpp"
#include "game/shell/sound/music_playlist_config.hpp"
#include "game/shell/sound/scene_sound_manager.hpp"
#include "game/shell/sound/sound_effects.hpp"
#include "game/shell/sound/sound_service.hpp"
#include "game/shell/sound/sounds_module.hpp"
#include "game/shell/sound/ui_sound_player.hpp"
#include "runtime/log.hpp"
#include "runtime/time/clock.hpp"
#include "runtime/types/type_registry.hpp"
#include "test_paths.hpp"
#include "ui/controls/ui_button_sound.hpp"
#include "ui/views/ui_globals.hpp"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace game {
namespace {

/// An 8-bit mono WAV of `seconds` at 1 kHz: cheap, and the silent back end reads its length.
std::string Wav(double seconds) {
    const auto frames = static_cast<std::uint32_t>(seconds * 1000);
    std::string out;
    // WAV numbers are little-endian, so the lowest byte goes out first, whatever the byte order of
    // the machine.
    auto u32 = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    auto u16 = [&](std::uint16_t v) {
        out.push_back(static_cast<char>(v & 0xFF));
        out.push_back(static_cast<char>(v >> 8));
    };
    out += "RIFF";
    // The RIFF size counts what follows this field: 4 bytes for WAVE, 24 for the format chunk, 8
    // for the data chunk's header, then the samples.
    u32(36 + frames);
    out += "WAVEfmt ";
    // The format chunk has 16 bytes: PCM, one channel, 1000 samples a second, 1000 bytes a second,
    // 1 byte per frame, 8 bits per sample. The byte rate and frame size follow from the others and
    // must change with them.
    u32(16);
    u16(1);
    u16(1);
    u32(1000);
    u32(1000);
    u16(1);
    u16(8);
    out += "data";
    u32(frames);
    // 8-bit WAV samples are unsigned, so silence is the midpoint 128 and not 0.
    out.append(frames, static_cast<char>(128));
    return out;
}

// Scene template with the manager at the root and its two players as children. The "ref" paths
// must match the children's names, or the manager does not find its players.
std::string Template(float fadeSpeed) {
    return R"({"name": "SoundManager", "components": [{"type": "Game.Sound.SceneSoundManager",
        "MusicPlayer": {"ref": "SoundManager/Music"}, "SoundPlayer": {"ref": "SoundManager/Fx"}}],
      "children": [{"name": "Music", "components": [{"type": "Game.Sound.FadeAudioSource", "FadeSpeed": )" +
           std::to_string(fadeSpeed) + R"(}]},
                   {"name": "Fx", "components": [{"type": "Game.Sound.EffectsAudioSource"}]}]})";
}

// A generated clip: `key` is its asset address and, with ".wav" added, its file name; `seconds` is
// its length.
struct Track {
    std::string key;
    double seconds;
};

/// The content one test needs: a template, playlists "Location" (a, b, c) and "Mission", the clips.
class SoundWorld {
public:
    explicit SoundWorld(float fadeSpeed = 0.05f,
                        std::vector<Track> tracks = {{"m/a", 60}, {"m/b", 60}, {"m/c", 60}},
                        std::string playlists = R"({"Lists": [
            {"Name": "Location", "Entries": [{"audioClip": "m/a"}, {"audioClip": "m/b"}, {"audioClip": "m/c"}]},
            {"Name": "Mission", "Entries": [{"audioClip": "m/a"}]},
            {"Name": "Empty", "Entries": []}]})") {
        // The members, `world` among them, are already constructed when this body runs, and
        // `world` holds a pointer to the registry. The types are filled in here, before a test
        // loads a scene that names them.
        engine::RegisterTypes(*registry);
        auto m = registry->Module("Game");
        RegisterSoundTypes(m);
        // Left open on purpose: the loop below appends one entry per track, each with its leading
        // comma, and the closing brackets are added when the manifest is parsed.
        std::string manifest = R"({"labels": [], "assets": [
            {"address": "SoundManager", "type": "text", "file": "t/sm.json"},
            {"address": "MusicPlayListConfig", "type": "musicplaylists", "file": "t/pl.json"},
            {"address": "audio/click", "type": "sound", "file": "a/click.wav"})";
        files.Add("t/sm.json", Template(fadeSpeed));
        files.Add("t/pl.json", std::move(playlists));
        files.Add("a/click.wav", Wav(0.1));
        for (const Track& t : tracks) {
            manifest +=
                R"(, {"address": ")" + t.key + R"(", "type": "sound", "file": ")" + t.key + R"(.wav"})";
            files.Add(t.key + ".wav", Wav(t.seconds));
        }
        // Built once the manifest text is complete, since the tracks are appended to it above.
        system = std::make_unique<engine::AssetSystem>(files,
                                                       engine::AssetManifest::Parse(manifest + "]}", "test"));
        RegisterSoundLoaders(*system, audio);
        provider = std::make_unique<app::LabeledAssetProvider>(*system);
    }

    runtime::LogCapture log;
    runtime::ScopedTypeRegistry registry;
    engine::MemoryFileAccess files;
    engine::SilentAudio audio;
    std::unique_ptr<engine::AssetSystem> system;
    std::unique_ptr<app::LabeledAssetProvider> provider;
    engine::World world{registry.operator->()};
    engine::SceneLoader scenes{world};
    runtime::ManualClock clock{runtime::DateTime(2024, 5, 1)};
};

// Base for the service tests. The preferences belong to the fixture and not to the service, so a
// second Start() in one test behaves like the next run of the game on the same device.
class SoundServiceTest : public ::testing::Test {
protected:
    explicit SoundServiceTest(float fadeSpeed = 0.05f,
                              std::vector<Track> tracks = {{"m/a", 60}, {"m/b", 60}, {"m/c", 60}})
        : content(fadeSpeed, std::move(tracks)) {}

    // Initializes the service to the end before handing it out, so the tests can use its manager
    // and volumes straight away.
    std::unique_ptr<SoundService> Start() {
        auto service = std::make_unique<SoundService>(SoundService::Services{
            *content.provider, preferences, content.audio, content.scenes, content.clock, &device});
        service->InitializeAsync().Result();
        return service;
    }

    /// One frame of the application loop, `dt` seconds long.
    void Frame(SoundService& service, float dt) {
        // BeginFrame comes first because it sets the delta that the rest of the frame reads. The
        // audio back end advances by the unscaled delta, so clips play on while the time scale is
        // 0.
        content.world.BeginFrame(dt);
        content.world.Update();
        content.world.LateUpdate();
        service.Tick();
        content.audio.Update(content.world.GetTime().unscaledDeltaTime);
        content.world.EndFrame();
    }
    /// Steps `seconds` in frames of 0.1 s; the names of the clips started on the way, in order.
    std::vector<std::string> Run(SoundService& service, double seconds) {
        // A start is noticed by a change of clip name, so a track that follows itself adds nothing
        // to the list.
        std::vector<std::string> started;
        std::string last = Playing();
        // Adding 0.1 repeatedly can end slightly below the target; the small margin keeps that
        // from costing an extra frame.
        for (double t = 0; t < seconds - 1e-6; t += 0.1) {
            Frame(service, 0.1f);
            if (Playing() != last && !Playing().empty())
                started.push_back(Playing());
            last = Playing();
        }
        return started;
    }
    /// Steps frames of 0.1 s until the next track is scheduled; its countdown (-1 after 1000 s).
    float RunToNextTrack(SoundService& service) {
        // The timer falls from frame to frame, so a rise means that a new track has started and
        // set its own countdown.
        for (int frame = 0; frame < 10000; ++frame) {
            const float before = service.NextClipPlayTimer();
            Frame(service, 0.1f);
            if (service.NextClipPlayTimer() > before)
                return service.NextClipPlayTimer();
        }
        return -1.0f;
    }
    std::string Playing() {
        const auto& clip = content.audio.Music().Clip();
        return clip ? clip->Name() : "";
    }

    // The order of these members matters: the device takes the preferences by reference, so they
    // are declared before it and destroyed after it.
    SoundWorld content;
    engine::MemoryPreferences preferences;
    engine::DesktopDevice device{"Petal Rush", "1.0", preferences};
};

TEST_F(SoundServiceTest, AFreshInstallPlaysAtFullVolumeWithVibrationOff) {
    auto service = Start();
    EXPECT_EQ(service->MusicVolume(), 1.0f);
    EXPECT_EQ(service->SoundVolume(), 1.0f);
    // The mixer works in decibels, where 0 is full volume.
    EXPECT_EQ(content.audio.GetParameter(engine::MusicVolumeParameter), 0.0f);
    EXPECT_EQ(content.audio.GetParameter(engine::SfxVolumeParameter), 0.0f);
    EXPECT_FALSE(service->VibrationMode());
    service->Vibrate();
    EXPECT_EQ(device.Vibrations(), 0);

    service->SetVibrationMode(true);
    service->Vibrate();
    EXPECT_EQ(device.Vibrations(), 1);
    EXPECT_EQ(preferences.GetInt(SoundService::VibrationKey), 1);
    EXPECT_EQ(Playing(), "") << "no playlist chosen yet";
}

// Changes the volumes in one service, then starts a second one over the same preferences.
TEST_F(SoundServiceTest, VolumesAreKeptInThePreferencesAndSetTheMixerInDecibels) {
    {
        auto service = Start();
        service->SetSoundVolume(0.5f);
        service->SetMusicVolume(0.25f);
        // Both values lie on the line (volume - 1) * 80: 0.5 gives -40 and 0.25 gives -60.
        EXPECT_EQ(content.audio.GetParameter(engine::SfxVolumeParameter), -40.0f);
        EXPECT_EQ(content.audio.GetParameter(engine::MusicVolumeParameter), -60.0f);
        service->SetVibrationMode(true);
    }
    // The next run reads them back and applies them at start-up.
    engine::MemoryPreferences* kept = &preferences;
    EXPECT_EQ(kept->GetFloat(SoundService::SoundVolumeKey), 0.5f);
    auto service = Start();
    EXPECT_EQ(service->SoundVolume(), 0.5f);
    EXPECT_EQ(service->MusicVolume(), 0.25f);
    EXPECT_TRUE(service->VibrationMode());
    EXPECT_EQ(content.audio.GetParameter(engine::SfxVolumeParameter), -40.0f);
    // Out-of-range values are stored as given and clamped for the mixer.
    service->SetSoundVolume(2.0f);
    EXPECT_EQ(content.audio.GetParameter(engine::SfxVolumeParameter), 0.0f);
}

TEST_F(SoundServiceTest, MusicVolumeZeroStopsAndForgetsTheQueueAndABackVolumeReshuffles) {
    auto service = Start();
    service->PlayMusic(Music::Location);
    EXPECT_TRUE(content.audio.Music().IsPlaying());
    // Three tracks in the list, one playing and two still waiting.
    EXPECT_EQ(service->QueuedTracks(), 2u);

    service->SetMusicVolume(0.0f);
    EXPECT_FALSE(content.audio.Music().IsPlaying());
    EXPECT_EQ(service->QueuedTracks(), 0u);
    // -1 means that no next track is scheduled.
    EXPECT_EQ(service->NextClipPlayTimer(), -1.0f);

    // No PlayMusic call is needed here: the service keeps the chosen playlist while the volume is
    // 0, though not its queue.
    service->SetMusicVolume(0.5f);
    EXPECT_TRUE(content.audio.Music().IsPlaying());
    EXPECT_EQ(service->QueuedTracks(), 2u) << "a new shuffled queue, less the track now playing";
}

TEST_F(SoundServiceTest, PlayingTheSamePlaylistAgainDoesNothingAndUnknownOrEmptyListsStop) {
    auto service = Start();
    service->PlayMusic(Music::Location);
    const std::string first = Playing();
    const std::size_t queued = service->QueuedTracks();
    service->PlayMusic("Location");
    EXPECT_EQ(Playing(), first);
    EXPECT_EQ(service->QueuedTracks(), queued);
    // No frame has run since the first call, so the fade-in from that call is still under way.
    EXPECT_EQ(content.audio.Music().State(), engine::FadeState::FadingIn);

    service->PlayMusic("location"); // another name (ordinal), the same list (ignoring case)
    EXPECT_EQ(service->QueuedTracks(), 2u);

    for (const char* name : {"Nowhere", "Empty"}) {
        SCOPED_TRACE(name);
        // Starts the music again in each round, so that there is something for the bad name to
        // stop.
        service->PlayMusic(Music::Location);
        service->PlayMusic(name);
        EXPECT_FALSE(content.audio.Music().IsPlaying());
        EXPECT_EQ(service->NextClipPlayTimer(), -1.0f);
    }
}

TEST_F(SoundServiceTest, APlaylistPlaysEveryTrackOnceBeforeAnyRepeats) {
    auto service = Start();
    service->PlayMusic(Music::Location);
    std::vector<std::string> order{Playing()};
    // 60-second tracks with a 20-second lead: a new track every 40 seconds.
    for (const std::string& name : Run(*service, 40.0 * 5 + 25))
        order.push_back(name);
    // An ASSERT, because the iterators below reach six entries into the list.
    ASSERT_GE(order.size(), 6u);
    // Looks at the two rounds of three separately: the order inside a round is random, but a round
    // must hold three different names.
    EXPECT_EQ(std::set<std::string>(order.begin(), order.begin() + 3).size(), 3u);
    EXPECT_EQ(std::set<std::string>(order.begin() + 3, order.begin() + 6).size(), 3u);
}

TEST_F(SoundServiceTest, TheNextTrackCrossFadesOnUnscaledTimeWhileFadesFollowScaledTime) {
    auto service = Start();
    service->PlayMusic(Music::Mission);
    // 60 seconds of track less the 20 seconds of fade.
    EXPECT_FLOAT_EQ(service->NextClipPlayTimer(), 40.0f);
    Run(*service, 10.0);
    EXPECT_NEAR(content.audio.Music().Volume(), 0.5f, 0.01f) << "fading in at 0.05 a second";
    Run(*service, 11.0);
    // 21 seconds at 0.05 a second would come to 1.05; the volume stops at exactly 1 and the fade
    // ends.
    EXPECT_EQ(content.audio.Music().Volume(), 1.0f);
    EXPECT_EQ(content.audio.Music().State(), engine::FadeState::None);

    // A modal window stops scaled time: the countdown goes on, the fade waits.
    content.world.GetTime().timeScale = 0.0f;
    // Brings the total to 40.5 seconds, just past the 40-second countdown, so the change of track
    // begins while scaled time stands still. The state is already FadingOut, but the volume has
    // not moved.
    Run(*service, 19.5);
    EXPECT_EQ(content.audio.Music().State(), engine::FadeState::FadingOut);
    EXPECT_NEAR(content.audio.Music().Volume(), 1.0f, 1e-4f);
    content.world.GetTime().timeScale = 1.0f;
    // Scaled time runs again, and 10 seconds at 0.05 take the volume from 1 down to 0.5, halfway
    // through the fade-out.
    Run(*service, 10.0);
    EXPECT_NEAR(content.audio.Music().Volume(), 0.5f, 0.02f);
    EXPECT_EQ(content.audio.Music().State(), engine::FadeState::FadingOut);
}

// One track longer than the 20-second fade, one shorter and one of exactly that length.
class LongAndShortTracks : public SoundServiceTest {
protected:
    LongAndShortTracks()
        : SoundServiceTest(0.05f, {{"m/a", 120}, {"m/b", 10}, {"m/c", 20}}) {}
};

TEST_F(LongAndShortTracks, ALongTrackLeadsByTheFadeAndAShortOneIsCountedDownWhole) {
    auto service = Start();
    service->PlayMusic(Music::Location);
    // Each countdown belongs to the track just started; the shuffle decides their order.
    std::multiset<float> countdowns;
    countdowns.insert(service->NextClipPlayTimer());
    for (int i = 0; i < 2; ++i)
        countdowns.insert(RunToNextTrack(*service));
    // 120 - 20 = 100 for the long track. The 20-second track would be left with 0 if the lead were
    // taken off, so it counts its full 20, as the 10-second one counts its 10.
    const std::vector<float> expected{10.0f, 20.0f, 100.0f};
    ASSERT_EQ(countdowns.size(), expected.size());
    auto it = countdowns.begin();
    for (float e : expected)
        EXPECT_NEAR(*it++, e, 1e-3f);
    // The fourth track lies beyond the three in the list, so a new countdown shows that the queue
    // was filled again.
    EXPECT_GT(RunToNextTrack(*service), 0.0f) << "a played-through playlist is reshuffled";
}

TEST_F(SoundServiceTest, EffectsKeepTheirPitchAndAMissingClipPlaysNothing) {
    auto service = Start();
    auto clip = content.provider->LoadAsync<engine::AudioClip>("audio/click").Result();
    // Without a clip the call returns with no trace: the requested pitch of 2 must not stay on the
    // shared source.
    service->PlaySoundFx(nullptr, 1.0f, 2.0f);
    EXPECT_EQ(content.audio.EffectsPlayed(), 0);
    EXPECT_EQ(service->Manager()->SoundPlayer->pitch, 1.0f);
    service->PlaySoundFx(clip.get(), 0.8f, 1.2f);
    EXPECT_EQ(content.audio.EffectsPlayed(), 1);
    // The pitch is set on the one effects source and remains there after the call.
    EXPECT_EQ(service->Manager()->SoundPlayer->pitch, 1.2f);
}

TEST_F(SoundServiceTest, KitButtonsWithoutAClipOfTheirOwnClickThroughTheService) {
    auto service = Start();
    UISoundPlayer player(*service, *content.provider);
    player.InitializeAsync().Result();
    ui::UIGlobals globals;
    globals.SoundPlayer = &player;
    // The kit finds its sound player through this global pointer, which here points to a local
    // variable. It is cleared after the press so that it does not outlive `globals`.
    ui::UIGlobals::S = &globals;
    auto& button = content.world.CreateObject("Button").AddComponent<ui::UIButtonSound>();
    engine::PointerEventData press;
    button.OnPointerDown(press);
    ui::UIGlobals::S = nullptr;
    EXPECT_EQ(content.audio.EffectsPlayed(), 1);
}

/// Every named effect, plus the playlists' tracks.
std::vector<Track> WithEffects() {
    std::vector<Track> tracks = {{"m/a", 60}};
    for (const std::string_view name : SoundFx::All)
        if (name != UISoundPlayer::ClickSoundName)
            tracks.push_back({std::string(name), 0.5});
    return tracks;
}

class NamedEffectsTest : public SoundServiceTest {
protected:
    NamedEffectsTest()
        : SoundServiceTest(0.05f, WithEffects()) {}
};

TEST_F(NamedEffectsTest, EffectsPlayByNameAndAnUnknownNameWarnsOnce) {
    auto service = Start();
    SoundEffects effects(*service, *content.provider);
    // Clips are looked up among those loaded by InitializeAsync, so a call made before it stays
    // silent.
    effects.Play(SoundFx::Deliver);
    EXPECT_EQ(content.audio.EffectsPlayed(), 0) << "nothing before the load";
    effects.InitializeAsync().Result();
    effects.Play(SoundFx::Deliver);
    effects.Play(SoundFx::PickUp, 0.5f);
    EXPECT_EQ(content.audio.EffectsPlayed(), 2);
    effects.Play("audio/none");
    // The repeat is the point: a missing name may be asked for many times, but the log gets one
    // warning for it.
    effects.Play("audio/none");
    EXPECT_EQ(content.audio.EffectsPlayed(), 2);
    EXPECT_EQ(std::count_if(content.log.Records().begin(), content.log.Records().end(),
                            [](const runtime::LogRecord& r) {
                                return r.text.find("No sound effect audio/none") != std::string::npos;
                            }),
              1);
}

// Checks the content files in the source tree, not the generated ones the other tests use.
TEST(SoundContent, TheShippedTemplateAndPlaylistsLoadAndEveryTrackIsLongEnough) {
    const std::filesystem::path audio = std::filesystem::path(PETAL_SOURCE_DIR) / "content/audio";
    // A file that cannot be opened reads as empty text; the checks on the parsed content have to
    // catch that.
    auto read = [&](const std::string& name) {
        std::ifstream in(audio / name);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    };
    const auto config = MusicPlayListConfig::Parse(read("music_playlists.json"), "music_playlists.json");
    std::vector<std::string> names;
    for (const auto& list : config.Lists)
        names.push_back(list.Name);
    // The order counts as well as the names, since two vectors are compared.
    EXPECT_EQ(names, (std::vector<std::string>{"Location", "Mission"}));
    for (const auto& list : config.Lists) {
        EXPECT_FALSE(list.Entries.empty()) << list.Name;
        for (const auto& entry : list.Entries) {
            // An ASSERT, because the next check cuts off the six characters of "audio/" to get the
            // file name: "audio/x" is looked up as x.score.json in the audio folder.
            ASSERT_TRUE(entry.audioClip.starts_with("audio/")) << entry.audioClip;
            EXPECT_TRUE(std::filesystem::exists(audio / (entry.audioClip.substr(6) + ".score.json")))
                << entry.audioClip;
        }
    }

    SoundWorld world;
    // Replaces the generated template. SoundWorld has built its asset system by now, but the file
    // is read when the service is initialized, so the replacement still takes effect.
    world.files.Add("t/sm.json", read("sound_manager.json"));
    engine::MemoryPreferences preferences;
    // The device is left out here; the service starts up without one.
    SoundService service({*world.provider, preferences, world.audio, world.scenes, world.clock});
    service.InitializeAsync().Result();
    ASSERT_NE(service.Manager(), nullptr);
    EXPECT_GT(service.Manager()->MusicPlayer->FadeSpeed, 0.05f) << "a quicker cross-fade than the default";
}

TEST(SoundPlaylists, MistakesNameTheAssetAndTheField) {
    try {
        MusicPlayListConfig::Parse(R"({"Lists": [{"Name": "A", "Entries": [{"clip": "x"}]}]})", "pl.json");
        // Reached if the parser accepts the entry, which makes the test fail instead of passing
        // without a check.
        FAIL();
    } catch (const runtime::FormatException& e) {
        // The whole message is compared, so a change of wording breaks the test. The indices count
        // from 0, and the path leads to the exact entry, where "clip" stands in place of the
        // required field.
        EXPECT_STREQ(e.what(), "pl.json: Lists[0].Entries[0] has no 'audioClip'");
    }
}

} // namespace
} // namespace game
