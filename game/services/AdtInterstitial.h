#pragma once

#include <atomic>
#include <optional>

#include "framework/core/SceneSingleton.h"
#include "game/services/AdUnitLoader.h"
#include "game/services/IInterstitialImp.h"

namespace hushvale {

// The interstitial unit: loads as soon as it is made and again after every show. It finishes
// when the advertisement closes, with true when it was displayed; a failed display loads
// again without finishing.
class AdtInterstitial final : public framework::SceneSingleton<AdtInterstitial>, public IInterstitialImp {
public:
    bool IsReady() override;
    void ShowInterstitial() override;
    void RegisterCallBack(ISDKMediatonCallBack* callback) override { m_callback = callback; }
    const AdUnitLoader& Loader() const { return *m_loader; }

protected:
    void OnInit() override;

private:
    void OnDisplayed();
    void OnHidden();

    std::optional<AdUnitLoader> m_loader;
    ISDKMediatonCallBack* m_callback = nullptr;
    std::atomic<bool> m_EarnedReward = false;
};

}  // namespace hushvale
