#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Connection.h"
#include "engine/core/EngineService.h"
#include "engine/core/Event.h"
#include "engine/input/ButtonStates.h"
#include "engine/input/GamepadSet.h"
#include "engine/input/InputEvent.h"
#include "engine/input/Key.h"
#include "engine/input/TouchTracker.h"

namespace engine {

class Engine;

// What the player does, sampled once per frame: events arrive at any time (from the
// platform's SDL events or a test's Inject calls) and take effect together at the next
// BeginFrame, which the engine runs in its Input phase. Positions are screen pixels:
// origin at the canvas's bottom-left corner, y up, as Camera::ScreenToWorld takes them.
// The mouse's left button is finger 0; touch fingers count from 1.
class Input final : public EngineService {
public:
    static constexpr int kMouseFinger = 0;

    // The engine's input, created on first use and stepped in its Input phase.
    static Input& Of(Engine& engine);

    // Stepped by hand with BeginFrame.
    Input() = default;
    explicit Input(Engine& engine);
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    // Applies what arrived since the last frame. A change that would hide another of the
    // same key or finger this frame (a release right after its press) waits for the next.
    void BeginFrame();

    bool GetKey(Key key) const { return GetKey(static_cast<int32_t>(key)); }
    bool GetKeyDown(Key key) const { return GetKeyDown(static_cast<int32_t>(key)); }
    bool GetKeyUp(Key key) const { return GetKeyUp(static_cast<int32_t>(key)); }
    bool GetKey(int32_t keycode) const { return m_keys.IsHeld(keycode); }
    bool GetKeyDown(int32_t keycode) const { return m_keys.WentDown(keycode); }
    bool GetKeyUp(int32_t keycode) const { return m_keys.WentUp(keycode); }
    // Escape, the Android back button or a gamepad's B went down this frame.
    bool GetBackKeyDown() const;

    // Fingers down this frame, and those that ended this frame, in the order they began.
    const std::vector<Touch>& touches() const { return m_touches.touches(); }
    const Touch* FindTouch(int fingerId) const { return m_touches.Find(fingerId); }
    // Where the mouse was last seen, pressed or not.
    Vector2 mousePosition() const { return m_mousePosition; }
    // Answered by the UI's event system through the query it registers; false without one.
    bool IsPointerOverUi(int fingerId = kMouseFinger) const;
    // Replaces any earlier query; the query is dropped when the connection ends.
    Connection SetPointerOverUiQuery(std::function<bool(int fingerId)> query);

    int gamepadCount() const { return m_gamepads.count(); }
    // The first connected pad's left stick, -1..1 on each axis, y up, with a dead zone.
    Vector2 leftStick() const { return m_gamepads.leftStick(); }
    bool GetGamepadButton(GamepadButton button) const { return m_gamepads.IsHeld(button); }
    bool GetGamepadButtonDown(GamepadButton button) const { return m_gamepads.WentDown(button); }
    bool GetGamepadButtonUp(GamepadButton button) const { return m_gamepads.WentUp(button); }
    // Raised during BeginFrame with the pad's id.
    Event<int>& OnGamepadConnected() { return m_gamepadConnected; }
    Event<int>& OnGamepadDisconnected() { return m_gamepadDisconnected; }

    void Inject(const InputEvent& event) { m_pending.push_back(event); }
    void InjectKeyDown(Key key) { Inject(KeyEvent{static_cast<int32_t>(key), true}); }
    void InjectKeyUp(Key key) { Inject(KeyEvent{static_cast<int32_t>(key), false}); }
    void InjectPointerDown(int fingerId, Vector2 position) {
        InjectPointer(fingerId, PointerAction::Down, position);
    }
    void InjectPointerMove(int fingerId, Vector2 position) {
        InjectPointer(fingerId, PointerAction::Move, position);
    }
    void InjectPointerUp(int fingerId, Vector2 position) {
        InjectPointer(fingerId, PointerAction::Up, position);
    }
    void InjectPointerCancel(int fingerId) { InjectPointer(fingerId, PointerAction::Cancel, {}); }
    void InjectMouseMove(Vector2 position) { Inject(MouseMoveEvent{position}); }

private:
    void InjectPointer(int fingerId, PointerAction action, Vector2 position) {
        Inject(PointerEvent{fingerId, action, position});
    }
    // Each answers false when the event must wait for the next frame.
    bool Apply(const KeyEvent& event);
    bool Apply(const PointerEvent& event);
    bool Apply(const MouseMoveEvent& event);
    bool Apply(const GamepadConnectionEvent& event);
    bool Apply(const GamepadStickEvent& event);
    bool Apply(const GamepadButtonEvent& event);

    std::vector<InputEvent> m_pending;
    ButtonStates m_keys;
    TouchTracker m_touches;
    GamepadSet m_gamepads;
    Vector2 m_mousePosition;
    std::shared_ptr<std::function<bool(int)>> m_overUiQuery;
    std::shared_ptr<std::function<void()>> m_dropOverUiQuery;  // its Connection watches this
    Event<int> m_gamepadConnected;
    Event<int> m_gamepadDisconnected;
    Connection m_frameHook;
};

}  // namespace engine
