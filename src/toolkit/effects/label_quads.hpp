// Where a label's layout quads sit in its main mesh: the label emits four vertices (bottom-left,
// top-left, top-right, bottom-right) per quad of its main glyph page, in layout order. Quads of other
// pages and inline sprites live in the label's extra meshes and are not reached here.
#pragma once

#include "engine/text/text_layout.hpp"

#include <vector>

namespace toolkit::detail {

/// For each quad of the layout, its first vertex in the main mesh, or -1.
std::vector<int> MainMeshQuadVertices(const engine::TextLayout& layout);

} // namespace toolkit::detail
