/*
 * Holds the sound state from before a video in `_before`, which is set exactly while the game is
 * silenced by a show. The end of a show restores that state at once and schedules a second
 * restore. `_generation` decides whether that later restore still applies.
 */
#include "game/monetization/ads/mute_sound_on_ads.hpp"

#include "engine/audio/audio.hpp"
#include "game/monetization/api/ads_controller.hpp"
#include "runtime/tasks/frame_scheduler.hpp"

namespace game {

MuteSoundOnAds::MuteSoundOnAds(IAdsController& ads, engine::IAudio& audio, runtime::FrameScheduler& frames,
                               runtime::Event<engine::Scene&>* sceneLoaded)
    : _audio(audio)
    , _frames(frames) {
    if (sceneLoaded)
        _events += sceneLoaded->Subscribe([this](engine::Scene&) { OnSceneLoaded(); });
    _events += ads.OnAdsStart.Subscribe([this](const std::string&) { Mute(); });
    _events += ads.OnAdsClosed.Subscribe([this] { Unmute(); });
    _events += ads.OnAdsFailed.Subscribe([this](const std::string&, int) { Unmute(); });
    _events += ads.OnAdsTimeout.Subscribe([this](float) { Unmute(); });
}

MuteSoundOnAds::~MuteSoundOnAds() {
    _tasks.Cancel();
    _events.Clear();
    if (_before)
        Restore();
}

void MuteSoundOnAds::Mute() {
    ++_generation; // a restore still scheduled must not undo this show's silence
    // A second start without an end between keeps the first saved state; saving again would record
    // the silence itself as the state to return to.
    if (!_before) {
        _before = SoundState{_audio.Muted(), _audio.Paused()};
        _restoreTo = *_before;
    }
    _audio.SetMuted(true);
    _audio.SetPaused(true);
}

void MuteSoundOnAds::Unmute() {
    if (!_before)
        return;
    Restore();
    (void)_tasks.Start(&MuteSoundOnAds::RestoreLaterAsync, this, ++_generation);
}

void MuteSoundOnAds::Restore() {
    _before.reset();
    _audio.SetMuted(_restoreTo.muted);
    _audio.SetPaused(_restoreTo.paused);
}

void MuteSoundOnAds::OnSceneLoaded() {
    ++_generation; // a restore still scheduled has nothing left to do
    _before.reset();
    _restoreTo = SoundState{};
    _audio.SetMuted(false);
    _audio.SetPaused(false);
}

runtime::Task<> MuteSoundOnAds::RestoreLaterAsync(int generation) {
    co_await _frames.DelayRealtime(SecondRestoreSec);
    // Mute makes the generation 1, Unmute schedules a restore with 2; a new Mute within the 2 s
    // makes it 3, so the old restore does nothing.
    if (generation == _generation && !_before) {
        _audio.SetMuted(_restoreTo.muted);
        _audio.SetPaused(_restoreTo.paused);
    }
}

} // namespace game
