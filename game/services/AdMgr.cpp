/*
 * Forwards the screens' requests to ADMediation_SDK and settles the cases it cannot take. A screen
 * asks for readiness first, then shows with a callback, which is stored in the ad layer and runs
 * when the advertisement finishes. A missing or uninitialised layer reads as not ready.
 */
#include "game/services/AdMgr.h"

#include <string>
#include <utility>

#include "game/menus/MenuServices.h"
#include "game/popups/TipController.h"
#include "game/services/ADMediation_SDK.h"
#include "game/services/LocalAdMediation.h"
#include "game/services/UniqueEventMgr.h"

namespace hushvale {
namespace {

constexpr std::string_view kNotReadyKey = "Video not Ready";
constexpr int kNotReadyTipSeconds = 1;

void TellNotReady() {
    if (UniqueEventMgr* once = UniqueEventMgr::Instance()) once->SendUniqueEvent(UniqueEventMgr::kFirstAdFail);
    TipController::ShowTip(MenuServices::Localized(kNotReadyKey), kNotReadyTipSeconds);
}

}  // namespace

bool AdMgr::IsCanPlayVideo() {
    ADMediation_SDK* sdk = ADMediation_SDK::Instance();
    const bool ready = sdk && sdk->IsCanPlayVideo();
    if (!ready) TellNotReady();
    return ready;
}

void AdMgr::ShowRewardVideo(FinishCallback onFinish) {
    ADMediation_SDK* sdk = ADMediation_SDK::Instance();
    // Checked here because the ad layer's own show call returns silently before its start, which
    // would leave the callback waiting.
    if (!sdk || !sdk->IsInit()) {
        if (onFinish) onFinish(false);
        return;
    }
    // Stored before the show, so an advertisement that finishes during the call already finds its
    // callback.
    sdk->onVideoFinished = std::move(onFinish);
    sdk->ShowRewardVideo();
}

bool AdMgr::IsCanShowInterstitialAD() {
    ADMediation_SDK* sdk = ADMediation_SDK::Instance();
    // Unlike the video question, a no here stays quiet: no tip and no first-failure event.
    return sdk && sdk->IsCanShowInterstitialAD();
}

void AdMgr::ShowInterstitialAD(FinishCallback onComplete) {
    ADMediation_SDK* sdk = ADMediation_SDK::Instance();
    if (!sdk || !sdk->IsInit()) {
        if (onComplete) onComplete(false);
        return;
    }
    sdk->onInterstitialFinished = std::move(onComplete);
    sdk->ShowInterstitialAD();
}

void AdMgr::SetAdsAvailable(bool available) {
    LocalAdMediation::SetNoFill(!available);
}

}  // namespace hushvale
