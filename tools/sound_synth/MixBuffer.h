#pragma once

#include <cstddef>
#include <vector>

namespace sound_synth {

// The sum of every layer and note of a sound, kept in double precision so that nothing
// clips until the final scaling.
class MixBuffer final {
public:
    // With `wrap`, whatever is added past the end lands at the start again: the tail of a
    // loop's last notes then rings on into its first bar, as it does when the game loops it.
    MixBuffer(std::size_t length, bool wrap);

    // False once `index` lies past a buffer that does not wrap: the caller can stop there.
    bool Add(std::size_t index, double value);

    // The mix scaled so its loudest sample reaches `peak`; silence stays silence.
    std::vector<float> ScaledToPeak(double peak) const;

private:
    std::vector<double> m_mix;
    bool m_wrap;
};

}  // namespace sound_synth
