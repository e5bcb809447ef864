/*
 * Checks the translation of SDL events into engine input. Small helpers build events by hand, the
 * fixture feeds them to a source that writes into an Input, and BeginFrame makes the result
 * visible to queries. Positions pass through a pointer mapping from window coordinates, with y
 * down, to canvas coordinates, with y up. The last test lets SDL produce the events itself, from a
 * virtual game controller.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "engine/input/Input.h"
#include "engine/input/SdlInputSource.h"

namespace engine {
namespace {

constexpr float kTolerance = 1e-3f;

// SDL_Event is a union whose structs begin with the same type field, so setting key.type also sets
// event.type.
SDL_Event KeyEvent(Uint32 type, SDL_Keycode key, bool repeat = false) {
    SDL_Event event{};
    event.key.type = type;
    event.key.keysym.sym = key;
    event.key.repeat = repeat;
    return event;
}

// The default which stands for an ordinary mouse. SDL_TOUCH_MOUSEID marks the mouse events that
// SDL derives from touches.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event event{};
    event.button.type = type;
    event.button.button = button;
    event.button.which = which;
    event.button.x = x;
    event.button.y = y;
    return event;
}

// buttons is the mask of buttons held during the motion; 0 means hovering.
SDL_Event MouseMotion(int x, int y, Uint32 buttons) {
    SDL_Event event{};
    event.motion.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    event.motion.state = buttons;
    return event;
}

// Finger positions are fractions of the window from 0 to 1, not window points as for the mouse,
// and y also runs down.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
    SDL_Event event{};
    event.tfinger.type = type;
    event.tfinger.fingerId = finger;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
}

TEST(PointerMappingTest, MapsWindowPointsOntoTheCanvasWithYUp) {
    struct Case {
        const char* what;
        PointerMapping mapping;
        Vector2 point;  // window points, y down
        Vector2 expected;
    };
    // Points are scaled to pixels, flipped, and shifted by the bars. High density: {100, 160}
    // doubles to {200, 320}, and 1920 - 320 = 1600. Bars left and right: 230 - 230 = 0 and 960 -
    // 960 = 0. Bars above and below: 1160 - 100 = 1060 counted from the bottom, less the bar of
    // 100, is 960.
    const Case cases[] = {
        {"plain", {{540, 960}, {540, 960}, {0, 0}, {540, 960}}, {100, 160}, {100, 800}},
        {"high density", {{540, 960}, {1080, 1920}, {0, 0}, {1080, 1920}}, {100, 160}, {200, 1600}},
        {"bars left and right", {{1000, 960}, {1000, 960}, {230, 0}, {540, 960}}, {230, 960}, {0, 0}},
        {"bars above and below", {{540, 1160}, {540, 1160}, {0, 100}, {540, 960}}, {540, 100}, {540, 960}},
    };
    for (const Case& c : cases) {
        const Vector2 mapped = c.mapping.FromWindowPoint(c.point);
        EXPECT_NEAR(mapped.x, c.expected.x, kTolerance) << c.what;
        EXPECT_NEAR(mapped.y, c.expected.y, kTolerance) << c.what;
    }
    const PointerMapping hiDpi{{540, 960}, {1080, 1920}, {0, 0}, {1080, 1920}};
    // Half of 1080 is 540; a quarter down from the top leaves 0.75 * 1920 = 1440.
    EXPECT_EQ(hiDpi.FromNormalized({0.5f, 0.25f}), (Vector2{540, 1440}));
}

class SdlInputSourceTest : public ::testing::Test {
protected:
    void Feed(const SDL_Event& event) { m_source.Handle(event); }

    Input m_input;
    // Takes the Input to write to, so m_input has to be declared before it.
    SdlInputSource m_source{m_input};
};

TEST_F(SdlInputSourceTest, KeysArriveByKeycodeAndRepeatsAreIgnored) {
    Feed(KeyEvent(SDL_KEYDOWN, SDLK_ESCAPE));
    m_input.BeginFrame();
    EXPECT_TRUE(m_input.GetBackKeyDown());
    Feed(KeyEvent(SDL_KEYDOWN, SDLK_ESCAPE, true));
    m_input.BeginFrame();
    EXPECT_FALSE(m_input.GetKeyDown(Key::Escape));
    Feed(KeyEvent(SDL_KEYUP, SDLK_ESCAPE));
    m_input.BeginFrame();
    EXPECT_TRUE(m_input.GetKeyUp(Key::Escape));
}

TEST_F(SdlInputSourceTest, TheLeftMouseButtonIsFingerZeroOnTheCanvas) {
    m_source.SetMapping({{1000, 960}, {1000, 960}, {230, 0}, {540, 960}});
    Feed(MouseMotion(300, 100, 0));
    Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 330, 160));
    Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT));
    m_input.BeginFrame();
    // The hover made no touch, and neither did the right button.
    ASSERT_EQ(m_input.touches().size(), 1u);
    const Touch& touch = m_input.touches()[0];
    EXPECT_EQ(touch.fingerId, Input::kMouseFinger);
    // 330 less the left bar of 230 is 100, and 960 - 160 = 800.
    EXPECT_EQ(touch.position, (Vector2{100, 800}));

    Feed(MouseMotion(340, 160, SDL_BUTTON_LMASK));
    m_input.BeginFrame();
    EXPECT_EQ(m_input.FindTouch(0)->phase, TouchPhase::Moved);
    EXPECT_EQ(m_input.mousePosition(), (Vector2{110, 800}));
    Feed(MouseButton(SDL_MOUSEBUTTONUP, 340, 160));
    m_input.BeginFrame();
    EXPECT_EQ(m_input.FindTouch(0)->phase, TouchPhase::Ended);
}

TEST_F(SdlInputSourceTest, TouchesAreFingersFromOneAndTheirMadeUpMouseIsIgnored) {
    Feed(Finger(SDL_FINGERDOWN, 9001, 0.5f, 0.5f));
    // This press lies where the finger already is; counting it would turn one touch into two.
    Feed(MouseButton(SDL_MOUSEBUTTONDOWN, 270, 480, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
    Feed(Finger(SDL_FINGERDOWN, 42, 0.0f, 1.0f));
    m_input.BeginFrame();
    ASSERT_EQ(m_input.touches().size(), 2u);
    // SDL's finger ids can be large and arbitrary, so they are replaced by small ones in order of
    // arrival: 9001 becomes 1 and 42 becomes 2. With no mapping set, the canvas is 540 by 960,
    // which puts the centre at {270, 480}.
    EXPECT_EQ(m_input.FindTouch(1)->position, (Vector2{270, 480}));
    EXPECT_EQ(m_input.FindTouch(2)->position, (Vector2{0, 0}));
    EXPECT_FALSE(m_input.FindTouch(Input::kMouseFinger));

    Feed(Finger(SDL_FINGERUP, 9001, 0.5f, 0.5f));
    Feed(Finger(SDL_FINGERMOTION, 77, 0.1f, 0.1f));  // unknown finger
    m_input.BeginFrame();
    // The frame before reported the end of finger 1; this one removes it from the list.
    m_input.BeginFrame();
    Feed(Finger(SDL_FINGERDOWN, 5, 0.25f, 0.0f));  // takes the free id 1 again
    m_input.BeginFrame();
    ASSERT_TRUE(m_input.FindTouch(1));
    EXPECT_EQ(m_input.FindTouch(1)->position, (Vector2{135, 960}));
    EXPECT_EQ(m_input.touches().size(), 2u);
}

TEST_F(SdlInputSourceTest, AVirtualGameControllerConnectsPressesAndTilts) {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    const int device = SDL_JoystickAttachVirtualEx(&desc);
    // Attaching fails where SDL has no support for virtual joysticks, which says nothing about the
    // source, so the test is skipped.
    if (device < 0)
        GTEST_SKIP() << "no virtual joysticks here: " << SDL_GetError();
    // The open handle is needed to set the virtual buttons and axes below.
    SDL_Joystick* joystick = SDL_JoystickOpen(device);
    ASSERT_TRUE(joystick);
    // One simulated frame: SDL turns the virtual device's state into events, they are drained into
    // the source, and BeginFrame samples them, in that order.
    auto pump = [&] {
        SDL_JoystickUpdate();
        SDL_PumpEvents();
        SDL_Event event;
        while (SDL_PollEvent(&event)) Feed(event);
        m_input.BeginFrame();
    };
    pump();
    ASSERT_EQ(m_input.gamepadCount(), 1);

    SDL_JoystickSetVirtualButton(joystick, SDL_CONTROLLER_BUTTON_B, 1);
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTX, SDL_JOYSTICK_AXIS_MAX);
    SDL_JoystickSetVirtualAxis(joystick, SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
    pump();
    EXPECT_TRUE(m_input.GetBackKeyDown());
    // Both axes are at their limit, and the diagonal is cut to length 1, which leaves 0.70711 on
    // each.
    EXPECT_NEAR(m_input.leftStick().x, 0.70711f, 1e-3f);
    EXPECT_NEAR(m_input.leftStick().y, 0.70711f, 1e-3f);  // pushed away: up

    SDL_JoystickClose(joystick);
    SDL_JoystickDetachVirtual(device);
    pump();
    EXPECT_EQ(m_input.gamepadCount(), 0);
}

}  // namespace
}  // namespace engine
