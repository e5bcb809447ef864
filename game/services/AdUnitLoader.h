#pragma once

#include <functional>
#include <mutex>
#include <string>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/routines/Routine.h"
#include "game/services/IAdMediationService.h"

namespace engine {
class Component;
}

namespace hushvale {

// The loading rules both ad formats share: one load at a time; a failed load is reported
// and tried again after 2^min(attempt, 6) seconds (2, 4, …, 64, 64, …) without end; a
// loaded one resets the count. The service may report from any thread: the bookkeeping
// is locked and the retry waits on real time (a paused match does not hold it) in a routine
// of the owning unit, on the main thread.
class AdUnitLoader final {
public:
    static constexpr int kMaxRetryExponent = 6;

    AdUnitLoader(IAdMediationService& service, AdFormat format, std::string unitId, std::string_view adType,
                 engine::Component& owner);

    static float RetryDelaySeconds(int retryAttempt);

    void LoadAd();
    void OnLoaded();
    void OnLoadFailed(const std::string& errorCode);
    // The service's readiness for the unit.
    bool IsReady();
    void Show();
    // The unit's listener, its load reports answered by the loader.
    void SetListener(AdUnitListener listener);

    int RetryAttempt() const;
    bool IsLoading() const;
    bool IsAvailable() const;

private:
    void ScheduleRetry(float delaySeconds);
    engine::Routine LoadAfter(float delaySeconds);

    IAdMediationService& m_service;
    AdFormat m_format;
    std::string unitID;
    std::string m_adType;
    engine::Handle<engine::Component> m_owner;
    mutable std::mutex m_lock;
    int retryAttempt = 0;
    bool isLoading = false;
    bool available = false;
};

}  // namespace hushvale
