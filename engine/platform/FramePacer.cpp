/*
 * Turns a refresh rate into a frame period and works out the sleep that fills it.
 */
#include "engine/platform/FramePacer.h"

namespace engine {

FramePacer::FramePacer(int refreshHz) : m_period(1.0 / (refreshHz > 0 ? refreshHz : kFallbackHz)) {}

double FramePacer::SleepAfter(double frameSeconds) const {
    const double rest = m_period - frameSeconds;
    // At 60 Hz a 10 ms frame leaves about 6.7 ms; a 20 ms frame leaves a negative rest, so 0.
    return rest >= kShortestSleep ? rest : 0.0;
}

}  // namespace engine
