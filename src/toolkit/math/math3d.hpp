// Geometry on 3D vectors, rotations and matrices: length changes, rotation arithmetic, line and plane
// intersections, projections, signed angles, rectangle and segment tests, object alignment, and
// acceleration estimates from sampled history. Angles are radians unless named degrees. Functions
// with an answer that may not exist return it as an optional (or a pair of points).
#pragma once

#include "engine/math/matrix.hpp"
#include "engine/math/quaternion.hpp"
#include "engine/math/vector.hpp"

#include <optional>
#include <utility>
#include <vector>

namespace engine {
class Transform;
}

namespace toolkit {

struct Line {
    engine::Vector3 point;
    engine::Vector3 direction;
};

namespace Math3D {

engine::Vector3 AddVectorLength(engine::Vector3 vector, float size);
/// The normalized vector times `size`; zero for a vector too short to normalize.
engine::Vector3 SetVectorLength(engine::Vector3 vector, float size);
/// inverse(A) x B.
engine::Quaternion SubtractRotation(const engine::Quaternion& B, const engine::Quaternion& A);
engine::Quaternion AddRotation(const engine::Quaternion& A, const engine::Quaternion& B);
engine::Vector3 TransformDirectionMath(const engine::Quaternion& rotation, engine::Vector3 vector);
engine::Vector3 InverseTransformDirectionMath(const engine::Quaternion& rotation, engine::Vector3 vector);
engine::Vector3 RotateVectorFromTo(const engine::Quaternion& from, const engine::Quaternion& to,
                                   engine::Vector3 vector);
engine::Vector3 GetForwardVector(const engine::Quaternion& q);
engine::Vector3 GetUpVector(const engine::Quaternion& q);
engine::Vector3 GetRightVector(const engine::Quaternion& q);
/// The look rotation of column 2 (forward) and column 1 (up).
engine::Quaternion QuaternionFromMatrix(const engine::Matrix4x4& m);
engine::Vector3 PositionFromMatrix(const engine::Matrix4x4& m);
/// Euler angles (each above 180 taken less 360) over `deltaTime`: degrees per second.
engine::Vector3 RotDiffToSpeedVec(const engine::Quaternion& rotation, float deltaTime);
float LinearFunction2DBasic(float x, float Qx, float Qy);
float LinearFunction2DFull(float x, float Px, float Py, float Qx, float Qy);

/// The line where two planes meet; none when they are (nearly) parallel.
std::optional<Line> PlanePlaneIntersection(engine::Vector3 plane1Normal, engine::Vector3 plane1Position,
                                           engine::Vector3 plane2Normal, engine::Vector3 plane2Position);
/// Where the line meets the plane (for any length of `lineVec`); none when parallel.
std::optional<engine::Vector3> LinePlaneIntersection(engine::Vector3 linePoint, engine::Vector3 lineVec,
                                                     engine::Vector3 planeNormal, engine::Vector3 planePoint);
/// Where two coplanar, non-parallel lines cross; none otherwise.
std::optional<engine::Vector3> LineLineIntersection(engine::Vector3 linePoint1, engine::Vector3 lineVec1,
                                                    engine::Vector3 linePoint2, engine::Vector3 lineVec2);
/// The closest point on each line; none for parallel lines.
std::optional<std::pair<engine::Vector3, engine::Vector3>> ClosestPointsOnTwoLines(engine::Vector3 linePoint1,
                                                                                   engine::Vector3 lineVec1,
                                                                                   engine::Vector3 linePoint2,
                                                                                   engine::Vector3 lineVec2);
/// `lineVec` of length 1.
engine::Vector3 ProjectPointOnLine(engine::Vector3 linePoint, engine::Vector3 lineVec, engine::Vector3 point);
engine::Vector3 ProjectPointOnLineSegment(engine::Vector3 linePoint1, engine::Vector3 linePoint2,
                                          engine::Vector3 point);
/// 0 when the point's projection lies on the segment, 1 before its first end, 2 past its second.
int PointOnWhichSideOfLineSegment(engine::Vector3 linePoint1, engine::Vector3 linePoint2,
                                  engine::Vector3 point);
engine::Vector3 ProjectPointOnPlane(engine::Vector3 planeNormal, engine::Vector3 planePoint,
                                    engine::Vector3 point);
engine::Vector3 ProjectVectorOnPlane(engine::Vector3 planeNormal, engine::Vector3 vector);
float SignedDistancePlanePoint(engine::Vector3 planeNormal, engine::Vector3 planePoint,
                               engine::Vector3 point);
float SignedDotProduct(engine::Vector3 vectorA, engine::Vector3 vectorB, engine::Vector3 normal);
/// Degrees, negative when `otherVector` turns clockwise about `normal`.
float SignedVectorAngle(engine::Vector3 referenceVector, engine::Vector3 otherVector, engine::Vector3 normal);
float AngleVectorPlane(engine::Vector3 vector, engine::Vector3 normal);
float DotProductAngle(engine::Vector3 vec1, engine::Vector3 vec2);
/// The plane's unit normal and the triangle's centroid.
std::pair<engine::Vector3, engine::Vector3> PlaneFrom3Points(engine::Vector3 pointA, engine::Vector3 pointB,
                                                             engine::Vector3 pointC);

/// Corners A, B, C, D in order around the rectangle (note the order of the parameters).
bool IsPointInRectangle(engine::Vector3 point, engine::Vector3 rectA, engine::Vector3 rectC,
                        engine::Vector3 rectB, engine::Vector3 rectD);
bool AreLineSegmentsCrossing(engine::Vector3 pointA1, engine::Vector3 pointA2, engine::Vector3 pointB1,
                             engine::Vector3 pointB2);
bool IsLineInRectangle(engine::Vector3 linePoint1, engine::Vector3 linePoint2, engine::Vector3 rectA,
                       engine::Vector3 rectB, engine::Vector3 rectC, engine::Vector3 rectD);

void LookRotationExtended(engine::Transform& target, engine::Vector3 alignWithVector,
                          engine::Vector3 alignWithNormal, engine::Vector3 customForward,
                          engine::Vector3 customUp);
void PreciseAlign(engine::Transform& target, engine::Vector3 alignWithVector, engine::Vector3 alignWithNormal,
                  engine::Vector3 alignWithPosition, engine::Vector3 triangleForward,
                  engine::Vector3 triangleNormal, engine::Vector3 trianglePosition);
void VectorsToTransform(engine::Transform& target, engine::Vector3 positionVector,
                        engine::Vector3 directionVector, engine::Vector3 normalVector);

} // namespace Math3D

/// History of one tracked object's positions or rotations, with the game time of each sample, for the
/// acceleration estimates. The register keeps the size of its first call.
class AccelerationSampler {
public:
    /// Records `position` at `gameTime`; the estimated acceleration once `samples` (at least 3) have
    /// been taken and no two neighbouring samples share a time.
    std::optional<engine::Vector3> LinearAcceleration(engine::Vector3 position, int samples, double gameTime);
    /// The same over rotations, in degrees per second squared.
    std::optional<engine::Vector3> AngularAcceleration(const engine::Quaternion& rotation, int samples,
                                                       double gameTime);

private:
    std::vector<engine::Vector3> _positionRegister;
    std::vector<float> _posTimeRegister;
    int _positionSamplesTaken = 0;
    std::vector<engine::Quaternion> _rotationRegister;
    std::vector<float> _rotTimeRegister;
    int _rotationSamplesTaken = 0;
};

} // namespace toolkit
