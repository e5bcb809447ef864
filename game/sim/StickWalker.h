#pragma once

#include "engine/core/Vector2.h"
#include "engine/nav/NavPath.h"

namespace engine {
class Engine;
}

namespace hushvale {

// Steers the player's character along a path of the level's grid with the joystick's
// notifications, as a thumb on the stick would.
class StickWalker final {
public:
    // The path is planned again this often, so a character pushed off it finds its way.
    static constexpr double kReplanSeconds = 1.0;
    // A path corner closer than this counts as reached.
    static constexpr float kCornerReached = 0.1f;

    explicit StickWalker(engine::Engine& engine) : m_engine(engine) {}

    // One frame of walking from `position` towards `destination`; false once there is nothing
    // left to walk (arrived, or no path), when the stick is let go.
    bool Step(engine::Vector2 position, engine::Vector2 destination);
    void Stop();

private:
    void Replan(engine::Vector2 position, engine::Vector2 destination);

    engine::Engine& m_engine;
    engine::NavPath m_path;
    engine::Vector2 m_destination;
    size_t m_nextCorner = 0;
    double m_plannedAt = 0.0;
    bool m_planned = false;
    bool m_walking = false;
};

}  // namespace hushvale
