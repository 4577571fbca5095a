// Fingers for tests: a tap shows a 64 x 64 finger image at a world position on the interface and
// reports it as touch 0 of the first `TestInput` of the scenes: began for one frame, stationary for
// the hold time, ended for one frame, then gone. Each tap uses a new finger id, from 1. The image is
// the one given, else the world's sprite "ui/fake_finger" (when the world has a sprite catalogue).
#pragma once

#include "engine/math/vector.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"
#include "runtime/tasks/step_routine.hpp"

#include <memory>

namespace engine {
class Camera;
class Canvas;
struct Sprite;
} // namespace engine

namespace framework {

class TestInput;

class FakeFingers final : public engine::Behaviour {
public:
    static constexpr const char* FingerSpriteName = "ui/fake_finger";

    /// The routine of one tap at `position` (world), held `holdTime` seconds of scaled time.
    std::unique_ptr<runtime::IStepRoutine> Tap(engine::Vector2 position, float holdTime);

    void SetSprite(std::shared_ptr<const engine::Sprite> sprite) { _sprite = std::move(sprite); }
    const std::shared_ptr<const engine::Sprite>& Sprite() const { return _sprite; }
    /// The finger id the next tap takes.
    int NextFingerId() const { return _fingerId; }
    TestInput* Input() const { return _input.Get(); }

protected:
    void Start() override;

private:
    friend class TapRoutine;
    const engine::Camera* UiWorldCamera() const;

    std::shared_ptr<const engine::Sprite> _sprite;
    engine::Ref<TestInput> _input;
    engine::Ref<engine::Canvas> _canvas;
    int _fingerId = 1;
};

} // namespace framework
