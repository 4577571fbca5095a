// The base of the effects that rewrite the triangles of the graphic on their object: while enabled it
// is hooked into that graphic's mesh builds (the graphic is required) and hands each build's triangle
// list, three vertices per triangle, to `ModifyVertices`. A setting that changes the result calls
// `Dirty` to have the mesh built again.
#pragma once

#include "engine/scene/component.hpp"
#include "engine/scene/object.hpp"
#include "engine/widgets/graphic.hpp"

#include <vector>

namespace toolkit {

class TriangleListModifier : public engine::Behaviour, public engine::IMeshModifier {
public:
    void ModifyMesh(engine::MeshBuffer& mesh) final;
    /// Rewrites the list in place; does nothing when the component is inactive or the list empty.
    virtual void ModifyVertices(std::vector<engine::Vertex>& vertices) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Dirty();

private:
    engine::Ref<engine::Graphic> _graphic;
};

} // namespace toolkit
