/*
 * Connects the game's mediation interface to one ad service and its two units. OnInit picks the
 * service, Initialize starts it, and its report is moved to the main thread, where the units are
 * fetched and the waiting callback runs. Later calls go straight to the units; the placement
 * argument is ignored.
 */
#include "game/services/AdTMgr.h"

#include <utility>

#include "framework/core/QirLoop.h"
#include "game/services/AdSettings.h"
#include "game/services/AdtInterstitial.h"
#include "game/services/AdtVideo.h"
#include "game/services/LocalAdMediation.h"

namespace hushvale {

// Defaulted here rather than in the header, where the service is only forward declared and
// unique_ptr could not destroy it.
AdTMgr::AdTMgr() = default;
AdTMgr::~AdTMgr() = default;

void AdTMgr::SetServiceFactory(ServiceFactory factory) {
    s_serviceFactory = std::move(factory);
}

void AdTMgr::OnInit() {
    m_service = s_serviceFactory ? s_serviceFactory() : nullptr;
    // Also covers a factory that returns null, so m_service is set before a unit's OnInit asks for
    // Service().
    if (!m_service) m_service = std::make_unique<LocalAdMediation>();
}

void AdTMgr::Initialize(std::function<void(bool)> onComplete) {
    onInitComplete = std::move(onComplete);
    const engine::Handle<AdTMgr> self(this);
    m_service->Initialize(AdSettings::kAppKey, [self] {
        framework::QirLoop::RunOnMainThread([self] {
            if (AdTMgr* adapter = self.Get()) adapter->OnServiceInitialized();
        });
    });
}

void AdTMgr::OnServiceInitialized() {
    if (m_VideoImp) return;  // a service reports its start once; a second report changes nothing
    m_VideoImp = AdtVideo::Instance();
    m_InterstitialImp = AdtInterstitial::Instance();
    // Runs last: the callback leads back to RegisterCallBack, which skips units that are still
    // null.
    if (onInitComplete) onInitComplete(true);
}

bool AdTMgr::IsCanShowInterstitialAD(std::string_view) {
    return m_InterstitialImp && m_InterstitialImp->IsReady();
}

bool AdTMgr::ShowInterstitialAD(std::string_view) {
    if (!m_InterstitialImp) return false;
    m_InterstitialImp->ShowInterstitial();
    // True means that the request reached the unit, not that anything was displayed.
    return true;
}

bool AdTMgr::IsCanPlayVideo(std::string_view) {
    return m_VideoImp && m_VideoImp->IsReady();
}

bool AdTMgr::ShowVideo(std::string_view) {
    if (!m_VideoImp) return false;
    m_VideoImp->ShowVideo();
    return true;
}

void AdTMgr::RegisterCallBack(ISDKMediatonCallBack* callback) {
    if (m_VideoImp) m_VideoImp->RegisterCallBack(callback);
    if (m_InterstitialImp) m_InterstitialImp->RegisterCallBack(callback);
}

}  // namespace hushvale
