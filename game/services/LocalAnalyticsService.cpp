/*
 * Writes analytics events to a local file as JSON lines. Two instances, told apart by their
 * service name, append to the same file through LogEvent, which gets its text from LineOf. Start
 * reports ready only when the instance has a file, and does so through the main queue. With
 * logging turned off or no data path found, InUserDataFolder returns empty Services, and both
 * pointers are null.
 */
#include "game/services/LocalAnalyticsService.h"

#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <limits>
#include <utility>

#include "engine/platform/RotatingLineFile.h"
#include "engine/prefs/PreferenceStore.h"
#include "game/data/GameSaveController.h"
#include "framework/core/QirLoop.h"

namespace hushvale {
namespace {

template <class T>
nlohmann::ordered_json Json(const T& value) {
    return value;
}

// A single-precision number as it was written (14.3, not 14.300000190734863).
template <>
nlohmann::ordered_json Json(const float& value) {
    char text[32];
    // digits10 is 6 for a float, so 65.7f, stored as about 65.699997, is written as 65.7, while
    // 123456.7f is rounded to 123457.
    std::snprintf(text, sizeof text, "%.*g", std::numeric_limits<float>::digits10, static_cast<double>(value));
    return std::strtod(text, nullptr);
}

}  // namespace

LocalAnalyticsService::LocalAnalyticsService(std::string serviceName, std::shared_ptr<engine::RotatingLineFile> file)
    : m_serviceName(std::move(serviceName)), m_file(std::move(file)) {}

SDK_ThirdPart::Services LocalAnalyticsService::Over(std::shared_ptr<engine::RotatingLineFile> file) {
    SDK_ThirdPart::Services services;
    // The file is copied here and moved on the next line, so both services own the same object.
    services.appEvents = std::make_unique<LocalAnalyticsService>(kAppEventsName, file);
    services.analytics = std::make_unique<LocalAnalyticsService>(kAnalyticsName, std::move(file));
    return services;
}

SDK_ThirdPart::Services LocalAnalyticsService::InUserDataFolder() {
    GameSaveController* save = GameSaveController::Instance();
    // A setting that was never stored counts as 1, and so does a missing save controller: the log
    // is on by default.
    if (save && save->Store().GetInt(kEnabledKey, 1) == 0) return {};
    const auto store = engine::PreferenceStore::DefaultPath(GameSaveController::kOrganisation,
                                                            GameSaveController::kApplication);
    if (!store) return {};
    return Over(std::make_shared<engine::RotatingLineFile>(store->parent_path() / kFileName));
}

void LocalAnalyticsService::Start(std::function<void(bool ready)> onStarted) {
    // Worked out now and captured by value; the queued function does not touch this object, which
    // may be gone when it runs.
    const bool ready = m_file != nullptr;
    framework::QirLoop::DispatchMainQueue([onStarted = std::move(onStarted), ready] {
        if (onStarted) onStarted(ready);
    });
}

void LocalAnalyticsService::LogEvent(std::string_view name, const EventParams* params) {
    if (m_file) m_file->Append(LineOf(m_serviceName, name, params));
}

std::string LocalAnalyticsService::LineOf(std::string_view service, std::string_view name,
                                          const EventParams* params) {
    // ordered_json keeps insertion order, giving for example
    // {"service":"analytics","event":"s_buy_prop","params":{"prop":3}}.
    nlohmann::ordered_json line;
    line["service"] = service;
    line["event"] = name;
    // Starts as an empty object, so an event without parameters writes {} and not null.
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    if (params) {
        for (const auto& [key, value] : *params) {
            auto& slot = values[key];  // clang 14 cannot capture a structured binding
            std::visit([&slot](const auto& v) { slot = Json(v); }, value);
        }
    }
    line["params"] = std::move(values);
    // Bad UTF-8 in a name never stops the line.
    return line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace hushvale
