/*
 * Plays touches and mouse input into the shipped joystick and checks its position, its knob and
 * the move events it raises. The fixture lays out the interface, answers whether a finger is over
 * a button and records the events; the helpers then inject one input and run one frame. A touch
 * off the buttons puts the stick under the finger, later movement yields a unit direction, and
 * letting go sends the stick back to its resting place. The tests also pin down which touches are
 * ignored and when the end of a move is reported, since a missing end would leave the character
 * walking.
 */
#include <gtest/gtest.h>

#include <vector>

#include "WorldTest.h"
#include "engine/core/Connection.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/resources/Instantiator.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "framework/windows/UiComponentTypes.h"
#include "game/match/GameResponse.h"
#include "game/presentation/JoyController.h"
#include "game/world/WorldComponentTypes.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using hushvale::GameResponse;
using hushvale::JoyController;

constexpr int kMouse = engine::Input::kMouseFinger;
constexpr int kFinger = 1;
// Screen pixels left of this are an interface button.
constexpr float kButtonRight = 100.0f;
// At x = 300 this is right of the button strip, so the stick may take the touch; the next point,
// at x = 50, lies within the strip.
constexpr Vector2 kTouchAt{300.0f, 700.0f};
constexpr Vector2 kOnTheButton{50.0f, 900.0f};

// The shipped joystick, laid out on the 540 x 960 headless screen every frame as the app's
// event system does, with a button strip along the screen's left edge.
class JoyControllerTest : public world_test::WorldTest {
protected:
    // The layout hook, the interface query and the subscriptions are in place before the stick is
    // created, so its first frame already runs with them. The resting position is read after that
    // frame, once the layout has placed the stick on the screen.
    JoyControllerTest() : input(engine::Input::Of(m_engine)) {
        hushvale::WorldComponentTypes::RegisterShared();
        framework::UiComponentTypes::EnsureRegistered();
        m_layout = m_engine.AddPhaseHook(engine::FramePhase::Input,
                                         [this] { engine::UiSystem::Of(m_engine).Layout(); });
        // A finger without a current touch counts as off the interface; otherwise its present x
        // position decides.
        m_overUi = input.SetPointerOverUiQuery([this](int finger) {
            const engine::Touch* touch = input.FindTouch(finger);
            return touch && touch->position.x < kButtonRight;
        });
        m_heard.push_back(GameResponse::OnUserBeginMove.Subscribe([this] { ++begins; }));
        m_heard.push_back(GameResponse::OnUserEndMove.Subscribe([this] { ++ends; }));
        m_heard.push_back(GameResponse::OnUserMove.Subscribe([this](float x, float y) {
            moves.push_back({x, y});
        }));
        const auto found =
            engine::Resources::For(m_engine).Load<engine::Template>(JoyController::kTemplatePath);
        if (found) engine::Instantiator::Instantiate(*found, scene());
        joy = JoyController::Instance();
        Frames(1);
        rest = StickOnScreen();
    }

    Vector2 StickOnScreen() const { return joy->transform().position().xy(); }
    Vector3 Knob() const { return joy->transform().Find("Point")->localPosition(); }
    void Press(Vector2 at, int finger = kMouse) { Step(&engine::Input::InjectPointerDown, finger, at); }
    void MoveFinger(Vector2 to, int finger = kMouse) { Step(&engine::Input::InjectPointerMove, finger, to); }
    void Lift(Vector2 at, int finger = kMouse) { Step(&engine::Input::InjectPointerUp, finger, at); }
    // Takes the Input method to call as a member pointer, so press, move and lift share the rule
    // of one frame per injected event.
    void Step(void (engine::Input::*inject)(int, Vector2), int finger, Vector2 at) {
        (input.*inject)(finger, at);
        Frames(1);
    }

    engine::Input& input;
    JoyController* joy = nullptr;
    // Where the stick stands on the screen after the first layout, in pixels; the release tests
    // expect it to come back here.
    Vector2 rest;
    int begins = 0;
    int ends = 0;
    // One entry for each OnUserMove event, so the length tells how often a direction was reported
    // as well as which.
    std::vector<Vector2> moves;

private:
    engine::Connection m_layout;
    engine::Connection m_overUi;
    // The handlers write to the counters and the list declared above. Members are destroyed in
    // reverse order, so these connections go before the data that their handlers touch.
    std::vector<engine::Connection> m_heard;
};

void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

TEST_F(JoyControllerTest, TheShippedStickRestsWhereItsTemplateSaysWithItsKnobInTheMiddle) {
    ASSERT_NE(joy, nullptr);
    EXPECT_EQ(joy->gameObject().name(), "Stick");
    // Anchored 400 canvas units above the bottom centre; the 540 px screen shows the 1080
    // unit canvas at half size.
    ExpectNear(rest, {270.0f, 200.0f});
    // OriginPos is in canvas units while rest is in screen pixels, so the same place reads as 400
    // here and 200 above.
    ExpectNear(joy->OriginPos(), {0.0f, 400.0f});
    EXPECT_FLOAT_EQ(Knob().xy().Length(), 0.0f);
    EXPECT_FALSE(joy->IsTouchingJoy());
}

// Drawn at its native size, the knob at its full reach stays inside the base's round.
TEST_F(JoyControllerTest, TheKnobAtItsRadiusStaysOnTheBaseArt) {
    const auto* base = joy->GetComponent<engine::Image>();
    const auto* knob = joy->transform().Find("Point")->gameObject().GetComponent<engine::Image>();
    ASSERT_NE(base, nullptr);
    ASSERT_NE(knob, nullptr);
    ASSERT_NE(base->sprite(), nullptr);
    ASSERT_NE(knob->sprite(), nullptr);
    EXPECT_FALSE(base->raycastTarget());  // the stick never hides touches from itself
    EXPECT_FALSE(knob->raycastTarget());
    const Vector2 baseSize = joy->GetComponent<engine::RectTransform>()->sizeDelta();
    const Vector2 knobSize =
        joy->transform().Find("Point")->gameObject().GetComponent<engine::RectTransform>()->sizeDelta();
    // The knob's centre can move out by kKnobRadius and its art reaches half its width further;
    // the sum must fit within half the base on both axes.
    EXPECT_LE(JoyController::kKnobRadius + knobSize.x / 2.0f, baseSize.x / 2.0f);
    EXPECT_LE(JoyController::kKnobRadius + knobSize.x / 2.0f, baseSize.y / 2.0f);
}

class JoyFingerTest : public JoyControllerTest, public ::testing::WithParamInterface<int> {};

// The mouse and a touch finger must behave alike. The resting frames check that a held touch is
// not reported as a new beginning.
TEST_P(JoyFingerTest, ATouchOffTheInterfacePutsTheStickUnderItAndBeginsOnce) {
    Press(kTouchAt, GetParam());
    ExpectNear(StickOnScreen(), kTouchAt);
    EXPECT_TRUE(joy->IsTouchingJoy());
    EXPECT_EQ(begins, 1);
    Frames(3);  // resting
    EXPECT_EQ(begins, 1);
    EXPECT_EQ(ends, 0);
}

INSTANTIATE_TEST_SUITE_P(MouseAndTouch, JoyFingerTest, ::testing::Values(kMouse, kFinger));

// A finger offset and the direction it should give, which is the offset divided by its length.
struct SteerCase {
    const char* name;
    Vector2 offset;  // screen pixels from the stick
    Vector2 direction;
};

void PrintTo(const SteerCase& c, std::ostream* out) {
    *out << c.name;
}

class JoySteerTest : public JoyControllerTest, public ::testing::WithParamInterface<SteerCase> {};

// Only the frame with the movement reports a direction; the press before it adds none, hence
// exactly one entry. The knob is placed from the direction rather than the distance, so a nudge of
// 2 pixels pushes it out as far as a sweep of 650.
TEST_P(JoySteerTest, AMoveGivesAUnitDirectionAndTheKnobSitsAtItsRadius) {
    const SteerCase& c = GetParam();
    Press(kTouchAt);
    MoveFinger(kTouchAt + c.offset);
    ASSERT_EQ(moves.size(), 1u);
    ExpectNear(moves.back(), c.direction);
    ExpectNear(joy->TouchDir().xy(), c.direction);
    EXPECT_FLOAT_EQ(joy->TouchDir().z, 0.0f);
    ExpectNear(Knob().xy(), c.direction * JoyController::kKnobRadius);
    ExpectNear(StickOnScreen(), kTouchAt);  // the stick stays where the touch began
}

// Diagonal has a length of 50, so (-30, 40) becomes (-0.6, 0.8). BackOnTheCentre has no length to
// divide by and must give zero instead of an invalid number.
INSTANTIATE_TEST_SUITE_P(Cases, JoySteerTest,
                         ::testing::Values(SteerCase{"ANudge", {2.0f, 0.0f}, {1.0f, 0.0f}},
                                           SteerCase{"FarAcrossTheScreen", {0.0f, -650.0f}, {0.0f, -1.0f}},
                                           SteerCase{"Diagonal", {-30.0f, 40.0f}, {-0.6f, 0.8f}},
                                           SteerCase{"BackOnTheCentre", {0.0f, 0.0f}, {0.0f, 0.0f}}));

// A direction is reported again in each frame while the finger rests: one for the move and three
// for the frames after it make four.
TEST_F(JoyControllerTest, AFingerRestingOnTheStickKeepsTheLastDirection) {
    Press(kTouchAt);
    MoveFinger(kTouchAt + Vector2{0.0f, 50.0f});
    Frames(3);
    ASSERT_EQ(moves.size(), 4u);
    for (const Vector2 move : moves) ExpectNear(move, {0.0f, 1.0f});
}

// The last touch's direction would otherwise walk the character off on its own.
TEST_F(JoyControllerTest, ANewTouchDoesNotInheritTheLastOnesDirection) {
    Press(kTouchAt);
    MoveFinger(kTouchAt + Vector2{0.0f, 50.0f});
    Lift(kTouchAt + Vector2{0.0f, 50.0f});
    // Dropping the first touch's reports leaves the second one to be judged by its own.
    moves.clear();
    Press(kTouchAt);
    Frames(1);
    ASSERT_FALSE(moves.empty());
    ExpectNear(moves.back(), {0.0f, 0.0f});
}

// The two ways a touch can end; a stick in use must treat them the same.
enum class Release { Lift, Cancel };

class JoyReleaseTest : public JoyControllerTest, public ::testing::WithParamInterface<Release> {};

// The finger ends at (500, 200), far from the stick, so the return to rest cannot depend on where
// it was released. The two extra frames would reveal an end that is reported more than once.
TEST_P(JoyReleaseTest, LettingGoFarFromTheCentreReturnsToRestAndEndsOnce) {
    Press(kTouchAt, kFinger);
    MoveFinger(kTouchAt + Vector2{200.0f, -500.0f}, kFinger);
    if (GetParam() == Release::Lift) {
        Lift(kTouchAt + Vector2{200.0f, -500.0f}, kFinger);
    } else {
        // A cancel carries no position, so it cannot go through Step and needs its own frame.
        input.InjectPointerCancel(kFinger);
        Frames(1);
    }
    Frames(2);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(joy->IsTouchingJoy());
    ExpectNear(StickOnScreen(), rest);
    EXPECT_FLOAT_EQ(Knob().xy().Length(), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(LiftAndCancel, JoyReleaseTest, ::testing::Values(Release::Lift, Release::Cancel));

// The finger moves from x = 50 to 60 and stays on the strip, so the stick never takes it. Lifting
// it still raises OnUserEndMove, which means that listeners must accept an end without a matching
// beginning.
TEST_F(JoyControllerTest, ATapOnAButtonLeavesTheStickButStillEndsTheMove) {
    Press(kOnTheButton);
    MoveFinger(kOnTheButton + Vector2{10.0f, 0.0f});
    EXPECT_EQ(begins, 0);
    EXPECT_TRUE(moves.empty());
    EXPECT_FALSE(joy->IsTouchingJoy());
    ExpectNear(StickOnScreen(), rest);

    Lift(kOnTheButton + Vector2{10.0f, 0.0f});
    EXPECT_EQ(ends, 1);
    ExpectNear(StickOnScreen(), rest);
}

// Unlike a lift, a cancelled touch that began on a button raises no end event.
TEST_F(JoyControllerTest, ACancelWithoutTheStickReportsNothing) {
    Press(kOnTheButton);
    input.InjectPointerCancel(kMouse);
    Frames(1);
    EXPECT_EQ(ends, 0);
}

// The second finger lands off the interface and moves 200 pixels down, which would give (0, -1) if
// it steered. The first one has not moved, so reported directions must stay zero.
TEST_F(JoyControllerTest, OnlyTheFirstTouchSteers) {
    Press(kTouchAt, kMouse);
    Press({450.0f, 300.0f}, kFinger);
    MoveFinger({450.0f, 100.0f}, kFinger);
    ExpectNear(StickOnScreen(), kTouchAt);
    EXPECT_EQ(begins, 1);
    for (const Vector2 move : moves) ExpectNear(move, {0.0f, 0.0f});
}

// Hidden mid-drag (a popup, the survivor reaching its bed), nobody is left walking.
TEST_F(JoyControllerTest, HidingTheStickWhileHeldEndsTheMove) {
    Press(kTouchAt);
    MoveFinger(kTouchAt + Vector2{50.0f, 0.0f});
    joy->gameObject().SetActive(false);
    // The count is checked without running a frame, so the end must be raised during SetActive
    // itself; a hidden object could not be relied on to report it later.
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(joy->IsTouchingJoy());

    // The finger is lifted while the stick is hidden. Showing the stick afterwards must neither
    // report a second end nor leave it where the touch was.
    Lift(kTouchAt + Vector2{50.0f, 0.0f});
    joy->gameObject().SetActive(true);
    Frames(1);
    EXPECT_EQ(ends, 1);
    ExpectNear(StickOnScreen(), rest);
}

}  // namespace
