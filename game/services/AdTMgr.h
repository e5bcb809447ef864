#pragma once

#include <functional>
#include <memory>

#include "framework/core/SceneSingleton.h"
#include "game/services/ISDKMediation.h"

namespace hushvale {

class IAdMediationService;
class IInterstitialImp;
class IVideoImp;

// The adapter over the ad mediation service: starts it with the application key and, once it
// reports its start, brings up the rewarded and interstitial units. Until then every
// readiness question answers false. One per run.
class AdTMgr final : public framework::SceneSingleton<AdTMgr>, public ISDKMediation {
public:
    using ServiceFactory = std::function<std::unique_ptr<IAdMediationService>()>;

    // The service each new adapter uses (tests pass a fake); by default the local one that
    // shows the simulated advertisement card.
    static void SetServiceFactory(ServiceFactory factory);

    AdTMgr();
    ~AdTMgr() override;

    IAdMediationService& Service() { return *m_service; }

    void Initialize(std::function<void(bool)> onComplete) override;
    bool IsCanShowInterstitialAD(std::string_view placeID) override;
    bool ShowInterstitialAD(std::string_view placeID) override;
    bool IsCanPlayVideo(std::string_view placeID) override;
    bool ShowVideo(std::string_view placeID) override;
    void RegisterCallBack(ISDKMediatonCallBack* callback) override;

protected:
    void OnInit() override;

private:
    void OnServiceInitialized();

    static inline ServiceFactory s_serviceFactory;

    std::unique_ptr<IAdMediationService> m_service;
    IVideoImp* m_VideoImp = nullptr;
    IInterstitialImp* m_InterstitialImp = nullptr;
    std::function<void(bool)> onInitComplete;
};

}  // namespace hushvale
