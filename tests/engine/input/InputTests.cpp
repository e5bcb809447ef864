/*
 * Checks how queued input events become per-frame state. Tests inject key, pointer, mouse and
 * gamepad events, call BeginFrame to sample them, and then query the state, which holds until the
 * next BeginFrame. Several changes of one key or finger that arrive together are spread over
 * successive frames, so that none is lost to code that looks once per frame. The last test runs a
 * whole engine to show that it does this sampling itself, ahead of the components' Update.
 */
#include <gtest/gtest.h>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"

namespace engine {
namespace {

// Comparing the three flags as one value also catches a flag that is set when it should not be.
struct KeyState {
    bool held, down, up;
    bool operator==(const KeyState&) const = default;
};

KeyState StateOf(const Input& input, Key key) {
    return {input.GetKey(key), input.GetKeyDown(key), input.GetKeyUp(key)};
}

class InputTest : public ::testing::Test {
protected:
    // The phases of the finger over the frames, until it is gone.
    std::vector<TouchPhase> PhasesOf(int finger, int frames) {
        std::vector<TouchPhase> phases;
        // Each round advances m_input by one frame. A frame without the finger adds nothing, so a
        // result shorter than the frame count shows that the touch is gone.
        for (int i = 0; i < frames; ++i) {
            m_input.BeginFrame();
            if (const Touch* touch = m_input.FindTouch(finger))
                phases.push_back(touch->phase);
        }
        return phases;
    }

    Input m_input;
};

using Phases = std::vector<TouchPhase>;

TEST_F(InputTest, AKeyGoesDownIsHeldAndComesUpOneFrameEach) {
    m_input.InjectKeyDown(Key::Space);
    m_input.BeginFrame();
    EXPECT_EQ(StateOf(m_input, Key::Space), (KeyState{true, true, false}));
    EXPECT_TRUE(m_input.GetKeyDown(' '));  // the same key by its keycode
    m_input.BeginFrame();
    EXPECT_EQ(StateOf(m_input, Key::Space), (KeyState{true, false, false}));
    m_input.InjectKeyDown(Key::Space);  // a repeat while held changes nothing
    m_input.InjectKeyUp(Key::Space);
    m_input.BeginFrame();
    // The repeat did not count as a change, or the release would have been put off to a later
    // frame.
    EXPECT_EQ(StateOf(m_input, Key::Space), (KeyState{false, false, true}));
    m_input.BeginFrame();
    EXPECT_EQ(StateOf(m_input, Key::Space), (KeyState{false, false, false}));
    EXPECT_EQ(StateOf(m_input, Key::Return), (KeyState{false, false, false}));
}

TEST_F(InputTest, ChangesArrivingTogetherAreSpreadOverFrames) {
    m_input.InjectKeyDown(Key::W);
    m_input.InjectKeyUp(Key::W);
    m_input.InjectKeyDown(Key::W);
    m_input.InjectKeyDown(Key::A);  // another key is not held back
    // W takes one change per frame, so its down, up and down need three frames. A is injected last
    // and still arrives in the first, because the holding back is per key.
    m_input.BeginFrame();
    EXPECT_EQ(StateOf(m_input, Key::W), (KeyState{true, true, false}));
    EXPECT_TRUE(m_input.GetKeyDown(Key::A));
    m_input.BeginFrame();
    EXPECT_EQ(StateOf(m_input, Key::W), (KeyState{false, false, true}));
    m_input.BeginFrame();
    EXPECT_EQ(StateOf(m_input, Key::W), (KeyState{true, true, false}));
}

TEST_F(InputTest, ATouchBeginsMovesRestsAndEnds) {
    m_input.InjectPointerDown(1, {100, 200});
    m_input.BeginFrame();
    ASSERT_EQ(m_input.touches().size(), 1u);
    EXPECT_EQ(m_input.touches()[0].phase, TouchPhase::Began);
    EXPECT_EQ(m_input.touches()[0].position, (Vector2{100, 200}));

    m_input.InjectPointerMove(1, {110, 200});
    m_input.InjectPointerMove(1, {120, 190});
    m_input.BeginFrame();
    const Touch* touch = m_input.FindTouch(1);
    ASSERT_TRUE(touch);
    EXPECT_EQ(touch->phase, TouchPhase::Moved);
    // Moves within one frame add up: from {100, 200} by way of {110, 200} to {120, 190} is {20,
    // -10}.
    EXPECT_EQ(touch->deltaPosition, (Vector2{20, -10}));

    m_input.InjectPointerMove(1, {120, 190});  // no distance: it rests
    m_input.BeginFrame();
    EXPECT_EQ(m_input.FindTouch(1)->phase, TouchPhase::Stationary);
    EXPECT_EQ(m_input.FindTouch(1)->deltaPosition, (Vector2{0, 0}));

    m_input.InjectPointerUp(1, {125, 190});
    // The finger also moved 5 to the right as it lifted, yet the frame reports Ended and not
    // Moved. The second frame no longer has the touch.
    EXPECT_EQ(PhasesOf(1, 2), (Phases{TouchPhase::Ended}));
    EXPECT_TRUE(m_input.touches().empty());
}

TEST_F(InputTest, AQuickTapBetweenTwoFramesStillBeginsAndEnds) {
    m_input.InjectPointerDown(2, {5, 5});
    m_input.InjectPointerMove(2, {6, 6});
    m_input.InjectPointerUp(2, {7, 7});
    // Down and up each get a frame of their own, while the move between them adds no phase.
    // Without the spreading, a tap shorter than a frame would go unseen.
    EXPECT_EQ(PhasesOf(2, 4), (Phases{TouchPhase::Began, TouchPhase::Ended}));
}

TEST_F(InputTest, FingersAreIndependentAndStrayEventsAreDropped) {
    m_input.InjectPointerMove(9, {1, 1});  // never went down
    m_input.InjectPointerUp(9, {1, 1});
    m_input.InjectPointerDown(1, {10, 10});
    m_input.InjectPointerDown(2, {20, 20});
    m_input.BeginFrame();
    ASSERT_EQ(m_input.touches().size(), 2u);
    EXPECT_EQ(m_input.touches()[1].fingerId, 2);

    m_input.InjectPointerCancel(1);
    m_input.InjectPointerMove(2, {25, 20});
    m_input.BeginFrame();
    EXPECT_EQ(m_input.FindTouch(1)->phase, TouchPhase::Canceled);
    // A cancel carries no position, so the touch keeps its last known one.
    EXPECT_EQ(m_input.FindTouch(1)->position, (Vector2{10, 10}));
    EXPECT_EQ(m_input.FindTouch(2)->phase, TouchPhase::Moved);
    // A canceled touch is reported for one frame, like an ended one, and then leaves the list.
    m_input.BeginFrame();
    EXPECT_FALSE(m_input.FindTouch(1));
    EXPECT_EQ(m_input.FindTouch(2)->phase, TouchPhase::Stationary);
}

TEST_F(InputTest, TheMouseIsFingerZeroAndIsTrackedWhileHovering) {
    m_input.InjectMouseMove({30, 40});
    m_input.BeginFrame();
    EXPECT_EQ(m_input.mousePosition(), (Vector2{30, 40}));
    // Hovering updates the mouse position but makes no touch; that takes a press.
    EXPECT_TRUE(m_input.touches().empty());
    m_input.InjectPointerDown(Input::kMouseFinger, {50, 60});
    m_input.BeginFrame();
    EXPECT_EQ(m_input.mousePosition(), (Vector2{50, 60}));
    EXPECT_EQ(m_input.FindTouch(Input::kMouseFinger)->phase, TouchPhase::Began);
}

TEST(InputBackKeyTest, TheBackKeyIsEscapeAndroidBackOrGamepadB) {
    const std::function<void(Input&)> presses[] = {
        [](Input& input) { input.InjectKeyDown(Key::Escape); },
        [](Input& input) { input.InjectKeyDown(Key::AndroidBack); },
        [](Input& input) {
            // The pad has to be connected first, since buttons of an unconnected pad are dropped.
            input.Inject(GamepadConnectionEvent{7, true});
            input.Inject(GamepadButtonEvent{7, GamepadButton::B, true});
        },
    };
    for (const auto& press : presses) {
        // A fresh Input for each press, so that a key still held from the row before cannot affect
        // the result.
        Input input;
        press(input);
        input.BeginFrame();
        EXPECT_TRUE(input.GetBackKeyDown());
        input.BeginFrame();  // still held: not down again
        EXPECT_FALSE(input.GetBackKeyDown());
    }
    Input input;
    input.Inject(GamepadConnectionEvent{7, true});
    input.Inject(GamepadButtonEvent{7, GamepadButton::A, true});
    input.InjectKeyDown(Key::Return);
    input.BeginFrame();
    EXPECT_FALSE(input.GetBackKeyDown());
}

TEST_F(InputTest, GamepadsConnectAndAnswerForTheirButtonsAndStick) {
    std::vector<int> connected, disconnected;
    Connection onConnect = m_input.OnGamepadConnected().Subscribe([&](int pad) { connected.push_back(pad); });
    Connection onDisconnect =
        m_input.OnGamepadDisconnected().Subscribe([&](int pad) { disconnected.push_back(pad); });
    m_input.Inject(GamepadConnectionEvent{3, true});
    m_input.Inject(GamepadConnectionEvent{4, true});
    m_input.Inject(GamepadConnectionEvent{3, true});  // reported twice
    m_input.Inject(GamepadButtonEvent{4, GamepadButton::Start, true});
    m_input.Inject(GamepadButtonEvent{5, GamepadButton::X, true});  // not connected
    m_input.BeginFrame();
    // The second report of pad 3 raised no second event.
    EXPECT_EQ(connected, (std::vector<int>{3, 4}));
    EXPECT_EQ(m_input.gamepadCount(), 2);
    // The query names no pad: Start is held on pad 4, the second to connect, and still counts.
    EXPECT_TRUE(m_input.GetGamepadButtonDown(GamepadButton::Start));
    EXPECT_FALSE(m_input.GetGamepadButton(GamepadButton::X));

    m_input.Inject(GamepadButtonEvent{4, GamepadButton::Start, false});
    m_input.BeginFrame();
    EXPECT_TRUE(m_input.GetGamepadButtonUp(GamepadButton::Start));
    EXPECT_FALSE(m_input.GetGamepadButton(GamepadButton::Start));

    m_input.Inject(GamepadConnectionEvent{3, false});
    m_input.BeginFrame();
    EXPECT_EQ(disconnected, (std::vector<int>{3}));
    EXPECT_EQ(m_input.gamepadCount(), 1);
}

TEST_F(InputTest, TheStickHasADeadZoneAndReachesFullTilt) {
    struct Case {
        Vector2 raw;
        Vector2 expected;
    };
    // The expected values fit a dead zone of 0.2 on the length of the stick vector, with the rest
    // stretched over 0 to 1: (0.6 - 0.2) / 0.8 = 0.5. The first row has length 0.14 and so reads
    // as rest. The corner {1, 1} has length 1.41, which is limited to 1, leaving 0.70711 on each
    // axis.
    const Case cases[] = {
        {{0.1f, -0.1f}, {0, 0}},        {{0.2f, 0}, {0, 0}}, {{0.6f, 0}, {0.5f, 0}}, {{0, -1}, {0, -1}},
        {{1, 1}, {0.70711f, 0.70711f}},
    };
    m_input.Inject(GamepadConnectionEvent{0, true});
    for (const Case& c : cases) {
        m_input.Inject(GamepadStickEvent{0, c.raw});
        m_input.BeginFrame();
        EXPECT_NEAR(m_input.leftStick().x, c.expected.x, 1e-4f) << c.raw.x << ", " << c.raw.y;
        EXPECT_NEAR(m_input.leftStick().y, c.expected.y, 1e-4f) << c.raw.x << ", " << c.raw.y;
    }
    m_input.Inject(GamepadConnectionEvent{0, false});
    m_input.BeginFrame();
    // The stick was last at full tilt, so this zero comes from the disconnect; a value left behind
    // would keep steering with no pad there.
    EXPECT_EQ(m_input.leftStick(), (Vector2{0, 0}));
}

TEST_F(InputTest, PointerOverUiIsAnsweredByTheRegisteredQueryWhileItLasts) {
    // Without a registered query the answer is false.
    EXPECT_FALSE(m_input.IsPointerOverUi());
    Connection first = m_input.SetPointerOverUiQuery([](int finger) { return finger == 1; });
    EXPECT_TRUE(m_input.IsPointerOverUi(1));
    EXPECT_FALSE(m_input.IsPointerOverUi(0));

    Connection second = m_input.SetPointerOverUiQuery([](int) { return true; });
    first.Disconnect();  // must not drop the query that replaced it
    EXPECT_TRUE(m_input.IsPointerOverUi(0));
    second.Disconnect();
    // The first query would have said true for finger 1. A replaced query does not come back when
    // its successor goes.
    EXPECT_FALSE(m_input.IsPointerOverUi(1));
}

// Records what it saw of the back key in each Update.
class BackKeyProbe final : public Component {
public:
    std::vector<bool> seen;

protected:
    void Update() override { seen.push_back(Input::Of(engine()).GetBackKeyDown()); }
};

TEST(InputEngineTest, TheEngineSamplesInputOnceAtTheStartOfEachFrame) {
    Engine engine;
    Input& input = Input::Of(engine);
    EXPECT_EQ(&Input::Of(engine), &input);
    auto* probe = engine.scene().CreateGameObject("probe").AddComponent<BackKeyProbe>();
    constexpr double kFrame = 1.0 / 60.0;
    engine.Step(kFrame);
    input.InjectKeyDown(Key::Escape);
    EXPECT_FALSE(input.GetBackKeyDown());  // not until the frame samples it
    // The press is sampled before this frame's Update, so the probe sees it at once. Were input
    // sampled a second time within the frame, the key would already count as held and the probe
    // would miss the press.
    engine.Step(kFrame);
    engine.Step(kFrame);
    EXPECT_EQ(probe->seen, (std::vector<bool>{false, true, false}));
}

}  // namespace
}  // namespace engine
