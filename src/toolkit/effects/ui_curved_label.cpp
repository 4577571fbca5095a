/*
 * Shifts and turns each character quad of a label so the text follows a spline. OnEnable registers
 * the component as a mesh modifier and marks the label dirty; the build then calls ModifyMesh,
 * which passes the work to UpdateTextPosition. That samples the spline through CalcLocalY, which
 * needs the transform stored by Awake.
 */
#include "toolkit/effects/ui_curved_label.hpp"

#include "engine/math/matrix.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/widgets/label.hpp"
#include "toolkit/effects/bezier_spline.hpp"
#include "toolkit/effects/label_quads.hpp"
#include "toolkit/scene/scene_object_extensions.hpp"

#include <cmath>
#include <numbers>

namespace toolkit {

using engine::Vector3;

void UICurvedLabel::Awake() {
    _transform = &GetTransform();
}

void UICurvedLabel::OnEnable() {
    if (!_text)
        _text = &SceneObjectExtensions::GetExistingComponent<engine::Label>(&Owner());
    _text->AddMeshModifier(*this);
    ForceUpdate();
}

void UICurvedLabel::OnDisable() {
    if (auto* label = _text.Get()) {
        label->RemoveMeshModifier(*this);
        // The rebuild now runs without this modifier, so the text goes back to its straight form.
        label->SetVerticesDirty();
    }
}

void UICurvedLabel::ForceUpdate() {
    if (auto* label = _text.Get())
        label->SetVerticesDirty();
}

float UICurvedLabel::CalcLocalY(float localX) const {
    // The search runs in world space, so the point goes out through the label's transform and the
    // answer comes back the same way. _spline must be set; UpdateTextPosition checks it before
    // calling.
    Vector3 world = _transform->TransformPoint({localX, 0, 0});
    Vector3 nearest = _spline->FindNearestPointTo(world, 100);
    return _transform->InverseTransformPoint(nearest).y;
}

void UICurvedLabel::ModifyMesh(engine::MeshBuffer& mesh) {
    if (IsActiveAndEnabled())
        UpdateTextPosition(mesh);
}

void UICurvedLabel::UpdateTextPosition(engine::MeshBuffer& mesh) {
    if (!_spline || !_text)
        return;
    const engine::TextLayout& layout = _text->BuiltLayout();
    if (layout.characters.empty())
        return;
    std::vector<int> firstVertex = detail::MainMeshQuadVertices(layout);
    for (const engine::CharacterInfo& c : layout.characters) {
        if (!c.visible || c.quad < 0)
            continue;
        int first = firstVertex[static_cast<std::size_t>(c.quad)];
        // Skips a quad with no start in this mesh, or whose four vertices would run past the end
        // of the buffer.
        if (first < 0 || static_cast<std::size_t>(first) + 4 > mesh.vertices.size())
            continue;
        engine::Vertex* quad = &mesh.vertices[static_cast<std::size_t>(first)];
        // Bottom-left and top-right are the first and third vertices.
        Vector3 m{(quad[0].position.x + quad[2].position.x) / 2, c.baseline, 0};
        float y0 = CalcLocalY(m.x);
        float y1 = CalcLocalY(m.x + 10);
        Vector3 d = Vector3{m.x + 10, y1, 0} - Vector3{m.x, y0, 0};
        // Heights 2 and 12 give d = (10, 10) and so 45 degrees; a falling slope of -45 becomes
        // 315.
        float degrees = std::atan2(d.y, d.x) * 180.0f / std::numbers::pi_v<float>;
        if (degrees < 0)
            degrees += 360;
        engine::Matrix4x4 turn =
            engine::Matrix4x4::TRS({0, y0, 0}, engine::Quaternion::Euler(0, 0, degrees), Vector3::One());
        for (int i = 0; i < 4; ++i) {
            // Turns about the middle of the baseline, then raises by y0: the point m itself lands
            // at m + (0, y0).
            Vector3 p = turn.MultiplyPoint3x4(Vector3{quad[i].position.x, quad[i].position.y, 0} - m) + m;
            quad[i].position = {p.x, p.y};
        }
    }
}

} // namespace toolkit
