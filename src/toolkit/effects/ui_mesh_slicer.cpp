/*
 * Cuts an image's mesh along a line and keeps the part on one side. ModifyMesh sorts each triangle
 * by how many corners lie on the kept side: three copy it whole, none drop it, and one or two go
 * to ClipTriangle1 or ClipTriangle2. Those and their helpers read _poly, _visible, _cutPoint and
 * _sliceDir, so these members must be set before clipping. SetSliceLocal asks for a rebuild when
 * the line moves.
 */
#include "toolkit/effects/ui_mesh_slicer.hpp"

#include "engine/widgets/ui_image.hpp"
#include "toolkit/effects/mesh_modifier_link.hpp"
#include "toolkit/effects/vertex_color.hpp"
#include "toolkit/math/math3d.hpp"
#include "toolkit/scene/scene_object_extensions.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace toolkit {

using engine::Vector2;
using engine::Vector3;
using engine::Vertex;

namespace {
Vector2 Direction(float degrees) {
    float r = degrees * std::numbers::pi_v<float> / 180.0f;
    return {std::cos(r), std::sin(r)};
}
Vector3 To3(Vector2 v) {
    return {v.x, v.y, 0};
}
} // namespace

void UIMeshSlicer::OnEnable() {
    auto& image = SceneObjectExtensions::GetExistingComponent<engine::UiImage>(&Owner());
    _graphic = &image;
    detail::Attach(image, *this);
}

void UIMeshSlicer::OnDisable() {
    detail::Detach(_graphic, *this);
}

void UIMeshSlicer::SetSliceLocal(Vector2 pos, float angleDeg) {
    // The limit is on the squared length, so moves under 1e-5 are ignored. They are measured from
    // the last stored position, so slow drift still adds up to a rebuild.
    if ((pos - _sliceLocalPosition).SqrLength() < 1e-10f && angleDeg == _sliceLocalAngle)
        return;
    _sliceLocalPosition = pos;
    _sliceLocalAngle = angleDeg;
    if (auto* g = _graphic.Get())
        g->SetVerticesDirty();
}

void UIMeshSlicer::ModifyMesh(engine::MeshBuffer& mesh) {
    auto* image = Owner().GetComponent<engine::UiImage>();
    // Other image types keep their mesh uncut.
    if (!image || image->Type() != engine::ImageType::Simple)
        return;
    _verticesSrc.clear();
    detail::ReadTriangleList(mesh, _verticesSrc);
    _verticesDst.clear();

    _sliceDir = To3(Direction(_sliceLocalAngle));
    // The normal points to the kept side: at angle 0 it is (0, -1), so corners on or below the
    // line stay, and _invert keeps the upper side instead.
    Vector2 dir90 = Direction(_invert ? _sliceLocalAngle + 90 : _sliceLocalAngle - 90);
    _cutPoint = To3(_sliceLocalPosition);

    for (std::size_t first = 0; first + 2 < _verticesSrc.size(); first += 3) {
        int visible = 0;
        for (int i = 0; i < 3; ++i) {
            _poly[i] = _verticesSrc[first + i];
            _visible[i] = engine::Dot(_poly[i].position - _sliceLocalPosition, dir90) >= 0;
            visible += _visible[i] ? 1 : 0;
        }
        if (visible == 3)
            _verticesDst.insert(_verticesDst.end(), _poly.begin(), _poly.end());
        else if (visible == 2)
            ClipTriangle2();
        else if (visible == 1)
            ClipTriangle1();
    }

    detail::WriteTriangleList(_verticesDst, mesh);
}

// The edge must start at the visible vertex, because the fallback returns that end.
Vector3 UIMeshSlicer::Intersect(int from, int to) const {
    Vector3 a = To3(_poly[from].position);
    Vector3 b = To3(_poly[to].position);
    // A degenerate edge that never meets the line ends at its visible vertex, not at the origin.
    return Math3D::LineLineIntersection(a, b - a, _cutPoint, _sliceDir).value_or(a);
}

Vertex UIMeshSlicer::MakeVertex(int index0, int index1, Vector3 p) const {
    const Vertex& v0 = _poly[index0];
    const Vertex& v1 = _poly[index1];
    Vector2 at{p.x, p.y};
    float length = (v1.position - v0.position).Length();
    // A cut 4 units along an edge of 10 gives t = 0.4; an edge of no length takes v0's values.
    float t = length > 0 ? std::clamp((at - v0.position).Length() / length, 0.0f, 1.0f) : 0.0f;
    Vertex v = v0;
    v.position = at;
    v.uv = engine::Lerp(v0.uv, v1.uv, t);
    v.color =
        detail::PackColor(engine::Lerp(detail::UnpackColor(v0.color), detail::UnpackColor(v1.color), t));
    return v;
}

void UIMeshSlicer::ClipTriangle1() {
    // The one kept corner is k; both cuts lie on the edges leaving it, so the result is a single
    // smaller triangle.
    int k = _visible[0] ? 0 : _visible[1] ? 1 : 2;
    int b = (k + 1) % 3, c = (k + 2) % 3;
    Vertex p1 = MakeVertex(k, b, Intersect(k, b));
    Vertex p2 = MakeVertex(k, c, Intersect(k, c));
    _verticesDst.push_back(_poly[k]);
    _verticesDst.push_back(p1);
    _verticesDst.push_back(p2);
}

void UIMeshSlicer::ClipTriangle2() {
    // The one hidden corner is k. What remains is the four-sided b, c, p2, p1, split from b to p2
    // into two triangles.
    int k = !_visible[0] ? 0 : !_visible[1] ? 1 : 2;
    int b = (k + 1) % 3, c = (k + 2) % 3;
    Vertex p1 = MakeVertex(b, k, Intersect(b, k));
    Vertex p2 = MakeVertex(c, k, Intersect(c, k));
    // The second triangle winds the other way round; the canvas draws both faces.
    _verticesDst.push_back(_poly[b]);
    _verticesDst.push_back(p1);
    _verticesDst.push_back(p2);
    _verticesDst.push_back(_poly[c]);
    _verticesDst.push_back(_poly[b]);
    _verticesDst.push_back(p2);
}

} // namespace toolkit
