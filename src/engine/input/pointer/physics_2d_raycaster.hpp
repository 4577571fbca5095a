// The world's raycaster: hits the active 2D colliders under a screen point, seen through a camera
// (the main camera unless one is set). Its hits lie below every canvas hit, so user interface in front
// blocks the world. Among themselves, the nearest to the camera comes first.
//
// Cost: a walk over the world's colliders per cast.
#pragma once

#include "engine/input/pointer/raycaster.hpp"

namespace engine {

class Camera;

class Physics2DRaycaster final : public BaseRaycaster {
public:
    Ref<Camera> eventCamera; ///< none: the world's main camera
    /// Bit i set: colliders on objects of layer i are hit.
    std::uint32_t eventMask = 0xFFFFFFFFu;

    void Raycast(const PointerEventData& e, std::vector<RaycastResult>& results) override;
    int SortPriority() const override { return 0; }

    static void Reflect(runtime::ClassBuilder<Physics2DRaycaster>& t);
};

} // namespace engine
