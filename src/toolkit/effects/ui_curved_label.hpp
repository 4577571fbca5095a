// Bends the label on the same object along a spline: after the label builds its mesh, each visible
// character keeps its x, is raised by the spline's local height at its middle and turned to the
// spline's slope over 10 units. Runs only when the label rebuilds (two nearest-point searches per
// character); other labels' changes do not touch it. Characters of the label's first glyph page only.
#pragma once

#include "engine/scene/component.hpp"
#include "engine/widgets/graphic.hpp"

namespace engine {
class Label;
}

namespace toolkit {

class BezierSpline;

class UICurvedLabel final : public engine::Behaviour, public engine::IMeshModifier {
public:
    /// Without a spline nothing is bent.
    engine::Ref<BezierSpline> _spline;

    /// Rebuilds the label's mesh, which bends it again.
    void ForceUpdate();
    /// The spline's local height (label space) nearest to the label's point (localX, 0).
    float CalcLocalY(float localX) const;

    void ModifyMesh(engine::MeshBuffer& mesh) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateTextPosition(engine::MeshBuffer& mesh);

    engine::Ref<engine::Label> _text;
    engine::Transform* _transform = nullptr;
};

} // namespace toolkit
