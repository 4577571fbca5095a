#include "framework/testing/fake_canvas_input_tester.hpp"

#include "engine/scene/scene_object.hpp"
#include "engine/widgets/button.hpp"
#include "framework/testing/fake_cursor.hpp"
#include "framework/testing/fake_fingers.hpp"
#include "framework/testing/routine_chain.hpp"
#include "toolkit/scene/routine_extensions.hpp"

namespace framework {

namespace {

engine::Vector2 PositionOf(const engine::Ref<engine::Button>& button) {
    engine::Vector3 p = button->GetTransform().Position();
    return {p.x, p.y};
}

} // namespace

void FakeCanvasInputTester::TestFakeCursor() {
    toolkit::RoutineExtensions::StartRoutine(*this, fakeCursor->Click(fakePosition, moveTime, 0));
}

void FakeCanvasInputTester::TestFakeFingers() {
    toolkit::RoutineExtensions::StartRoutine(*this, fakeFingers->Tap(fakePosition, 0));
}

void FakeCanvasInputTester::ClickOnAllButtons() {
    std::vector<RoutineChain::Factory> parts;
    for (const auto& button : buttons)
        parts.push_back([cursor = fakeCursor, button, time = moveTime] {
            return cursor->Click(PositionOf(button), time, 0);
        });
    toolkit::RoutineExtensions::StartRoutine(*this, std::make_unique<RoutineChain>(std::move(parts)));
}

void FakeCanvasInputTester::TapOnAllButtons() {
    std::vector<RoutineChain::Factory> parts;
    for (const auto& button : buttons)
        parts.push_back([fingers = fakeFingers, button] { return fingers->Tap(PositionOf(button), 0); });
    toolkit::RoutineExtensions::StartRoutine(*this, std::make_unique<RoutineChain>(std::move(parts)));
}

} // namespace framework
