#pragma once

#include <functional>

#include "game/match/GameEnums.h"

namespace hushvale {

// The rewarded-video offer every screen follows: the click is reported with its placement;
// with no video ready the player is told and the failure reported; otherwise the video, and
// the reward only when it was watched to the end.
class RewardedVideo final {
public:
    RewardedVideo() = delete;

    // False when no video could be played (the player was told by the ad service).
    static bool Watch(AdVideoSceneName placement, std::function<void()> onWatched);
};

}  // namespace hushvale
