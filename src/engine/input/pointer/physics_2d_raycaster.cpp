/*
 * Turns a screen point into a world point through the camera and appends one hit per object whose
 * collider contains it; without an enabled camera, or outside its view rectangle, nothing is
 * added.
 */
#include "engine/input/pointer/physics_2d_raycaster.hpp"

#include "engine/input/pointer/collider_2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/world.hpp"
#include "runtime/types/type_registry.hpp"

namespace engine {

void Physics2DRaycaster::Raycast(const PointerEventData& e, std::vector<RaycastResult>& results) {
    const Camera* camera = eventCamera.Get();
    if (!camera)
        camera = Camera::Main(GetWorld());
    if (!camera || !camera->IsActiveAndEnabled())
        return;
    const Camera2D view = camera->Current();
    if (!view.PixelRect().Contains(e.position))
        return;
    const Vector3 world = view.ScreenToWorldPoint(Vector3(e.position.x, e.position.y, 0));
    const Vector2 point(world.x, world.y);
    for (auto* collider : GetWorld().FindObjectsOfType<Collider2D>()) {
        if (!collider->IsActiveAndEnabled())
            continue;
        SceneObject& object = collider->Owner();
        const int layer = object.Layer();
        // The range check keeps the shifts defined, so a layer outside 0 to 31 passes unmasked;
        // eventMask 4 admits layer 2, if the camera's mask does too, but not layer 3.
        if (layer >= 0 && layer < 32 && !((eventMask >> layer) & 1u & (camera->cullingMask >> layer)))
            continue;
        if (!collider->OverlapPoint(point))
            continue;
        // One hit per object, however many colliders it has.
        bool seen = false;
        // The list is shared, so an object already hit by an earlier raycaster is skipped too.
        for (auto& r : results)
            seen = seen || r.object.Get() == &object;
        if (seen)
            continue;
        RaycastResult hit;
        hit.object = &object;
        hit.eventCamera = camera;
        hit.depth = 0;
        // A view at z -10 gives 10 for an object at z 0 and 15 for one at z 5, so the first sorts
        // nearer.
        hit.distance = collider->GetTransform().Position().z - view.position.z;
        hit.screenPosition = e.position;
        hit.worldPosition = Vector3(point.x, point.y, collider->GetTransform().Position().z);
        results.push_back(hit);
    }
}

void Physics2DRaycaster::Reflect(runtime::ClassBuilder<Physics2DRaycaster>& t) {
    t.Field("eventMask", &Physics2DRaycaster::eventMask);
}

} // namespace engine
