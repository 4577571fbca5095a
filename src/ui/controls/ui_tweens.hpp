// The tween manager the controls of a world animate with, advanced at the end of the world's late
// update with the frame's scaled and unscaled time (unscaled tweens run while the game is paused).
#pragma once

#include "engine/tween/tween_manager.hpp"
#include "runtime/event.hpp"

namespace engine {
class World;
}

namespace ui {

class UiTweens {
public:
    /// The world's manager, hooked into its late update on first use.
    static engine::TweenManager& Of(engine::World& world);

    engine::TweenManager manager;

private:
    runtime::Connection _hook;
};

} // namespace ui
