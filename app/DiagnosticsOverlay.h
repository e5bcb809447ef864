#pragma once

#include <chrono>
#include <deque>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Handle.h"

namespace engine {
class Engine;
class GameObject;
class Image;
class MeteredRenderer;
class Text;
}  // namespace engine

namespace hushvale {

// F3 shows and hides it: the frame time with a graph of the last frames, the share of it that
// the engine's step and the drawing (with the present) took, the scene's objects, the draw
// calls of the last frame and the textures alive with their memory. The step is timed from the
// engine's Input phase to the end of its Render phase; drawing, draw calls and textures come
// from the meter over the window's renderer (none: shown as "--").
class DiagnosticsOverlay final : public engine::Component {
public:
    static constexpr int kGraphFrames = 180;  // three seconds at 60 frames a second
    static constexpr double kRefreshSeconds = 0.25;
    // The graph's full height, and the two frame times it marks by colour.
    static constexpr double kGraphTopSeconds = 0.050;
    static constexpr double kSmoothSeconds = 1.0 / 60.0;
    static constexpr double kSlowSeconds = 1.0 / 30.0;

    struct Sample {
        double frameSeconds = 0.0;  // from the last frame's start, real time
        double stepSeconds = 0.0;   // the engine's work, drawing included
        double drawSeconds = 0.0;
    };
    struct Counts {
        size_t objects = 0;
        long drawCalls = -1;  // -1: not metered
        long textures = -1;
        double textureMegabytes = 0.0;
    };

    // Hidden until F3; the meter (may be null) must outlive the engine's frames.
    static DiagnosticsOverlay& Create(engine::Engine& engine, const engine::MeteredRenderer* meter);
    // The lines it shows for the mean of these frames.
    static std::string Reading(const std::vector<Sample>& samples, const Counts& counts);

    bool shown() const;
    const engine::Text* Label() const;

protected:
    void Update() override;

private:
    void Record();
    void Show(bool shown);
    void Paint();
    void DrawGraph();
    Counts Count() const;

    const engine::MeteredRenderer* m_meter = nullptr;
    engine::Handle<engine::GameObject> m_panel;
    engine::Handle<engine::Text> m_label;
    std::vector<engine::Handle<engine::Image>> m_bars;
    std::deque<double> m_frameTimes;  // newest last, kGraphFrames at most
    std::vector<Sample> m_sinceRefresh;
    double m_refreshIn = 0.0;
    bool m_painted = false;
    std::chrono::steady_clock::time_point m_stepStart;
    double m_lastStepSeconds = 0.0;
    engine::Connection m_stepStarts;
    engine::Connection m_stepEnds;
};

}  // namespace hushvale
