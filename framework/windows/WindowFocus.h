#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/FocusDirection.h"

namespace engine {
class Button;
class GameObject;
class Input;
class Scene;
}  // namespace engine

namespace framework {

class Qir_AWindow;

// The keyboard and gamepad focus of the top window. The arrows, the d-pad and the left stick
// move it between the window's buttons by where they lie, Tab and Shift+Tab along their
// reading order; Enter, Space and the pad's A press the focused button as a click would. A
// window's focus starts on its main action when it shows and is kept while a popup covers it.
// The focus shows as a frame (the template kFrameTemplatePath) around the button once a key
// or the pad is used, and hides again when a pointer comes down.
class WindowFocus final {
public:
    static constexpr std::string_view kFrameTemplatePath = "UI/Prefabs/Common/FocusFrame";
    // The stick counts as pushed past this, on its stronger axis.
    static constexpr float kStickPush = 0.5f;
    // A held stick moves the focus again after this long, then at the repeat interval (real seconds).
    static constexpr float kStickRepeatDelay = 0.4f;
    static constexpr float kStickRepeatInterval = 0.2f;

    // Reads this frame's keys and pad for the top window (null: there is none).
    void Update(Qir_AWindow* top, const engine::Input& input, float realDeltaSeconds);
    bool frameShown() const;

    // The window's buttons that can take the focus now, in reading order.
    static std::vector<engine::Button*> FocusableButtons(const Qir_AWindow& window);
    // The largest of them: a window's main action is its biggest button unless it says otherwise.
    static engine::Button* LargestButton(const Qir_AWindow& window);
    // Enter, Space or the pad's A went down this frame: the press of a button by key.
    static bool PressWentDown(const engine::Input& input);

private:
    std::optional<engine::FocusDirection> PushedDirection(const engine::Input& input, float realDeltaSeconds);
    std::optional<engine::FocusDirection> StickDirection(const engine::Input& input, float realDeltaSeconds);
    void Move(Qir_AWindow& window, engine::FocusDirection direction);
    void Step(Qir_AWindow& window, bool backwards);
    void FocusOn(Qir_AWindow& window, engine::Button& button);
    engine::Button* Focused(Qir_AWindow& window);
    void PlaceFrame(engine::Button* on, engine::Scene& scene);
    engine::GameObject* Frame(engine::Scene& scene);

    bool m_visible = false;
    engine::Handle<engine::GameObject> m_frame;
    bool m_frameMissing = false;  // the template is not there: said once
    std::optional<engine::FocusDirection> m_stickHeld;
    float m_stickRepeatIn = 0.0f;
};

}  // namespace framework
