/*
 * Filters messages by one process-wide level and passes the rest to the engine log, with a time
 * stamp in front if that is switched on. Level and switch are atomics, so they can be changed
 * while other threads log.
 */
#include "framework/core/Debuger.h"

#include <atomic>
#include <cstdio>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Log.h"

namespace framework {
namespace {

std::atomic<Debuger::Level> g_level{Debuger::Level::LOG};
std::atomic<bool> g_timeEnabled{false};

std::string WithTime(std::string_view message) {
    if (!g_timeEnabled) return std::string(message);
    const engine::DateTime now = engine::DateTime::Now();
    // The stamp takes 27 characters plus the terminator for a four-digit year.
    char stamp[40];
    std::snprintf(stamp, sizeof stamp, "  %04d-%02d-%02d %02d:%02d:%02d:%03d  ", now.year, now.month, now.day, now.hour,
                  now.minute, now.second, now.millisecond);
    return stamp + std::string(message);
}

// The ceiling is the highest level at which a message still appears. At WARNING (1), Log fails 1
// <= 0 while LogWarning and LogError pass; at MAX (5) nothing does.
bool LetsThrough(Debuger::Level ceiling) { return static_cast<int>(g_level.load()) <= static_cast<int>(ceiling); }

}  // namespace

void Debuger::Log(std::string_view message) {
    if (LetsThrough(Level::LOG)) engine::Log::Info(WithTime(message));
}

void Debuger::LogWarning(std::string_view message) {
    if (LetsThrough(Level::WARNING)) engine::Log::Warning(WithTime(message));
}

void Debuger::LogError(std::string_view message) {
    if (LetsThrough(Level::ERROR)) engine::Log::Error(WithTime(message));
}

Debuger::Level Debuger::level() { return g_level; }
void Debuger::SetLevel(Level level) { g_level = level; }
bool Debuger::timeEnabled() { return g_timeEnabled; }
void Debuger::EnableTime(bool enabled) { g_timeEnabled = enabled; }

}  // namespace framework
