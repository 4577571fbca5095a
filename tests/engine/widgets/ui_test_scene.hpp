// A small screen for the pointer and widget tests: a world with a device input, an event system, and
// an overlay canvas of 1280x720 pixels, stepped one frame at a time.
#pragma once

#include "engine/input/input.hpp"
#include "engine/input/pointer/event_system.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/scene/world.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/graphic.hpp"
#include "engine/widgets/graphic_raycaster.hpp"

#include <string>
#include <vector>

namespace engine::testing {

class HitArea final : public Graphic {};

/// Records every pointer event it gets as "name:event".
class Recorder final : public Behaviour,
                       public IPointerEnterHandler,
                       public IPointerExitHandler,
                       public IPointerDownHandler,
                       public IPointerUpHandler,
                       public IPointerClickHandler {
public:
    Recorder(std::vector<std::string>& log, std::string name)
        : _log(&log)
        , _name(std::move(name)) {}
    void OnPointerEnter(PointerEventData&) override { _log->push_back(_name + ":enter"); }
    void OnPointerExit(PointerEventData&) override { _log->push_back(_name + ":exit"); }
    void OnPointerDown(PointerEventData&) override { _log->push_back(_name + ":down"); }
    void OnPointerUp(PointerEventData&) override { _log->push_back(_name + ":up"); }
    void OnPointerClick(PointerEventData& e) override {
        _log->push_back(_name + ":click" + std::to_string(e.clickCount));
    }

private:
    std::vector<std::string>* _log;
    std::string _name;
};

struct UiScene {
    World world;
    Input input;
    EventSystem* events;
    Canvas* canvas;

    UiScene() {
        events = &world.CreateObject("EventSystem").AddComponent<EventSystem>();
        events->SetInputSource(&input);
        auto& root = world.CreateUIObject("Canvas");
        canvas = &root.AddComponent<Canvas>();
        root.AddComponent<GraphicRaycaster>();
        canvas->FitToScreen({1280, 720});
    }

    /// A hit-testable rectangle under `parent` (the canvas when null), `size` pixels, centred at
    /// `center` in screen pixels when the parent is the canvas.
    SceneObject& Box(const std::string& name, Vector2 center, Vector2 size, Transform* parent = nullptr) {
        auto& o = world.CreateUIObject(name, parent ? parent : &canvas->GetTransform());
        auto& r = *o.GetRectTransform();
        r.SetAnchors({0, 0}, {0, 0});
        r.SetSizeDelta(size);
        r.SetAnchoredPosition(center);
        o.AddComponent<HitArea>();
        return o;
    }

    void Frame(float dt = 1.0f / 60) {
        input.BeginFrame();
        world.BeginFrame(dt);
        world.Update();
        world.LateUpdate();
        world.EndFrame();
    }
};

} // namespace engine::testing
