/*
 * Holds back advertising requests until the mediation adapter reports its start, and carries each
 * result to a stored callback. InitSDKManager starts the adapter; its completion sets isInit and
 * registers this object, after which finished advertisements arrive through the two overrides and
 * go on to Invoke. Before that, questions answer false and show calls do nothing.
 */
#include "game/services/ADMediation_SDK.h"

#include <utility>

#include "framework/core/QirLoop.h"
#include "game/services/AdTMgr.h"
#include "game/services/EventMgr.h"
#include "game/services/SDK_ThirdPart.h"

namespace hushvale {
namespace {

constexpr std::string_view kPlacement = "";

}  // namespace

void ADMediation_SDK::InitSDKManager(FinishCallback onComplete) {
    if (m_initStarted) return;
    // Set before the start is requested, so a second call made while the first still waits is
    // dropped and its onComplete never runs.
    m_initStarted = true;
    framework::QirLoop::instance();  // the service's reports reach the main thread through it
    m_adMediation = AdTMgr::Instance();
    const engine::Handle<ADMediation_SDK> self(this);
    m_adMediation->Initialize([self, onComplete = std::move(onComplete)](bool) {
        ADMediation_SDK* sdk = self.Get();
        if (!sdk) return;
        sdk->isInit = true;
        if (onComplete) onComplete(true);
        // Registered only now because AdTMgr hands the callback to the units it has at that
        // moment, and it has none before the service starts.
        sdk->m_adMediation->RegisterCallBack(sdk);
    });
    SDK_ThirdPart::Init();
}

bool ADMediation_SDK::IsCanPlayVideo() {
    if (!isInit) return false;
    const bool can = m_adMediation->IsCanPlayVideo(kPlacement);
    EventMgr::SendCanWatchVideo(can);
    return can;
}

void ADMediation_SDK::ShowRewardVideo() {
    if (!isInit) return;
    EventMgr::SendWatchVideo();
    m_adMediation->ShowVideo(kPlacement);
}

bool ADMediation_SDK::IsCanShowInterstitialAD() {
    if (!isInit) return false;
    const bool can = m_adMediation->IsCanShowInterstitialAD(kPlacement);
    EventMgr::SendCanWatchInsert(can);
    return can;
}

void ADMediation_SDK::ShowInterstitialAD() {
    if (!isInit) return;
    EventMgr::SendWatchInsert();
    m_adMediation->ShowInterstitialAD(kPlacement);
}

void ADMediation_SDK::OnVideoFinished(bool success) {
    Invoke(onVideoFinished, success);
}

void ADMediation_SDK::OnInterstitialFinished(bool success) {
    Invoke(onInterstitialFinished, success);
}

// Each request's callback runs once. Taken first: it may ask for the next advertisement.
void ADMediation_SDK::Invoke(FinishCallback& callback, bool success) {
    FinishCallback taken = std::move(callback);
    // A moved-from std::function is left unspecified, so it is cleared explicitly. Clearing after
    // the call would erase a callback set during it.
    callback = nullptr;
    if (taken) taken(success);
}

}  // namespace hushvale
