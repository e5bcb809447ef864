/*
 * Wraps the reward so that it runs only on a successful video.
 */
#include "game/hud/RewardedVideo.h"

#include <utility>

#include "game/services/AdMgr.h"

namespace hushvale {

bool RewardedVideo::Watch(std::function<void()> onWatched) {
    if (!AdMgr::IsCanPlayVideo()) return false;
    // True means the video was requested, not that the reward was earned.
    AdMgr::ShowRewardVideo([onWatched = std::move(onWatched)](bool success) {
        if (success && onWatched) onWatched();
    });
    return true;
}

}  // namespace hushvale
