/*
 * Checks the geometry, acceleration, clamping, random and aspect-ratio helpers on inputs small
 * enough to work out by hand. Queries that can have no answer, such as the meeting point of
 * parallel lines, return an empty result, and the tests cover that case beside an ordinary one.
 * The geometry calls are independent of each other, whereas the acceleration sampler and the
 * random generator carry state from call to call, so the order of those calls matters.
 */
#include "toolkit/math/math3d.hpp"
#include "toolkit/math/math_extensions.hpp"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>

namespace toolkit {
namespace {

using engine::Quaternion;
using engine::Vector3;
namespace M = Math3D;

// Compares component by component with an absolute tolerance. A failure is reported at a line in
// this helper, so the values printed have to identify the caller.
void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(Math3DTest, LengthsAndRotations) {
    // The length goes from 5 to 10 in the same direction, which doubles each component.
    EXPECT_EQ(M::AddVectorLength({3, 4, 0}, 5), (Vector3{6, 8, 0}));
    // A zero vector has no direction to stretch, so it stays zero instead of turning into NaN.
    EXPECT_EQ(M::SetVectorLength({0, 0, 0}, 1), (Vector3{}));
    // Ten degrees in half a second is 20 degrees a second. The sign matters: -10 degrees is also
    // 350, which would give 700.
    ExpectNear(M::RotDiffToSpeedVec(Quaternion::Euler(0, -10, 0), 0.5f), {0, -20, 0}, 1e-3f);
    auto a = Quaternion::Euler(0, 30, 0), b = Quaternion::Euler(0, 75, 0);
    // The difference of 45 degrees added to 30 gives 75 again. Rotated vectors are compared
    // because q and -q stand for the same rotation.
    ExpectNear(M::AddRotation(a, M::SubtractRotation(b, a)) * Vector3{1, 0, 0}, b * Vector3{1, 0, 0});
}

TEST(Math3DTest, LinePlaneIntersectionLiesOnThePlaneForAnyDirectionLength) {
    // plane y = 2; a line from the origin along (0, 4, 4): the point is (0, 2, 2), not 2 units along it
    auto hit = M::LinePlaneIntersection({0, 0, 0}, {0, 4, 4}, {0, 1, 0}, {0, 2, 0});
    ASSERT_TRUE(hit);
    ExpectNear(*hit, {0, 2, 2});
    ExpectNear(*M::LinePlaneIntersection({1, 0, 0}, {0, 1, 0}, {0, 1, 0}, {0, 2, 0}), {1, 2, 0});
    // The line runs parallel to the plane, two units below it, and never meets it.
    EXPECT_FALSE(M::LinePlaneIntersection({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 2, 0}));
}

// The answer is 0 beside the segment, ends included, 1 beyond its start and 2 beyond its end.
// Distance from the line plays no part: (2.5, 7) is still 2.
TEST(Math3DTest, PointOnWhichSideOfLineSegment) {
    struct Case {
        Vector3 point;
        int side;
    } cases[] = {{{-1, 0, 0}, 1}, {{1, 5, 0}, 0}, {{3, 0, 0}, 2},
                 {{1, 0, 0}, 0},  {{2, 0, 0}, 0}, {{2.5f, 7, 0}, 2}};
    for (auto c : cases)
        EXPECT_EQ(M::PointOnWhichSideOfLineSegment({0, 0, 0}, {2, 0, 0}, c.point), c.side)
            << c.point.x << "," << c.point.y;
    ExpectNear(M::ProjectPointOnLineSegment({0, 0, 0}, {2, 0, 0}, {1, 5, 0}), {1, 0, 0});
    // The projection onto the line would be x = 5, past the end, so it is held at the end point.
    ExpectNear(M::ProjectPointOnLineSegment({0, 0, 0}, {2, 0, 0}, {5, 5, 0}), {2, 0, 0});
}

TEST(Math3DTest, IntersectionsAndTests) {
    EXPECT_FALSE(M::PlanePlaneIntersection({0, 1, 0}, {0, 0, 0}, {0, 2, 0}, {0, 1, 0}));
    auto line = M::PlanePlaneIntersection({0, 1, 0}, {0, 1, 0}, {1, 0, 0}, {3, 0, 0});
    ASSERT_TRUE(line);
    // The planes y = 1 and x = 3 meet in a line along z. Any point on it is a right answer, so z
    // is left unchecked.
    EXPECT_NEAR(line->point.x, 3, 1e-5);
    EXPECT_NEAR(line->point.y, 1, 1e-5);

    // The arguments are a point and a direction for each line. The meeting point lies behind the
    // second line's start, so the lines count as endless; below, the second one is lifted to z = 1
    // and passes without touching.
    ExpectNear(*M::LineLineIntersection({0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}), {1, 0, 0});
    EXPECT_FALSE(M::LineLineIntersection({0, 0, 0}, {1, 0, 0}, {1, 1, 1}, {0, 1, 0}));

    auto [normal, centroid] = M::PlaneFrom3Points({0, 0, 0}, {3, 0, 0}, {0, 3, 0});
    // The normal follows the order of the points: (3, 0, 0) x (0, 3, 0) points along +z. Swapping
    // two points would flip it.
    ExpectNear(normal, {0, 0, 1});
    ExpectNear(centroid, {1, 1, 0});

    EXPECT_TRUE(M::AreLineSegmentsCrossing({0, -1, 0}, {0, 1, 0}, {-1, 0, 0}, {1, 0, 0}));
    // The second segment's line does pass through the first, at the origin, but the segment itself
    // starts at x = 1.
    EXPECT_FALSE(M::AreLineSegmentsCrossing({0, -1, 0}, {0, 1, 0}, {1, 0, 0}, {2, 0, 0}));
    // square A(0,0) B(2,0) C(2,2) D(0,2); the point test takes A, C, B, D
    EXPECT_TRUE(M::IsPointInRectangle({1, 1, 0}, {0, 0, 0}, {2, 2, 0}, {2, 0, 0}, {0, 2, 0}));
    EXPECT_FALSE(M::IsPointInRectangle({3, 1, 0}, {0, 0, 0}, {2, 2, 0}, {2, 0, 0}, {0, 2, 0}));
    // Both ends lie outside the square, so the crossing has to be found from the sides. The
    // corners go round in order here, A, B, C, D.
    EXPECT_TRUE(M::IsLineInRectangle({-1, 1, 0}, {3, 1, 0}, {0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}));
    EXPECT_FALSE(M::IsLineInRectangle({-1, 3, 0}, {3, 3, 0}, {0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}));
    // The third vector sets the sign: the angle is positive when the cross product of the first
    // two points along it.
    EXPECT_NEAR(M::SignedVectorAngle({1, 0, 0}, {0, 0, -1}, {0, 1, 0}), 90, 1e-3);
    EXPECT_NEAR(M::SignedVectorAngle({1, 0, 0}, {0, 0, 1}, {0, 1, 0}), -90, 1e-3);
}

TEST(Math3DTest, LinearAccelerationNeedsFullHistoryAndDistinctTimes) {
    AccelerationSampler sampler;
    EXPECT_FALSE(sampler.LinearAcceleration({0, 0, 0}, 3, 0.0));
    EXPECT_FALSE(sampler.LinearAcceleration({1, 0, 0}, 3, 1.0));
    auto a = sampler.LinearAcceleration({4, 0, 0}, 3, 2.0); // speeds 1 then 3: a = 2, estimate 2 / (3 - 1)
    ASSERT_TRUE(a);
    ExpectNear(*a, {1, 0, 0});
    // The last two samples share the time 2.0, so a speed between them would divide by zero.
    EXPECT_FALSE(sampler.LinearAcceleration({5, 0, 0}, 3, 2.0)) << "two samples at one time";
}

TEST(MathExtensionsTest, ClampsConversionsAndRandomRanges) {
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(MathExtensions::ClampInfinity(inf), std::numeric_limits<double>::max());
    // Positive infinity is clamped to the largest finite value, while negative infinity passes
    // through unchanged.
    EXPECT_EQ(MathExtensions::ClampInfinity(-inf), -inf);
    EXPECT_EQ(MathExtensions::ClampInfinity(std::numeric_limits<float>::infinity()),
              std::numeric_limits<float>::max());
    EXPECT_EQ(MathExtensions::ToBigInteger(2.9), runtime::BigInteger(2));
    EXPECT_EQ(MathExtensions::ToBigInteger(-2.9), runtime::BigInteger(-2));
    EXPECT_THROW(MathExtensions::ToBigInteger(std::nan("")), runtime::ArgumentOutOfRangeException);

    foundation::GlobalRandom random(7);
    // Indexed by the value drawn. RandomInt includes its upper bound, so 3 must turn up; GetRandom
    // leaves it out, so slot 3 of the second array must stay false.
    bool seen[4] = {};
    bool seenHalfOpen[4] = {};
    for (int i = 0; i < 200; ++i) {
        seen[GlobalRandomExtensions::RandomInt(1, 3, random)] = true;
        seenHalfOpen[MathExtensions::GetRandom(engine::Vector2Int{1, 3}, random)] = true;
    }
    EXPECT_TRUE(seen[1] && seen[2] && seen[3]);
    EXPECT_TRUE(seenHalfOpen[1] && seenHalfOpen[2] && !seenHalfOpen[3]);
    const int top = std::numeric_limits<int>::max();
    // With an inclusive upper bound, adding one to it would overflow at the largest int.
    EXPECT_EQ(GlobalRandomExtensions::RandomInt(top, top, random), top);

    // The weights sum to 4, so item 10 is expected in a quarter of the 400 draws, about 100, and
    // the bounds below leave 40 on either side. Weight 0 must never be drawn.
    const float chances[] = {1, 0, 3};
    const int items[] = {10, 11, 12};
    int zero = 0;
    for (int i = 0; i < 400; ++i) {
        int item = GlobalRandomExtensions::RandomItem<int>(items, chances, random);
        EXPECT_NE(item, 11);
        zero += item == 10;
    }
    EXPECT_GT(zero, 60);
    EXPECT_LT(zero, 140);
    const float two[] = {1, 1};
    EXPECT_THROW(GlobalRandomExtensions::RandomItem<int>(items, two, random),
                 runtime::IndexOutOfRangeException);

    // The longer side is divided by the shorter, so landscape and portrait give the same ratio.
    EXPECT_FLOAT_EQ(GfxUtils::CurrentAspectRatio({2400, 1080}), 20.0f / 9.0f);
    EXPECT_FLOAT_EQ(GfxUtils::CurrentAspectRatio({1080, 2400}), 20.0f / 9.0f);
    using A = GfxUtils::AspectRatio;
    // The result is the screen's place between the two ratios: 0 at 16:9 and 1 at 20:9. Two equal
    // ratios leave no span to divide by, and the answer is 0.
    EXPECT_EQ(GfxUtils::AspectRatioK(A::Aspect_16_9, A::Aspect_20_9, {2400, 1080}), 1);
    EXPECT_EQ(GfxUtils::AspectRatioK(A::Aspect_16_9, A::Aspect_20_9, {1920, 1080}), 0);
    EXPECT_EQ(GfxUtils::AspectRatioK(A::Aspect_4_3, A::Aspect_4_3, {2400, 1080}), 0);
    auto r = MathExtensions::GetRotated({1, 0}, 90);
    EXPECT_NEAR(r.x, 0, 1e-6);
    EXPECT_NEAR(r.y, 1, 1e-6);
}

} // namespace
} // namespace toolkit
