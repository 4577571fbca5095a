// Frame-by-frame sprite animations: while started, the frame moves on by one (round the list) each time
// 1 / `_framePerSeconds` seconds of scaled game time have passed, so they pause with the game. One drives
// the interface image on its object, the other the sprite renderer; either is required.
#pragma once

#include "engine/render/sprite.hpp"
#include "engine/scene/component.hpp"

#include <memory>
#include <vector>

namespace game {

class SpriteAnimationBase : public engine::Behaviour {
public:
    void StartAnimation() { _isEnabled = true; }
    void StopAnimation() { _isEnabled = false; }
    bool IsAnimating() const { return _isEnabled; }
    int CurrentFrame() const { return _curFrame; }

    std::vector<std::shared_ptr<const engine::Sprite>> _sprites;
    float _framePerSeconds = 12;
    bool _isEnabled = false;

protected:
    void Update() override;
    /// Puts the frame on the target, when it is not there already.
    virtual void Show(const std::shared_ptr<const engine::Sprite>& frame) = 0;

private:
    double _prevTime = 0;
    int _curFrame = 0;
};

class SpriteAnimation final : public SpriteAnimationBase {
protected:
    void Show(const std::shared_ptr<const engine::Sprite>& frame) override;
};

class SpriteRendererAnimation final : public SpriteAnimationBase {
protected:
    void Show(const std::shared_ptr<const engine::Sprite>& frame) override;
};

} // namespace game
