// A source of pointer hits for the event system: the graphic raycaster of a canvas, the world
// raycaster over 2D colliders. Every active raycaster of the world is asked for each pointer; the
// event system merges and sorts their hits (see `RaycastComparer`).
#pragma once

#include "engine/scene/component.hpp"
#include "engine/widgets/pointer_events.hpp"

#include <vector>

namespace engine {

class BaseRaycaster : public Behaviour {
public:
    /// Appends what lies under `e.position` (screen pixels, y up).
    virtual void Raycast(const PointerEventData& e, std::vector<RaycastResult>& results) = 0;
    /// Hits of a raycaster with a higher value are above all hits of one with a lower value
    /// (overlay canvases over everything, then camera canvases, then the world).
    virtual int SortPriority() const = 0;

protected:
    BaseRaycaster() = default;
};

/// Topmost first: priority, then sorting layer and order, then draw depth, then distance.
bool RaycastComparer(const RaycastResult& a, const RaycastResult& b);

} // namespace engine
