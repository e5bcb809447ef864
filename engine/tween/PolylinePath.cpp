/*
 * Finds points along a polyline by distance: the constructor stores the running length at each
 * point, and PointAt searches those lengths and interpolates inside one segment.
 */
#include "engine/tween/PolylinePath.h"

#include <algorithm>

namespace engine {

PolylinePath::PolylinePath(std::vector<Vector3> points) : m_points(std::move(points)) {
    float length = 0.0f;
    for (size_t i = 0; i < m_points.size(); ++i) {
        if (i > 0)
            length += Vector3::Distance(m_points[i - 1], m_points[i]);
        // One entry per point, starting at 0 and never decreasing, which the binary search in
        // PointAt relies on.
        m_cumulativeLengths.push_back(length);
    }
}

Vector3 PolylinePath::PointAt(float fraction) const {
    if (m_points.empty())
        return Vector3::Zero();
    const float total = Length();
    // A path of no length, such as a single point, is answered here, before anything is divided by
    // a length.
    if (total <= 0.0f || fraction >= 1.0f)
        return fraction <= 0.0f ? m_points.front() : m_points.back();
    const float distance = std::max(fraction, 0.0f) * total;
    // The first point at or past `distance` ends the segment it lies on.
    const auto end = std::lower_bound(m_cumulativeLengths.begin(), m_cumulativeLengths.end(), distance);
    const size_t last = static_cast<size_t>(end - m_cumulativeLengths.begin());
    // Distance 0 finds the first entry, which has no segment before it; returning here keeps last
    // - 1 in range.
    if (last == 0)
        return m_points.front();
    const float segmentStart = m_cumulativeLengths[last - 1];
    const float segmentLength = m_cumulativeLengths[last] - segmentStart;
    // For running lengths 0, 3 and 10, fraction 0.5 is distance 5, so last is 2 and t = (5 - 3) /
    // 7, about 0.29.
    const float t = segmentLength > 0.0f ? (distance - segmentStart) / segmentLength : 1.0f;
    return Vector3::Lerp(m_points[last - 1], m_points[last], t);
}

}  // namespace engine
