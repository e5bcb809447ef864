/*
 * Corners are gathered first; Finish then walks them backwards once, so the lengths are valid only
 * after it.
 */
#include "engine/nav/NavPath.h"

namespace engine {

void NavPath::Clear() {
    m_status = NavPathStatus::Invalid;
    m_corners.clear();
    m_lengthToEnd.clear();
}

void NavPath::AddCorner(Vector2 corner) {
    m_corners.push_back(corner);
}

void NavPath::Finish(NavPathStatus status) {
    m_status = m_corners.empty() ? NavPathStatus::Invalid : status;
    m_lengthToEnd.resize(m_corners.size());
    float length = 0.0f;
    // Corners 3 and then 4 units apart store 7, 4, 0.
    for (size_t i = m_corners.size(); i-- > 0;) {
        if (i + 1 < m_corners.size()) {
            length += Vector2::Distance(m_corners[i], m_corners[i + 1]);
        }
        m_lengthToEnd[i] = length;
    }
}

}  // namespace engine
