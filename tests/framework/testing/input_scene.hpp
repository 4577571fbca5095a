// A screen for the simulated-input tests: an event system with the test input module, an overlay
// canvas of 1280 x 720 pixels with buttons, a fake cursor and fake fingers on it.
#pragma once

#include "engine/input/pointer/event_system.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/scene/world.hpp"
#include "engine/widgets/button.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/graphic.hpp"
#include "engine/widgets/graphic_raycaster.hpp"
#include "framework/testing/fake_cursor.hpp"
#include "framework/testing/fake_fingers.hpp"
#include "framework/testing/test_input.hpp"
#include "framework/testing/test_input_module.hpp"
#include "toolkit/scene/routine_extensions.hpp"

#include <string>
#include <vector>

namespace framework::testing {

class HitArea final : public engine::Graphic {};

struct InputScene {
    engine::World world;
    engine::EventSystem* events;
    TestInputModule* module;
    engine::Canvas* canvas;
    FakeCursor* cursor;
    FakeFingers* fingers;
    std::vector<std::string> clicks;

    InputScene() {
        auto& system = world.CreateObject("EventSystem");
        events = &system.AddComponent<engine::EventSystem>();
        module = &system.AddComponent<TestInputModule>();
        auto& root = world.CreateUIObject("Canvas");
        canvas = &root.AddComponent<engine::Canvas>();
        root.AddComponent<engine::GraphicRaycaster>();
        canvas->FitToScreen({1280, 720});
        cursor = &Place("Cursor", {0, 0}, {16, 16}).AddComponent<FakeCursor>();
        fingers = &Place("Fingers", {0, 0}, {1, 1}).AddComponent<FakeFingers>();
    }

    TestInput& Input() const { return *module->GetTestInput(); }

    /// A rectangle on the canvas centred at `center` (screen pixels).
    engine::SceneObject& Place(const std::string& name, engine::Vector2 center, engine::Vector2 size) {
        auto& o = world.CreateUIObject(name, &canvas->GetTransform());
        auto& r = *o.GetRectTransform();
        r.SetAnchors({0, 0}, {0, 0});
        r.SetSizeDelta(size);
        r.SetAnchoredPosition(center);
        return o;
    }

    /// A clickable button that records "name" in `clicks` on each click.
    engine::Button& AddButton(const std::string& name, engine::Vector2 center) {
        auto& o = Place(name, center, {100, 100});
        o.AddComponent<HitArea>();
        auto& button = o.AddComponent<engine::Button>();
        button.onClick.SubscribeForever([this, name] { clicks.push_back(name); });
        return button;
    }

    void Run(engine::Behaviour& on, std::unique_ptr<runtime::IStepRoutine> routine) {
        toolkit::RoutineExtensions::StartRoutine(on, std::move(routine));
    }

    void Frame(float dt = 1.0f / 60) {
        world.BeginFrame(dt);
        world.Update();
        world.LateUpdate();
        world.EndFrame();
    }
};

} // namespace framework::testing
