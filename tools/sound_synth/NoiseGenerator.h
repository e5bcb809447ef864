#pragma once

#include <cstdint>

namespace sound_synth {

// A small seeded generator of our own: std distributions differ between standard
// libraries, and a recipe must render to the same bytes everywhere.
class NoiseGenerator final {
public:
    explicit NoiseGenerator(std::uint32_t seed);

    // Uniform in [-1, 1).
    double Next();

    // A well-mixed seed for one part of a recipe (a layer, a note), so that parts with
    // neighbouring numbers still get unrelated noise.
    static std::uint32_t Derive(std::uint32_t seed, std::uint32_t salt);

private:
    std::uint64_t m_state;
};

}  // namespace sound_synth
