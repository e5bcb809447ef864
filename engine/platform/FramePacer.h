#pragma once

namespace engine {

// Holds frames to the display's refresh rate. Where the renderer waits for the display
// (vsync), a frame already lasts a period and nothing is added; where it cannot (a software
// renderer, a virtual display), the rest of the period is slept, so an idle screen does not
// spin a core.
class FramePacer final {
public:
    static constexpr int kFallbackHz = 60;
    // A remainder shorter than this is not slept: the display's own wait jitters by as much.
    static constexpr double kShortestSleep = 0.001;  // seconds

    // A rate of 0 or less (the display did not say) paces at the fallback.
    explicit FramePacer(int refreshHz);

    double period() const { return m_period; }
    // How long to sleep after a frame whose work and present took `frameSeconds`.
    double SleepAfter(double frameSeconds) const;

private:
    double m_period;
};

}  // namespace engine
