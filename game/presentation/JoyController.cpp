#include "game/presentation/JoyController.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/RectTransform.h"
#include "game/match/GameResponse.h"

namespace hushvale {
namespace {

// Shorter than this, the finger sits on the stick's centre and points nowhere.
constexpr float kMinimumSteer = 1e-5f;

engine::Vector3 UnitOrZero(engine::Vector2 offset) {
    const float length = offset.Length();
    if (length <= kMinimumSteer) return {};
    return engine::Vector3(offset / length);
}

}  // namespace

void JoyController::Register(engine::ComponentRegistry& registry) {
    registry.Register<JoyController>("JoyController").Field("joyPoint", &JoyController::joyPoint);
}

void JoyController::OnInit() {
    // The anchored position survives layouts and screen changes; the raw position does not.
    engine::RectTransform& stick = engine::RectTransform::Ensure(gameObject());
    m_stick = &stick;
    originPos = stick.anchoredPosition();
}

void JoyController::Update() {
    const auto& touches = engine::Input::Of(engine()).touches();
    if (!touches.empty()) OnTouch(touches.front());
}

void JoyController::OnDisable() {
    if (!isTouchingJoy) return;
    ReturnToRest();
    if (!scene().IsTearingDown()) GameResponse::OnUserEndMove.Raise();
}

void JoyController::OnTouch(const engine::Touch& touch) {
    switch (touch.phase) {
        case engine::TouchPhase::Began:
            if (!engine::Input::Of(engine()).IsPointerOverUi(touch.fingerId)) {
                BeginAt(touch.position);
                return;
            }
            break;
        case engine::TouchPhase::Moved:
            if (isTouchingJoy) {
                SteerTowards(touch.position);
                return;
            }
            break;
        case engine::TouchPhase::Ended:
            ReturnToRest();
            GameResponse::OnUserEndMove.Raise();
            return;
        case engine::TouchPhase::Canceled:
            if (isTouchingJoy) {
                ReturnToRest();
                GameResponse::OnUserEndMove.Raise();
            }
            return;
        case engine::TouchPhase::Stationary:
            break;
    }
    // A resting finger, or one that came down on the interface while the stick is held,
    // keeps the character going the same way.
    if (isTouchingJoy) GameResponse::OnUserMove.Raise(touchDir.x, touchDir.y);
}

// The stick's world space is the screen's pixels (the root canvas maps it so).
void JoyController::BeginAt(engine::Vector2 screenPosition) {
    transform().SetPosition(engine::Vector3(screenPosition));
    touchDir = {};  // a finger resting where it came down points nowhere yet
    isTouchingJoy = true;
    GameResponse::OnUserBeginMove.Raise();
}

void JoyController::SteerTowards(engine::Vector2 screenPosition) {
    touchDir = UnitOrZero(screenPosition - transform().position().xy());
    PlaceKnob(touchDir * kKnobRadius);
    GameResponse::OnUserMove.Raise(touchDir.x, touchDir.y);
}

void JoyController::ReturnToRest() {
    if (engine::RectTransform* stick = m_stick.Get()) stick->SetAnchoredPosition(originPos);
    PlaceKnob({});
    isTouchingJoy = false;
}

void JoyController::PlaceKnob(engine::Vector3 localPosition) {
    if (engine::GameObject* knob = joyPoint.Get()) knob->transform().SetLocalPosition(localPosition);
}

}  // namespace hushvale
