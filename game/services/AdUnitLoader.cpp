/*
 * Keeps one ad unit supplied by loading it, tracking the outcome and retrying failures. LoadAd
 * starts a request, the service answers through the listener into OnLoaded or OnLoadFailed, and a
 * failure leads through ScheduleRetry and LoadAfter back to LoadAd. The counters and flags shared
 * by these steps are guarded by m_lock, which is released before calling the service.
 */
#include "game/services/AdUnitLoader.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Component.h"
#include "engine/routines/Wait.h"
#include "framework/core/QirLoop.h"
#include "game/services/EventMgr.h"

namespace hushvale {

AdUnitLoader::AdUnitLoader(IAdMediationService& service, AdFormat format, std::string unitId,
                           std::string_view adType, engine::Component& owner)
    : m_service(service), m_format(format), unitID(std::move(unitId)), m_adType(adType), m_owner(&owner) {}

float AdUnitLoader::RetryDelaySeconds(int retryAttempt) {
    // ldexp gives 1 * 2^n: attempt 3 waits 8 seconds, and attempt 9 is clamped to 6 and waits 64.
    return std::ldexp(1.0f, std::clamp(retryAttempt, 0, kMaxRetryExponent));
}

void AdUnitLoader::SetListener(AdUnitListener listener) {
    // Replaces whatever the unit put in these two fields. Call it before the first LoadAd, or that
    // load's report has no listener to reach.
    listener.onLoaded = [this] { OnLoaded(); };
    listener.onLoadFailed = [this](const std::string& code) { OnLoadFailed(code); };
    m_service.SetListener(m_format, unitID, std::move(listener));
}

void AdUnitLoader::LoadAd() {
    {
        std::lock_guard lock(m_lock);
        if (isLoading) return;
        isLoading = true;
    }
    // Outside the lock: a service that reports during this call enters OnLoaded or OnLoadFailed,
    // which take the same non-recursive mutex.
    m_service.Load(m_format, unitID);
}

void AdUnitLoader::OnLoaded() {
    std::lock_guard lock(m_lock);
    retryAttempt = 0;
    isLoading = false;
    available = true;
}

void AdUnitLoader::OnLoadFailed(const std::string& errorCode) {
    float delay = 0.0f;
    {
        std::lock_guard lock(m_lock);
        // Counted before the delay is computed, so the first failure waits 2 seconds, not 1.
        ++retryAttempt;
        isLoading = false;
        available = false;
        delay = RetryDelaySeconds(retryAttempt);
    }
    ScheduleRetry(delay);
    EventMgr::SendAdLoadFail(m_adType, errorCode);
}

void AdUnitLoader::ScheduleRetry(float delaySeconds) {
    framework::QirLoop::RunOnMainThread([this, owner = m_owner, delaySeconds] {
        // The loader lives as long as its unit: no unit, no loader to call.
        if (engine::Component* unit = owner.Get()) unit->StartRoutine(LoadAfter(delaySeconds));
    });
}

engine::Routine AdUnitLoader::LoadAfter(float delaySeconds) {
    co_yield engine::Wait::RealSeconds(delaySeconds);
    // isLoading is false during the wait, so another LoadAd may start meanwhile; if it is still
    // running, this call returns at the guard.
    LoadAd();
}

bool AdUnitLoader::IsReady() {
    return m_service.IsReady(m_format, unitID);
}

void AdUnitLoader::Show() {
    {
        std::lock_guard lock(m_lock);
        available = false;
    }
    m_service.Show(m_format, unitID);
}

int AdUnitLoader::RetryAttempt() const {
    std::lock_guard lock(m_lock);
    return retryAttempt;
}

bool AdUnitLoader::IsLoading() const {
    std::lock_guard lock(m_lock);
    return isLoading;
}

bool AdUnitLoader::IsAvailable() const {
    std::lock_guard lock(m_lock);
    return available;
}

}  // namespace hushvale
