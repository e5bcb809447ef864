/*
 * Runs a window's moves, scalings and delayed actions through engine frames and checks when their
 * effects and callbacks come. A test starts an action on the shared window, advances the engine
 * with Step, then reads the target's transform or the strings that the callbacks pushed to the
 * log. Durations count in game time, so a time scale of 0 holds moves and delays back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "framework/tween/Qir_AUITween.h"

namespace {

using engine::Vector3;

class TestWindow final : public framework::Qir_AUITween {};

class WindowTweens : public ::testing::Test {
protected:
    // A frame is 0.02 s, so a duration of 0.1 s takes five frames.
    static constexpr double kFrame = 1.0 / 50.0;

    WindowTweens()
        : windowObject(m_engine.scene().CreateGameObject("window")),
          window(*windowObject.AddComponent<TestWindow>()),
          target(m_engine.scene().CreateGameObject("target", &windowObject.transform())) {}

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) m_engine.Step(kFrame);
    }

    // Members are initialised in declaration order: the engine must come first, since the objects
    // below are created in its scene.
    engine::Engine m_engine;
    engine::GameObject& windowObject;
    TestWindow& window;
    engine::GameObject& target;
    std::vector<std::string> log;
};

TEST_F(WindowTweens, AMoveAppliesItsStartAtOnceAndLandsExactlyOnItsEnd) {
    window.MoveTo(&target, {0, 0, 0}, {100, 50, 0}, 0.1f, [this] { log.push_back("done"); });
    EXPECT_EQ(target.transform().localPosition(), Vector3(0, 0, 0));
    Step();
    EXPECT_NEAR(target.transform().localPosition().x, 20.0f, 1e-3f) << "linear without a curve";
    Step(3);
    EXPECT_TRUE(log.empty());
    Step();
    EXPECT_EQ(target.transform().localPosition(), Vector3(100, 50, 0));
    EXPECT_EQ(log, std::vector<std::string>{"done"});
}

TEST_F(WindowTweens, AZeroDurationFinishesAtTheNextFrame) {
    window.ScaleTo(&target, {0, 0, 0}, {2, 2, 2}, 0.0f, [this] { log.push_back("done"); });
    EXPECT_EQ(target.transform().localScale(), Vector3(0, 0, 0));
    Step();
    EXPECT_EQ(target.transform().localScale(), Vector3(2, 2, 2));
    EXPECT_EQ(log.size(), 1u);
}

TEST_F(WindowTweens, ACurveShapesTheWayAndMayOvershoot) {
    // After three frames progress is 0.6 and the curve returns 0.9, hence x = 90. At the end the
    // curve would return 1.5, yet the target lands on 100, not 150.
    window.MoveTo(&target, {0, 0, 0}, {100, 0, 0}, 0.1f, {}, [](float p) { return p * 1.5f; });
    Step(3);
    EXPECT_NEAR(target.transform().localPosition().x, 90.0f, 1e-3f);
    Step(2);
    EXPECT_EQ(target.transform().localPosition().x, 100.0f) << "the end is exact whatever the curve";
}

TEST_F(WindowTweens, AMoveRunsInGameTime) {
    window.MoveTo(&target, {0, 0, 0}, {100, 0, 0}, 0.1f);
    m_engine.time().SetTimeScale(0.0f);
    Step(10);
    EXPECT_EQ(target.transform().localPosition().x, 0.0f);
}

TEST_F(WindowTweens, AMissingOrVanishingTargetStillCompletes) {
    // Without a target the callback runs inside the call itself, before any frame.
    window.MoveTo(nullptr, {}, {1, 1, 1}, 1.0f, [this] { log.push_back("no target"); });
    EXPECT_EQ(log, std::vector<std::string>{"no target"});
    window.MoveTo(&target, {}, {1, 1, 1}, 1.0f, [this] { log.push_back("gone"); });
    Step();
    m_engine.scene().Destroy(target);
    Step();
    EXPECT_EQ(log.back(), "gone");
}

TEST_F(WindowTweens, DelayedActionsWaitGameTimeAndNeedTheWindow) {
    window.DelayDoAction(0.1f, [this] { log.push_back("delayed"); });
    window.DelayDoAction(-5.0f, [this] { log.push_back("negative"); });
    window.DelayDoAction(0.1f, nullptr);
    Step();
    EXPECT_EQ(log, std::vector<std::string>{"negative"}) << "a negative delay is no delay";
    m_engine.time().SetTimeScale(0.0f);
    Step(20);
    EXPECT_EQ(log.size(), 1u);
    m_engine.time().SetTimeScale(1.0f);
    // One frame counted before the freeze and five count after it, 0.12 s in all, which is past
    // the 0.1 s delay. The null action falls due here too and must be tolerated.
    Step(5);
    EXPECT_EQ(log.back(), "delayed");
}

TEST_F(WindowTweens, AnActionOnTheWindowStopsWhileItIsHiddenOthersGoOn) {
    // The second argument ties the action to the window: with true it stalls while the window is
    // inactive, with false it still runs.
    window.DelayDoAction(0.05f, true, [this] { log.push_back("own"); });
    window.DelayDoAction(0.05f, false, [this] { log.push_back("manager"); });
    windowObject.SetActive(false);
    Step(10);
    EXPECT_EQ(log, std::vector<std::string>{"manager"});
}

TEST_F(WindowTweens, ADestroyedWindowRunsNoDelayedAction) {
    window.DelayDoAction(0.05f, [this] { log.push_back("late"); });
    window.DelayDoActionNextFrame([this] { log.push_back("next"); });
    m_engine.scene().Destroy(windowObject);
    Step(10);
    EXPECT_TRUE(log.empty());
}

TEST_F(WindowTweens, NextFrameAndEndOfFrameActionsComeInTheirFrames) {
    window.DelayDoActionNextFrame(
        [this] { log.push_back("next frame " + std::to_string(m_engine.time().frameCount())); });
    window.DelayDoAction(0.0f, false, true, [this] {
        log.push_back("end of frame " + std::to_string(m_engine.time().frameCount()));
    });
    // Both actions belong to the first frame; the two extra frames would show an action that ran
    // again.
    Step(3);
    EXPECT_EQ(log, (std::vector<std::string>{"next frame 1", "end of frame 1"}));
}

}  // namespace
