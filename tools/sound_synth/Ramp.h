#pragma once

namespace sound_synth {

enum class RampCurve { Linear, Exponential };

// A value that moves from `from` to `to` and then holds: pitch slides, filter sweeps,
// pulse-width sweeps. A constant is a ramp whose ends are equal.
struct Ramp final {
    double from = 0.0;
    double to = 0.0;
    // Exponential moves by equal ratios per second, which is how pitch and cutoff sound even;
    // both ends must then be above 0.
    RampCurve curve = RampCurve::Linear;
    // Seconds until `to` is reached; 0 means over the whole sounding time of the layer.
    double time = 0.0;

    static Ramp Constant(double value) { return Ramp{value, value}; }

    bool IsConstant() const { return from == to; }
    double ValueAt(double seconds, double soundingSeconds) const;
};

}  // namespace sound_synth
