#pragma once

#include <functional>

namespace hushvale {

// The rewarded-video offer every HUD button follows: nothing when no video can be played,
// otherwise the video, and the reward only when it was watched to the end.
class RewardedVideo final {
public:
    RewardedVideo() = delete;

    // False when no video could be played (the player was told by the ad service).
    static bool Watch(std::function<void()> onWatched);
};

}  // namespace hushvale
