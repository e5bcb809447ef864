/*
 * Makes repeatable noise by stepping a 64-bit xorshift state that starts from a scrambled seed.
 */
#include "tools/sound_synth/NoiseGenerator.h"

namespace sound_synth {

namespace {

// SplitMix64: turns any seed, 0 included, into a state xorshift can use.
std::uint64_t SplitMix(std::uint64_t value) {
    value += 0x9E3779B97F4A7C15ULL;
    value = (value ^ (value >> 30)) * 0xBF58476D1CE4E5B9ULL;
    value = (value ^ (value >> 27)) * 0x94D049BB133111EBULL;
    return value ^ (value >> 31);
}

}  // namespace

// Xorshift can never leave zero, so the lowest bit is forced on.
NoiseGenerator::NoiseGenerator(std::uint32_t seed) : m_state(SplitMix(seed) | 1U) {}

double NoiseGenerator::Next() {
    m_state ^= m_state << 13;
    m_state ^= m_state >> 7;
    m_state ^= m_state << 17;
    constexpr double kTwoTo53 = 9007199254740992.0;
    // The top 53 bits fit a double exactly and give [0, 1) before the stretch.
    return static_cast<double>(m_state >> 11) / kTwoTo53 * 2.0 - 1.0;
}

std::uint32_t NoiseGenerator::Derive(std::uint32_t seed, std::uint32_t salt) {
    // Separate halves keep every pair of seed and salt distinct.
    const std::uint64_t combined = (static_cast<std::uint64_t>(seed) << 32) | salt;
    return static_cast<std::uint32_t>(SplitMix(combined) >> 32);
}

}  // namespace sound_synth
