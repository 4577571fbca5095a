/*
 * Answers whether the canvas groups and masks above an object let a pointer reach or use it, by
 * asking CanvasGroup and RectMask2D to check its transform.
 */
#include "engine/widgets/raycast_blocking.hpp"

#include "engine/render/camera.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/widgets/canvas_group.hpp"
#include "engine/widgets/rect_mask_2d.hpp"

#include <optional>

namespace engine {

bool RaycastPassesParents(const SceneObject& object, Vector2 screenPoint, const Camera* camera) {
    const Transform& t = object.GetTransform();
    if (!CanvasGroup::BlocksRaycasts(t))
        return false;
    // Holds the camera's current state for the length of the call, since the mask test takes a
    // pointer. It stays empty without a camera, which passes null on for overlay canvases.
    std::optional<Camera2D> math;
    if (camera)
        math = camera->Current();
    return RectMask2D::IsVisibleAt(t, screenPoint, math ? &*math : nullptr);
}

bool GroupsAllowInteraction(const SceneObject& object) {
    return CanvasGroup::IsInteractable(object.GetTransform());
}

void SetGroupAlpha(SceneObject& object, float alpha) {
    auto* group = object.GetComponent<CanvasGroup>();
    if (!group)
        group = &object.AddComponent<CanvasGroup>();
    group->SetAlpha(alpha);
}

} // namespace engine
