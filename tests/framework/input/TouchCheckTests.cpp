/*
 * Feeds pointers into the engine's input and checks which touch QirTouchCheck follows and what it
 * reports. The fixture owns the engine, answers the over-UI question from uiFinger and writes
 * begin, stay and end reports to one log. Injected input reaches the log when a frame is stepped,
 * whereas ForceEndTouch reports its end immediately.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/input/Input.h"
#include "framework/input/QirTouchCheck.h"

namespace {

using engine::Vector2;
using framework::QirTouchCheck;
using framework::TouchInfo;

class TouchCheckTest : public ::testing::Test {
protected:
    TouchCheckTest() : input(engine::Input::Of(m_engine)) {
        // The connection is kept in the last member, which is destroyed first, while the engine
        // and the uiFinger that the query reads still exist.
        m_overUi = input.SetPointerOverUiQuery([this](int finger) { return finger == uiFinger; });
        check = QirTouchCheck::CreateMain();
        check->onTouchBegin().Subscribe([this](const TouchInfo& t) { Write("begin", t); }).Release();
        check->onTouchStay().Subscribe([this](const TouchInfo& t) { Write("stay", t); }).Release();
        check->onTouchEnd().Subscribe([this](const TouchInfo& t) { Write("end", t); }).Release();
    }

    void Write(const char* what, const TouchInfo& info) {
        // Writes x alone, cut to a whole number, so tests give their touches different x values to
        // tell them apart.
        log.push_back(std::string(what) + " " + std::to_string(static_cast<int>(info.currentPoint.x)) +
                      (info.isMoved ? " moved" : ""));
    }
    void Step() { m_engine.Step(1.0 / 60.0); }

    engine::Engine m_engine;
    engine::Input& input;
    // Matches none of the fingers the tests use, so no touch counts as over the UI until a test
    // sets it.
    int uiFinger = -1;
    QirTouchCheck* check = nullptr;
    std::vector<std::string> log;

private:
    engine::Connection m_overUi;
};

TEST_F(TouchCheckTest, OneTouchIsFollowedFromItsBeginToItsEnd) {
    EXPECT_EQ(QirTouchCheck::main(), check);
    EXPECT_EQ(QirTouchCheck::CreateMain(), check) << "made once";
    EXPECT_EQ(check->gameObject().name(), QirTouchCheck::kDetectorName);

    input.InjectPointerDown(1, {10, 10});
    Step();
    input.InjectPointerMove(1, {30, 10});
    Step();
    // A frame without movement: isMoved describes the current frame and not the whole touch, so
    // this stay is logged without "moved".
    Step();
    input.InjectPointerUp(1, {30, 10});
    Step();
    // One frame past the end, to show that the end is reported once.
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"begin 10", "stay 30 moved", "stay 30", "end 30"}));
    TouchInfo info;
    EXPECT_FALSE(check->GetTouchInfo(info));
}

TEST_F(TouchCheckTest, ATouchThatBeginsOverTheUiIsIgnoredAndTheNextOneTracked) {
    uiFinger = 1;
    input.InjectPointerDown(1, {10, 10});
    Step();
    EXPECT_TRUE(log.empty());
    input.InjectPointerDown(2, {50, 50});
    Step();
    EXPECT_EQ(log, std::vector<std::string>{"begin 50"});
    TouchInfo info;
    ASSERT_TRUE(check->GetTouchInfo(info));
    EXPECT_EQ(info.firstPoint, Vector2(50, 50));

    // Finger 1 is still held and no longer barred by the UI, and finger 3 is new, yet the detector
    // stays with finger 2.
    check->SetIgnoredOnUI(false);
    input.InjectPointerDown(3, {90, 90});
    Step();
    EXPECT_EQ(log.back(), "stay 50") << "one touch at a time";
}

TEST_F(TouchCheckTest, ForcingTheEndReportsItOnceAndLetsTheTouchGo) {
    // This handler calls ForceEndTouch again while the end is being reported; unless the touch is
    // already let go by then, the calls would never stop.
    check->onTouchEnd().Subscribe([this](const TouchInfo&) { check->ForceEndTouch(); }).Release();
    input.InjectPointerDown(1, {10, 10});
    Step();
    check->ForceEndTouch();
    EXPECT_EQ(log, (std::vector<std::string>{"begin 10", "end 10"}))
        << "an end handler forcing the end is no loop";
    Step();
    EXPECT_EQ(log.size(), 2u) << "the finger still down is not taken up again";
    check->ForceEndTouch();
    EXPECT_EQ(log.size(), 2u);
}

TEST_F(TouchCheckTest, DisablingDropsTheTouchWithoutAReport) {
    input.InjectPointerDown(1, {10, 10});
    Step();
    // Switched off and on between two frames, so the touch has to be dropped by the call itself;
    // otherwise the release below would log an end.
    check->SetEnabled(false);
    check->SetEnabled(true);
    input.InjectPointerUp(1, {10, 10});
    Step();
    EXPECT_EQ(log, std::vector<std::string>{"begin 10"});
}

}  // namespace
