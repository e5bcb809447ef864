#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace hushvale {

enum class AdFormat { Rewarded, Interstitial };

// What an ad unit hears from the service. The service may call from any thread.
struct AdUnitListener {
    std::function<void()> onLoaded;
    std::function<void(const std::string& errorCode)> onLoadFailed;
    std::function<void()> onDisplayed;
    std::function<void()> onClicked;
    std::function<void()> onDisplayFailed;
    std::function<void()> onRewardReceived;
    std::function<void()> onHidden;
};

// The ad mediation service as the game relies on it (a platform): it starts with an
// application key and reports it; per unit it loads, says whether it is ready, shows, and
// reports what happened through the unit's listener.
class IAdMediationService {
public:
    virtual ~IAdMediationService() = default;

    virtual void Initialize(std::string_view appKey, std::function<void()> onInitialized) = 0;
    virtual void SetListener(AdFormat format, std::string_view unitId, AdUnitListener listener) = 0;
    virtual void Load(AdFormat format, std::string_view unitId) = 0;
    virtual bool IsReady(AdFormat format, std::string_view unitId) = 0;
    virtual void Show(AdFormat format, std::string_view unitId) = 0;
};

}  // namespace hushvale
