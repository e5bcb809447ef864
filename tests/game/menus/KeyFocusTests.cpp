/*
 * Plays the main menu by keyboard and by gamepad, with a pointer used only to show that it still
 * works beside them. The parameterised tests steer the focus to a menu button, open its window,
 * leave it once through its way out and once by the back key, and check where the menu's focus is
 * afterwards. Use turns each logical press into a key or a pad button by the case's device, so one
 * test body serves both. The second fixture checks the stick's repeat timing, the Tab order and
 * the focus frame. Input is injected as events and takes effect as frames run, so each helper
 * advances the engine after injecting.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "MenuTest.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/windows/Qir_WindowCloseControl.h"
#include "framework/windows/WindowFocus.h"
#include "game/menus/LookChoiceItem.h"
#include "game/menus/Panel_Main.h"

namespace menus_test {
namespace {

using engine::GamepadButton;
using engine::Key;
using hushvale::Panel_Main;

// One way of playing the menus without a pointer: keys, or a gamepad's d-pad and buttons.
enum class Device { Keyboard, Gamepad };

struct Controls {
    Key up, down, left, right, press, back;
    GamepadButton padUp, padDown, padLeft, padRight, padPress, padBack;
};
// Filled by position, so the order must stay that of the fields above: six keys, then the six pad
// buttons in the same sequence.
constexpr Controls kControls{Key::Up,          Key::Down,          Key::Left,          Key::Right,
                             Key::Return,      Key::Escape,        GamepadButton::DpadUp, GamepadButton::DpadDown,
                             GamepadButton::DpadLeft, GamepadButton::DpadRight, GamepadButton::A, GamepadButton::B};

// A window the main menu opens, and the menu's button that opens it.
struct MenuWindow {
    const char* button;  // under Panel_Main
    const char* window;
    // The lobby takes the menu's place: the menu shows anew afterwards, its focus on its
    // main action (the start button, which opens the lobby again).
    bool replacesTheMenu = false;
};

struct FocusCase {
    MenuWindow opened;
    Device device;
};

// googletest finds this by argument-dependent lookup, so it has to stay in the namespace of
// FocusCase. Failures then name the window and device.
void PrintTo(const FocusCase& value, std::ostream* out) {
    *out << value.opened.window << (value.device == Device::Keyboard ? " by keys" : " by gamepad");
}

// Button paths are relative to Panel_Main, and the window names are compared with className().
// Only the lobby's row sets the third field.
constexpr MenuWindow kMenuWindows[] = {
    {"Safe/SettingBtn", "Panel_Setting"}, {"Safe/LifeStoryBtn", "Panel_LifeStory"}, {"Safe/ShopBtn", "Panel_Shop"},
    {"Safe/StageBtn", "Panel_Stage"},     {"Safe/EndlessBtn", "Panel_Match", true},
};

class KeyFocusTest : public MenuTest, public ::testing::WithParamInterface<FocusCase> {
protected:
    static constexpr double kAnimationSeconds = 1.0;
    // More steps than any window needs to reach any of its buttons.
    static constexpr int kMostSteps = 16;

    // googletest sets the parameter before it constructs the fixture, so GetParam works here. The
    // frame lets the connection be processed before the first button event arrives.
    KeyFocusTest() {
        if (GetParam().device == Device::Gamepad) {
            engine::Input::Of(m_engine).Inject(engine::GamepadConnectionEvent{0, true});
            Frames(1);
        }
    }

    // Press and release fall in separate frames, so each call is one complete push and the next
    // call starts from a released button.
    void Pad(GamepadButton button) {
        engine::Input& input = engine::Input::Of(m_engine);
        input.Inject(engine::GamepadButtonEvent{0, button, true});
        Frames(1);
        input.Inject(engine::GamepadButtonEvent{0, button, false});
        Frames(1);
    }
    void Use(Key key, GamepadButton button) {
        GetParam().device == Device::Keyboard ? PressKey(key) : Pad(button);
    }
    void Press() { Use(kControls.press, kControls.padPress); }
    void Back() { Use(kControls.back, kControls.padBack); }

    framework::Qir_AWindow* Top() { return ui().GetCurrentTopWindow(); }
    // Centres are taken from canvas rectangles, which puts buttons under different parents into
    // one common space to compare.
    static engine::Vector2 Centre(const engine::Button& button) {
        return button.GetComponent<engine::RectTransform>()->canvasRect().center();
    }
    // Arrows (or the d-pad) towards the button, one step at a time, as a player looking at
    // the screen would press them; true once the focus is on it.
    bool FocusOn(framework::Qir_AWindow& window, const engine::Button& target) {
        for (int step = 0; step < kMostSteps; ++step) {
            // Before the first press nothing has the focus, so the direction is reckoned from the
            // main action, where the focus will start.
            const engine::Button* at = window.focusedButton() ? window.focusedButton() : window.MainActionButton();
            // Standing on the target is not enough when it is merely the main action: the window
            // must really have a focused button.
            if (at == &target && window.focusedButton()) return true;
            // If the target is the main action and nothing is focused yet, the distance is zero
            // and gives no direction. An upward step stands in, to bring the focus into being, and
            // later steps lead back if it moved off.
            const engine::Vector2 way = at == &target ? engine::Vector2{0.0f, 1.0f} : Centre(target) - Centre(*at);
            // Takes the axis with the longer distance, and the vertical one on a tie. A target 100
            // to the right and 300 below gives (100, -300), so the step is down, since y grows
            // upwards.
            if (std::abs(way.y) >= std::abs(way.x))
                way.y > 0.0f ? Use(kControls.up, kControls.padUp) : Use(kControls.down, kControls.padDown);
            else
                way.x > 0.0f ? Use(kControls.right, kControls.padRight) : Use(kControls.left, kControls.padLeft);
        }
        // The loop checks before it steps, so the last step's result is looked at here.
        return window.focusedButton() == &target;
    }
    engine::Button& MenuButton(const char* path) {
        engine::Transform* found = ui().GetWindow<Panel_Main>()->transform().Find(path);
        EXPECT_NE(found, nullptr) << path;
        return *found->gameObject().GetComponent<engine::Button>();
    }
    // Returns null for a window without a close control, which the test reports as having no way
    // out.
    static engine::Button* WayOut(framework::Qir_AWindow& window) {
        framework::Qir_WindowCloseControl* control = window.CloseControl();
        return control ? control->button() : nullptr;
    }
    // Works both the first time and with a focus left elsewhere, because FocusOn starts from
    // wherever the focus is. The window returned is the top one, and its class name is checked
    // against the case.
    framework::Qir_AWindow& OpenFromTheMenu() {
        Panel_Main& menu = *ui().GetWindow<Panel_Main>();
        engine::Button& opener = MenuButton(GetParam().opened.button);
        EXPECT_TRUE(FocusOn(menu, opener)) << "the menu's focus never reached " << GetParam().opened.button;
        Press();
        Seconds(kAnimationSeconds);
        framework::Qir_AWindow* top = Top();
        EXPECT_TRUE(top && top->className() == GetParam().opened.window)
            << "on top: " << (top ? top->className() : "nothing");
        return *top;
    }
};

TEST_P(KeyFocusTest, TheMenuOpensTheWindowAndItsWayOutAndBackLeaveItWithoutAPointer) {
    Show<Panel_Main>();
    Panel_Main& menu = *ui().GetWindow<Panel_Main>();
    EXPECT_EQ(menu.MainActionButton(), &MenuButton("Safe/EndlessBtn")) << "the focus starts on the start button";

    framework::Qir_AWindow& window = OpenFromTheMenu();
    ASSERT_EQ(Top(), &window);
    engine::Button* out = WayOut(window);
    ASSERT_NE(out, nullptr) << GetParam().opened.window << " has no way out";
    ASSERT_TRUE(FocusOn(window, *out)) << "the focus never reached " << out->gameObject().name();
    EXPECT_TRUE(ui().focus().frameShown()) << "the focus is shown once the keys move it";
    Press();
    Seconds(kAnimationSeconds);
    EXPECT_FALSE(ShownNamed(GetParam().opened.window)) << "its way out, pressed, left it open";
    ASSERT_TRUE(Shown<Panel_Main>());
    // After the lobby the menu is shown afresh, so no button is focused yet. After the other
    // windows it was still there underneath, and the opener keeps the focus.
    if (GetParam().opened.replacesTheMenu)
        EXPECT_EQ(menu.focusedButton(), nullptr) << "shown anew, the menu starts on its main action";
    else
        EXPECT_EQ(menu.focusedButton(), &MenuButton(GetParam().opened.button)) << "the menu keeps its focus";

    // Works in both cases without steering: either the opener still has the focus, or nothing has
    // and the press falls to the main action, which is the lobby's opener.
    Press();  // the focus opens the same window again
    Seconds(kAnimationSeconds);
    ASSERT_TRUE(ShownNamed(GetParam().opened.window));
    // The focus is not moved to the way out first, so back has to work from wherever it is in the
    // window.
    Back();
    Seconds(kAnimationSeconds);
    EXPECT_FALSE(ShownNamed(GetParam().opened.window)) << "back did not leave it";
    EXPECT_TRUE(Shown<Panel_Main>());
}

std::vector<FocusCase> Cases() {
    std::vector<FocusCase> cases;
    // Two devices times five windows gives ten cases.
    for (const Device device : {Device::Keyboard, Device::Gamepad}) {
        for (const MenuWindow& window : kMenuWindows) cases.push_back({window, device});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(MainMenu, KeyFocusTest, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<FocusCase>& info) {
                             // Window and device together keep the names unique, as googletest
                             // requires, for example Panel_ShopByKeys and Panel_ShopByGamepad.
                             return std::string(info.param.opened.window) +
                                    (info.param.device == Device::Keyboard ? "ByKeys" : "ByGamepad");
                         });

// Every test here starts with the menu shown, a gamepad connected and no focus moved yet.
class KeyFocusOnTheMenu : public MenuTest {
protected:
    KeyFocusOnTheMenu() {
        Show<Panel_Main>();
        engine::Input::Of(m_engine).Inject(engine::GamepadConnectionEvent{0, true});
        Frames(1);
    }
    Panel_Main& menu() { return *ui().GetWindow<Panel_Main>(); }
    std::string Focused() { return menu().focusedButton() ? menu().focusedButton()->gameObject().name() : "none"; }
    // A value stays in force until the next call, so holding the stick is just letting time pass,
    // and letting go needs an explicit zero.
    void Stick(engine::Vector2 value) {
        engine::Input::Of(m_engine).Inject(engine::GamepadStickEvent{0, value});
        Frames(1);
    }
    engine::Button& Card(size_t index) {
        return *menu().ManRow().Cards().at(index)->gameObject().GetComponentInChildren<engine::Button>();
    }
};

TEST_F(KeyFocusOnTheMenu, TheStickMovesOncePerPushThenRepeatsWhileHeld) {
    Stick({0.0f, 0.9f});  // up from the start button, to the middle card
    ASSERT_EQ(menu().focusedButton(), &Card(2)) << Focused();
    // Back to the centre ends the first push. The next one then counts as new, and its larger x
    // part moves the focus right.
    Stick({0.0f, 0.0f});
    Stick({0.8f, 0.1f});
    EXPECT_EQ(menu().focusedButton(), &Card(3)) << Focused();
    // Stick has already run one frame, so this stops one frame short of the delay. The three
    // frames after it end two frames past the delay, enough for one repeat, from card 3 to card 4.
    Seconds(framework::WindowFocus::kStickRepeatDelay - kFrameSeconds * 2);
    EXPECT_EQ(menu().focusedButton(), &Card(3)) << "held, but not yet for the repeat delay";
    Seconds(kFrameSeconds * 3);
    EXPECT_EQ(menu().focusedButton(), &Card(4)) << "held past the delay, it goes on";
}

TEST_F(KeyFocusOnTheMenu, TabWalksTheReadingOrderAndATapHidesTheFrameButKeepsThePointerWorking) {
    PressKey(Key::Tab);  // from the start button to the one under it
    EXPECT_EQ(Focused(), "StageBtn");
    PressKey(Key::Tab);
    EXPECT_EQ(Focused(), "OnlineBtn");
    PressKey(Key::Tab);  // round to the top: the settings button
    EXPECT_EQ(Focused(), "SettingBtn");
    EXPECT_TRUE(ui().focus().frameShown());
    // The shop button is not the focused one, which is the settings button by now, so the window
    // can only have opened through the pointer.
    Click(menu().transform().Find("Safe/ShopBtn")->gameObject().GetComponent<engine::Button>());
    Seconds(1.0);
    EXPECT_TRUE(ShownNamed("Panel_Shop")) << "the pointer works beside the keys";
    EXPECT_FALSE(ui().focus().frameShown()) << "a tap hides the focus frame";
}

}  // namespace
}  // namespace menus_test
