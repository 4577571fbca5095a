/*
 * Advances a frame index in Update and hands the current sprite to Show, which each subclass
 * directs to its own kind of component.
 */
#include "game/shell/widgets/sprite_animation.hpp"

#include "engine/render/sprite_renderer.hpp"
#include "engine/scene/world.hpp"
#include "engine/widgets/ui_image.hpp"
#include "toolkit/scene/scene_object_extensions.hpp"

namespace game {

void SpriteAnimationBase::Update() {
    // An empty list must leave here, because its size is the divisor of the remainders below.
    if (!_isEnabled || _sprites.empty())
        return;
    const int count = static_cast<int>(_sprites.size());
    const double now = GetWorld().GetTime().time;
    // At 12 frames per second the step is about 0.083 s. A gap of 0.25 s still advances one frame,
    // as _prevTime takes the current time. A rate of zero or less holds the frame.
    if (_framePerSeconds > 0 && now - _prevTime >= 1.0 / _framePerSeconds) {
        _curFrame = (_curFrame + 1) % count;
        _prevTime = now;
    }
    _curFrame %= count; // the list may have been shortened
    Show(_sprites[static_cast<std::size_t>(_curFrame)]);
}

void SpriteAnimation::Show(const std::shared_ptr<const engine::Sprite>& frame) {
    auto& image = toolkit::SceneObjectExtensions::GetExistingComponent<engine::UiImage>(this);
    if (image.GetSprite() != frame)
        image.SetSprite(frame);
}

void SpriteRendererAnimation::Show(const std::shared_ptr<const engine::Sprite>& frame) {
    auto& renderer = toolkit::SceneObjectExtensions::GetExistingComponent<engine::SpriteRenderer>(this);
    if (renderer.sprite != frame)
        renderer.sprite = frame;
}

} // namespace game
