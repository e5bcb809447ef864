#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/anim/AnimationClip.h"

namespace engine {

// How far one clip has played, in seconds of its own time. Advancing stops at each frame
// it enters and each pass it completes, one at a time and in order, so the caller can
// raise events in between and stop when a handler plays something else.
class ClipPlayhead final {
public:
    // Time steps arrive as floats; a boundary missed by a rounding error would slip a frame.
    static constexpr double kTimeTolerance = 1e-6;

    enum class Happening { FrameEntered, PassCompleted };
    struct Step {
        Happening what;
        int frame;
    };

    ClipPlayhead() = default;
    ClipPlayhead(std::shared_ptr<const AnimationClip> clip, bool loop);

    // Moves on by at most `seconds`, taking what it used from them. Answers the next
    // happening within them, or nothing once they are used up. The first frame is entered
    // on the first call, even with no time; a clip without frames completes on it.
    std::optional<Step> Advance(double& seconds);
    // Jumps to a point of the clip: 0 is its start, 1 its end, 2.5 halfway through a third pass.
    void Seek(double normalizedTime);

    const std::shared_ptr<const AnimationClip>& clip() const { return m_clip; }
    bool loop() const { return m_loop; }
    // The frame on show.
    int frame() const;
    double time() const { return m_time; }
    // Passes played: 0.5 halfway through the first; a clip that does not loop stops at 1.
    double normalizedTime() const;
    bool IsComplete() const { return m_passesCompleted > 0; }

private:
    double NextFrameTime() const;
    double NextPassTime() const;

    std::shared_ptr<const AnimationClip> m_clip;
    bool m_loop = false;
    double m_time = 0.0;
    int64_t m_framesEntered = 0;  // counting every pass
    int64_t m_passesCompleted = 0;
};

}  // namespace engine
