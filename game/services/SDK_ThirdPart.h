#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>

#include "game/services/AnalyticsParams.h"

namespace hushvale {

class IAnalyticsService;

// Delivers every analytics event to the two services: the app-events service (the first,
// which also takes its standard events) and the analytics service (the second). Events for
// the second wait in a cache, in order, until it is ready; the first gets only what is sent
// once it is ready. Any thread; the services' readiness arrives on the main thread.
class SDK_ThirdPart final {
public:
    struct Services {
        std::unique_ptr<IAnalyticsService> appEvents;
        std::unique_ptr<IAnalyticsService> analytics;
    };
    using ServicesFactory = std::function<Services()>;

    // Its standard event when the app-events service reports its start.
    static constexpr std::string_view kActivateAppEvent = "app_activate";
    static constexpr std::string_view kFirstVersionKey = "first_version";
    static constexpr std::string_view kUpgradeVersionKey = "isUpgradeVersion";

    SDK_ThirdPart() = delete;

    // Where the services come from, asked once a run by InstallServices (the game's window and
    // headless runs: the local event log; the simulator: its --events file). Without one, and
    // when it gives none, events go nowhere.
    static void SetServicesFactory(ServicesFactory factory);
    // At boot, before the first event. The run's services are dropped when its engine ends.
    static void InstallServices();
    // Tests: these services for this run.
    static void UseServices(Services services);
    // Starts both services (the advertising start-up calls it).
    static void Init();

    // `params` (may be null) gets "first_version" and "isUpgradeVersion" from the save.
    static void SendEvent(std::string_view name, EventParams* params);
    // The app-events service only, once it is ready; an empty map is sent as none.
    static void SendStandardEvent(std::string_view name, const EventParams& params);

    static bool IsAppEventsInited();
    static bool IsAnalyticsInited();
    static size_t CachedEventCount();

private:
    static void OnAppEventsStarted(bool ready);
    static void OnAnalyticsStarted(bool ready);
    static void Reset();
};

}  // namespace hushvale
