/*
 * Steps through a clip from one boundary to the next, where a boundary is a frame's start or a
 * pass's end. Advance takes the nearer of NextFrameTime and NextPassTime, and the counters of
 * entered frames and completed passes decide what those two answer next. The caller repeats
 * Advance with the same time variable until it gets nothing back.
 */
#include "engine/anim/ClipPlayhead.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// Loses to a real boundary in std::min; when both are this, the time just runs on.
constexpr double kNever = std::numeric_limits<double>::infinity();

}  // namespace

ClipPlayhead::ClipPlayhead(std::shared_ptr<const AnimationClip> clip, bool loop)
    : m_clip(std::move(clip)), m_loop(loop) {}

std::optional<ClipPlayhead::Step> ClipPlayhead::Advance(double& seconds) {
    if (!m_clip) {
        seconds = 0.0;
        return std::nullopt;
    }
    const double passAt = NextPassTime();
    const double frameAt = NextFrameTime();
    const double next = std::min(passAt, frameAt);
    if (next > m_time + seconds + kTimeTolerance) {
        m_time += seconds;
        seconds = 0.0;
        return std::nullopt;
    }
    // A boundary up to the tolerance past the available time still counts: all the time is used
    // and m_time is set to the boundary. One already behind, as after Seek, uses none.
    const double used = std::min(std::max(next - m_time, 0.0), seconds);
    seconds -= used;
    m_time = std::max(m_time + used, next);
    // At a loop boundary the pass ends before the next one's first frame is entered.
    if (passAt <= frameAt + kTimeTolerance) {
        ++m_passesCompleted;
        return Step{Happening::PassCompleted, frame()};
    }
    const int entered = static_cast<int>(m_framesEntered % m_clip->frameCount());
    ++m_framesEntered;
    return Step{Happening::FrameEntered, entered};
}

void ClipPlayhead::Seek(double normalizedTime) {
    if (!m_clip) return;
    const double point = m_loop ? std::max(normalizedTime, 0.0) : std::clamp(normalizedTime, 0.0, 1.0);
    const int64_t count = m_clip->frameCount();
    m_time = point * m_clip->duration();
    m_passesCompleted = count > 0 ? static_cast<int64_t>(std::floor(point + kTimeTolerance)) : 0;
    // The frame landed in counts as not yet entered, so the next Advance enters it. A looping clip
    // of 4 frames at 10 per second, sought to 2.5, is at 1.0 s with 2 passes and 10 frames behind
    // it; next comes frame 10 % 4 = 2.
    m_framesEntered = static_cast<int64_t>(std::floor(m_time * m_clip->framesPerSecond + kTimeTolerance));
    // At the end of a clip that does not loop all frames count as entered, so nothing more
    // happens.
    if (!m_loop) m_framesEntered = std::min(m_framesEntered, count);
}

int ClipPlayhead::frame() const {
    if (!m_clip || m_clip->frames.empty()) return 0;
    const int64_t count = m_clip->frameCount();
    const auto reached = static_cast<int64_t>(std::floor(m_time * m_clip->framesPerSecond + kTimeTolerance));
    return static_cast<int>(m_loop ? reached % count : std::min(reached, count - 1));
}

double ClipPlayhead::normalizedTime() const {
    if (!m_clip) return 0.0;
    const double duration = m_clip->duration();
    if (duration <= 0.0) return 1.0;
    if (!m_loop) return m_passesCompleted > 0 ? 1.0 : m_time / duration;
    // Rounding may leave the quotient just under a pass that is already counted.
    return std::max(m_time / duration, static_cast<double>(m_passesCompleted));
}

double ClipPlayhead::NextFrameTime() const {
    const int64_t count = m_clip->frameCount();
    if (count == 0 || (!m_loop && m_framesEntered >= count)) return kNever;
    // Divided afresh from the count rather than summed up, so rounding errors do not build up over
    // many passes.
    return m_framesEntered / static_cast<double>(m_clip->framesPerSecond);
}

double ClipPlayhead::NextPassTime() const {
    const int64_t count = m_clip->frameCount();
    // A clip without frames has one pass, over at once, even when it loops.
    if (m_passesCompleted > 0 && (!m_loop || count == 0)) return kNever;
    if (count == 0) return 0.0;
    // The same sum as NextFrameTime, so the two meet exactly at a loop boundary.
    return (m_passesCompleted + 1) * count / static_cast<double>(m_clip->framesPerSecond);
}

}  // namespace engine
