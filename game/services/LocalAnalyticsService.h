#pragma once

#include <memory>
#include <string>

#include "game/services/IAnalyticsService.h"
#include "game/services/SDK_ThirdPart.h"

namespace engine {
class RotatingLineFile;
}

namespace hushvale {

// The analytics service of a platform that sends nothing anywhere: each event becomes one
// JSON object on a line of a local file, {"service": …, "event": …, "params": {…}}, the
// parameters with their kinds kept (numbers as numbers, texts as strings). Ready on the
// main thread's next frame, as a real service reports its start later.
class LocalAnalyticsService final : public IAnalyticsService {
public:
    static constexpr const char* kFileName = "events.jsonl";
    static constexpr const char* kAppEventsName = "app_events";
    static constexpr const char* kAnalyticsName = "analytics";
    // Preference key: 0 turns the local event log off.
    static constexpr std::string_view kEnabledKey = "AnalyticsEnabled";

    LocalAnalyticsService(std::string serviceName, std::shared_ptr<engine::RotatingLineFile> file);

    void Start(std::function<void(bool ready)> onStarted) override;
    void LogEvent(std::string_view name, const EventParams* params) override;

    // Both services over one file.
    static SDK_ThirdPart::Services Over(std::shared_ptr<engine::RotatingLineFile> file);
    // The game's: the event log in the user's data folder, unless the setting turned it off.
    static SDK_ThirdPart::Services InUserDataFolder();

    static std::string LineOf(std::string_view service, std::string_view name, const EventParams* params);

private:
    std::string m_serviceName;
    std::shared_ptr<engine::RotatingLineFile> m_file;
};

}  // namespace hushvale
