/*
 * Stands in for both analytics services and keeps what they receive in one shared State. A service
 * logs into that State under its lock, and All, Named and Size read copies or counts from it, so
 * tests may look while other threads send. Start answers at once or parks its callback until
 * Release.
 */
#include "RecordingAnalytics.h"

#include <string>
#include <variant>

namespace services_test {

class RecordedEvents::Service final : public hushvale::IAnalyticsService {
public:
    Service(std::string name, std::shared_ptr<State> state) : m_name(std::move(name)), m_state(std::move(state)) {}

    void Start(std::function<void(bool ready)> onStarted) override {
        // Read without the lock because it is set in the RecordedEvents constructor, before any
        // service exists. The callback runs unlocked too: it may send events straight into
        // LogEvent, which takes the same non-recursive mutex.
        if (m_state->readyAtOnce) {
            onStarted(true);
            return;
        }
        std::lock_guard lock(m_state->lock);
        m_state->waiting.push_back(std::move(onStarted));
    }
    void LogEvent(std::string_view name, const hushvale::EventParams* params) override {
        std::lock_guard lock(m_state->lock);
        m_state->events.push_back({m_name, std::string(name), params ? std::optional(*params) : std::nullopt});
    }

private:
    std::string m_name;
    std::shared_ptr<State> m_state;
};

// Keeps the kinds apart for the tests: a bool reads "bool true", text comes back unchanged, and a
// float has six decimals, so 1.5 gives "1.500000".
std::string RecordedEvent::Text(const std::string& key) const {
    if (!Has(key)) return "<absent>";
    return std::visit(
        [](const auto& value) -> std::string {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, std::string>) {
                return value;
            } else if constexpr (std::is_same_v<T, bool>) {
                return value ? "bool true" : "bool false";
            } else {
                return std::to_string(value);
            }
        },
        params->at(key));
}

hushvale::SDK_ThirdPart::Services RecordedEvents::Make() const {
    hushvale::SDK_ThirdPart::Services services;
    services.appEvents = std::make_unique<Service>(kAppEvents, m_state);
    services.analytics = std::make_unique<Service>(kAnalytics, m_state);
    return services;
}

void RecordedEvents::UseNow() const {
    hushvale::SDK_ThirdPart::UseServices(Make());
    hushvale::SDK_ThirdPart::Init();
}

void RecordedEvents::UseAtBoot() const {
    // The captured copy shares this object's State, so events of later runs show up here as well.
    hushvale::SDK_ThirdPart::SetServicesFactory([events = *this] { return events.Make(); });
}

void RecordedEvents::Release() const {
    // The callbacks are swapped out under the lock and called after it is released, since they may
    // log events. A second Release finds none waiting.
    std::vector<std::function<void(bool)>> waiting;
    {
        std::lock_guard lock(m_state->lock);
        waiting.swap(m_state->waiting);
    }
    for (auto& onStarted : waiting) onStarted(true);
}

std::vector<RecordedEvent> RecordedEvents::All(const std::string& service) const {
    std::lock_guard lock(m_state->lock);
    std::vector<RecordedEvent> found;
    for (const RecordedEvent& event : m_state->events)
        if (event.service == service) found.push_back(event);
    return found;
}

std::vector<RecordedEvent> RecordedEvents::Named(const std::string& name, const std::string& service) const {
    std::vector<RecordedEvent> found;
    for (const RecordedEvent& event : All(service))
        if (event.name == name) found.push_back(event);
    return found;
}

size_t RecordedEvents::Size() const {
    // Counts both services together, unlike All.
    std::lock_guard lock(m_state->lock);
    return m_state->events.size();
}

}  // namespace services_test
