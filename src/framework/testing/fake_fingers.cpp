/*
 * Plays a tap as a small state machine that feeds touch slot 0 of a TestInput and shows a matching
 * image. Start looks up the shared sprite, input and canvas, so it must run before a tap takes its
 * first step. Tap only builds the routine; nothing is drawn or reported until MoveNext is called.
 * The routine reads the fields of the FakeFingers at each step. All taps write the same slot, so
 * one should finish before the next begins.
 */
#include "framework/testing/fake_fingers.hpp"

#include "engine/render/sprite_catalog.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/rect_utility.hpp"
#include "engine/widgets/ui_image.hpp"
#include "framework/testing/routine_chain.hpp"
#include "framework/testing/test_input.hpp"
#include "toolkit/scene/routine_extensions.hpp"

namespace framework {

/// The steps of one tap, one frame (or wait) each.
class TapRoutine final : public SteppedRoutine {
public:
    TapRoutine(FakeFingers& fingers, engine::Vector2 position, float holdTime)
        : _fingers(fingers)
        , _position(position)
        , _holdTime(holdTime) {}

    // Each call performs one stage and picks the next. An empty _current asks for a plain next
    // step, while Hold puts a timed wait there; clearing it first keeps that wait from being
    // repeated at Release.
    bool MoveNext() override {
        FakeFingers& fingers = *_fingers; // destroyed fingers end the tap with an error
        _current.reset();
        switch (_stage) {
        case Stage::Begin: {
            // Fetched before anything is created, so a missing TestInput throws without leaving an
            // image behind or using up a finger id.
            TestInput& input = Input();
            auto& finger = fingers.GetWorld().CreateUIObject("FakeFinger", &fingers.GetTransform());
            finger.GetRectTransform()->SetSizeDelta({64, 64});
            auto& image = finger.AddComponent<engine::UiImage>();
            image.SetSprite(fingers._sprite);
            // The image lies exactly where the tap lands; as a raycast target it could take the
            // hit meant for the widget below.
            image.SetRaycastTarget(false);
            finger.GetTransform().SetPosition({_position.x, _position.y, 0});
            _finger = finger;
            _touch = engine::Touch{};
            // The id is taken when the tap starts, not when Tap is called: the first tap to start
            // gets 1 and leaves 2 for the next.
            _touch.fingerId = fingers._fingerId++;
            // Read back from the placed image, so the reported touch and the picture agree.
            _touch.position = engine::RectTransformUtility::WorldToScreenPoint(
                fingers.UiWorldCamera(), finger.GetTransform().Position());
            _touch.rawPosition = {-1, -1};
            _touch.tapCount = 1;
            _touch.phase = engine::TouchPhase::Began;
            _touch.type = engine::TouchType::Direct;
            input.SetTouch(0, _touch);
            _stage = Stage::Hold;
            return true;
        }
        case Stage::Hold:
            _touch.phase = engine::TouchPhase::Stationary;
            _touch.deltaTime = fingers.GetWorld().GetTime().deltaTime;
            Input().SetTouch(0, _touch);
            // The touch stays Stationary in the slot during the whole wait, as nothing rewrites it
            // before Release.
            _current = toolkit::WaitForSeconds{_holdTime};
            _stage = Stage::Release;
            return true;
        case Stage::Release:
            _touch.phase = engine::TouchPhase::Ended;
            _touch.deltaTime = fingers.GetWorld().GetTime().deltaTime;
            Input().SetTouch(0, _touch);
            _stage = Stage::End;
            return true;
        case Stage::End:
            // Done one step after Ended was set, so that phase can be seen for a frame before the
            // slot empties.
            Input().ClearTouch(0);
            // The image may already be gone, for instance with its parent; the reference then
            // yields null and there is nothing to destroy.
            if (engine::SceneObject* finger = _finger.Get())
                fingers.GetWorld().Destroy(*finger);
            _stage = Stage::Done;
            return false;
        case Stage::Done:
            return false;
        }
        return false;
    }

private:
    enum class Stage { Begin, Hold, Release, End, Done };

    // Looked up at each use, so an input that disappears in the middle of a tap raises this error
    // at the next stage.
    TestInput& Input() const {
        if (TestInput* input = _fingers->_input.Get())
            return *input;
        throw runtime::InvalidOperationException("The fake fingers have no TestInput to drive");
    }

    engine::Ref<FakeFingers> _fingers;
    engine::Vector2 _position;
    float _holdTime;
    Stage _stage = Stage::Begin;
    engine::Ref<engine::SceneObject> _finger;
    engine::Touch _touch;
};

void FakeFingers::Start() {
    // The finger picture of the game's interface atlas, unless one was given.
    if (!_sprite)
        if (const auto& catalog = GetWorld().Extension<engine::SpriteCatalog>(); catalog.find)
            _sprite = catalog.Find(FingerSpriteName);
    auto inputs = GetWorld().FindObjectsOfType<TestInput>();
    // Having no TestInput is accepted here and becomes an error only when a tap runs.
    _input = inputs.empty() ? nullptr : inputs.front();
    auto canvases = GetWorld().FindObjectsOfType<engine::Canvas>();
    _canvas = canvases.empty() ? nullptr : canvases.front();
}

const engine::Camera* FakeFingers::UiWorldCamera() const {
    engine::Canvas* canvas = _canvas.Get();
    return canvas ? canvas->EventCamera() : nullptr;
}

std::unique_ptr<runtime::IStepRoutine> FakeFingers::Tap(engine::Vector2 position, float holdTime) {
    return std::make_unique<TapRoutine>(*this, position, holdTime);
}

} // namespace framework
