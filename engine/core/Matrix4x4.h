#pragma once

#include <array>

#include "engine/core/Vector3.h"

namespace engine {

// Column-vector convention: world = M * local. Rotations are Euler angles in
// degrees, applied z first, then x, then y.
struct Matrix4x4 {
    std::array<float, 16> m{};  // row-major: m[row * 4 + column]

    static Matrix4x4 Identity();
    static Matrix4x4 TRS(Vector3 translation, Vector3 eulerDegrees, Vector3 scale);

    Matrix4x4 operator*(const Matrix4x4& o) const;
    Vector3 MultiplyPoint(Vector3 p) const;
    Vector3 MultiplyVector(Vector3 v) const;
    // A singular matrix (a zero scale) answers the identity.
    Matrix4x4 Inverse() const;

    float At(int row, int column) const { return m[row * 4 + column]; }
    float& At(int row, int column) { return m[row * 4 + column]; }
};

}  // namespace engine
