/*
 * Lets callers check, show and observe an interstitial without depending on the class behind it.
 */
#pragma once

namespace hushvale {

class ISDKMediatonCallBack;

// The interstitial format.
class IInterstitialImp {
public:
    virtual ~IInterstitialImp() = default;

    virtual bool IsReady() = 0;
    virtual void ShowInterstitial() = 0;
    virtual void RegisterCallBack(ISDKMediatonCallBack* callback) = 0;
};

}  // namespace hushvale
