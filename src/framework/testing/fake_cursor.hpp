// A visible cursor for tests: an interface image whose position is the mouse of the first
// `TestInput` of the scenes, so moving it moves the mouse. Clicks are frame-stepped routines (run
// them on a behaviour); while one runs, button 0 reads Down for one frame, Pressed for the press
// time, Up for one frame, and Unknown afterwards.
#pragma once

#include "engine/math/vector.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"
#include "runtime/tasks/step_routine.hpp"

#include <memory>

namespace engine {
class Camera;
class Canvas;
class SceneObject;
} // namespace engine

namespace framework {

class TestInput;

class FakeCursor final : public engine::Behaviour {
public:
    /// Glides from where it is to `gamePosition` (a world position on the cursor's canvas) in
    /// `moveTime` seconds of scaled time, then clicks, holding the button `pressTime` seconds.
    std::unique_ptr<runtime::IStepRoutine> Click(engine::Vector2 gamePosition, float moveTime,
                                                 float pressTime);
    /// Brings the cursor to the front and clicks the centre of the object's rectangle (its position
    /// when it has none). `camera` sees the object (a scene object); null for interface objects.
    std::unique_ptr<runtime::IStepRoutine> ClickToObject(engine::SceneObject& clickObject,
                                                         const engine::Camera* camera, float moveTime,
                                                         float pressTime);

    /// The input it drives, found when it starts; null before, or when the scenes have none.
    TestInput* Input() const { return _input.Get(); }

protected:
    void Start() override;
    void Update() override;

private:
    friend class ClickRoutine;
    /// The camera of the canvas the cursor sits in; null for an overlay canvas.
    const engine::Camera* UiWorldCamera() const;

    engine::Ref<TestInput> _input;
    engine::Ref<engine::Canvas> _canvas;
};

} // namespace framework
