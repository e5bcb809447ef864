#pragma once

#include <vector>

#include "engine/core/Vector3.h"

namespace engine {

// Straight segments through points, walked at constant speed: a fraction of the way is
// that fraction of the total length.
class PolylinePath final {
public:
    explicit PolylinePath(std::vector<Vector3> points);

    // 0 is the first point, 1 the last; an empty path answers the origin.
    Vector3 PointAt(float fraction) const;
    float Length() const { return m_cumulativeLengths.empty() ? 0.0f : m_cumulativeLengths.back(); }

private:
    std::vector<Vector3> m_points;
    std::vector<float> m_cumulativeLengths;  // from the first point to each point
};

}  // namespace engine
