#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace hushvale {

// Invents pronounceable, English-looking nicknames for the computer players the
// lobby shows as online opponents. Each name has its own generator, apart from
// the game's random source, so names never shift the match's random sequence.
class NameController final {
public:
    NameController() = delete;

    static std::string GetEnglishName();
    // The same name for the same seed.
    static std::string GetEnglishName(uint64_t seed);
    // Where the per-name seeds come from (a fresh random seed by default); a seeded
    // simulation sets its own.
    static void SetSeedSource(std::function<uint64_t()> source);
};

}  // namespace hushvale
