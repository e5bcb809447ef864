/*
 * Places the foreground from the value on each accepted change, reading both markers' world
 * positions at that moment. SetParts only stores the objects, so it belongs before the SetValue
 * that should move the bar.
 */
#include "framework/util/QirProgressBar.h"

#include <algorithm>

namespace framework {

void QirProgressBar::SetParts(engine::GameObject* foreground, engine::GameObject* start,
                              engine::GameObject* end) {
    m_foreground = foreground;
    m_progressStartPos = start;
    m_progressEndPos = end;
}

void QirProgressBar::SetValue(float value) {
    const float clamped = value > 0.0f ? std::min(value, 1.0f) : 0.0f;  // NaN becomes 0
    if (clamped == m_ProgressValue) return;
    m_ProgressValue = clamped;
    if (!m_foreground || !m_progressStartPos || !m_progressEndPos) return;
    const engine::Vector3 start = m_progressStartPos->transform().position();
    const engine::Vector3 end = m_progressEndPos->transform().position();
    // With markers at x 10 and 30, a value of 0.25 puts the foreground at x 15.
    m_foreground->transform().SetPosition(start + (end - start) * clamped);
}

}  // namespace framework
