/*
 * Builds a graphic's mesh on demand. Setters that affect the vertices raise the dirty flag and
 * mark the nearest canvas changed; the work waits until Mesh is called, which fills the buffer,
 * runs the modifiers in the order they were added and keeps the result. Hit testing uses the
 * rectangle and the masks, not the mesh.
 */
#include "engine/widgets/graphic.hpp"

#include "engine/render/camera2d.hpp"
#include "engine/scene/rect_transform.hpp"
#include "engine/scene/scene_object.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/rect_mask_2d.hpp"
#include "runtime/types/type_registry.hpp"

#include <algorithm>

namespace engine {

void Graphic::SetColor(const Color& color) {
    if (color == _color)
        return;
    _color = color;
    SetVerticesDirty();
}

void Graphic::SetMaterial(std::shared_ptr<const Material> material) {
    if (material == _material)
        return;
    _material = std::move(material);
    SetMaterialDirty();
}

RectTransform& Graphic::Rect() const {
    RectTransform* rect = Owner().GetRectTransform();
    if (!rect)
        throw runtime::InvalidOperationException("The graphic on '" + GetTransform().Path() +
                                                 "' needs a user-interface object.");
    return *rect;
}

Canvas* Graphic::GetCanvas() const {
    return Canvas::NearestAbove(GetTransform());
}

const MeshBuffer& Graphic::Mesh() {
    // The type is qualified because the method Rect hides it inside this class.
    engine::Rect rect = Rect().GetRect();
    // The rectangle is compared as well, so a resize leads to a rebuild even if nobody called
    // SetVerticesDirty.
    if (_dirty || rect != _builtRect) {
        _mesh.Clear();
        OnPopulateMesh(_mesh);
        for (IMeshModifier* modifier : _modifiers)
            modifier->ModifyMesh(_mesh);
        _builtRect = rect;
        // Lowered only after the build and its modifiers, so an exception on the way leaves a
        // dirty graphic dirty for the next call.
        _dirty = false;
        ++_buildCount;
    }
    return _mesh;
}

void Graphic::SetVerticesDirty() {
    _dirty = true;
    if (Canvas* canvas = GetCanvas())
        canvas->MarkChanged();
}

// The material is no part of the mesh, so the canvas is told but the built vertices stay.
void Graphic::SetMaterialDirty() {
    if (Canvas* canvas = GetCanvas())
        canvas->MarkChanged();
}

// Keeps a bare pointer without owning it: a modifier must be removed before it is destroyed.
// Adding one twice stores it once, yet still asks for a rebuild, so this also serves when a
// modifier's own settings change.
void Graphic::AddMeshModifier(IMeshModifier& modifier) {
    if (std::find(_modifiers.begin(), _modifiers.end(), &modifier) == _modifiers.end())
        _modifiers.push_back(&modifier);
    SetVerticesDirty();
}

void Graphic::RemoveMeshModifier(IMeshModifier& modifier) {
    auto it = std::find(_modifiers.begin(), _modifiers.end(), &modifier);
    if (it == _modifiers.end())
        return;
    _modifiers.erase(it);
    SetVerticesDirty();
}

bool Graphic::Raycast(Vector2 screenPoint, const Camera2D* eventCamera) const {
    const RectTransform& rect = Rect();
    // Without a camera the screen point is taken as the world point as it stands.
    Vector3 world{screenPoint.x, screenPoint.y, 0};
    if (eventCamera)
        world = eventCamera->ScreenToWorldPoint(world);
    // The view is orthographic along z: the point meets the rectangle's plane where it is.
    world.z = rect.Position().z;
    Vector3 local = rect.InverseTransformPoint(world);
    return rect.GetRect().Contains(local.XY()) && RectMask2D::IsVisibleAt(rect, screenPoint, eventCamera);
}

void Graphic::OnPopulateMesh(MeshBuffer& mesh) {
    engine::Rect r = Rect().GetRect();
    std::uint32_t c = ToColor32(_color).Packed();
    // Corners run bottom-left, top-left, top-right, bottom-right, with v growing upwards.
    mesh.AddQuad(Vertex{{r.x, r.y}, {0, 0}, c}, Vertex{{r.x, r.y + r.height}, {0, 1}, c},
                 Vertex{{r.x + r.width, r.y + r.height}, {1, 1}, c}, Vertex{{r.x + r.width, r.y}, {1, 0}, c});
}

void Graphic::OnEnable() {
    SetVerticesDirty();
}

// The canvas has to draw without this graphic, but the mesh itself is not marked dirty here.
void Graphic::OnDisable() {
    if (Canvas* canvas = GetCanvas())
        canvas->MarkChanged();
}

void Graphic::Reflect(runtime::ClassBuilder<Graphic>& t) {
    t.Property("color", &Graphic::GetColor, &Graphic::SetColor)
        .Property("raycastTarget", &Graphic::RaycastTarget, &Graphic::SetRaycastTarget);
}

} // namespace engine
