#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

namespace engine {

// How a tween's progress follows the time it has played (after its delay): `loops`
// rounds of `duration` seconds, each eased. Times here exclude the delay.
// The small queries are inline: every playing tween asks several of them each frame.
struct TweenTiming {
    static constexpr int kEndless = -1;

    float duration = 0.0f;
    int loops = 1;  // kEndless, or rounds to play; 0 counts as 1
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;

    // A zero-length tween plays one round: endless empty rounds would never let a frame end.
    bool IsEndless() const { return loops == kEndless && duration > 0.0f; }
    int64_t LoopCount() const { return duration <= 0.0f ? 1 : std::max(loops, 1); }
    // Infinite when endless.
    double FullDuration() const {
        if (IsEndless())
            return std::numeric_limits<double>::infinity();
        return static_cast<double>(duration) * static_cast<double>(LoopCount());
    }
    // The round playing at `elapsed`; at a boundary between rounds, the later one.
    int64_t LoopAt(double elapsed) const {
        if (elapsed >= FullDuration())
            return LoopCount() - 1;
        return WholeLoopsIn(elapsed);
    }
    int64_t CompletedLoopsAt(double elapsed) const {
        if (elapsed >= FullDuration())
            return LoopCount();
        return WholeLoopsIn(elapsed);
    }
    // Eased progress 0..1 at `elapsed`, running backwards in the odd rounds of a yoyo.
    float ProgressAt(double elapsed) const {
        const int64_t loop = LoopAt(elapsed);
        return ProgressIn(loop, elapsed - static_cast<double>(loop) * duration);
    }
    float ProgressIn(int64_t loop, double positionInLoop) const;
    // The same progress in seconds along one loop. Exact for a linear ease, where a round
    // trip through a float fraction would land a rounding error off the times asked for.
    double EasedTimeIn(int64_t loop, double positionInLoop) const;
    bool IsBackward(int64_t loop) const { return loopType == LoopType::Yoyo && loop % 2 == 1; }

private:
    // floor(elapsed / duration) without the library call `std::floor` is on the baseline
    // instruction set: truncate, then step down for a negative fraction.
    int64_t WholeLoopsIn(double elapsed) const {
        const double rounds = elapsed / duration;
        const auto truncated = static_cast<int64_t>(rounds);
        return rounds < static_cast<double>(truncated) ? truncated - 1 : truncated;
    }
};

}  // namespace engine
