// The small marker on a button that shows that something is waiting (offers, gifts). Only the sign
// of the count matters: a positive count shows the marker, zero or less hides it.
#pragma once

namespace game {

class IBadgeWidget {
public:
    virtual ~IBadgeWidget() = default;
    /// Shows the marker for a positive count, hides it otherwise; ignored while the marker is still
    /// animating (callers repeat it every frame).
    virtual void SetCount(int count) = 0;
    /// Lowers the count; at 0 or below the count becomes 0 and the marker hides.
    virtual void Remove(int count) = 0;
    virtual void RemoveAll() = 0;
};

} // namespace game
