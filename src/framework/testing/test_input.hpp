// An input source that test code sets by hand: mouse position, wheel, mouse buttons and touches. A
// state stays until it is set again, so a button set to Down reads as "went down" on every frame until
// the test moves it on. Axes read 0 and named buttons never go down.
#pragma once

#include "engine/input/input_source.hpp"
#include "engine/scene/component.hpp"

#include <map>
#include <string>

namespace framework {

class TestInput final : public engine::Behaviour, public engine::IInputSource {
public:
    enum class ButtonState { Unknown = 0, Down = 1, Up = 2, Pressed = 3 };

    /// Down: went down this frame. Up: went up. Held while Down or Pressed. A button never set is Unknown.
    bool GetMouseButtonDown(int button) const override { return State(button) == ButtonState::Down; }
    bool GetMouseButtonUp(int button) const override { return State(button) == ButtonState::Up; }
    bool GetMouseButton(int button) const override;
    int TouchCount() const override { return static_cast<int>(_mapTouches.size()); }
    /// The touch stored under `index`; an all-zero touch when there is none.
    engine::Touch GetTouch(int index) const override;
    float GetAxisRaw(std::string_view) const override { return 0; }
    bool GetButtonDown(std::string_view) const override { return false; }

    void SetMousePosition(engine::Vector2 position) { _mousePosition = position; }
    void SetMouseScrollDelta(engine::Vector2 delta) { _mouseScrollDelta = delta; }
    void SetMouseButtonState(int button, ButtonState state) { _mapMouseButtons[button] = state; }
    ButtonState State(int button) const;
    void SetTouch(int index, const engine::Touch& touch) { _mapTouches[index] = touch; }
    /// Forgets the touch, so the count drops.
    void ClearTouch(int index) { _mapTouches.erase(index); }

    engine::Vector2 MousePosition() const override { return _mousePosition; }
    engine::Vector2 MouseScrollDelta() const override { return _mouseScrollDelta; }
    bool GetKey(engine::Key) const override { return false; }
    bool GetKeyDown(engine::Key) const override { return false; }
    bool MousePresent() const override { return true; }
    bool TouchSupported() const override { return true; }
    /// Never set: always empty.
    std::string CompositionString() const override { return _compositionString; }

private:
    engine::Vector2 _mousePosition;
    engine::Vector2 _mouseScrollDelta;
    std::map<int, ButtonState> _mapMouseButtons;
    std::map<int, engine::Touch> _mapTouches;
    std::string _compositionString;
};

} // namespace framework
