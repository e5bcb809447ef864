/*
 * Formats clock text, converts local date-times to and from timestamps, builds game-clock waits
 * and reports the interface size. Only the size depends on shared state: a process-wide function
 * pointer, read anew at each call.
 */
#include "game/match/GameUtil.h"

#include <cstdio>
#include <cstdlib>

#include "engine/core/Screen.h"
#include "engine/core/Time.h"

namespace hushvale {
namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kSecondsPerHour = 3600;

engine::Vector2 (*g_canvasSizeSource)() = nullptr;

}  // namespace

// Negative input counts as 0 and gives "00:00". 3599 gives "59:59", while 3725 gives "01:02:05":
// 3725 / 3600 = 1, the remaining 125 / 60 = 2, and 3725 % 60 = 5.
std::string GameUtil::sec_to_hms(int totalSeconds) {
    // Fits the small-string buffer: no allocation on the per-second timer path.
    char text[24];
    const int64_t seconds = totalSeconds < 0 ? 0 : totalSeconds;
    if (seconds >= kSecondsPerHour) {
        std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / kSecondsPerHour),
                      static_cast<long long>(seconds % kSecondsPerHour / kSecondsPerMinute),
                      static_cast<long long>(seconds % kSecondsPerMinute));
    } else {
        std::snprintf(text, sizeof text, "%02lld:%02lld", static_cast<long long>(seconds / kSecondsPerMinute),
                      static_cast<long long>(seconds % kSecondsPerMinute));
    }
    return text;
}

int64_t GameUtil::GetTimestampFromDateTime(const engine::DateTime& time) { return time.ToLocalTimestamp(); }

int64_t GameUtil::GetCurrentTimestamp() { return GetTimestampFromDateTime(engine::DateTime::Now()); }

engine::DateTime GameUtil::GetDateTimeFromTimestamp(int64_t timestamp) {
    return engine::DateTime::FromLocalTimestamp(timestamp);
}

engine::DateTime GameUtil::ParseToDateTime(std::string_view text, const engine::DateTime& fallback) {
    return engine::DateTime::Parse(text).value_or(fallback);
}

bool GameUtil::IsOverDays(const engine::DateTime& d1, const engine::DateTime& d2) {
    // Compares calendar days, not elapsed hours: 23:59 to 00:01 the next day is true, and a d2
    // earlier than d1 is false.
    return d2.DayNumber() - d1.DayNumber() >= 1;
}

engine::Wait GameUtil::UntilGameTime(const engine::Time& clock, double at) {
    // The clock is captured by reference and must outlive the wait; the target time is copied.
    return engine::Wait::Until([&clock, at] { return clock.timeAsDouble() >= at; });
}

engine::Vector2 GameUtil::GetUICanvasSize() {
    if (g_canvasSizeSource) return g_canvasSizeSource();
    return {static_cast<float>(engine::Screen::width()), static_cast<float>(engine::Screen::height())};
}

// Passing nullptr brings back the screen size.
void GameUtil::SetUICanvasSizeSource(engine::Vector2 (*source)()) { g_canvasSizeSource = source; }

}  // namespace hushvale
