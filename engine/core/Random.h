#pragma once

#include <array>
#include <cstdint>

namespace engine {

// The engine's seedable random source (xoshiro256**), the same numbers on every
// platform for a seed.
//   Range(int a, int b): a <= n < b; an empty range answers a.
//   Range(float a, float b): both bounds included.
//   Chance(p): fires when a uniform value in 0..1 is at or below p; 0 never fires.
class Random final {
public:
    explicit Random(uint64_t seed = kDefaultSeed) { Seed(seed); }

    void Seed(uint64_t seed);
    uint64_t NextU64();
    int Range(int minInclusive, int maxExclusive);
    float Range(float minInclusive, float maxInclusive);
    // Uniform in [0, 1], both included.
    float Value();
    bool Chance(float probability);

    using State = std::array<uint64_t, 4>;
    State state() const { return m_state; }
    void SetState(const State& state) { m_state = state; }

    static constexpr uint64_t kDefaultSeed = 0x48757368u;

private:
    State m_state{};
};

}  // namespace engine
