/*
 * Lets callers check, show and observe a rewarded video without depending on its implementation.
 */
#pragma once

namespace hushvale {

class ISDKMediatonCallBack;

// The rewarded format.
class IVideoImp {
public:
    virtual ~IVideoImp() = default;

    virtual bool IsReady() = 0;
    virtual void ShowVideo() = 0;
    virtual void RegisterCallBack(ISDKMediatonCallBack* callback) = 0;
};

}  // namespace hushvale
