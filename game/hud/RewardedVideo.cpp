/*
 * Returning true means only that a video was requested; the reward hangs on the success flag
 * passed to the callback, which owns onWatched until then.
 */
#include "game/hud/RewardedVideo.h"

#include <utility>

#include "game/services/AdMgr.h"
#include "game/services/EventMgr.h"

namespace hushvale {

bool RewardedVideo::Watch(AdVideoSceneName placement, std::function<void()> onWatched) {
    EventMgr::SendUserClickVideoAd(placement);
    if (!AdMgr::IsCanPlayVideo()) {
        EventMgr::SendUserClickVideoFail(placement);
        return false;
    }
    AdMgr::ShowRewardVideo([onWatched = std::move(onWatched)](bool success) {
        if (success && onWatched) onWatched();
    });
    return true;
}

}  // namespace hushvale
