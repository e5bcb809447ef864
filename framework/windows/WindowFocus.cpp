/*
 * Turns one frame of key, pad, stick and touch input into a focus change or a button press on the
 * top window. Update picks a single action per frame, then places the frame, then presses. The
 * focused button is stored in the window itself, while this object keeps what windows share: the
 * frame object, whether it may show, and the stick's repeat timer. Focused repairs a stale focus
 * before an action uses it.
 */
#include "framework/windows/WindowFocus.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/resources/Instantiator.h"
#include "engine/resources/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/FocusNavigator.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "framework/core/Debuger.h"
#include "framework/resources/QirResMgr.h"
#include "framework/windows/Qir_AWindow.h"

namespace framework {
namespace {

using engine::FocusDirection;
using engine::GamepadButton;
using engine::Key;

struct DirectionInput {
    FocusDirection direction;
    Key key;
    GamepadButton pad;
};

constexpr DirectionInput kDirections[] = {
    {FocusDirection::Up, Key::Up, GamepadButton::DpadUp},
    {FocusDirection::Down, Key::Down, GamepadButton::DpadDown},
    {FocusDirection::Left, Key::Left, GamepadButton::DpadLeft},
    {FocusDirection::Right, Key::Right, GamepadButton::DpadRight},
};

bool PointerCameDown(const engine::Input& input) {
    return std::any_of(input.touches().begin(), input.touches().end(),
                       [](const engine::Touch& touch) { return touch.phase == engine::TouchPhase::Began; });
}

// The transform check is a precondition for RectsOf and Area, which dereference the RectTransform
// unchecked. An empty rectangle also rules a button out, since it has no place to navigate by.
bool CanTakeFocus(const engine::Button& button) {
    const auto* rect = button.GetComponent<engine::RectTransform>();
    return button.isActiveAndEnabled() && button.IsInteractable() && rect && !rect->canvasRect().IsEmpty();
}

std::vector<engine::UiRect> RectsOf(const std::vector<engine::Button*>& buttons) {
    std::vector<engine::UiRect> rects;
    rects.reserve(buttons.size());
    for (const engine::Button* button : buttons) rects.push_back(button->GetComponent<engine::RectTransform>()->canvasRect());
    return rects;
}

float Area(const engine::Button& button) {
    const engine::UiRect rect = button.GetComponent<engine::RectTransform>()->canvasRect();
    return rect.width * rect.height;
}

// Returns buttons.size() when the button is null or not in the list.
size_t IndexOf(const std::vector<engine::Button*>& buttons, const engine::Button* button) {
    return static_cast<size_t>(std::find(buttons.begin(), buttons.end(), button) - buttons.begin());
}

}  // namespace

std::vector<engine::Button*> WindowFocus::FocusableButtons(const Qir_AWindow& window) {
    std::vector<engine::Button*> buttons = window.gameObject().GetComponentsInChildren<engine::Button>();
    std::erase_if(buttons, [](const engine::Button* button) { return !CanTakeFocus(*button); });
    // The order holds indices into the filtered list, so the rectangles must be taken after the
    // erase and in the same sequence.
    const std::vector<size_t> order = engine::FocusNavigator::ReadingOrder(RectsOf(buttons));
    std::vector<engine::Button*> ordered;
    ordered.reserve(order.size());
    for (const size_t index : order) ordered.push_back(buttons[index]);
    return ordered;
}

engine::Button* WindowFocus::LargestButton(const Qir_AWindow& window) {
    engine::Button* largest = nullptr;
    for (engine::Button* button : FocusableButtons(window)) {
        // The strict comparison keeps the first button in reading order when areas are equal.
        if (!largest || Area(*button) > Area(*largest)) largest = button;
    }
    return largest;
}

bool WindowFocus::PressWentDown(const engine::Input& input) {
    return input.GetKeyDown(Key::Return) || input.GetKeyDown(Key::KeypadEnter) || input.GetKeyDown(Key::Space) ||
           input.GetGamepadButtonDown(GamepadButton::A);
}

bool WindowFocus::frameShown() const {
    return m_frame && m_frame->activeSelf();
}

void WindowFocus::Update(Qir_AWindow* top, const engine::Input& input, float realDeltaSeconds) {
    if (!top || !top->WindowProperty().navigatesByKeys) {
        // Only the frame is hidden; m_visible keeps its value, so the frame can return with the
        // next window that takes keys.
        if (m_frame) m_frame->SetActive(false);
        return;
    }
    // Handled before the keys, so a key used in the same frame as a touch still shows the focus.
    if (PointerCameDown(input)) m_visible = false;
    // The main action is looked for only now, when a key asks: a window just shown may not
    // have been laid out yet.
    engine::Button* pressed = nullptr;
    // The order of the branches sets the priority: a direction beats Tab, and Tab beats a press.
    if (const std::optional<FocusDirection> direction = PushedDirection(input, realDeltaSeconds)) {
        m_visible = true;
        Move(*top, *direction);
    } else if (input.GetKeyDown(Key::Tab)) {
        m_visible = true;
        Step(*top, input.GetKey(Key::LeftShift) || input.GetKey(Key::RightShift));
    } else if (PressWentDown(input)) {
        m_visible = true;
        pressed = Focused(*top);
    }
    engine::Button* focused = top->focusedButton();
    // A focused button that can no longer take the focus loses the frame here, but is replaced
    // only when a later action calls Focused.
    PlaceFrame(focused && CanTakeFocus(*focused) ? focused : nullptr, top->scene());
    // Pressed last because a click may close the window, and nothing after this line uses it.
    if (pressed) pressed->Press();
}

std::optional<FocusDirection> WindowFocus::PushedDirection(const engine::Input& input, float realDeltaSeconds) {
    // Keys and d-pad come before the stick. When one of them goes down, StickDirection is not run
    // and its repeat timer stands still for that frame.
    for (const DirectionInput& entry : kDirections) {
        if (input.GetKeyDown(entry.key) || input.GetGamepadButtonDown(entry.pad)) return entry.direction;
    }
    return StickDirection(input, realDeltaSeconds);
}

std::optional<FocusDirection> WindowFocus::StickDirection(const engine::Input& input, float realDeltaSeconds) {
    const engine::Vector2 stick = input.leftStick();
    std::optional<FocusDirection> pushed;
    if (std::max(std::abs(stick.x), std::abs(stick.y)) >= kStickPush) {
        // The stronger axis wins and a tie goes to the horizontal: a stick at (0.6, -0.3) gives
        // Right.
        if (std::abs(stick.x) >= std::abs(stick.y))
            pushed = stick.x > 0.0f ? FocusDirection::Right : FocusDirection::Left;
        else
            pushed = stick.y > 0.0f ? FocusDirection::Up : FocusDirection::Down;
    }
    // Any change counts, including release. Swinging from Right to Up moves at once without
    // passing the centre, and letting go stores an empty direction, so the next push is immediate
    // too.
    if (pushed != m_stickHeld) {
        m_stickHeld = pushed;
        m_stickRepeatIn = kStickRepeatDelay;
        return pushed;
    }
    if (!pushed) return std::nullopt;
    m_stickRepeatIn -= realDeltaSeconds;
    if (m_stickRepeatIn > 0.0f) return std::nullopt;
    // Adding the interval instead of assigning it carries the overshoot along: a timer at -0.01
    // becomes 0.19, so the average pace does not depend on the frame rate.
    m_stickRepeatIn += kStickRepeatInterval;
    return pushed;
}

engine::Button* WindowFocus::Focused(Qir_AWindow& window) {
    engine::Button* focused = window.focusedButton();
    // A focus that is unset, disabled or hidden falls back to the main action, which is stored
    // even when it is null.
    if (!focused || !CanTakeFocus(*focused)) {
        focused = window.MainActionButton();
        window.SetFocusedButton(focused);
    }
    return focused;
}

void WindowFocus::Move(Qir_AWindow& window, FocusDirection direction) {
    engine::Button* focused = Focused(window);
    const std::vector<engine::Button*> buttons = FocusableButtons(window);
    if (!focused || buttons.empty()) return;
    const std::vector<engine::UiRect> rects = RectsOf(buttons);
    // With no button in that direction the focus stays where it is.
    if (const std::optional<size_t> next = engine::FocusNavigator::Next(rects, IndexOf(buttons, focused), direction))
        FocusOn(window, *buttons[*next]);
}

void WindowFocus::Step(Qir_AWindow& window, bool backwards) {
    const std::vector<engine::Button*> buttons = FocusableButtons(window);
    if (buttons.empty()) return;
    const size_t count = buttons.size();
    // A focus missing from the list gives an index of count, clamped here to the last button, so a
    // forward step then lands on the first.
    const size_t at = std::min(IndexOf(buttons, Focused(window)), count - 1);
    // Both ends wrap. Adding count first keeps the unsigned subtraction from going below zero:
    // with 3 buttons, stepping back from 0 gives (0 + 3 - 1) % 3 = 2.
    FocusOn(window, *buttons[backwards ? (at + count - 1) % count : (at + 1) % count]);
}

// A button in a scrolled list is scrolled into view as the focus reaches it.
void WindowFocus::FocusOn(Qir_AWindow& window, engine::Button& button) {
    window.SetFocusedButton(&button);
    auto* scroll = button.gameObject().GetComponentInParent<engine::ScrollRect>();
    if (scroll && scroll->content()) scroll->ScrollToShow(*button.GetComponent<engine::RectTransform>());
}

void WindowFocus::PlaceFrame(engine::Button* on, engine::Scene& scene) {
    if (!on || !m_visible) {
        if (m_frame) m_frame->SetActive(false);
        return;
    }
    engine::GameObject* frame = Frame(scene);
    if (!frame) return;
    // The frame is a child of the focused button, so it moves along with it, and it is reparented
    // only when the focus has changed.
    if (frame->transform().parent() != &on->transform()) {
        frame->transform().SetParent(&on->transform(), false);
        frame->transform().SetAsLastSibling();
    }
    frame->SetActive(true);
}

engine::GameObject* WindowFocus::Frame(engine::Scene& scene) {
    // The frame is created on first need and then reused. Once loading has failed, the flag makes
    // later calls return null without another load or warning.
    if (m_frame || m_frameMissing) return m_frame.Get();
    QirResMgr* resources = QirResMgr::Instance();
    const std::shared_ptr<engine::Template> source =
        resources ? resources->Load<engine::Template>(kFrameTemplatePath) : nullptr;
    if (!source) {
        m_frameMissing = true;
        Debuger::LogWarning("WindowFocus: no focus frame template at " + std::string(kFrameTemplatePath) +
                            "; the focus works but does not show");
        return nullptr;
    }
    m_frame = engine::Instantiator::Instantiate(*source, scene);
    return m_frame.Get();
}

}  // namespace framework
