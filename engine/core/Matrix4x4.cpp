/*
 * Builds and combines the affine transforms that place objects in space. TRS composes translation,
 * rotation and scale, operator* chains matrices, and Inverse leads back from world to local. The
 * point, vector and inverse code assumes a bottom row of 0 0 0 1, and none of it divides by w.
 */
#include "engine/core/Matrix4x4.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float kSingularDeterminant = 1e-12f;

// A rotation in the plane of two axes (0 = x, 1 = y, 2 = z), turning `from` towards `to`.
Matrix4x4 PlaneRotation(int from, int to, float degrees) {
    Matrix4x4 r = Matrix4x4::Identity();
    const float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
    r.At(from, from) = c;
    r.At(from, to) = -s;
    r.At(to, from) = s;
    r.At(to, to) = c;
    return r;
}

Matrix4x4 RotationX(float degrees) { return PlaneRotation(1, 2, degrees); }
// The axes run z towards x, not x towards z, to keep the same handedness as the other two: 90
// degrees turns (0, 0, 1) into (1, 0, 0).
Matrix4x4 RotationY(float degrees) { return PlaneRotation(2, 0, degrees); }
Matrix4x4 RotationZ(float degrees) { return PlaneRotation(0, 1, degrees); }

}  // namespace

Matrix4x4 Matrix4x4::Identity() {
    Matrix4x4 r;
    r.At(0, 0) = r.At(1, 1) = r.At(2, 2) = r.At(3, 3) = 1.0f;
    return r;
}

Matrix4x4 Matrix4x4::TRS(Vector3 t, Vector3 euler, Vector3 s) {
    Matrix4x4 r = Identity();
    if (euler.x != 0.0f || euler.y != 0.0f) r = RotationY(euler.y) * RotationX(euler.x);
    if (euler.z != 0.0f) r = r * RotationZ(euler.z);
    // Scaling the columns applies the scale before the rotation. With a z angle of 90 and an x
    // scale of 2, the point (1, 0, 0) becomes (2, 0, 0) and then (0, 2, 0).
    for (int row = 0; row < 3; ++row) {
        r.At(row, 0) *= s.x;
        r.At(row, 1) *= s.y;
        r.At(row, 2) *= s.z;
    }
    r.At(0, 3) = t.x;
    r.At(1, 3) = t.y;
    r.At(2, 3) = t.z;
    return r;
}

// The right-hand matrix acts first: (A * B) applied to a point equals A applied to the result of
// B.
Matrix4x4 Matrix4x4::operator*(const Matrix4x4& o) const {
    Matrix4x4 r;
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) sum += At(row, k) * o.At(k, col);
            r.At(row, col) = sum;
        }
    }
    return r;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
    return {At(0, 0) * p.x + At(0, 1) * p.y + At(0, 2) * p.z + At(0, 3),
            At(1, 0) * p.x + At(1, 1) * p.y + At(1, 2) * p.z + At(1, 3),
            At(2, 0) * p.x + At(2, 1) * p.y + At(2, 2) * p.z + At(2, 3)};
}

// Leaves out the translation column, as suits directions and offsets.
Vector3 Matrix4x4::MultiplyVector(Vector3 v) const {
    return {At(0, 0) * v.x + At(0, 1) * v.y + At(0, 2) * v.z,
            At(1, 0) * v.x + At(1, 1) * v.y + At(1, 2) * v.z,
            At(2, 0) * v.x + At(2, 1) * v.y + At(2, 2) * v.z};
}

Matrix4x4 Matrix4x4::Inverse() const {
    // Affine inverse: invert the 3x3 part, then the translation.
    const float a = At(0, 0), b = At(0, 1), c = At(0, 2);
    const float d = At(1, 0), e = At(1, 1), f = At(1, 2);
    const float g = At(2, 0), h = At(2, 1), i = At(2, 2);
    const float det = a * (e * i - f * h) - b * (d * i - f * g) + c * (d * h - e * g);
    // Very small scales count as singular too: a uniform scale of 0.00001 has a determinant of
    // about 1e-15.
    if (std::fabs(det) < kSingularDeterminant) return Identity();
    const float inv = 1.0f / det;
    Matrix4x4 r = Identity();
    r.At(0, 0) = (e * i - f * h) * inv;
    r.At(0, 1) = (c * h - b * i) * inv;
    r.At(0, 2) = (b * f - c * e) * inv;
    r.At(1, 0) = (f * g - d * i) * inv;
    r.At(1, 1) = (a * i - c * g) * inv;
    r.At(1, 2) = (c * d - a * f) * inv;
    r.At(2, 0) = (d * h - e * g) * inv;
    r.At(2, 1) = (b * g - a * h) * inv;
    r.At(2, 2) = (a * e - b * d) * inv;
    const Vector3 t{At(0, 3), At(1, 3), At(2, 3)};
    // The original translation has to pass through the inverted 3x3 part before it is negated. For
    // a scale of 2 and an x translation of 6, the inverse scales by 0.5 and translates by -3.
    const Vector3 it = r.MultiplyVector(t);
    r.At(0, 3) = -it.x;
    r.At(1, 3) = -it.y;
    r.At(2, 3) = -it.z;
    return r;
}

}  // namespace engine
