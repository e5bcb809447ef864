#pragma once

namespace sound_synth {

// The gentlest filter there is (6 dB per octave): enough to soften a square wave, darken
// noise into wind or thin a thud, without ringing.
class OnePoleFilter final {
public:
    double LowPass(double input, double cutoffHz);
    double HighPass(double input, double cutoffHz);

private:
    void SetCutoff(double cutoffHz);

    double m_state = 0.0;
    double m_cutoffHz = -1.0;  // the cutoff `m_coefficient` was computed for
    double m_coefficient = 0.0;
};

}  // namespace sound_synth
