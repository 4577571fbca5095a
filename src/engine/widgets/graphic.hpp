// The base of everything a canvas draws (images, labels, raw images, invisible hit areas). A graphic
// builds its mesh in its own rectangle's space when something made it dirty, runs its mesh modifiers
// over the result, and keeps it until the next change, so an unchanged canvas rebuilds nothing.
// Graphics with `raycastTarget` are what pointer input hits.
#pragma once

#include "engine/math/color.hpp"
#include "engine/math/rect.hpp"
#include "engine/render/material.hpp"
#include "engine/render/vertex.hpp"
#include "engine/scene/component.hpp"
#include "engine/tween/color_target.hpp"

#include <memory>
#include <span>
#include <vector>

namespace engine {

class Canvas;
class RectTransform;
class Texture;
struct Camera2D;

/// Rewrites a graphic's mesh after the graphic built it (gradients, outlines, slicing effects).
class IMeshModifier {
public:
    virtual ~IMeshModifier() = default;
    virtual void ModifyMesh(MeshBuffer& mesh) = 0;
};

/// A further mesh of a graphic, drawn right after its main mesh with its own texture (a label's other
/// glyph pages and inline sprites).
struct GraphicPart {
    const Texture* texture = nullptr;
    const MeshBuffer* mesh = nullptr;
};

class Graphic : public Behaviour, public IColorTarget {
public:
    Color GetColor() const override { return _color; }
    void SetColor(const Color& color) override;
    /// Null: the default effect.
    const std::shared_ptr<const Material>& GetMaterial() const { return _material; }
    void SetMaterial(std::shared_ptr<const Material> material);
    bool RaycastTarget() const { return _raycastTarget; }
    void SetRaycastTarget(bool value) { _raycastTarget = value; }

    RectTransform& Rect() const;
    /// The nearest enabled canvas above; null when the graphic is not under one.
    Canvas* GetCanvas() const;

    /// The texture the mesh samples; null draws white.
    virtual const Texture* MainTexture() const { return nullptr; }

    /// The mesh in the rectangle's local space, rebuilt first when dirty or when the rectangle changed.
    const MeshBuffer& Mesh();
    /// Meshes drawn after `Mesh()` with other textures; valid after `Mesh()` until the next change.
    virtual std::span<const GraphicPart> ExtraParts() const { return {}; }
    /// How many times the mesh was built; an unchanged graphic does not add to it.
    std::uint64_t MeshBuildCount() const { return _buildCount; }
    void SetVerticesDirty();
    void SetMaterialDirty();
    bool IsDirty() const { return _dirty; }

    void AddMeshModifier(IMeshModifier& modifier);
    void RemoveMeshModifier(IMeshModifier& modifier);

    /// Whether a screen point hits this graphic (inside its rectangle and every RectMask2D above),
    /// given the camera of its canvas (null for overlay).
    virtual bool Raycast(Vector2 screenPoint, const Camera2D* eventCamera) const;

    static void Reflect(runtime::ClassBuilder<Graphic>& t);

protected:
    Graphic() = default;
    /// Fills `mesh` (already cleared) in local space; the default is the whole rectangle in `_color`.
    virtual void OnPopulateMesh(MeshBuffer& mesh);

    void OnEnable() override;
    void OnDisable() override;

    Color _color = Color::White();
    std::shared_ptr<const Material> _material;
    bool _raycastTarget = true;

private:
    MeshBuffer _mesh;
    std::vector<IMeshModifier*> _modifiers;
    bool _dirty = true;
    engine::Rect _builtRect;
    std::uint64_t _buildCount = 0;
};

} // namespace engine
