/*
 * Moves one clock over several clip tracks and writes their values to the scene. `Play` binds the
 * tracks and samples time 0; after that `Update` feeds `Step`, which advances, wraps or ends the
 * clock and calls `Evaluate`. Tracks are applied in list order, so a later one wins where two
 * drive the same property.
 */
#include "engine/animation/timeline.hpp"

#include "engine/animation/animator_catalog.hpp"
#include "engine/scene/transform.hpp"
#include "engine/scene/world.hpp"
#include "runtime/log.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

void Timeline::Awake() {
    if (playOnAwake)
        Play();
}

void Timeline::Update() {
    const auto& time = GetWorld().GetTime();
    Step(unscaledTime ? time.unscaledDeltaTime : time.deltaTime);
}

float Timeline::Duration() const {
    float end = 0;
    for (auto& t : tracks)
        if (t.clip)
            end = std::max(end, t.start + t.clip->length);
    return end;
}

void Timeline::Bind() {
    _bindings.assign(tracks.size(), ClipBindings());
    for (size_t i = 0; i < tracks.size(); ++i) {
        // The clip found is kept in the track, so the next bind skips the lookup and `Duration`
        // can count it.
        if (!tracks[i].clip && !tracks[i].clipName.empty())
            tracks[i].clip = GetWorld().Extension<AnimatorCatalog>().FindClip(tracks[i].clipName);
        Transform* root = tracks[i].path.empty() ? &GetTransform() : GetTransform().Find(tracks[i].path);
        if (!root)
            runtime::Log::Warning("Timeline track path \"" + tracks[i].path + "\" not found under \"" +
                                  GetTransform().Path() + "\"");
        _bindings[i].SetRoot(root);
    }
}

void Timeline::Play() {
    Bind();
    _playing = true;
    _paused = false;
    _time = 0;
    Evaluate();
}

void Timeline::Pause() {
    if (_playing)
        _paused = true;
}

void Timeline::Resume() {
    if (_playing)
        _paused = false;
}

void Timeline::Stop() {
    _playing = false;
    _paused = false;
    _time = 0;
}

void Timeline::SetTime(double seconds) {
    // Lets a jump work before the first `Play`. Just a changed number of tracks triggers it; other
    // edits take effect with the next `Play`.
    if (_bindings.size() != tracks.size())
        Bind();
    _time = std::max(0.0, seconds);
    Evaluate();
}

void Timeline::Evaluate() {
    for (size_t i = 0; i < tracks.size() && i < _bindings.size(); ++i) {
        const auto& track = tracks[i];
        if (!track.clip || _time < track.start)
            continue;
        // The pose is shared by tracks whose slot numbers are unrelated, so flags left by the
        // previous one would write its values to the wrong objects. The buffers keep their size.
        std::fill(_pose.has.begin(), _pose.has.end(), std::uint8_t{0});
        _bindings[i].Sample(*track.clip, track.clip->LocalTime(_time - track.start), _pose);
        _bindings[i].Apply(_pose);
    }
}

void Timeline::Step(float deltaTime) {
    if (!IsPlaying())
        return;
    _time += deltaTime;
    double duration = Duration();
    if (_time >= duration) {
        if (loop && duration > 0) {
            // Keeps the overshoot: 2.1 on a 2-second line goes on at 0.1.
            _time = std::fmod(_time, duration);
        } else {
            _time = duration;
            Evaluate();
            // Cleared before the event, so that a listener may call `Play` again; the return then
            // leaves that new run alone.
            _playing = false;
            Stopped.Raise();
            return;
        }
    }
    Evaluate();
}

} // namespace engine
