/*
 * Runs the rewarded unit's cycle, in which a show ends either hidden or failed to display. Both
 * endings meet in Finish, which loads the next video and reports the result. Whether the reward
 * was earned travels from the service's report to OnHidden in m_EarnedReward.
 */
#include "game/services/AdtVideo.h"

#include "game/services/AdSettings.h"
#include "game/services/AdTMgr.h"
#include "game/services/EventMgr.h"
#include "game/services/ISDKMediatonCallBack.h"
#include "game/services/MainThreadHandler.h"

namespace hushvale {
void AdtVideo::OnInit() {
    m_loader.emplace(AdTMgr::Instance()->Service(), AdFormat::Rewarded, std::string(AdSettings::kRewardedUnit),
                     EventMgr::kAdTypeVideo, *this);
    // The reward report sets its atomic flag directly instead of going through MainThreadHandler
    // like the others, so the flag is set as soon as the report arrives.
    m_loader->SetListener({
        .onDisplayed = MainThreadHandler(this, [](AdtVideo&) { EventMgr::SendUserVideoImp(); }),
        .onClicked = MainThreadHandler(this, [](AdtVideo&) { EventMgr::SendStandard_AdClick(EventMgr::kAdTypeVideo); }),
        .onDisplayFailed = MainThreadHandler(this, [](AdtVideo& unit) { unit.OnDisplayFailed(); }),
        .onRewardReceived = [this] { m_EarnedReward = true; },
        .onHidden = MainThreadHandler(this, [](AdtVideo& unit) { unit.OnHidden(); }),
    });
    m_loader->LoadAd();
}

bool AdtVideo::IsReady() {
    return m_loader->IsReady();
}

void AdtVideo::ShowVideo() {
    m_loader->Show();
    MainThreadHandler(this, [](AdtVideo&) { EventMgr::SendStandard_AdImpression(EventMgr::kAdTypeVideo); })();
}

void AdtVideo::OnDisplayFailed() {
    // Dropped so that a leftover reward cannot count for the next video.
    m_EarnedReward = false;
    Finish(false);
}

void AdtVideo::OnHidden() {
    Finish(m_EarnedReward.exchange(false));
}

void AdtVideo::Finish(bool success) {
    // Requested before the callback, which may itself ask for another video.
    m_loader->LoadAd();
    if (m_callback) m_callback->OnVideoFinished(success);
}

}  // namespace hushvale
