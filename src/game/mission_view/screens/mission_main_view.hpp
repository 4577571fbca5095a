// The heads-up display's own window: the pause button, the two booster panels (right for wide
// screens, top for tall ones) and the level-completion effect.
#pragma once

#include "engine/scene/object.hpp"
#include "runtime/event.hpp"
#include "ui/views/ui_view.hpp"

#include <functional>
#include <vector>

namespace engine {
class Button;
class ParticleSystem;
} // namespace engine

namespace game {

class MissionBoosterWidget;

class MissionMainView final : public ui::UIView {
public:
    /// Run by the pause button while set.
    std::function<void()> PauseClick;

    engine::Ref<engine::Button> _btPause;
    std::vector<engine::Ref<MissionBoosterWidget>> _boosterRight;
    engine::Ref<engine::SceneObject> _boosterPanelRight;
    std::vector<engine::Ref<MissionBoosterWidget>> _boosterTop;
    engine::Ref<engine::SceneObject> _boosterPanelTop;
    engine::Ref<engine::ParticleSystem> _levelCompletionParticles;

protected:
    void Awake() override;

private:
    runtime::Connection _pause;
};

} // namespace game
