/*
 * A plain value type for positions, angles and scales, with arithmetic by component, plus a hash
 * that lets it key unordered containers. Operations return new values; only the compound
 * assignments change the object.
 */
#pragma once

#include <cmath>
#include <functional>

#include "engine/core/Vector2.h"

namespace engine {

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
    // Explicit, so a 2D vector does not turn into a 3D one unnoticed; z becomes 0.
    constexpr explicit Vector3(Vector2 v) : x(v.x), y(v.y) {}

    static constexpr Vector3 Zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 One() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 Up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 Right() { return {1.0f, 0.0f, 0.0f}; }

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    // Exact comparison without tolerance, as hashing needs; values that differ by rounding are
    // different keys.
    constexpr bool operator==(const Vector3&) const = default;

    constexpr Vector2 xy() const { return {x, y}; }
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    constexpr float SqrLength() const { return x * x + y * y + z * z; }
    Vector3 Normalized() const {
        const float length = Length();
        // A vector too short to have a usable direction gives zero instead of a division by almost
        // nothing.
        return length > Vector2::kEpsilon ? *this / length : Zero();
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Length(); }
    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    // t is not clamped: from 0 to 10, a t of 1.5 gives 15.
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
};

// Cells are keyed by Vector3 (integral coordinates in floats), so it must hash.
struct Vector3Hash {
    size_t operator()(const Vector3& v) const {
        const size_t hx = std::hash<float>{}(v.x);
        const size_t hy = std::hash<float>{}(v.y);
        const size_t hz = std::hash<float>{}(v.z);
        // The multipliers make the position of a coordinate count; with a plain xor, (1, 2, 0) and
        // (2, 1, 0) would collide.
        return hx ^ (hy * 0x9E3779B97F4A7C15ull) ^ (hz * 0xC2B2AE3D27D4EB4Full);
    }
};

}  // namespace engine
