#pragma once

#include <functional>

namespace hushvale {

// The screens' one way to advertisements: rewarded videos that grant a reward only when
// watched to the end, and the interstitial at the end of a match. On this platform there is
// no ad service; a simulated advertisement (Panel_SimulatedAd) stands in for both kinds.
// Main thread only; every finish callback runs on it.
class AdMgr final {
public:
    // success: a rewarded video was watched to its end (an interstitial always succeeds once
    // it was shown and closed).
    using FinishCallback = std::function<void(bool success)>;

    AdMgr() = delete;

    static void Init() {}
    // False while an advertisement is showing, without a window manager, or when turned off.
    static bool IsCanPlayVideo();
    // Replaces the callback of a request still waiting; a request that cannot be shown
    // finishes at once with false.
    static void ShowRewardVideo(FinishCallback onFinish);
    static bool IsCanShowInterstitialAD();
    static void ShowInterstitialAD(FinishCallback onComplete);

    // The stand-in always has an advertisement to show unless told otherwise (tests, or a
    // build that wants none).
    static void SetAdsAvailable(bool available) { s_available = available; }

private:
    static bool CanShow();
    static void Show(bool rewarded, FinishCallback onFinish);

    static inline bool s_available = true;
};

}  // namespace hushvale
