#pragma once

namespace engine {

class Engine;

// Runs frames of an engine on a fixed clock, as fast as it can: same input, same
// frames, same result. Tests, benchmarks, the simulator and --headless use it.
class HeadlessDriver final {
public:
    static constexpr double kDefaultFrameSeconds = 1.0 / 60.0;

    explicit HeadlessDriver(Engine& engine, double frameSeconds = kDefaultFrameSeconds)
        : m_engine(engine), m_frameSeconds(frameSeconds) {}

    // Stops early once SIGINT or SIGTERM arrived (QuitSignals).
    void RunFrames(long frames);
    // Runs until `seconds` of game time have passed (at least one frame).
    void RunSeconds(double seconds);

private:
    Engine& m_engine;
    double m_frameSeconds;
};

}  // namespace engine
