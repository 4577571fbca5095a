/*
 * Both setters clamp through the same helper: index 7 with three options is stored as 2.
 */
#include "engine/widgets/dropdown.hpp"

#include <algorithm>

namespace engine {

int Dropdown::Clamp(int value) const {
    if (options.empty())
        return 0;
    return std::clamp(value, 0, static_cast<int>(options.size()) - 1);
}

void Dropdown::SetValue(int value) {
    const int clamped = Clamp(value);
    if (clamped == _value)
        return;
    // Stored before raising, so a handler reading Value sees the new index.
    _value = clamped;
    onValueChanged.Raise(_value);
}

void Dropdown::SetValueWithoutNotify(int value) {
    _value = Clamp(value);
}

} // namespace engine
