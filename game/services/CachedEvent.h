#pragma once

#include <optional>
#include <string>

#include "game/services/AnalyticsParams.h"

namespace hushvale {

// One event waiting for the analytics service to be ready, with its own parameters.
struct CachedEvent {
    std::string m_eventName;
    std::optional<EventParams> m_eventDict;
};

}  // namespace hushvale
