/*
 * Turns a moment into progress from 0 to 1 and blends between the two ends of the ramp by it.
 */
#include "tools/sound_synth/Ramp.h"

#include <algorithm>
#include <cmath>

namespace sound_synth {

double Ramp::ValueAt(double seconds, double soundingSeconds) const {
    if (IsConstant()) {
        return from;
    }
    const double span = time > 0.0 ? time : soundingSeconds;
    const double progress = span > 0.0 ? std::clamp(seconds / span, 0.0, 1.0) : 1.0;
    if (curve == RampCurve::Exponential) {
        // From 100 to 400, halfway gives 100 * 4^0.5 = 200, where a linear ramp gives 250.
        return from * std::pow(to / from, progress);
    }
    return from + (to - from) * progress;
}

}  // namespace sound_synth
