/*
 * Plays the part of a video network with two flags, `_ready` for a loaded video and `_playing` for
 * a running show. `Load` sets the first, `Show` trades it for the second, and `End` clears that
 * and reports the result. Events are raised inside these calls, so the flags are updated first and
 * a handler may call straight back in.
 */
#include "game/monetization/ads/desktop_video_service.hpp"

#include <memory>

namespace game {

DesktopVideoService::~DesktopVideoService() {
    *_alive = false;
}

void DesktopVideoService::Initialize(const std::string&) {
    OnInitialized.Raise();
}

void DesktopVideoService::Load(const std::string&) {
    if (_ready)
        return;
    if (_script.unavailable || _script.failingLoads > 0) {
        // With `failingLoads` at 2, two loads report 204 and the third succeeds.
        if (_script.failingLoads > 0)
            --_script.failingLoads;
        OnLoadFailed.Raise(NoFillError);
        return;
    }
    _ready = true;
    OnLoaded.Raise();
}

bool DesktopVideoService::IsReady(const std::string&) const {
    return _ready && !_playing;
}

void DesktopVideoService::Show(const std::string&) {
    std::optional<VideoOutcome> outcome = _script.always;
    if (!_script.outcomes.empty()) {
        outcome = _script.outcomes.front();
        _script.outcomes.pop_front();
    }
    if (!_ready || _playing || outcome == VideoOutcome::DisplayFails || (!outcome && !_panel)) {
        OnDisplayFailed.Raise(DisplayError);
        return;
    }
    _ready = false;
    _playing = true;
    OnDisplayed.Raise();
    if (outcome) {
        End(*outcome == VideoOutcome::Watched);
        return;
    }
    // The panel may answer after the service is gone, so the callback checks this flag before it
    // touches `this`.
    std::weak_ptr<bool> alive = _alive;
    _panel->Play(VideoSeconds, [this, alive](bool watched) {
        if (auto a = alive.lock(); a && *a)
            End(watched);
    });
}

void DesktopVideoService::End(bool watched) {
    _playing = false;
    // The reward goes out before the hidden event, because the controller fails a show that is
    // still pending when the video is hidden.
    if (watched)
        OnRewardReceived.Raise();
    OnHidden.Raise();
}

} // namespace game
