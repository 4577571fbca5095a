// The sizes a layout reads for an object: over the object's active layout elements, the value of the
// highest priority that has an opinion (the largest among equals); 0 when none has one. A preferred
// size is never below the minimum.
#pragma once

namespace engine {

class RectTransform;

namespace LayoutUtility {

float GetMinSize(const RectTransform& rect, int axis);
float GetPreferredSize(const RectTransform& rect, int axis);
float GetFlexibleSize(const RectTransform& rect, int axis);
/// Whether the object is left out of its parent's layout.
bool IgnoresLayout(const RectTransform& rect);

} // namespace LayoutUtility

} // namespace engine
