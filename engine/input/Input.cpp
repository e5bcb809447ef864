#include "engine/input/Input.h"

#include "engine/core/Engine.h"

namespace engine {

Input& Input::Of(Engine& engine) {
    return engine.AddService<Input>(engine);
}

Input::Input(Engine& engine) {
    m_frameHook = engine.AddPhaseHook(FramePhase::Input, [this] { BeginFrame(); });
}

void Input::BeginFrame() {
    m_keys.BeginFrame();
    m_touches.BeginFrame();
    m_gamepads.BeginFrame();
    // Swapped out first: a handler raised while applying may inject for the next frame.
    std::vector<InputEvent> arrived;
    arrived.swap(m_pending);
    std::vector<InputEvent> waiting;
    for (const InputEvent& event : arrived) {
        // Once one event of a key or finger waits, later ones of it wait too (they fail
        // the same check), so order is kept.
        if (!std::visit([this](const auto& typed) { return Apply(typed); }, event))
            waiting.push_back(event);
    }
    waiting.insert(waiting.end(), m_pending.begin(), m_pending.end());
    m_pending = std::move(waiting);
}

bool Input::GetBackKeyDown() const {
    return GetKeyDown(Key::Escape) || GetKeyDown(Key::AndroidBack) || GetGamepadButtonDown(GamepadButton::B);
}

bool Input::IsPointerOverUi(int fingerId) const {
    return m_overUiQuery && (*m_overUiQuery)(fingerId);
}

Connection Input::SetPointerOverUiQuery(std::function<bool(int fingerId)> query) {
    m_overUiQuery = std::make_shared<std::function<bool(int)>>(std::move(query));
    // Replacing the dropper also ends the previous query's connection, so that one can
    // no longer drop this query.
    m_dropOverUiQuery = std::make_shared<std::function<void()>>([this] { m_overUiQuery.reset(); });
    return Connection(m_dropOverUiQuery);
}

bool Input::Apply(const KeyEvent& event) {
    return m_keys.Apply(event.keycode, event.down);
}

bool Input::Apply(const PointerEvent& event) {
    if (!m_touches.Apply(event))
        return false;
    if (event.fingerId == kMouseFinger && event.action != PointerAction::Cancel)
        m_mousePosition = event.position;
    return true;
}

bool Input::Apply(const MouseMoveEvent& event) {
    m_mousePosition = event.position;
    return true;
}

bool Input::Apply(const GamepadConnectionEvent& event) {
    if (event.connected && m_gamepads.Connect(event.pad))
        m_gamepadConnected.Raise(event.pad);
    if (!event.connected && m_gamepads.Disconnect(event.pad))
        m_gamepadDisconnected.Raise(event.pad);
    return true;
}

bool Input::Apply(const GamepadStickEvent& event) {
    m_gamepads.SetStick(event.pad, event.value);
    return true;
}

bool Input::Apply(const GamepadButtonEvent& event) {
    return m_gamepads.ApplyButton(event.pad, event.button, event.down);
}

}  // namespace engine
