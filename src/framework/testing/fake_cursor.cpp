#include "framework/testing/fake_cursor.hpp"

#include "engine/scene/rect_transform.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/scene/world.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/rect_utility.hpp"
#include "framework/testing/routine_chain.hpp"
#include "framework/testing/test_input.hpp"
#include "toolkit/scene/routine_extensions.hpp"

namespace framework {

namespace {

engine::Vector3 Flat(engine::Vector2 v) {
    return {v.x, v.y, 0};
}

} // namespace

/// The steps of one click, one frame (or wait) each.
class ClickRoutine final : public SteppedRoutine {
public:
    ClickRoutine(FakeCursor& cursor, engine::Vector2 target, float moveTime, float pressTime)
        : _cursor(cursor)
        , _target(target)
        , _moveTime(moveTime)
        , _pressTime(pressTime) {}

    bool MoveNext() override {
        FakeCursor& cursor = *_cursor; // a destroyed cursor ends the click with an error
        engine::Transform& t = cursor.GetTransform();
        _current.reset();
        switch (_stage) {
        case Stage::Begin:
            _from = t.Position();
            _stage = Stage::Move;
            [[fallthrough]];
        case Stage::Move:
            if (_moveTime > 0 && _elapsed < _moveTime) {
                t.SetPosition(engine::Lerp(_from, Flat(_target), _elapsed / _moveTime));
                _elapsed += cursor.GetWorld().GetTime().deltaTime;
                return true;
            }
            t.SetPosition(Flat(_target));
            _stage = Stage::Down;
            return true;
        case Stage::Down:
            Input().SetMouseButtonState(0, TestInput::ButtonState::Down);
            _stage = Stage::Pressed;
            return true;
        case Stage::Pressed:
            Input().SetMouseButtonState(0, TestInput::ButtonState::Pressed);
            _current = toolkit::WaitForSeconds{_pressTime};
            _stage = Stage::Up;
            return true;
        case Stage::Up:
            Input().SetMouseButtonState(0, TestInput::ButtonState::Up);
            _stage = Stage::End;
            return true;
        case Stage::End:
            Input().SetMouseButtonState(0, TestInput::ButtonState::Unknown);
            _stage = Stage::Done;
            return false;
        case Stage::Done:
            return false;
        }
        return false;
    }

private:
    enum class Stage { Begin, Move, Down, Pressed, Up, End, Done };

    TestInput& Input() const {
        if (TestInput* input = _cursor->_input.Get())
            return *input;
        throw runtime::InvalidOperationException("The fake cursor has no TestInput to drive");
    }

    engine::Ref<FakeCursor> _cursor;
    engine::Vector2 _target;
    float _moveTime;
    float _pressTime;
    Stage _stage = Stage::Begin;
    engine::Vector3 _from;
    float _elapsed = 0;
};

void FakeCursor::Start() {
    auto inputs = GetWorld().FindObjectsOfType<TestInput>();
    _input = inputs.empty() ? nullptr : inputs.front();
    _canvas = engine::Canvas::NearestAbove(GetTransform());
}

const engine::Camera* FakeCursor::UiWorldCamera() const {
    engine::Canvas* canvas = _canvas.Get();
    return canvas ? canvas->EventCamera() : nullptr;
}

void FakeCursor::Update() {
    if (TestInput* input = _input.Get())
        input->SetMousePosition(
            engine::RectTransformUtility::WorldToScreenPoint(UiWorldCamera(), GetTransform().Position()));
}

std::unique_ptr<runtime::IStepRoutine> FakeCursor::Click(engine::Vector2 gamePosition, float moveTime,
                                                         float pressTime) {
    return std::make_unique<ClickRoutine>(*this, gamePosition, moveTime, pressTime);
}

std::unique_ptr<runtime::IStepRoutine> FakeCursor::ClickToObject(engine::SceneObject& clickObject,
                                                                 const engine::Camera* camera, float moveTime,
                                                                 float pressTime) {
    engine::Ref<FakeCursor> self(*this);
    engine::Ref<engine::SceneObject> target(clickObject);
    engine::Ref<engine::Camera> sceneCamera(const_cast<engine::Camera*>(camera));
    const bool withCamera = camera != nullptr;
    std::vector<RoutineChain::Factory> parts;
    parts.push_back([self, target, sceneCamera, withCamera, moveTime,
                     pressTime]() -> std::unique_ptr<runtime::IStepRoutine> {
        FakeCursor& cursor = *self;
        engine::SceneObject& object = *target;
        engine::Transform& t = cursor.GetTransform();
        if (engine::Transform* parent = t.Parent();
            parent && t.GetSiblingIndex() != static_cast<int>(parent->ChildCount()) - 1)
            t.SetAsLastSibling();
        engine::Vector3 point = object.GetTransform().Position();
        if (engine::RectTransform* rect = object.GetRectTransform()) {
            auto corners = rect->GetWorldCorners();
            point = (corners[0] + corners[2]) * 0.5f;
        }
        if (withCamera) {
            engine::Vector2 screen = engine::RectTransformUtility::WorldToScreenPoint(&*sceneCamera, point);
            const engine::Camera* ui = cursor.UiWorldCamera();
            point = ui ? ui->ScreenToWorldPoint({screen.x, screen.y, 0}) : Flat(screen);
        }
        return cursor.Click({point.x, point.y}, moveTime, pressTime);
    });
    return std::make_unique<RoutineChain>(std::move(parts));
}

} // namespace framework
