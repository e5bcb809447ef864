#pragma once

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "game/services/IAnalyticsService.h"
#include "game/services/SDK_ThirdPart.h"

namespace services_test {

struct RecordedEvent {
    std::string service;
    std::string name;
    std::optional<hushvale::EventParams> params;

    // A parameter as the services received it: text for texts and truth values.
    std::string Text(const std::string& key) const;
    bool Has(const std::string& key) const { return params && params->count(key) > 0; }
};

// Both analytics services as a list of what each received, in order. They report ready at
// once unless told to wait (then Release reports it).
class RecordedEvents {
public:
    static constexpr const char* kAppEvents = "app_events";
    static constexpr const char* kAnalytics = "analytics";

    explicit RecordedEvents(bool readyAtOnce = true) : m_state(std::make_shared<State>()) {
        m_state->readyAtOnce = readyAtOnce;
    }

    hushvale::SDK_ThirdPart::Services Make() const;
    // This run's services, started as the ad start-up does.
    void UseNow() const;
    // The boot's services for every run from now on (SDK_ThirdPart's factory).
    void UseAtBoot() const;
    // Reports a waiting start.
    void Release() const;

    std::vector<RecordedEvent> All(const std::string& service = kAnalytics) const;
    std::vector<RecordedEvent> Named(const std::string& name, const std::string& service = kAnalytics) const;
    size_t Count(const std::string& name, const std::string& service = kAnalytics) const {
        return Named(name, service).size();
    }
    size_t Size() const;

private:
    struct State {
        std::mutex lock;
        std::vector<RecordedEvent> events;
        bool readyAtOnce = true;
        std::vector<std::function<void(bool)>> waiting;
    };
    class Service;

    std::shared_ptr<State> m_state;
};

}  // namespace services_test
