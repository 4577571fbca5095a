// Silences and pauses the game's sound while a video plays. When the show ends (closed, failed to
// display, or timed out) the sound is given back as it was before the video, at once and once more
// 2 s later in real time (a video back end may have touched it meanwhile). Every scene load turns the
// sound on and unpaused, so a video whose end never came cannot leave the game silent. Application
// lifetime.
#pragma once

#include "runtime/event.hpp"
#include "runtime/tasks/task_scope.hpp"

#include <optional>

namespace engine {
class IAudio;
class Scene;
} // namespace engine
namespace runtime {
class FrameScheduler;
}

namespace game {

class IAdsController;

class MuteSoundOnAds final {
public:
    static constexpr double SecondRestoreSec = 2.0;

    /// Every reference must outlive this object; `sceneLoaded` (the world's event) may be null.
    MuteSoundOnAds(IAdsController& ads, engine::IAudio& audio, runtime::FrameScheduler& frames,
                   runtime::Event<engine::Scene&>* sceneLoaded = nullptr);
    ~MuteSoundOnAds();

private:
    struct SoundState {
        bool muted = false;
        bool paused = false;
    };

    void Mute();
    void Unmute();
    void Restore();
    void OnSceneLoaded();
    runtime::Task<> RestoreLaterAsync(int generation);

    engine::IAudio& _audio;
    runtime::FrameScheduler& _frames;
    std::optional<SoundState> _before;
    SoundState _restoreTo;
    int _generation = 0;
    runtime::ConnectionSet _events;
    runtime::TaskScope _tasks;
};

} // namespace game
