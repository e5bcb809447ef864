#pragma once

#include <string_view>

#include "engine/core/Handle.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "framework/core/SceneSingleton.h"

namespace engine {
class ComponentRegistry;
class GameObject;
class RectTransform;
struct Touch;
}  // namespace engine

namespace hushvale {

// The floating joystick, on the stick object of its canvas: a touch that begins off the
// interface puts the stick under the finger, dragging turns it into a unit direction
// raised every frame as GameResponse::OnUserMove, and lifting the finger puts the stick
// back at rest. Touch and mouse only (the mouse is finger 0); the match shows and hides
// it by its object.
class JoyController final : public framework::SceneSingleton<JoyController> {
public:
    static constexpr std::string_view kTemplatePath = "UI/Prefabs/Common/Joystick";
    // How far the knob sits from the stick's centre while steering, in the stick's units.
    static constexpr float kKnobRadius = 100.0f;

    static void Register(engine::ComponentRegistry& registry);

    bool IsTouchingJoy() const { return isTouchingJoy; }
    engine::Vector3 TouchDir() const { return touchDir; }
    // Where the stick rests: its anchored position when it first became active.
    engine::Vector2 OriginPos() const { return originPos; }

protected:
    void OnInit() override;
    void Update() override;
    // Hidden with the finger down: the move ends, so nobody is left walking.
    void OnDisable() override;

private:
    void OnTouch(const engine::Touch& touch);
    void BeginAt(engine::Vector2 screenPosition);
    void SteerTowards(engine::Vector2 screenPosition);
    void ReturnToRest();
    void PlaceKnob(engine::Vector3 localPosition);

    engine::Handle<engine::GameObject> joyPoint;
    engine::Handle<engine::RectTransform> m_stick;
    engine::Vector2 originPos;
    bool isTouchingJoy = false;
    engine::Vector3 touchDir;
};

}  // namespace hushvale
