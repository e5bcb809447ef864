#pragma once

#include "game/match/GameEnums.h"

namespace hushvale {

// Where a screen would show an interstitial: the trigger events, then the advertisement when
// one is ready. The screen carries on at once; it never waits for the advertisement.
class InterstitialPoint final {
public:
    InterstitialPoint() = delete;

    static void Reach(AdInsertSceneName placement);
};

}  // namespace hushvale
