/*
 * Advances the frame clock: real time is clamped before scaling, so a 0.5 s stall adds 1/3 s to
 * the unscaled total.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

void Time::BeginFrame(double realDeltaSeconds) {
    ++m_frameCount;
    m_unscaledDelta = std::clamp(realDeltaSeconds, 0.0, kMaximumDeltaTime);
    m_delta = m_unscaledDelta * m_timeScale;
    m_unscaledTime += m_unscaledDelta;
    m_time += m_delta;
}

void Time::BeginFixedStep() {
    m_inFixedStep = true;
    m_fixedTime += m_fixedDelta;
}

}  // namespace engine
