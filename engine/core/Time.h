#pragma once

#include <cstdint>

namespace engine {

// Frame clock. Scaled values stop while timeScale is 0; unscaled ones do not.
// Inside a fixed step, deltaTime() answers the fixed step.
class Time final {
public:
    static constexpr double kDefaultFixedStep = 1.0 / 50.0;
    // Longest frame the game sees; a longer stall is cut to this.
    static constexpr double kMaximumDeltaTime = 1.0 / 3.0;

    float deltaTime() const { return static_cast<float>(m_inFixedStep ? m_fixedDelta : m_delta); }
    float unscaledDeltaTime() const { return static_cast<float>(m_unscaledDelta); }
    float time() const { return static_cast<float>(m_time); }
    float unscaledTime() const { return static_cast<float>(m_unscaledTime); }
    double timeAsDouble() const { return m_time; }
    double unscaledTimeAsDouble() const { return m_unscaledTime; }
    float fixedDeltaTime() const { return static_cast<float>(m_fixedDelta); }
    float fixedTime() const { return static_cast<float>(m_fixedTime); }
    float timeScale() const { return m_timeScale; }
    void SetTimeScale(float scale) { m_timeScale = scale < 0.0f ? 0.0f : scale; }
    uint64_t frameCount() const { return m_frameCount; }
    bool inFixedTimeStep() const { return m_inFixedStep; }

    // Called by the engine only.
    void BeginFrame(double realDeltaSeconds);
    void BeginFixedStep();
    void EndFixedStep() { m_inFixedStep = false; }
    void SetFixedDeltaTime(double seconds) { m_fixedDelta = seconds; }

private:
    double m_delta = 0.0;
    double m_unscaledDelta = 0.0;
    double m_time = 0.0;
    double m_unscaledTime = 0.0;
    double m_fixedDelta = kDefaultFixedStep;
    double m_fixedTime = 0.0;
    float m_timeScale = 1.0f;
    uint64_t m_frameCount = 0;
    bool m_inFixedStep = false;
};

}  // namespace engine
