// A choice among options, told by its index. The list it opens is the application's; the control
// keeps the chosen index and says when it changes.
#pragma once

#include "engine/widgets/selectable.hpp"

#include <string>
#include <vector>

namespace engine {

class Dropdown final : public Selectable {
public:
    std::vector<std::string> options;
    /// Raised with the new index when the value changes.
    runtime::Event<int> onValueChanged;

    int Value() const { return _value; }
    /// Clamps to the options (0 when there are none) and raises `onValueChanged` on a change.
    void SetValue(int value);
    void SetValueWithoutNotify(int value);

private:
    int Clamp(int value) const;
    int _value = 0;
};

} // namespace engine
