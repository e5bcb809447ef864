/*
 * Steps the engine by one constant frame time, without sleeping; RunFrames counts frames and
 * RunSeconds watches the game clock.
 */
#include "engine/platform/FrameDriver.h"

#include "engine/core/Engine.h"
#include "engine/platform/QuitSignals.h"

namespace engine {

void HeadlessDriver::RunFrames(long frames) {
    for (long i = 0; i < frames && !QuitSignals::Received(); ++i) m_engine.Step(m_frameSeconds);
}

void HeadlessDriver::RunSeconds(double seconds) {
    const double end = m_engine.time().timeAsDouble() + seconds;
    // At time scale 0 the clock would never reach `end`, so the loop leaves after that frame.
    do {
        m_engine.Step(m_frameSeconds);
    } while (m_engine.time().timeAsDouble() < end && m_engine.time().timeScale() > 0.0f);
}

}  // namespace engine
