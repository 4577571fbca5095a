// The tap effect: rings that grow and fade out. Enabling it starts every wave: its view is shown at
// scale 0.001 and grows to `scale` over `animTime` after `delay` (out-cubic), taking `color`, and
// fades to transparent over the second half of the growth. Each finished growth hides its view; the
// last one returns the effect to the object pool. Disabling stops every animation where it is
// (no completions run); enabling again starts every wave afresh. With no waves nothing is recycled.
//
// The animations run on the world's control tweens (ui/controls/ui_tweens.hpp), in scaled time. A
// recycle needs the object pool bound to the world. Every view must live as long as the effect.
#pragma once

#include "engine/math/color.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"
#include "engine/tween/tween.hpp"

#include <cstddef>
#include <vector>

namespace engine {
class SpriteRenderer;
}

namespace game {

class TapFx final : public engine::Behaviour {
public:
    struct WaveData {
        engine::Ref<engine::SpriteRenderer> view;
        engine::Color color = engine::Color::White();
        float delay = 0;    ///< seconds
        float animTime = 0; ///< seconds
        float scale = 1;    ///< final uniform scale
    };

    static constexpr float StartScale = 0.001f;

    std::vector<WaveData> _waves;

    /// Waves still growing; -1 when none runs.
    int ActiveAnims() const { return _activeAnims; }

protected:
    void OnEnable() override;
    void OnDisable() override { StopAll(); }

private:
    struct Running {
        engine::TweenHandle scale;
        engine::TweenHandle fade;
    };

    void StopAll();
    void AnimCompleted(std::size_t wave);

    int _activeAnims = -1;
    std::vector<Running> _running;
};

} // namespace game
