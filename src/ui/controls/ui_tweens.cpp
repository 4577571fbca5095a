/*
 * Keeps one tween manager per world as a world extension and lets the world's late update advance
 * it.
 */
#include "ui/controls/ui_tweens.hpp"

#include "engine/scene/world.hpp"

namespace ui {

engine::TweenManager& UiTweens::Of(engine::World& world) {
    UiTweens& tweens = world.Extension<UiTweens>();
    // Without this test each call would subscribe again and advance the tweens several times a
    // frame.
    if (!tweens._hook.Connected()) {
        engine::World* w = &world;
        tweens._hook = world.LateUpdated.Subscribe([w, &tweens] {
            const engine::Time& time = w->GetTime();
            tweens.manager.Update(time.deltaTime, time.unscaledDeltaTime);
        });
    }
    return tweens.manager;
}

} // namespace ui
