/*
 * Builds meshes for images and checks their vertices, texture coordinates and covered area for
 * simple, sliced, tiled and filled modes. BuildImageMesh appends to the buffer it is given, so
 * tests clear it or use a new one between cases. Where the split into triangles is not what
 * matters, helpers reduce the mesh to its total area, its centre of mass or its distinct x
 * positions.
 */
#include "engine/render/image_mesh.hpp"
#include "engine/render/sprite.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <set>

namespace engine {
namespace {

// A 40x20 pixel sprite filling the whole of a texture-less 0..1 square, with 10/5/10/5 borders.
Sprite Bordered() {
    Sprite s;
    s.rect = {0, 0, 40, 20};
    s.border = {10, 5, 10, 5};
    return s;
}

// Halves the cross product of two edges per triangle. The absolute value makes winding irrelevant,
// and overlapping triangles count twice, so a doubled quad shows up as too much area.
float TriangleArea(const MeshBuffer& m) {
    float total = 0;
    // Adding 2 to i, rather than subtracting from the size, keeps an empty buffer from wrapping
    // around.
    for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        Vector2 a = m.vertices[m.indices[i]].position, b = m.vertices[m.indices[i + 1]].position,
                c = m.vertices[m.indices[i + 2]].position;
        total += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return total;
}

Vector2 Centroid(const MeshBuffer& m) {
    Vector2 sum;
    float area = 0;
    for (std::size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        Vector2 a = m.vertices[m.indices[i]].position, b = m.vertices[m.indices[i + 1]].position,
                c = m.vertices[m.indices[i + 2]].position;
        float w = std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
        // Each triangle's centre, (a + b + c) / 3, counts by its area, so the result does not
        // depend on how the shape is cut up.
        sum += (a + b + c) * (w / 3);
        area += w;
    }
    // An empty or flat mesh gives the zero vector instead of dividing by 0.
    return area > 0 ? sum / area : Vector2{};
}

// The set drops repeats and sorts, leaving the vertical cut lines. It compares floats exactly, so
// the tests use sizes whose cuts come out as exact values.
std::set<float> Xs(const MeshBuffer& m) {
    std::set<float> xs;
    for (const Vertex& v : m.vertices)
        xs.insert(v.position.x);
    return xs;
}

TEST(ImageMesh, SimpleIsOneQuadOverTheSpriteCoordinates) {
    Sprite s;
    s.rect = {8, 4, 8, 4}; // texture-less sprites use the whole square
    MeshBuffer m;
    BuildImageMesh(&s, {10, 20, 30, 40}, {.color = {1, 2, 3, 4}}, m);
    ASSERT_EQ(m.vertices.size(), 4u);
    EXPECT_EQ(m.indices, (std::vector<std::uint32_t>{0, 1, 2, 2, 3, 0}));
    EXPECT_EQ(m.vertices[0], (Vertex{{10, 20}, {0, 0}, Color32{1, 2, 3, 4}.Packed()}));
    // The rectangle is position plus size, so the corner opposite (10, 20) is (10 + 30, 20 + 40).
    EXPECT_EQ(m.vertices[2], (Vertex{{40, 60}, {1, 1}, Color32{1, 2, 3, 4}.Packed()}));
    // The buffer is not cleared here, so the four vertices counted next are those of the first
    // call.
    BuildImageMesh(&s, {0, 0, 0, 5}, {}, m);
    EXPECT_EQ(m.vertices.size(), 4u) << "an empty rectangle adds nothing";
}

TEST(ImageMesh, SlicedKeepsBordersAndStretchesTheMiddle) {
    Sprite s = Bordered();
    MeshBuffer m;
    BuildImageMesh(&s, {0, 0, 100, 50}, {.type = ImageType::Sliced}, m);
    EXPECT_EQ(m.vertices.size(), 9u * 4);
    // Both 10 pixel borders keep their width and the middle takes the remaining 80.
    EXPECT_EQ(Xs(m), (std::set<float>{0, 10, 90, 100}));
    EXPECT_FLOAT_EQ(TriangleArea(m), 100 * 50);
    // The middle quad shows the middle of the sprite: u from 10/40 to 30/40.
    const Vertex& middleBottomLeft = m.vertices[4 * 4];
    // Quad 4 of the 3 x 3 grid is the centre one, and its first vertex is the bottom-left corner.
    // Its v is 5 / 20 = 0.25.
    EXPECT_EQ(middleBottomLeft.position, (Vector2{10, 5}));
    EXPECT_EQ(middleBottomLeft.uv, (Vector2{0.25f, 0.25f}));

    m.Clear();
    BuildImageMesh(&s, {0, 0, 100, 50}, {.type = ImageType::Sliced, .fillCenter = false}, m);
    EXPECT_EQ(m.vertices.size(), 8u * 4);
    // Without the centre, the area loses the middle's 100 - 20 by 50 - 10 units.
    EXPECT_FLOAT_EQ(TriangleArea(m), 100 * 50 - 80 * 40);

    m.Clear(); // narrower than both borders: they shrink alike and the middle vanishes
    BuildImageMesh(&s, {0, 0, 10, 50}, {.type = ImageType::Sliced}, m);
    // Borders of 10 + 10 must fit into 10, so each shrinks to 5 and they meet at x 5.
    EXPECT_EQ(Xs(m), (std::set<float>{0, 5, 10}));

    m.Clear(); // two pixels per unit halve the borders
    BuildImageMesh(&s, {0, 0, 100, 50}, {.type = ImageType::Sliced, .pixelsPerUnitMultiplier = 2}, m);
    EXPECT_EQ(Xs(m), (std::set<float>{0, 5, 95, 100}));
}

TEST(ImageMesh, TiledRepeatsTheMiddleAndCropsTheLastTile) {
    Sprite s = Bordered(); // middle is 20x10 pixels
    MeshBuffer m;
    BuildImageMesh(&s, {0, 0, 70, 30}, {.type = ImageType::Tiled}, m);
    // Across: border 10, tiles 20 + 20 + 10, border 10. Up: border 5, tiles 10 + 10, border 5.
    EXPECT_EQ(Xs(m), (std::set<float>{0, 10, 30, 50, 60, 70}));
    // Five columns by four rows of quads, borders included, with four vertices each.
    EXPECT_EQ(m.vertices.size(), 5u * 4 * 4);
    EXPECT_FLOAT_EQ(TriangleArea(m), 70 * 30);
    bool sawHalfTile = false;
    // Visits the first vertex of each quad, so x 50 picks the quads of the cropped column.
    for (std::size_t q = 0; q < m.vertices.size(); q += 4)
        if (m.vertices[q].position.x == 50) {
            EXPECT_FLOAT_EQ(m.vertices[q].uv.x, 0.25f);
            EXPECT_FLOAT_EQ(m.vertices[q + 2].uv.x, 0.5f); // half of the 0.25..0.75 middle
            sawHalfTile = true;
        }
    // Without this flag the checks in the loop would pass unnoticed if no quad began at 50.
    EXPECT_TRUE(sawHalfTile);

    Sprite tiny;
    tiny.rect = {0, 0, 1, 1};
    m.Clear();
    // One-pixel tiles would need 10000 quads here. The count is held at MaxTilesPerAxis, yet the
    // area must still cover the full rectangle.
    BuildImageMesh(&tiny, {0, 0, 10000, 1}, {.type = ImageType::Tiled}, m);
    EXPECT_EQ(m.vertices.size(), static_cast<std::size_t>(MaxTilesPerAxis) * 4);
    EXPECT_FLOAT_EQ(TriangleArea(m), 10000);
}

TEST(ImageMesh, LinearFillsCutFromTheirOrigin) {
    struct Case {
        FillMethod method;
        int origin;
        Rect expected;
        Rect expectedUv;
    };
    // A fill of 0.75 keeps 30 of 40 units across or 15 of 20 up. Origin 1 keeps the far end, so
    // the cut moves to x 10 or y 5, and the texture coordinates start at 0.25 instead of squeezing
    // the picture.
    const Case cases[] = {
        {FillMethod::Horizontal, 0, {0, 0, 30, 20}, {0, 0, 0.75f, 1}},
        {FillMethod::Horizontal, 1, {10, 0, 30, 20}, {0.25f, 0, 0.75f, 1}},
        {FillMethod::Vertical, 0, {0, 0, 40, 15}, {0, 0, 1, 0.75f}},
        {FillMethod::Vertical, 1, {0, 5, 40, 15}, {0, 0.25f, 1, 0.75f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.method) << "/" << c.origin);
        MeshBuffer m;
        BuildImageMesh(
            nullptr, {0, 0, 40, 20},
            {.type = ImageType::Filled, .fillMethod = c.method, .fillOrigin = c.origin, .fillAmount = 0.75f},
            m);
        ASSERT_EQ(m.vertices.size(), 4u);
        EXPECT_EQ(m.vertices[0].position, c.expected.Min());
        EXPECT_EQ(m.vertices[2].position, c.expected.Max());
        EXPECT_EQ(m.vertices[0].uv, c.expectedUv.Min());
        EXPECT_EQ(m.vertices[2].uv, c.expectedUv.Max());
    }
    MeshBuffer none;
    // A zero amount adds no vertices at all, not a flat quad.
    BuildImageMesh(nullptr, {0, 0, 40, 20}, {.type = ImageType::Filled, .fillAmount = 0}, none);
    EXPECT_TRUE(none.vertices.empty());
}

TEST(ImageMesh, RadialFillsCoverTheSweptShareFromTheRightSide) {
    struct Case {
        FillMethod method;
        int origin;
        bool clockwise;
        float amount;
        float area;       // of a 10x10 square at the origin
        Vector2 centroid; // where the filled part lies
    };
    // Direction does not change the area, so the centroid has to tell the cases apart. For
    // example, half of Radial90 clockwise from the left edge is the triangle (0, 0), (0, 10), (10,
    // 10), with its centroid at x 10 / 3 and y 20 / 3. The other direction swaps the two.
    const Case cases[] = {
        // From the bottom, clockwise: down, then left.
        {FillMethod::Radial360, 0, true, 0.25f, 25, {2.5f, 2.5f}},
        {FillMethod::Radial360, 0, false, 0.25f, 25, {7.5f, 2.5f}},
        {FillMethod::Radial360, 2, true, 0.5f, 50, {7.5f, 5}},
        {FillMethod::Radial360, 0, true, 1, 100, {5, 5}},
        // Around the bottom-left corner: clockwise starts along the left edge.
        {FillMethod::Radial90, 0, true, 0.5f, 50, {10.0f / 3, 20.0f / 3}},
        {FillMethod::Radial90, 0, false, 0.5f, 50, {20.0f / 3, 10.0f / 3}},
        {FillMethod::Radial90, 2, false, 1, 100, {5, 5}},
        // Around the bottom edge's middle: clockwise starts at the left.
        {FillMethod::Radial180, 0, true, 0.5f, 50, {2.5f, 5}},
        {FillMethod::Radial180, 1, false, 0.5f, 50, {5, 2.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.method) << "/" << c.origin << "/" << c.clockwise
                                        << "/" << c.amount);
        MeshBuffer m;
        BuildImageMesh(nullptr, {0, 0, 10, 10},
                       {.type = ImageType::Filled,
                        .fillMethod = c.method,
                        .fillOrigin = c.origin,
                        .fillAmount = c.amount,
                        .fillClockwise = c.clockwise},
                       m);
        EXPECT_NEAR(TriangleArea(m), c.area, 1e-3f);
        Vector2 centroid = Centroid(m);
        EXPECT_NEAR(centroid.x, c.centroid.x, 1e-3f);
        EXPECT_NEAR(centroid.y, c.centroid.y, 1e-3f);
        for (const Vertex& v : m.vertices) { // coordinates follow positions
            // With no sprite, the coordinates span 0..1 over 10 units. Vertices added where the
            // sweep cuts an edge must follow this too, or the picture would bend.
            EXPECT_NEAR(v.uv.x, v.position.x / 10, 1e-5f);
            EXPECT_NEAR(v.uv.y, v.position.y / 10, 1e-5f);
        }
    }
}

} // namespace
} // namespace engine
