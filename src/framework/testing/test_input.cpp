/*
 * Answers queries with `find`, so asking about an unset button or touch adds no entry.
 */
#include "framework/testing/test_input.hpp"

namespace framework {

TestInput::ButtonState TestInput::State(int button) const {
    auto it = _mapMouseButtons.find(button);
    return it == _mapMouseButtons.end() ? ButtonState::Unknown : it->second;
}

bool TestInput::GetMouseButton(int button) const {
    const ButtonState state = State(button);
    return state == ButtonState::Down || state == ButtonState::Pressed;
}

// `index` is the key given to `SetTouch`, not a position: a single touch stored under 3 is found
// only with 3.
engine::Touch TestInput::GetTouch(int index) const {
    auto it = _mapTouches.find(index);
    return it == _mapTouches.end() ? engine::Touch{} : it->second;
}

} // namespace framework
