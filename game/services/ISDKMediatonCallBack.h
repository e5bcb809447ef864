#pragma once

namespace hushvale {

// How the ad units report a finished advertisement. Called on the main thread.
class ISDKMediatonCallBack {
public:
    virtual ~ISDKMediatonCallBack() = default;

    // success: a rewarded video earned its reward.
    virtual void OnVideoFinished(bool success) = 0;
    // success: the interstitial was displayed.
    virtual void OnInterstitialFinished(bool success) = 0;
};

}  // namespace hushvale
