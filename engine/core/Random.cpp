/*
 * Generates pseudo-random numbers from four 64-bit state words. Seeding expands one number into
 * those words, and each draw advances them through NextU64, so the sequence depends on the seed
 * and on the order of calls.
 */
#include "engine/core/Random.h"

namespace engine {
namespace {

uint64_t SplitMix64(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

uint64_t RotateLeft(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

constexpr int kValueBits = 24;  // a float holds 24 bits exactly
constexpr uint32_t kValueMax = (1u << kValueBits) - 1u;

}  // namespace

void Random::Seed(uint64_t seed) {
    // SplitMix64 advances seed by reference, so each word gets a different value.
    for (uint64_t& word : m_state) word = SplitMix64(seed);
}

uint64_t Random::NextU64() {
    const uint64_t result = RotateLeft(m_state[1] * 5, 7) * 9;
    // Taken before the xors below overwrite m_state[1].
    const uint64_t t = m_state[1] << 17;
    m_state[2] ^= m_state[0];
    m_state[3] ^= m_state[1];
    m_state[1] ^= m_state[2];
    m_state[0] ^= m_state[3];
    m_state[2] ^= t;
    m_state[3] = RotateLeft(m_state[3], 45);
    return result;
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widening first keeps the subtraction from overflowing when the bounds span more than an int.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Rejection keeps every value equally likely.
    const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t draw;
    do {
        draw = NextU64();
    } while (draw >= limit);
    return static_cast<int>(minInclusive + static_cast<int64_t>(draw % span));
}

float Random::Value() {
    const auto bits = static_cast<uint32_t>(NextU64() >> (64 - kValueBits));
    // Dividing by the largest 24-bit value, not by 2^24, lets the result reach exactly 1.
    return static_cast<float>(bits) / static_cast<float>(kValueMax);
}

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

// Value() can return 0, so without the first test a probability of 0 could fire.
bool Random::Chance(float probability) { return probability > 0.0f && Value() <= probability; }

}  // namespace engine
