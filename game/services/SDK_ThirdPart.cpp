/*
 * Routes events to two services kept in one process-wide state behind a lock. UseServices puts
 * them in place, Init starts them, and each start callback sets the flag that opens its service.
 * Until analytics is ready its events wait in a cache and then go out in order; the app-events
 * service has no cache and misses what was sent before it started. Replacing the services clears
 * both flags and the cache, so Init has to be called again.
 */
#include "game/services/SDK_ThirdPart.h"

#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/data/GameSaveController.h"
#include "game/services/CachedEvent.h"
#include "game/services/IAnalyticsService.h"

namespace hushvale {
namespace {

struct State {
    // Init holds this lock while it calls Start. A service that reports on the spot would lock it
    // again on the same thread, which a plain mutex does not allow.
    std::recursive_mutex lock;
    SDK_ThirdPart::ServicesFactory factory;
    SDK_ThirdPart::Services services;
    bool isAppEventsInited = false;
    bool isAnalyticsInited = false;
    bool watchingShutdown = false;
    std::vector<CachedEvent> eventCache;
};

State& TheState() {
    static State state;
    return state;
}

// The services take numbers and texts; a truth value travels as "true" or "false".
EventParams Converted(const EventParams& params) {
    EventParams converted;
    for (const auto& [key, value] : params) {
        if (const bool* flag = std::get_if<bool>(&value)) {
            converted.emplace(key, std::string(*flag ? "true" : "false"));
        } else {
            converted.emplace(key, value);
        }
    }
    return converted;
}

void AddVersionInfo(EventParams& params) {
    GameSaveController* save = GameSaveController::InstanceNotAutoCreate();
    // Without a save the event goes out without the version fields. With one, they replace any
    // parameters of the same names.
    if (!save) return;
    params.insert_or_assign(std::string(SDK_ThirdPart::kFirstVersionKey), save->GData().firstVersion);
    params.insert_or_assign(std::string(SDK_ThirdPart::kUpgradeVersionKey), save->GData().isUpgradeVersion);
}

}  // namespace

void SDK_ThirdPart::SetServicesFactory(ServicesFactory factory) {
    State& state = TheState();
    std::lock_guard lock(state.lock);
    state.factory = std::move(factory);
}

void SDK_ThirdPart::InstallServices() {
    ServicesFactory factory;
    {
        State& state = TheState();
        std::lock_guard lock(state.lock);
        // Copied under the lock but called after it is released, so creating the services does not
        // block other threads' events.
        factory = state.factory;
    }
    // Without a factory both services are null, and later events are dropped.
    UseServices(factory ? factory() : Services{});
}

void SDK_ThirdPart::UseServices(Services services) {
    State& state = TheState();
    std::lock_guard lock(state.lock);
    // Reset comes back through this method, so the flag keeps the shutdown subscription to a
    // single one.
    if (!state.watchingShutdown) {
        state.watchingShutdown = true;
        engine::Engine::OnShutdown().Subscribe([] { Reset(); }).Release();
    }
    state.services = std::move(services);
    state.isAppEventsInited = false;
    state.isAnalyticsInited = false;
    // Events waiting for the previous analytics service are discarded, not passed to the new one.
    state.eventCache.clear();
}

void SDK_ThirdPart::Reset() {
    UseServices({});
}

void SDK_ThirdPart::Init() {
    State& state = TheState();
    std::lock_guard lock(state.lock);
    if (state.services.appEvents) state.services.appEvents->Start(&OnAppEventsStarted);
    if (state.services.analytics) state.services.analytics->Start(&OnAnalyticsStarted);
}

void SDK_ThirdPart::OnAppEventsStarted(bool ready) {
    if (!ready) {
        engine::Log::Warning("the app-events service did not start");
        return;
    }
    {
        State& state = TheState();
        std::lock_guard lock(state.lock);
        // Set before the activation event below, since SendStandardEvent drops everything while
        // this flag is false.
        state.isAppEventsInited = true;
    }
    SendStandardEvent(kActivateAppEvent, {});
}

void SDK_ThirdPart::OnAnalyticsStarted(bool ready) {
    State& state = TheState();
    std::lock_guard lock(state.lock);
    // The services may have been replaced or reset between Start and this report, so the pointer
    // is checked again.
    if (!ready || !state.services.analytics) {
        engine::Log::Error("the analytics service is not available; its events stay cached");
        return;
    }
    state.isAnalyticsInited = true;
    // The lock is held for the whole flush, so an event sent from another thread cannot get ahead
    // of the cached ones.
    for (const CachedEvent& cached : state.eventCache)
        state.services.analytics->LogEvent(cached.m_eventName, cached.m_eventDict ? &*cached.m_eventDict : nullptr);
    state.eventCache.clear();
}

void SDK_ThirdPart::SendEvent(std::string_view name, EventParams* params) {
    // Changes the caller's map, and does so even when the empty name below stops the event.
    if (params) AddVersionInfo(*params);
    if (name.empty()) {
        engine::Log::Error("SendEvent error");
        return;
    }
    // The caller's map keeps its bools; the copy turns {"success": true, "time": 65} into
    // {"success": "true", "time": 65}.
    const std::optional<EventParams> converted = params ? std::optional(Converted(*params)) : std::nullopt;
    // An empty map is sent as null, which is how LogEvent is told that there are no parameters.
    const EventParams* sent = converted && !converted->empty() ? &*converted : nullptr;
    State& state = TheState();
    std::lock_guard lock(state.lock);
    // Without an analytics service nothing is cached, so the cache does not grow with events that
    // no service would take.
    if (state.services.analytics) {
        if (state.isAnalyticsInited) {
            state.services.analytics->LogEvent(name, sent);
        } else {
            // Stores its own name and parameters, because `name` and `sent` point to data that may
            // not outlive this call.
            state.eventCache.push_back({std::string(name), converted});
        }
    }
    if (state.isAppEventsInited && state.services.appEvents) state.services.appEvents->LogEvent(name, sent);
}

void SDK_ThirdPart::SendStandardEvent(std::string_view name, const EventParams& params) {
    State& state = TheState();
    std::lock_guard lock(state.lock);
    if (!state.isAppEventsInited || !state.services.appEvents) return;
    // The parameters go out as given: no version fields are added and bools are not turned into
    // text.
    state.services.appEvents->LogEvent(name, params.empty() ? nullptr : &params);
}

bool SDK_ThirdPart::IsAppEventsInited() {
    State& state = TheState();
    std::lock_guard lock(state.lock);
    return state.isAppEventsInited;
}

bool SDK_ThirdPart::IsAnalyticsInited() {
    State& state = TheState();
    std::lock_guard lock(state.lock);
    return state.isAnalyticsInited;
}

size_t SDK_ThirdPart::CachedEventCount() {
    State& state = TheState();
    std::lock_guard lock(state.lock);
    return state.eventCache.size();
}

}  // namespace hushvale
