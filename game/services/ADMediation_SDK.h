#pragma once

#include <functional>

#include "framework/core/SceneSingleton.h"
#include "game/services/ISDKMediatonCallBack.h"

namespace hushvale {

class ISDKMediation;

// The advertising state of a run: not initialised until the mediation service has started
// (every readiness question answers false until then, and nothing is shown), then
// initialised for good. It sends the events around every request and hands each finished
// advertisement to the callback the screen left.
class ADMediation_SDK final : public framework::SceneSingleton<ADMediation_SDK>, public ISDKMediatonCallBack {
public:
    using FinishCallback = std::function<void(bool success)>;

    // Once, at boot, after the main menu is shown; also starts the analytics services.
    void InitSDKManager(FinishCallback onComplete);
    bool IsInit() const { return isInit; }

    bool IsCanPlayVideo();
    void ShowRewardVideo();
    bool IsCanShowInterstitialAD();
    void ShowInterstitialAD();

    void OnVideoFinished(bool success) override;
    void OnInterstitialFinished(bool success) override;

    // The screens' callbacks, each run once: a later request replaces the one before.
    FinishCallback onVideoFinished;
    FinishCallback onInterstitialFinished;

private:
    static void Invoke(FinishCallback& callback, bool success);

    bool isInit = false;
    bool m_initStarted = false;
    ISDKMediation* m_adMediation = nullptr;
};

}  // namespace hushvale
