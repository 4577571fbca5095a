// The raycaster of one canvas: hits the raycast-target graphics under a screen point. A graphic is
// hit when it is active and enabled, its own shape contains the point, every rectangular mask above
// it contains the point and no canvas group above it stops raycasts. Hits sort topmost first: by the
// canvas's sorting layer and order, then by draw order within the canvas (a later sibling on top).
// Graphics of a nested canvas with its own raycaster are left to that raycaster.
//
// Cost: a walk over the canvas's objects and, per hit graphic, over its parents.
#pragma once

#include "engine/input/pointer/raycaster.hpp"

namespace engine {

class Canvas;

class GraphicRaycaster final : public BaseRaycaster {
public:
    /// Hits of graphics whose rectangle faces away from the camera are dropped.
    bool ignoreReversedGraphics = true;

    void Raycast(const PointerEventData& e, std::vector<RaycastResult>& results) override;
    /// 2 for overlay canvases, 1 for camera and world canvases.
    int SortPriority() const override;

    static void Reflect(runtime::ClassBuilder<GraphicRaycaster>& t);
};

} // namespace engine
