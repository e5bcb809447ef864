#pragma once

#include <cstddef>

namespace sound_synth {

// Every clip is 16-bit mono PCM at this rate. The game's mixer resamples anything else on
// load, so one fixed rate keeps loading cheap and the recipes free of format fields.
inline constexpr int kSampleRate = 44100;
inline constexpr double kNyquist = kSampleRate / 2.0;

inline double SecondsPerBeat(double beatsPerMinute) {
    constexpr double kSecondsPerMinute = 60.0;
    return kSecondsPerMinute / beatsPerMinute;
}

inline std::size_t SecondsToSamples(double seconds) {
    return seconds <= 0.0 ? 0 : static_cast<std::size_t>(seconds * kSampleRate + 0.5);
}

}  // namespace sound_synth
