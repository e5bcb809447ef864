/*
 * Decides whether an advertisement can be shown and passes requests to the simulated advertisement
 * window. Both kinds go through Show and differ only in the `rewarded` flag.
 */
#include "game/services/AdMgr.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "framework/windows/UIManager.h"
#include "game/data/LocalizationMgr.h"
#include "game/popups/TipController.h"
#include "game/services/Panel_SimulatedAd.h"

namespace hushvale {
namespace {

constexpr std::string_view kNotReadyKey = "Video not Ready";
constexpr int kNotReadyTipSeconds = 1;

// Looks without creating a window manager, and treats a window that exists but is hidden as no
// advertisement.
Panel_SimulatedAd* ShownAd() {
    framework::UIManager* ui = framework::UIManager::InstanceNotAutoCreate();
    Panel_SimulatedAd* ad = ui ? ui->GetWindow<Panel_SimulatedAd>() : nullptr;
    return ad && ad->IsShown() ? ad : nullptr;
}

}  // namespace

bool AdMgr::IsCanPlayVideo() {
    const bool ready = CanShow();
    if (!ready) {
        const std::string text = LocalizationMgr::GetString(kNotReadyKey);
        // An empty translation falls back to the key itself. `text` is a local so that the view
        // stays valid during the call.
        TipController::ShowTip(text.empty() ? kNotReadyKey : std::string_view(text), kNotReadyTipSeconds);
    }
    return ready;
}

void AdMgr::ShowRewardVideo(FinishCallback onFinish) {
    Show(true, std::move(onFinish));
}

bool AdMgr::IsCanShowInterstitialAD() {
    return CanShow();
}

void AdMgr::ShowInterstitialAD(FinishCallback onComplete) {
    Show(false, std::move(onComplete));
}

bool AdMgr::CanShow() {
    return s_available && framework::UIManager::InstanceNotAutoCreate() && !ShownAd();
}

void AdMgr::Show(bool rewarded, FinishCallback onFinish) {
    // An advertisement already on screen is reused, even if availability has since been turned
    // off; Play then takes over its callback.
    Panel_SimulatedAd* ad = ShownAd();
    if (!ad && s_available) {
        if (framework::UIManager* ui = framework::UIManager::InstanceNotAutoCreate()) {
            // Comes before ShowWindow so that the component type is known when the window is made.
            Panel_SimulatedAd::EnsureRegistered();
            ad = ui->ShowWindow<Panel_SimulatedAd>(false);
        }
    }
    if (!ad || !ad->IsShown()) {
        engine::Log::Warning("no advertisement could be shown");
        // The caller still gets its answer, so a flow waiting on the callback can continue.
        if (onFinish) onFinish(false);
        return;
    }
    ad->Play(rewarded, std::move(onFinish));
}

}  // namespace hushvale
