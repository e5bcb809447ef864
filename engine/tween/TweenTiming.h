#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"

namespace engine {

// How a tween's progress follows the time it has played (after its delay): `loops`
// rounds of `duration` seconds, each eased. Times here exclude the delay.
// The small queries are inline and the round count and full length are kept, not
// derived at each call: every playing tween asks several of them each frame.
class TweenTiming {
public:
    static constexpr int kEndless = -1;

    Ease ease = Ease::OutQuad;

    float duration() const { return m_duration; }
    int loops() const { return m_loops; }  // kEndless, or rounds to play; 0 counts as 1
    LoopType loopType() const { return m_loopType; }
    void SetDuration(float seconds) {
        m_duration = seconds;
        Derive();
    }
    void SetLoops(int count, LoopType type = LoopType::Restart) {
        m_loops = count;
        m_loopType = type;
        Derive();
    }

    // A zero-length tween plays one round: endless empty rounds would never let a frame end.
    bool IsEndless() const { return m_endless; }
    int64_t LoopCount() const { return m_loopCount; }
    // Infinite when endless.
    double FullDuration() const { return m_fullDuration; }
    // The round playing at `elapsed`; at a boundary between rounds, the later one.
    int64_t LoopAt(double elapsed) const {
        if (elapsed >= m_fullDuration)
            return m_loopCount - 1;
        return WholeLoopsIn(elapsed);
    }
    int64_t CompletedLoopsAt(double elapsed) const {
        if (elapsed >= m_fullDuration)
            return m_loopCount;
        return WholeLoopsIn(elapsed);
    }
    // Eased progress 0..1 at a position in round `loop`, running backwards in the odd rounds
    // of a yoyo.
    float ProgressIn(int64_t loop, double positionInLoop) const {
        float linear =
            m_duration > 0.0f ? static_cast<float>(std::clamp(positionInLoop / m_duration, 0.0, 1.0)) : 1.0f;
        if (IsBackward(loop))
            linear = 1.0f - linear;
        return EvaluateEase(ease, linear);
    }
    // The same progress in seconds along one loop. Exact for a linear ease, where a round
    // trip through a float fraction would land a rounding error off the times asked for.
    double EasedTimeIn(int64_t loop, double positionInLoop) const;
    bool IsBackward(int64_t loop) const { return m_loopType == LoopType::Yoyo && loop % 2 == 1; }

private:
    void Derive() {
        m_endless = m_loops == kEndless && m_duration > 0.0f;
        m_loopCount = m_duration <= 0.0f ? 1 : std::max(m_loops, 1);
        m_singleRound = !m_endless && m_loopCount == 1;
        m_fullDuration = m_endless ? std::numeric_limits<double>::infinity()
                                   : static_cast<double>(m_duration) * static_cast<double>(m_loopCount);
    }
    // floor(elapsed / duration), for a time short of the full length, without the library call
    // `std::floor` is on the baseline instruction set: truncate, then step down for a negative
    // fraction. Most tweens play a single round, where such a time is in round 0 (a time below
    // the duration divides to below 1): that spares the division.
    int64_t WholeLoopsIn(double elapsed) const {
        if (m_singleRound && elapsed >= 0.0)
            return 0;
        const double rounds = elapsed / m_duration;
        const auto truncated = static_cast<int64_t>(rounds);
        return rounds < static_cast<double>(truncated) ? truncated - 1 : truncated;
    }

    float m_duration = 0.0f;
    int m_loops = 1;
    LoopType m_loopType = LoopType::Restart;
    bool m_endless = false;
    int64_t m_loopCount = 1;
    bool m_singleRound = true;
    double m_fullDuration = 0.0;
};

}  // namespace engine
