#pragma once

#include <functional>

namespace hushvale {

// The screens' one way to advertisements: rewarded videos that grant a reward only when
// watched to the end, and the interstitial at the end of a match. Nothing is ready until
// the ad layer has been initialised (boot does it once the main menu is up). Main thread
// only; every finish callback runs on it.
class AdMgr final {
public:
    // success: a rewarded video earned its reward (an interstitial: it was displayed).
    using FinishCallback = std::function<void(bool success)>;

    AdMgr() = delete;

    static void Init() {}
    // False, with the "Video not Ready" tip and the once-only first-failure event, when no
    // rewarded video can be played.
    static bool IsCanPlayVideo();
    // Replaces the callback of a request still waiting. A request the ad layer cannot make at
    // all (not initialised) finishes at once with false; one it cannot show, once it knows.
    static void ShowRewardVideo(FinishCallback onFinish);
    static bool IsCanShowInterstitialAD();
    static void ShowInterstitialAD(FinishCallback onComplete);

    // No fill from the local ad service (tests, or the "AdsNoFill" setting): every video
    // request then shows the not-ready tip.
    static void SetAdsAvailable(bool available);
};

}  // namespace hushvale
