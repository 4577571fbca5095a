/*
 * Runs one countdown at a time and reports its outcome through a stored callback. Play stores the
 * callback and the time, Update drains the time and ends at zero, and both End and OnDestroy move
 * the callback out before calling it, so one Play gets one answer.
 */
#include "game/monetization/ads/video_panel.hpp"

#include "engine/scene/scene_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/localized_label.hpp"

#include <cmath>

namespace game {

void VideoPanel::Awake() {
    _clicks.Add(_closeButton->onClick.Subscribe([this] { End(false); }));
    _panel->SetActive(false);
}

void VideoPanel::OnDestroy() {
    _clicks.Clear();
    if (auto finished = std::exchange(_finished, {}))
        finished(false);
}

void VideoPanel::Play(float seconds, std::function<void(bool)> finished) {
    // A countdown still running is reported to its earlier caller as not watched before the new
    // one takes over.
    End(false);
    _finished = std::move(finished);
    _left = seconds;
    // No clamped second count equals -1, so the first ShowSeconds writes the label even if the
    // number is the same as last time.
    _shown = -1;
    ShowSeconds();
    _panel->SetActive(true);
}

void VideoPanel::Update() {
    if (!_finished)
        return;
    _left -= GetWorld().GetTime().unscaledDeltaTime;
    if (_left <= 0) {
        End(true);
        return;
    }
    ShowSeconds();
}

void VideoPanel::ShowSeconds() {
    // Rounds up, so 4.2 seconds left shows 5, and the label is touched only when that whole number
    // changes.
    const int seconds = static_cast<int>(std::ceil(std::max(0.0f, _left)));
    if (seconds == _shown)
        return;
    _shown = seconds;
    _countdown->SetArguments({std::to_string(seconds)});
}

void VideoPanel::End(bool watched) {
    // Emptied before the call, so a callback that starts another Play does not have its new
    // callback wiped here.
    auto finished = std::exchange(_finished, {});
    if (!finished)
        return;
    _panel->SetActive(false);
    finished(watched);
}

} // namespace game
