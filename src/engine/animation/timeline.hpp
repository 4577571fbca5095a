// Plays clip tracks side by side on one time line: each track starts its clip at its start time and
// drives the objects below the timeline's object (or below the child its path names). Between tracks
// and after a track ends, its objects keep their last sampled values. At the end the timeline stops
// (raising `Stopped`) or, with `loop`, starts over. Scene files name a track's clip as
// "<animation file>/<clip>"; the timeline asks the world's `AnimatorCatalog` for it when it binds.
#pragma once

#include "engine/animation/clip.hpp"
#include "engine/animation/clip_bindings.hpp"
#include "engine/scene/component.hpp"
#include "runtime/event.hpp"

#include <memory>
#include <string>
#include <vector>

namespace engine {

struct TimelineTrack {
    std::shared_ptr<const AnimationClip> clip;
    float start = 0;  ///< seconds on the time line
    std::string path; ///< the track's root below the timeline's object; "" is the object itself
    /// Looked up in the world's `AnimatorCatalog` on binding when `clip` is not set; scene files write it
    /// as "clip".
    std::string clipName;
};

class Timeline final : public Behaviour {
public:
    std::vector<TimelineTrack> tracks;
    bool loop = false;
    bool playOnAwake = false;
    bool unscaledTime = false;

    /// From the beginning (tracks are bound again).
    void Play();
    void Pause();
    /// Goes on from where `Pause` left it; nothing when not paused.
    void Resume();
    /// Stops and rewinds; the objects keep their current values.
    void Stop();
    bool IsPlaying() const { return _playing && !_paused; }
    bool IsPaused() const { return _playing && _paused; }
    double Time() const { return _time; }
    /// Jumps to a time and samples the tracks there.
    void SetTime(double seconds);
    /// The end of the last track.
    float Duration() const;

    /// Advances by `deltaTime` while playing; `Update` calls it.
    void Step(float deltaTime);

    runtime::Event<> Stopped;

protected:
    void Awake() override;
    void Update() override;

private:
    void Bind();
    void Evaluate();

    std::vector<ClipBindings> _bindings; ///< one per track
    Pose _pose;
    double _time = 0;
    bool _playing = false;
    bool _paused = false;
};

} // namespace engine
