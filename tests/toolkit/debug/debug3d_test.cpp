/*
 * Draws circles, arcs, cylinders and points into a DebugLineList and checks the recorded segments,
 * so no renderer is needed. Curves begin with a zero-length segment, which makes n steps give n +
 * 1 segments. Clear empties the list between shapes so that counts start from zero.
 */
#include "toolkit/debug/debug3d.hpp"

#include <gtest/gtest.h>

namespace toolkit {
namespace {

using engine::Vector3;

void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-5);
    EXPECT_NEAR(a.y, b.y, 1e-5);
    EXPECT_NEAR(a.z, b.z, 1e-5);
}

TEST(Debug3DTest, CircleIsAFixedNumberOfSegmentsStartingWithAZeroLengthOne) {
    DebugLineList lines;
    Debug3D::DrawCircle(lines, {}, {1, 0, 0}, {0, 1, 0}, 1, 2, engine::Color::White());
    EXPECT_TRUE(lines.Segments().empty());
    // The list's matrix applies to what is drawn after it is set, moving the unit circle's points
    // from x = 1 to x = 11. The earlier call with two segments drew nothing, being too few for a
    // circle.
    lines.matrix = engine::Matrix4x4::Translate({10, 0, 0});
    Debug3D::DrawCircle(lines, {}, {1, 0, 0}, {0, 1, 0}, 1, 4, engine::Color::White());
    const auto& s = lines.Segments();
    ASSERT_EQ(s.size(), 5u);
    EXPECT_EQ(s[0].from, s[0].to);
    const Vector3 square[] = {{11, 0, 0}, {10, 1, 0}, {9, 0, 0}, {10, -1, 0}};
    for (int i = 0; i < 4; ++i)
        ExpectNear(s[i].to, square[i]);
    ExpectNear(s[4].to, square[0]);
}

TEST(Debug3DTest, TinyArcsEndAndArcsReachTheirEnd) {
    DebugLineList lines;
    // Near 360 neighbouring floats lie about 0.00003 apart, more than a 32nd of this arc. An angle
    // advanced by such a step might never move, so the count is bounded.
    Debug3D::DrawArc(lines, {}, {1, 0, 0}, {0, 1, 0}, 1, 360, 360.0001f, 32, engine::Color::White());
    EXPECT_LE(lines.Segments().size(), 33u);
    lines.Clear();
    Debug3D::DrawArc(lines, {}, {1, 0, 0}, {0, 1, 0}, 1, 0, 90, 3, engine::Color::White());
    ASSERT_EQ(lines.Segments().size(), 4u);
    ExpectNear(lines.Segments().back().to, {0, 1, 0});
    lines.Clear();
    Debug3D::DrawArc(lines, {}, {1, 0, 0}, {0, 1, 0}, 1, 90, 0, 3, engine::Color::White());
    EXPECT_TRUE(lines.Segments().empty());
}

TEST(Debug3DTest, CylinderAndPoint) {
    DebugLineList lines;
    Debug3D::DrawCylinder(lines, {}, {1, 0, 0}, {0, 0, 1}, 1, 0.00005f, 8, engine::Color::White());
    EXPECT_EQ(lines.Segments().size(), 9u) << "a flat cylinder is one circle";
    lines.Clear();
    Debug3D::DrawCylinder(lines, {}, {1, 0, 0}, {0, 0, 1}, 1, 2, 8, engine::Color::White());
    // Two circles of 9 segments and 8 lines joining them make 26.
    EXPECT_EQ(lines.Segments().size(), 8u * 3 + 2);
    ExpectNear(lines.Segments()[2].to - lines.Segments()[2].from, {0, 2, 0}); // height along z x x
    lines.Clear();
    // A size of 2 reaches 1 to each side of the point.
    Debug3D::DrawPoint(lines, {1, 2, 3}, engine::Color::White(), 2);
    ASSERT_EQ(lines.Segments().size(), 3u);
    ExpectNear(lines.Segments()[0].from, {1, 2, 2});
    ExpectNear(lines.Segments()[0].to, {1, 2, 4});
    ExpectNear(lines.Segments()[1].from, {1, 3, 3});
    ExpectNear(lines.Segments()[2].to, {2, 2, 3});
}

} // namespace
} // namespace toolkit
