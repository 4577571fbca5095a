// Exercises a fake cursor and fake fingers on a list of buttons. Each call starts a routine on this
// component and returns at once.
#pragma once

#include "engine/math/vector.hpp"
#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"

#include <vector>

namespace engine {
class Button;
}

namespace framework {

class FakeCursor;
class FakeFingers;

class FakeCanvasInputTester final : public engine::Behaviour {
public:
    engine::Ref<FakeCursor> fakeCursor;
    engine::Ref<FakeFingers> fakeFingers;
    engine::Vector2 fakePosition;
    float moveTime = 0.5f;
    std::vector<engine::Ref<engine::Button>> buttons;

    /// One click at `fakePosition`, gliding for `moveTime`.
    void TestFakeCursor();
    /// One tap at `fakePosition`.
    void TestFakeFingers();
    /// Clicks every button in order, each to the end before the next.
    void ClickOnAllButtons();
    /// Taps every button in order, each to the end before the next.
    void TapOnAllButtons();
};

} // namespace framework
