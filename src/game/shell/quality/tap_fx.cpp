/*
 * Plays a set of growing, fading waves and hands the effect back to the pool after the last one.
 * `OnEnable` starts a scale and a fade tween per wave and keeps their handles; each finished scale
 * tween reports to `AnimCompleted`, which counts down. `StopAll` kills the tweens through those
 * handles, whether the effect ends or is disabled.
 */
#include "game/shell/quality/tap_fx.hpp"

#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/transform.hpp"
#include "toolkit/pool/object_pool_extensions.hpp"
#include "ui/controls/ui_tweens.hpp"

#include <algorithm>

namespace game {

void TapFx::OnEnable() {
    // Must come before `_running` is refilled, which drops the handles needed to kill older
    // tweens.
    StopAll();
    engine::TweenManager& tweens = ui::UiTweens::Of(GetWorld());
    _running.assign(_waves.size(), Running{});
    for (std::size_t i = 0; i < _waves.size(); ++i) {
        const WaveData& wave = _waves[i];
        engine::SpriteRenderer& view = *wave.view;
        engine::Transform& transform = view.GetTransform();
        transform.SetLocalScale({StartScale, StartScale, StartScale});
        view.Owner().SetActive(true);

        _running[i].scale = tweens.Scale(transform, wave.scale, wave.animTime)
                                .SetDelay(wave.delay)
                                .SetEase(engine::Ease::OutCubic)
                                .OnComplete([this, i] { AnimCompleted(i); });

        const engine::Color color = wave.color;
        // Restores the full color, as an earlier fade may have left the view transparent.
        view.color = color;
        engine::SpriteRenderer* target = &view;
        // With a delay of 0.2 and a time of 0.6, growth runs from 0.2 to 0.8 and the fade from 0.5
        // to 0.8. Each step scales the alpha of the captured color, not of the view, so the
        // factors do not compound.
        _running[i].fade = tweens
                               .Value(1, 0, wave.animTime * 0.5f,
                                      [target, color](float k) {
                                          engine::Color faded = color;
                                          faded.a *= k;
                                          target->color = faded;
                                      })
                               .SetTarget(view)
                               .SetDelay(wave.delay + wave.animTime * 0.5f)
                               .SetEase(engine::Ease::OutCubic);
    }
    _activeAnims = static_cast<int>(_waves.size());
}

void TapFx::AnimCompleted(std::size_t wave) {
    _waves[wave].view->Owner().SetActive(false);
    if (_activeAnims <= 0)
        return;
    _activeAnims = std::max(0, _activeAnims - 1);
    if (_activeAnims == 0) {
        // The count is reset and the tweens are killed before recycling, so the pool receives an
        // effect with nothing running.
        _activeAnims = -1;
        StopAll();
        toolkit::ObjectPoolExtensions::Recycle(engine::Ref<engine::Component>(this));
    }
}

void TapFx::StopAll() {
    _activeAnims = -1;
    for (Running& running : _running) {
        running.scale.Kill();
        running.fade.Kill();
    }
}

} // namespace game
