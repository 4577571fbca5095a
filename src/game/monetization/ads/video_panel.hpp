// The desktop "video": a short countdown over the dimmed game with a close button. Running to zero
// earns the reward; closing first does not. Counts real time, so a paused game still counts down.
#pragma once

#include "engine/scene/component.hpp"
#include "game/monetization/ads/desktop_video_service.hpp"
#include "runtime/event.hpp"

namespace engine {
class Button;
class LocalizedLabel;
class SceneObject;
} // namespace engine

namespace game {

class VideoPanel final : public engine::Behaviour, public IVideoPanel {
public:
    engine::Ref<engine::SceneObject> _panel;
    engine::Ref<engine::LocalizedLabel> _countdown;
    engine::Ref<engine::Button> _closeButton;

    void Play(float seconds, std::function<void(bool watched)> finished) override;
    bool IsPlaying() const { return static_cast<bool>(_finished); }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void End(bool watched);
    void ShowSeconds();

    std::function<void(bool)> _finished;
    float _left = 0;
    int _shown = -1;
    runtime::ConnectionSet _clicks;
};

} // namespace game
