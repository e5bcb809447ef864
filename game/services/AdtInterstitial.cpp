/*
 * Runs the interstitial unit's cycle of load, show and reload. OnInit builds the loader, attaches
 * the listener and starts the first load; OnHidden ends a show by loading the next one and
 * reporting to the registered callback. The other methods rely on OnInit having filled m_loader.
 */
#include "game/services/AdtInterstitial.h"

#include "game/services/AdSettings.h"
#include "game/services/AdTMgr.h"
#include "game/services/EventMgr.h"
#include "game/services/ISDKMediatonCallBack.h"
#include "game/services/MainThreadHandler.h"

namespace hushvale {

void AdtInterstitial::OnInit() {
    m_loader.emplace(AdTMgr::Instance()->Service(), AdFormat::Interstitial,
                     std::string(AdSettings::kInterstitialUnit), EventMgr::kAdTypeInsert, *this);
    m_loader->SetListener({
        .onDisplayed = MainThreadHandler(this, [](AdtInterstitial& unit) { unit.OnDisplayed(); }),
        .onClicked = MainThreadHandler(
            this, [](AdtInterstitial&) { EventMgr::SendStandard_AdClick(EventMgr::kAdTypeInterstitial); }),
        .onDisplayFailed = MainThreadHandler(this, [](AdtInterstitial& unit) { unit.m_loader->LoadAd(); }),
        .onRewardReceived = {},
        .onHidden = MainThreadHandler(this, [](AdtInterstitial& unit) { unit.OnHidden(); }),
    });
    m_loader->LoadAd();
}

bool AdtInterstitial::IsReady() {
    return m_loader->IsReady();
}

void AdtInterstitial::ShowInterstitial() {
    m_loader->Show();
    MainThreadHandler(this, [](AdtInterstitial&) {
        EventMgr::SendStandard_AdImpression(EventMgr::kAdTypeInterstitial);
    })();
}

void AdtInterstitial::OnDisplayed() {
    // Here the flag means displayed; OnHidden turns it into the result.
    m_EarnedReward = true;
    EventMgr::SendUserCpImp();
}

void AdtInterstitial::OnHidden() {
    // Reads and clears in one step, so a display counts for one closing: displayed then hidden
    // gives true, and another hidden without a display gives false.
    const bool displayed = m_EarnedReward.exchange(false);
    m_loader->LoadAd();
    if (m_callback) m_callback->OnInterstitialFinished(displayed);
}

}  // namespace hushvale
