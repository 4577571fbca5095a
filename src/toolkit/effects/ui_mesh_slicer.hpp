// Cuts the mesh of a simple image on the same object along a straight line and keeps one side, with
// clean new edges through the cut triangles (a wipe or reveal). Sliced, tiled and filled images are
// left whole. A rebuild reuses the component's buffers: once they have grown it allocates nothing.
#pragma once

#include "engine/render/vertex.hpp"
#include "engine/scene/component.hpp"
#include "engine/widgets/graphic.hpp"

#include <array>
#include <vector>

namespace toolkit {

class UIMeshSlicer final : public engine::Behaviour, public engine::IMeshModifier {
public:
    /// A point of the cutting line, in the image's local space.
    engine::Vector2 _sliceLocalPosition{0, 0};
    /// The line's direction in degrees, counter-clockwise from +x (0..360).
    float _sliceLocalAngle = 90;
    /// False keeps the side to the right of the direction (x >= 0 by default), true the other side.
    bool _invert = false;

    /// Stores the line and rebuilds the mesh when it moved (by at least 1e-5) or turned.
    void SetSliceLocal(engine::Vector2 pos, float angleDeg);

    void ModifyMesh(engine::MeshBuffer& mesh) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Vertex MakeVertex(int index0, int index1, engine::Vector3 p) const;
    engine::Vector3 Intersect(int from, int to) const;
    void ClipTriangle1();
    void ClipTriangle2();

    std::vector<engine::Vertex> _verticesSrc;
    std::vector<engine::Vertex> _verticesDst;
    std::array<engine::Vertex, 3> _poly{};
    std::array<bool, 3> _visible{};
    engine::Vector3 _cutPoint, _sliceDir;
    engine::Ref<engine::Graphic> _graphic;
};

} // namespace toolkit
