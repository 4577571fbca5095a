// What the mesh-modifying components share: hooking into a graphic's mesh builds, and reading and
// writing a mesh as a plain triangle list (three vertices per triangle, no shared indices).
#pragma once

#include "engine/scene/object.hpp"
#include "engine/widgets/graphic.hpp"

#include <vector>

namespace toolkit::detail {

/// Adds the modifier to the graphic and rebuilds its mesh.
void Attach(engine::Graphic& graphic, engine::IMeshModifier& modifier);
/// Removes it again (when the graphic still lives), rebuilds the mesh and forgets the graphic.
void Detach(engine::Ref<engine::Graphic>& graphic, engine::IMeshModifier& modifier);

/// Appends the mesh's triangles to `out`, one vertex per corner.
void ReadTriangleList(const engine::MeshBuffer& mesh, std::vector<engine::Vertex>& out);
/// Replaces the mesh by the triangle list.
void WriteTriangleList(const std::vector<engine::Vertex>& list, engine::MeshBuffer& mesh);

} // namespace toolkit::detail
