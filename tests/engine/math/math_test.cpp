/*
 * Checks rotations, matrices and colour text against results worked out by hand. Vectors are
 * compared within a tolerance, while colours and their text must match exactly.
 */
#include "engine/math/color.hpp"
#include "engine/math/matrix.hpp"
#include "engine/math/quaternion.hpp"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Compares by component; angles read back in degrees need a wider eps than the default.
void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// The order shows in the last case: with x first, right would stay right and then turn to up, not
// forward.
TEST(Quaternion, EulerTurnsZThenXThenY) {
    ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3::Right(), Vector3::Up());
    ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3::Up(), Vector3::Forward());
    ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::Forward(), Vector3::Right());
    // z applied first: right -> up (z), then up -> forward (x).
    ExpectNear(Quaternion::Euler(90, 0, 90) * Vector3::Right(), Vector3::Forward());
}

TEST(Quaternion, EulerAnglesReadBackInZeroTo360) {
    const Vector3 cases[] = {{10, 20, 30}, {0, 0, 270}, {350, 5, 180}, {45, 300, 12}, {0, 0, 0}};
    for (auto angles : cases) {
        SCOPED_TRACE(testing::Message() << angles.x << "," << angles.y << "," << angles.z);
        ExpectNear(Quaternion::Euler(angles).EulerAngles(), angles, 2e-3f);
    }
    // Negative angles come back in the range from 0 to 360, so -90 reads as 270.
    ExpectNear(Quaternion::Euler(0, 0, -90).EulerAngles(), {0, 0, 270}, 2e-3f);
    // Looking straight up or down still gives a rotation that reproduces itself.
    auto q = Quaternion::Euler(90, 30, 0);
    // At x = 90, different y and z pairs describe the same rotation, so the rotations are compared
    // and not the angles.
    EXPECT_LT(Angle(Quaternion::Euler(q.EulerAngles()), q), 0.05f);
}

TEST(Quaternion, LookRotationAndInverse) {
    auto q = Quaternion::LookRotation(Vector3::Right());
    ExpectNear(q * Vector3::Forward(), Vector3::Right());
    ExpectNear(q.Inverse() * (q * Vector3{1, 2, 3}), {1, 2, 3});
    // A zero vector has no direction; the result is no rotation.
    EXPECT_EQ(Quaternion::LookRotation(Vector3::Zero()), Quaternion::Identity());
}

TEST(Matrix4x4, TrsInverseAndOrtho) {
    auto m = Matrix4x4::TRS({5, 6, 0}, Quaternion::Euler(0, 0, 90), {2, 2, 1});
    // Scale, then rotation, then translation: (1, 0, 0) becomes (2, 0, 0), then (0, 2, 0), then
    // (5, 8, 0).
    ExpectNear(m.MultiplyPoint3x4({1, 0, 0}), {5, 8, 0});
    ExpectNear(m.Inverse().MultiplyPoint3x4({5, 8, 0}), {1, 0, 0});
    auto o = Matrix4x4::Ortho(0, 1280, 0, 720, -1, 1);
    ExpectNear(o.MultiplyPoint({1280, 720, 0}), {1, 1, 0});
    ExpectNear(o.MultiplyPoint({0, 0, 0}), {-1, -1, 0});
}

TEST(Color, HtmlForms) {
    EXPECT_EQ(ToColor32(*ParseHtmlColor("#FFF6E5")), (Color32{255, 246, 229, 255}));
    // The # is optional, and a fourth pair of digits is alpha: hex 80 is 128. Without it alpha is
    // 255.
    EXPECT_EQ(ToColor32(*ParseHtmlColor("5b3a2980")), (Color32{91, 58, 41, 128}));
    // In the short form a digit stands for a doubled pair, so f means ff.
    EXPECT_EQ(ToColor32(*ParseHtmlColor("#f00")), (Color32{255, 0, 0, 255}));
    EXPECT_FALSE(ParseHtmlColor("#12345"));
    EXPECT_FALSE(ParseHtmlColor("#GG0000"));
    // 0.5 * 255 = 127.5 rounds up to 128, hex 80.
    EXPECT_EQ(ToHtmlColor(Color(1, 0.5f, 0, 1)), "#FF8000FF");
}

} // namespace
} // namespace engine
