#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/core/Vector2.h"

namespace engine {

enum class NavPathStatus {
    Invalid,   // no walkable cell to start from
    Partial,   // the destination is unreachable; the path ends at the nearest reachable point
    Complete,  // the path ends at the destination
};

// A path as corner points: the first is the start, the last is where the path ends.
// Refilling a path keeps its storage, so planning allocates nothing once warm.
class NavPath final {
public:
    void Clear();
    void AddCorner(Vector2 corner);
    // Seals the corners; the lengths below are valid from here on.
    void Finish(NavPathStatus status);

    NavPathStatus Status() const { return m_status; }
    bool IsValid() const { return m_status != NavPathStatus::Invalid; }
    std::span<const Vector2> Corners() const { return m_corners; }
    Vector2 End() const { return m_corners.back(); }  // valid paths only
    // Length in units from corner `index` to the end.
    float LengthFrom(size_t index) const { return m_lengthToEnd[index]; }
    float Length() const { return m_lengthToEnd.empty() ? 0.0f : m_lengthToEnd.front(); }

private:
    NavPathStatus m_status = NavPathStatus::Invalid;
    std::vector<Vector2> m_corners;
    std::vector<float> m_lengthToEnd;
};

}  // namespace engine
