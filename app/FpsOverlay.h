#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Scene;
class Text;
}  // namespace engine

namespace hushvale {

// A small line over everything in the window's top-left corner: the mean frame time and the
// frame rate of the last quarter of a second, on the real clock.
class FpsOverlay final : public engine::Component {
public:
    static constexpr double kRefreshSeconds = 0.25;

    // Its own canvas and label in the scene.
    static FpsOverlay& Create(engine::Scene& scene);
    // "16.7 ms  60 fps" for that many frames over that many seconds.
    static std::string Reading(int frames, double seconds);

    const engine::Text* Label() const { return m_label.Get(); }

protected:
    void Update() override;

private:
    engine::Handle<engine::Text> m_label;
    int m_frames = 0;
    double m_seconds = 0.0;
};

}  // namespace hushvale
