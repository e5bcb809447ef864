#pragma once

#include <functional>
#include <string_view>

namespace hushvale {

class ISDKMediatonCallBack;

// The mediation adapter's operations. Placement identifiers are passed through for the
// service's own reports and play no part in what is shown.
class ISDKMediation {
public:
    virtual ~ISDKMediation() = default;

    virtual void Initialize(std::function<void(bool)> onComplete) = 0;
    virtual bool IsCanShowInterstitialAD(std::string_view placeID) = 0;
    virtual bool ShowInterstitialAD(std::string_view placeID) = 0;
    virtual bool IsCanPlayVideo(std::string_view placeID) = 0;
    virtual bool ShowVideo(std::string_view placeID) = 0;
    virtual void RegisterCallBack(ISDKMediatonCallBack* callback) = 0;
};

}  // namespace hushvale
