/*
 * Walks the canvas's objects depth first, parents before children, and appends a hit for each
 * graphic that passes the tests. Raycast picks the canvas and camera and fills a context that the
 * whole recursion shares. Hits are added in walk order, not sorted; each carries the layer, order,
 * depth and distance needed to rank it.
 */
#include "engine/widgets/graphic_raycaster.hpp"

#include "engine/render/camera.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/graphic.hpp"
#include "engine/widgets/raycast_blocking.hpp"
#include "engine/widgets/rect_utility.hpp"
#include "runtime/types/type_registry.hpp"

namespace engine {

namespace {

// Lives for one Raycast call and only borrows what it points to, including the camera view on that
// call's stack.
struct CastContext {
    const PointerEventData* e;
    Canvas* canvas;
    const Camera* camera;
    const Camera2D* view;
    bool ignoreReversed;
    std::vector<RaycastResult>* results;
    int order = 0;
};

Canvas* OwnCanvas(const SceneObject& object) {
    for (auto* c : object.GetComponents<Canvas>())
        if (c->Enabled())
            return c;
    return nullptr;
}

void Visit(CastContext& ctx, Transform& t) {
    SceneObject& object = t.Owner();
    // Leaves the whole branch, children included.
    if (!object.ActiveInHierarchy())
        return;
    // The starting canvas is exempt, as its own raycaster would otherwise end the walk at once.
    if (&object != &ctx.canvas->Owner()) {
        // A nested canvas with a raycaster of its own answers for its graphics.
        if (OwnCanvas(object))
            for (auto* r : object.GetComponents<GraphicRaycaster>())
                if (r->IsActiveAndEnabled())
                    return;
    }
    for (auto* g : object.GetComponents<Graphic>()) {
        // Taken before the tests, so rejected graphics use up a number too: with a parent at 0 and
        // two children, the second child gets 2 even if the first is no raycast target.
        const int order = ctx.order++;
        if (!g->IsActiveAndEnabled() || !g->RaycastTarget())
            continue;
        if (!g->Raycast(ctx.e->position, ctx.view))
            continue;
        if (!RaycastPassesParents(object, ctx.e->position, ctx.camera))
            continue;
        RectTransform& rect = g->Rect();
        Vector3 world = RectTransformUtility::ScreenPointToWorld(rect, ctx.e->position, ctx.camera);
        float distance = 0;
        // Overlay canvases skip the facing and behind-the-camera tests and keep distance 0.
        if (ctx.camera) {
            Vector3 forward = rect.Forward();
            if (ctx.ignoreReversed && forward.z < 0)
                continue;
            distance = world.z - ctx.view->position.z;
            if (distance < 0)
                continue;
        }
        Canvas* graphicCanvas = g->GetCanvas();
        // A nested canvas without its own raycaster is walked here, but its graphics sort by the
        // canvas nearest to them.
        Canvas& sorting = graphicCanvas ? graphicCanvas->SortingCanvas() : ctx.canvas->SortingCanvas();
        RaycastResult hit;
        hit.object = &object;
        hit.eventCamera = ctx.camera;
        hit.sortingLayer = sorting.sortingLayer;
        hit.sortingOrder = sorting.sortingOrder;
        hit.depth = order;
        hit.distance = distance;
        hit.screenPosition = ctx.e->position;
        hit.worldPosition = world;
        ctx.results->push_back(hit);
    }
    for (auto* child : t.Children())
        Visit(ctx, *child);
}

} // namespace

int GraphicRaycaster::SortPriority() const {
    auto* canvas = Owner().GetComponent<Canvas>();
    if (!canvas)
        return 1;
    // The root's mode decides, so a nested canvas ranks with its root.
    return canvas->RootCanvas().renderMode == RenderMode::ScreenSpaceOverlay ? 2 : 1;
}

void GraphicRaycaster::Raycast(const PointerEventData& e, std::vector<RaycastResult>& results) {
    Canvas* canvas = OwnCanvas(Owner());
    if (!canvas || !canvas->IsActiveAndEnabled())
        return;
    const Camera* camera = canvas->EventCamera();
    Camera2D view;
    if (camera) {
        view = camera->Current();
        // A point outside the camera's part of the screen can hit nothing, which saves the walk.
        if (!view.PixelRect().Contains(e.position))
            return;
    }
    CastContext ctx{&e, canvas, camera, camera ? &view : nullptr, ignoreReversedGraphics, &results};
    Visit(ctx, canvas->GetTransform());
}

void GraphicRaycaster::Reflect(runtime::ClassBuilder<GraphicRaycaster>& t) {
    t.Field("ignoreReversedGraphics", &GraphicRaycaster::ignoreReversedGraphics);
}

} // namespace engine
