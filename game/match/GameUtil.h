#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/DateTime.h"
#include "engine/core/Vector2.h"
#include "engine/routines/Routine.h"
#include "engine/routines/Wait.h"

namespace engine {
class Time;
}

namespace hushvale {

// Clock texts, timestamps and waits on the game clock.
class GameUtil final {
public:
    GameUtil() = delete;

    // "mm:ss" below an hour, "hh:mm:ss" from an hour on (hours with at least two digits).
    static std::string sec_to_hms(int totalSeconds);
    // Whole seconds from 1970-01-01 00:00, both read in local time.
    static int64_t GetTimestampFromDateTime(const engine::DateTime& time);
    static int64_t GetCurrentTimestamp();
    static engine::DateTime GetDateTimeFromTimestamp(int64_t timestamp);
    // The default for an empty text or one that does not parse.
    static engine::DateTime ParseToDateTime(std::string_view text, const engine::DateTime& fallback);
    // True when d2's calendar date is at least one day after d1's.
    static bool IsOverDays(const engine::DateTime& d1, const engine::DateTime& d2);
    // Until the game clock reaches `at` (seconds): a schedule of such waits, each counted from
    // one start, never drifts by frame lengths as a chain of relative waits does.
    static engine::Wait UntilGameTime(const engine::Time& clock, double at);
    // The interface canvas size when a window manager reports one, else the screen in pixels.
    static engine::Vector2 GetUICanvasSize();
    static void SetUICanvasSizeSource(engine::Vector2 (*source)());
};

}  // namespace hushvale
