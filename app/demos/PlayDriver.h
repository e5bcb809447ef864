#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/input/Key.h"

namespace engine {
class Engine;
class GameObject;
class Transform;
}  // namespace engine

namespace hushvale {

// Plays the game as a person would, for the scripted demos and the play-through test: it
// clicks interface elements by their path, taps objects of the world, holds the joystick and
// lets time pass. Every touch goes through the engine's input, as the window's would.
class PlayDriver final {
public:
    static constexpr double kFrameSeconds = 1.0 / 30.0;

    explicit PlayDriver(engine::Engine& engine) : m_engine(engine) {}

    void Seconds(double seconds);
    // Real time since the run began.
    double Now() const;
    // Until the condition holds or the game time runs out; true when it held.
    bool RunUntil(const std::function<bool()>& condition, double maxSeconds);

    // "Panel_Main/Bottom/StartBtn": the window by its class, then the path inside it. Null
    // when the window or the element is missing.
    engine::GameObject* FindUi(std::string_view path) const;
    // The first active object named `name` below `root`, depth first.
    static engine::GameObject* FindActive(engine::GameObject& root, std::string_view name);
    // A press and a release on the element's centre; false when it is missing or hidden.
    bool ClickUi(std::string_view path);
    bool Click(engine::GameObject& element);
    // A press and a release where the world point is on screen.
    void TapWorld(engine::Vector3 worldPoint);
    // A finger that comes down at `from`, drags one stick radius towards `direction` and
    // stays there for `seconds`, then lifts.
    void HoldJoystick(engine::Vector2 from, engine::Vector2 direction, double seconds);
    // Steers `walker` along the level's path to `target` with the joystick, a finger held
    // down at `stickAt`; true once it stands within reach of the target.
    bool WalkTo(const engine::Transform& walker, engine::Vector3 target, engine::Vector2 stickAt,
                double maxSeconds);
    // A key down and up again, a frame each.
    void PressKey(engine::Key key);
    // Steers with the arrow keys along the level's path from where `position` says the walker
    // stands to `target`, held as long as needed; true once it stands within reach of it.
    bool WalkWithKeys(const std::function<engine::Vector2()>& position, engine::Vector3 target,
                      double maxSeconds);

private:
    void Tap(engine::Vector2 screenPoint);
    // Holds the arrow keys that point along `direction` (up to two of them) and lets go of the others.
    void HoldArrows(engine::Vector2 direction);

    engine::Engine& m_engine;
};

}  // namespace hushvale
