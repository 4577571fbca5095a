/*
 * Takes the page of the first quad with a non-negative page as the main one and numbers that
 * page's quads in steps of four; pages -1, 0, 1, 0 give -1, 0, -1, 4.
 */
#include "toolkit/effects/label_quads.hpp"

namespace toolkit::detail {

std::vector<int> MainMeshQuadVertices(const engine::TextLayout& layout) {
    int mainPage = -2;
    for (const engine::TextQuad& q : layout.quads)
        if (q.page >= 0) {
            mainPage = q.page;
            break;
        }
    std::vector<int> first(layout.quads.size(), -1);
    int next = 0;
    for (std::size_t i = 0; i < layout.quads.size(); ++i)
        if (layout.quads[i].page == mainPage) {
            first[i] = next;
            next += 4;
        }
    return first;
}

} // namespace toolkit::detail
