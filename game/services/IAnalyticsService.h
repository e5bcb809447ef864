#pragma once

#include <functional>
#include <string_view>

#include "game/services/AnalyticsParams.h"

namespace hushvale {

// An analytics service as the game sees it: it starts, says whether it is ready, and logs
// events by name with typed parameters. Which service serves is the platform's choice.
class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;

    // `onStarted` runs once, on the main thread, with whether the service can take events.
    virtual void Start(std::function<void(bool ready)> onStarted) = 0;
    // `params` is null for an event without parameters. Any thread.
    virtual void LogEvent(std::string_view name, const EventParams* params) = 0;
};

}  // namespace hushvale
