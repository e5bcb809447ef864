#pragma once

#include <cstdint>
#include <vector>

#include "game/match/GameEnums.h"
#include "game/match/GhostGameResult.h"
#include "game/match/GhostMatchRecord.h"
#include "game/match/ManGameResult.h"
#include "game/match/ManMatchRecord.h"

namespace hushvale {

// Turns what a match left behind into its result, its experience and its life-story
// counts. Pure arithmetic: the figures are those of the shipped game, so the sums run
// in single precision where it did (the clamped shares and their products) and every
// conversion to a whole number truncates toward zero.
//
// `level` is the saved level before this match's experience is added.
class MatchResultCalculator final {
public:
    struct StoryIncrement {
        StoryType key;
        int number;

        bool operator==(const StoryIncrement&) const = default;
    };

    MatchResultCalculator() = delete;

    // Experience that completes `level`.
    static int32_t ExperienceToCompleteLevel(int32_t level);

    static ManGameResult ManResult(const ManMatchRecord& record, bool success);
    // Already halved for a lost match.
    static int32_t ManExperience(const ManMatchRecord& record, int32_t level, bool success);
    static std::vector<StoryIncrement> ManLifeStory(const ManMatchRecord& record, bool success);

    static GhostGameResult GhostResult(const GhostMatchRecord& record, bool success);
    // Already halved for a lost match.
    static int32_t GhostExperience(const GhostMatchRecord& record, int32_t level, bool success);
};

}  // namespace hushvale
