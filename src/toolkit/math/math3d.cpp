/*
 * Computes with lines, planes, segments and rotations as free functions, and estimates
 * accelerations from recorded samples. The larger functions are built from the smaller ones:
 * segment and rectangle tests rest on ClosestPointsOnTwoLines, ProjectPointOnLine and
 * PointOnWhichSideOfLineSegment, and the angular sampler on SubtractRotation and
 * RotDiffToSpeedVec. Intersections that may not exist come back as an empty optional. The Math3D
 * functions keep no state, while the sampler holds one register of values and times for positions
 * and another for rotations.
 */
#include "toolkit/math/math3d.hpp"

#include "engine/scene/transform.hpp"

#include <algorithm>
#include <cmath>

namespace toolkit {

using engine::Quaternion;
using engine::Vector3;

namespace Math3D {

// Scales by the ratio of new to old length: length 5 and size 2 give a factor of 1.4. The vector
// must not be zero, since its length is the divisor.
Vector3 AddVectorLength(Vector3 vector, float size) {
    float length = vector.Length();
    return vector * ((length + size) / length);
}

// A negative size turns the vector round, which ProjectPointOnPlane relies on.
Vector3 SetVectorLength(Vector3 vector, float size) {
    return vector.Normalized() * size;
}

// Gives the turn that leads from A to B, so AddRotation(A, result) is B again. Note that the
// start, A, is the second parameter.
Quaternion SubtractRotation(const Quaternion& B, const Quaternion& A) {
    return A.Inverse() * B;
}

Quaternion AddRotation(const Quaternion& A, const Quaternion& B) {
    return A * B;
}

Vector3 TransformDirectionMath(const Quaternion& rotation, Vector3 vector) {
    return rotation * vector;
}

Vector3 InverseTransformDirectionMath(const Quaternion& rotation, Vector3 vector) {
    return rotation.Inverse() * vector;
}

// Takes the vector into the frame of `from`, turns it there and brings it back; the product equals
// to * from.Inverse() * vector.
Vector3 RotateVectorFromTo(const Quaternion& from, const Quaternion& to, Vector3 vector) {
    Quaternion q = SubtractRotation(to, from);
    Vector3 local = InverseTransformDirectionMath(from, vector);
    return TransformDirectionMath(from, q * local);
}

Vector3 GetForwardVector(const Quaternion& q) {
    return q * Vector3(0, 0, 1);
}
Vector3 GetUpVector(const Quaternion& q) {
    return q * Vector3(0, 1, 0);
}
Vector3 GetRightVector(const Quaternion& q) {
    return q * Vector3(1, 0, 0);
}

Quaternion QuaternionFromMatrix(const engine::Matrix4x4& m) {
    auto f = m.Column(2);
    auto u = m.Column(1);
    return Quaternion::LookRotation({f.x, f.y, f.z}, {u.x, u.y, u.z});
}

Vector3 PositionFromMatrix(const engine::Matrix4x4& m) {
    auto p = m.Column(3);
    return {p.x, p.y, p.z};
}

Vector3 RotDiffToSpeedVec(const Quaternion& rotation, float deltaTime) {
    Vector3 e = rotation.EulerAngles();
    // Takes the short way round: 350 degrees becomes -10, which over 0.5 time units is a speed of
    // -20.
    auto wrap = [](float a) { return a > 180 ? a - 360 : a; };
    return Vector3(wrap(e.x), wrap(e.y), wrap(e.z)) / deltaTime;
}

float LinearFunction2DBasic(float x, float Qx, float Qy) {
    return x * (Qy / Qx);
}

// The line through P and Q: with P (1, 2) and Q (3, 6), x = 2 gives 1 * 2 + 2 = 4. Px and Qx must
// differ.
float LinearFunction2DFull(float x, float Px, float Py, float Qx, float Qy) {
    return (x - Px) * ((Qy - Py) / (Qx - Px)) + Py;
}

std::optional<Line> PlanePlaneIntersection(Vector3 plane1Normal, Vector3 plane1Position, Vector3 plane2Normal,
                                           Vector3 plane2Position) {
    Vector3 lineVec = Cross(plane1Normal, plane2Normal);
    // D lies in plane 2 at right angles to the common line, so walking along it from
    // plane2Position meets plane 1 on that line. For unit normals den is the squared sine of the
    // angle between the planes; the 0.006 limit thus treats planes within about 4.4 degrees as
    // parallel.
    Vector3 D = Cross(plane2Normal, lineVec);
    float den = Dot(plane1Normal, D);
    if (std::abs(den) > 0.006f) {
        Vector3 linePoint = plane2Position + D * (Dot(plane1Normal, plane1Position - plane2Position) / den);
        return Line{linePoint, lineVec};
    }
    return std::nullopt;
}

std::optional<Vector3> LinePlaneIntersection(Vector3 linePoint, Vector3 lineVec, Vector3 planeNormal,
                                             Vector3 planePoint) {
    float num = Dot(planePoint - linePoint, planeNormal);
    float den = Dot(lineVec, planeNormal);
    // A parallel line gives no point, even when it lies in the plane.
    if (den == 0)
        return std::nullopt;
    // Along the direction as given, so a direction of any length meets the plane.
    return linePoint + lineVec * (num / den);
}

std::optional<Vector3> LineLineIntersection(Vector3 linePoint1, Vector3 lineVec1, Vector3 linePoint2,
                                            Vector3 lineVec2) {
    Vector3 W = linePoint2 - linePoint1;
    Vector3 C12 = Cross(lineVec1, lineVec2);
    Vector3 C32 = Cross(W, lineVec2);
    float sqr = C12.SqrLength();
    // The first test asks whether both lines share a plane, the second whether they are not
    // parallel. Both limits grow with the lengths of the directions, so they suit unit vectors.
    if (std::abs(Dot(W, C12)) < 0.0001f && sqr > 0.0001f)
        return linePoint1 + lineVec1 * (Dot(C32, C12) / sqr);
    return std::nullopt;
}

std::optional<std::pair<Vector3, Vector3>> ClosestPointsOnTwoLines(Vector3 linePoint1, Vector3 lineVec1,
                                                                   Vector3 linePoint2, Vector3 lineVec2) {
    float a = Dot(lineVec1, lineVec1);
    float b = Dot(lineVec1, lineVec2);
    float e = Dot(lineVec2, lineVec2);
    // Zero for parallel lines. Otherwise s and t are the steps along each direction: the x axis
    // and a line through (3, 2, 5) along y give s = 3 and t = -2, so the points are (3, 0, 0) and
    // (3, 0, 5).
    float d = a * e - b * b;
    if (d == 0)
        return std::nullopt;
    Vector3 r = linePoint1 - linePoint2;
    float c = Dot(lineVec1, r);
    float f = Dot(lineVec2, r);
    float s = (b * f - c * e) / d;
    float t = (a * f - c * b) / d;
    return std::pair{linePoint1 + lineVec1 * s, linePoint2 + lineVec2 * t};
}

// lineVec must have unit length, because the dot product is used directly as the distance along
// it.
Vector3 ProjectPointOnLine(Vector3 linePoint, Vector3 lineVec, Vector3 point) {
    return linePoint + lineVec * Dot(point - linePoint, lineVec);
}

Vector3 ProjectPointOnLineSegment(Vector3 linePoint1, Vector3 linePoint2, Vector3 point) {
    Vector3 projected = ProjectPointOnLine(linePoint1, (linePoint2 - linePoint1).Normalized(), point);
    switch (PointOnWhichSideOfLineSegment(linePoint1, linePoint2, projected)) {
    case 0:
        return projected;
    case 1:
        return linePoint1;
    default:
        return linePoint2;
    }
}

// Returns 0 within the segment, 1 before it and 2 beyond it. A point exactly at linePoint1 counts
// as 1, one exactly at linePoint2 as 0.
int PointOnWhichSideOfLineSegment(Vector3 linePoint1, Vector3 linePoint2, Vector3 point) {
    Vector3 lineVec = linePoint2 - linePoint1;
    Vector3 pointVec = point - linePoint1;
    float along = Dot(pointVec, lineVec);
    if (along > 0)
        // Past the far end when the projection is longer than the segment; for points on the line this
        // is the same as comparing the lengths.
        return along > lineVec.SqrLength() ? 2 : 0;
    return 1;
}

// The normal must have unit length, or the signed distance is scaled by it.
Vector3 ProjectPointOnPlane(Vector3 planeNormal, Vector3 planePoint, Vector3 point) {
    float distance = -SignedDistancePlanePoint(planeNormal, planePoint, point);
    return point + SetVectorLength(planeNormal, distance);
}

Vector3 ProjectVectorOnPlane(Vector3 planeNormal, Vector3 vector) {
    return vector - planeNormal * Dot(vector, planeNormal);
}

float SignedDistancePlanePoint(Vector3 planeNormal, Vector3 planePoint, Vector3 point) {
    return Dot(planeNormal, point - planePoint);
}

float SignedDotProduct(Vector3 vectorA, Vector3 vectorB, Vector3 normal) {
    // normal x vectorA is vectorA turned a quarter about the normal, so the sign tells on which
    // side vectorB lies: with normal z, x against y gives +1.
    return Dot(Cross(normal, vectorA), vectorB);
}

float SignedVectorAngle(Vector3 referenceVector, Vector3 otherVector, Vector3 normal) {
    float angle = engine::Angle(referenceVector, otherVector);
    return Dot(Cross(normal, referenceVector), otherVector) < 0 ? -angle : angle;
}

float AngleVectorPlane(Vector3 vector, Vector3 normal) {
    // In radians for unit vectors, positive on the side the normal points to.
    return 1.5707964f - std::acos(Dot(vector, normal));
}

float DotProductAngle(Vector3 vec1, Vector3 vec2) {
    // Rounding can push the dot product of unit vectors just past 1, where acos would return NaN.
    return std::acos(std::clamp(Dot(vec1, vec2), -1.0f, 1.0f));
}

std::pair<Vector3, Vector3> PlaneFrom3Points(Vector3 pointA, Vector3 pointB, Vector3 pointC) {
    Vector3 normal = Cross(pointB - pointA, pointC - pointA).Normalized();
    Vector3 middleAB = pointA + (pointB - pointA) * 0.5f;
    Vector3 middleAC = pointA + (pointC - pointA) * 0.5f;
    Vector3 point;
    // Crosses the medians from C and B, which meet at the centroid: (0,0,0), (3,0,0), (0,3,0) give
    // (1,1,0). If they count as parallel, the point keeps its default value.
    if (auto closest = ClosestPointsOnTwoLines(middleAB, pointC - middleAB, middleAC, pointB - middleAC))
        point = closest->first;
    return {normal, point};
}

// The corners arrive in the order A, C, B, D. The distance to the centre line along one side is
// compared with half the other side, and the border counts as inside.
bool IsPointInRectangle(Vector3 point, Vector3 rectA, Vector3 rectC, Vector3 rectB, Vector3 rectD) {
    Vector3 diagonal = rectC - rectA;
    Vector3 centre = rectA + SetVectorLength(diagonal, diagonal.Length() * 0.5f);
    Vector3 x = rectB - rectA;
    Vector3 y = rectD - rectA;
    Vector3 alongX = x.Normalized();
    Vector3 alongY = y.Normalized();
    float toXLine = Distance(point, ProjectPointOnLine(centre, alongX, point));
    float toYLine = Distance(point, ProjectPointOnLine(centre, alongY, point));
    return toXLine <= y.Length() * 0.5f && toYLine <= x.Length() * 0.5f;
}

// In one plane the closest points coincide at the crossing, so it is enough to test each against
// its own segment. Parallel segments give false, overlapping ones included.
bool AreLineSegmentsCrossing(Vector3 pointA1, Vector3 pointA2, Vector3 pointB1, Vector3 pointB2) {
    Vector3 lineVecA = (pointA2 - pointA1).Normalized();
    Vector3 lineVecB = (pointB2 - pointB1).Normalized();
    auto closest = ClosestPointsOnTwoLines(pointA1, lineVecA, pointB1, lineVecB);
    if (!closest)
        return false;
    return PointOnWhichSideOfLineSegment(pointA1, pointA2, closest->first) == 0 &&
           PointOnWhichSideOfLineSegment(pointB1, pointB2, closest->second) == 0;
}

bool IsLineInRectangle(Vector3 linePoint1, Vector3 linePoint2, Vector3 rectA, Vector3 rectB, Vector3 rectC,
                       Vector3 rectD) {
    // A segment wholly inside crosses no edge, so the end points are tested first.
    if (IsPointInRectangle(linePoint1, rectA, rectC, rectB, rectD) ||
        IsPointInRectangle(linePoint2, rectA, rectC, rectB, rectD))
        return true;
    return AreLineSegmentsCrossing(linePoint1, linePoint2, rectA, rectB) ||
           AreLineSegmentsCrossing(linePoint1, linePoint2, rectB, rectC) ||
           AreLineSegmentsCrossing(linePoint1, linePoint2, rectC, rectD) ||
           AreLineSegmentsCrossing(linePoint1, linePoint2, rectD, rectA);
}

void LookRotationExtended(engine::Transform& target, Vector3 alignWithVector, Vector3 alignWithNormal,
                          Vector3 customForward, Vector3 customUp) {
    Quaternion rotationA = Quaternion::LookRotation(alignWithVector, alignWithNormal);
    Quaternion rotationB = Quaternion::LookRotation(customForward, customUp);
    // Read from the right: first undo the object's custom axes, then turn to the wanted ones.
    target.SetRotation(rotationA * rotationB.Inverse());
}

void PreciseAlign(engine::Transform& target, Vector3 alignWithVector, Vector3 alignWithNormal,
                  Vector3 alignWithPosition, Vector3 triangleForward, Vector3 triangleNormal,
                  Vector3 trianglePosition) {
    // The rotation must come first, because TransformPoint depends on it and the shift is measured
    // from the rotated point.
    LookRotationExtended(target, alignWithVector, alignWithNormal, triangleForward, triangleNormal);
    Vector3 trianglePositionWorld = target.TransformPoint(trianglePosition);
    target.SetPosition(target.Position() + (alignWithPosition - trianglePositionWorld));
}

void VectorsToTransform(engine::Transform& target, Vector3 positionVector, Vector3 directionVector,
                        Vector3 normalVector) {
    target.SetPosition(positionVector);
    target.SetRotation(Quaternion::LookRotation(directionVector, normalVector));
}

} // namespace Math3D

namespace {

/// Shifts one place towards the start and stores the new sample last; false until the register is full.
template <typename T>
bool Record(std::vector<T>& values, std::vector<float>& times, int& taken, const T& value, int samples,
            double gameTime) {
    // Three samples are the fewest that give two speeds and so one change of speed. The first call
    // fixes the register's size.
    samples = std::max(samples, 3);
    if (values.empty()) {
        values.assign(static_cast<std::size_t>(samples), T{});
        times.assign(static_cast<std::size_t>(samples), 0.0f);
    }
    std::rotate(values.begin(), values.begin() + 1, values.end());
    std::rotate(times.begin(), times.begin() + 1, times.end());
    values.back() = value;
    times.back() = static_cast<float>(gameTime);
    ++taken;
    return taken >= samples;
}

// Slides over three neighbouring samples at a time and sums the change between their two speeds;
// four samples give two such windows. Equal neighbouring times return nothing, since they would be
// divisors.
template <typename T, typename Speed>
std::optional<Vector3> Estimate(const std::vector<T>& p, const std::vector<float>& t, Speed speed) {
    Vector3 sum;
    const std::size_t n = p.size();
    for (std::size_t i = 0; i + 2 < n; ++i) {
        float dt1 = t[i + 1] - t[i];
        float dt2 = t[i + 2] - t[i + 1];
        if (dt1 == 0 || dt2 == 0)
            return std::nullopt;
        Vector3 S1 = speed(p[i + 1], p[i], dt1);
        Vector3 S2 = speed(p[i + 2], p[i + 1], dt2);
        sum += S2 - S1;
    }
    return (sum / static_cast<float>(n - 2)) / (t[n - 1] - t[0]);
}

} // namespace

std::optional<Vector3> AccelerationSampler::LinearAcceleration(Vector3 position, int samples,
                                                               double gameTime) {
    if (!Record(_positionRegister, _posTimeRegister, _positionSamplesTaken, position, samples, gameTime))
        return std::nullopt;
    return Estimate(_positionRegister, _posTimeRegister,
                    [](Vector3 next, Vector3 prev, float dt) { return (next - prev) / dt; });
}

std::optional<Vector3> AccelerationSampler::AngularAcceleration(const Quaternion& rotation, int samples,
                                                                double gameTime) {
    if (!Record(_rotationRegister, _rotTimeRegister, _rotationSamplesTaken, rotation, samples, gameTime))
        return std::nullopt;
    return Estimate(_rotationRegister, _rotTimeRegister,
                    [](const Quaternion& next, const Quaternion& prev, float dt) {
                        // The turn is expressed in the frame of the earlier rotation, and its
                        // wrapped Euler angles serve as the speed.
                        return Math3D::RotDiffToSpeedVec(Math3D::SubtractRotation(next, prev), dt);
                    });
}

} // namespace toolkit
