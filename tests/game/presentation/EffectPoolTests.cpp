/*
 * Tests the pools of effect copies that GameEffController lends out at a position or under a
 * moving object. A request takes a free copy and shows it, and the copy becomes free again when
 * its animation ends, its seconds run out or its user hides it. When no copy is free the request
 * is refused with null and nothing new is made. Animated and still effects are kept apart, each
 * with its own play call.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PresentationTest.h"
#include "engine/anim/FrameAnimator.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/presentation/GameEffController.h"

namespace presentation_test {
namespace {

using hushvale::GameEffController;

constexpr engine::Vector3 kAtDoor{3.5f, 1.5f, 0.0f};
// Longer than every shipped clip plays once.
constexpr double kPastAnyClip = 1.0;

class EffectPoolTest : public PresentationTest {
protected:
    EffectPoolTest() : effects(*GameEffController::Instance()) {}

    // Plays until a request is refused; answers how many were shown.
    int PlayUntilRefused(const std::string& name, int second) {
        // No time passes inside the loop, so no copy can finish and the count equals the copies
        // that were free at the start. It ends only because the pool has a fixed size.
        int shown = 0;
        while (effects.PlayEff(name, kAtDoor, second)) ++shown;
        return shown;
    }

    GameEffController& effects;
};

struct PoolSize {
    const char* name;
    size_t copies;
};

TEST_F(EffectPoolTest, EveryShippedEffectHasItsPoolMadeAtBoot) {
    // Each name is paired with its exact number of copies, so changing a pool's size means
    // changing this table too.
    const PoolSize animated[] = {{"猎梦者攻击门", 5}, {"猎梦者震撼", 10}, {"Miss", 10},
                                 {"猎梦者狂暴", 3},   {"能量罩", 3},      {"建造烟雾", 3}};
    for (const PoolSize& pool : animated) {
        SCOPED_TRACE(pool.name);
        EXPECT_EQ(effects.EffCopyCount(pool.name), pool.copies);
        // Drawn over what they stand on.
        engine::FrameAnimator* shown = effects.PlayEff(pool.name, kAtDoor, 0);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->GetComponent<engine::SpriteRenderer>()->sortingOrder(),
                  GameEffController::kAnimatedOrder);
        EXPECT_EQ(shown->transform().position(), kAtDoor);
    }
    // The net is a still effect with a single copy, so one user at a time can have it.
    EXPECT_EQ(effects.StaticEffCopyCount("诱捕大网"), 1u);
    engine::Transform* net = effects.PlayStaticEff("诱捕大网", kAtDoor, 0);
    ASSERT_NE(net, nullptr);
    EXPECT_EQ(net->gameObject().GetComponent<engine::SpriteRenderer>()->sortingOrder(),
              GameEffController::kStaticOrder);
    EXPECT_FALSE(m_log.Contains(engine::LogSeverity::Error, "GameEffController"));
}

TEST_F(EffectPoolTest, ABusyPoolDropsTheRequestAndNeverGrows) {
    // The eleventh request is the one refused, and the pool still counts ten afterwards.
    EXPECT_EQ(PlayUntilRefused("Miss", 0), 10);
    EXPECT_EQ(effects.EffCopyCount("Miss"), 10u);

    // Once the misses have played, the same ten copies serve again.
    Step(kPastAnyClip);
    EXPECT_EQ(PlayUntilRefused("Miss", 0), 10);
    // A full set of five although the ten misses are all in use, since one busy pool does not hold
    // back another.
    EXPECT_EQ(PlayUntilRefused("猎梦者攻击门", 0), 5);
}

TEST_F(EffectPoolTest, AnUnknownNameShowsNothingAndReportsNothing) {
    engine::GameObject& ghost = scene().CreateGameObject("Ghost");
    // Drops whatever was logged before, so the count at the end covers only the requests made
    // here.
    m_log.Clear();
    EXPECT_EQ(effects.PlayEff("猎梦者跳舞", kAtDoor, 0), nullptr);
    EXPECT_EQ(effects.PlayStaticEff("猎梦者跳舞", kAtDoor, 2), nullptr);
    // An animated name is no still effect, and the other way round.
    EXPECT_EQ(effects.PlayStaticEff("Miss", kAtDoor, 0), nullptr);
    EXPECT_EQ(effects.PlayEff("诱捕大网", kAtDoor, 0), nullptr);
    effects.PlayFollowEff(ghost.transform(), "猎梦者跳舞", {0, 1, 0});
    // A follow request returns nothing, so the absence of a child is how the refusal shows.
    EXPECT_EQ(ghost.transform().childCount(), 0u);
    EXPECT_EQ(m_log.Count(engine::LogSeverity::Error), 0u);
}

TEST_F(EffectPoolTest, ATimedEffectHidesAfterItsSeconds) {
    engine::FrameAnimator* shock = effects.PlayEff("猎梦者震撼", kAtDoor, 3);
    ASSERT_NE(shock, nullptr);
    // 2.8 s is just short of the 3 s asked for and the next step makes 3.2 s. The margin keeps the
    // check clear of frame rounding.
    Step(2.8);
    EXPECT_TRUE(shock->gameObject().activeSelf());
    Step(0.4);
    EXPECT_FALSE(shock->gameObject().activeSelf());
}

TEST_F(EffectPoolTest, AnUntimedEffectHidesWhenItsAnimationEnds) {
    // Five frames at ten a second.
    engine::FrameAnimator* smoke = effects.PlayEff("建造烟雾", kAtDoor, 0);
    ASSERT_NE(smoke, nullptr);
    EXPECT_TRUE(smoke->IsName("建造烟雾"));
    // Five frames at ten a second last 0.5 s. At 0.3 s the smoke is still playing and at 0.65 s it
    // has ended, with no seconds given to hide it.
    Step(0.3);
    EXPECT_TRUE(smoke->gameObject().activeSelf());
    Step(0.35);
    EXPECT_FALSE(smoke->gameObject().activeSelf());
}

TEST_F(EffectPoolTest, AStillEffectWithoutSecondsStaysUntilItsUserHidesIt) {
    engine::Transform* net = effects.PlayStaticEff("诱捕大网", kAtDoor, 0);
    ASSERT_NE(net, nullptr);
    Step(10.0);
    EXPECT_TRUE(net->gameObject().activeSelf());
    // The only copy is still out after ten seconds, so a second request gets null and does not
    // move the net already shown.
    EXPECT_EQ(effects.PlayStaticEff("诱捕大网", kAtDoor, 0), nullptr);

    // Switching the object off is all its user does to give the copy back; the next request
    // receives the same object.
    net->gameObject().SetActive(false);
    EXPECT_EQ(effects.PlayStaticEff("诱捕大网", kAtDoor, 2), net);
    Step(1.8);
    EXPECT_TRUE(net->gameObject().activeSelf());
    Step(0.4);
    EXPECT_FALSE(net->gameObject().activeSelf());
}

// A copy hidden early by its user and played again is not hidden by its first request's timer.
TEST_F(EffectPoolTest, APlayAgainOutlivesTheEarlierRequestsTimer) {
    engine::Transform* net = effects.PlayStaticEff("诱捕大网", kAtDoor, 2);
    ASSERT_NE(net, nullptr);
    Step(1.0);
    net->gameObject().SetActive(false);
    ASSERT_EQ(effects.PlayStaticEff("诱捕大网", kAtDoor, 0), net);
    // The first request's 2 s would run out one second into this step. The net was played again
    // without seconds, so that old timer must no longer hide it.
    Step(2.0);
    EXPECT_TRUE(net->gameObject().activeSelf());
}

TEST_F(EffectPoolTest, AFollowingEffectPlaysUnderItsObjectAndComesBackToThePool) {
    engine::GameObject& ghost = scene().CreateGameObject("Ghost");
    ghost.transform().SetPosition({5.0f, 5.0f, 0.0f});
    effects.PlayFollowEff(ghost.transform(), "Miss", {0.0f, 1.0f, 0.0f});
    ASSERT_EQ(ghost.transform().childCount(), 1u);
    // This reference stays valid when the copy leaves the ghost, because the object is moved back
    // to the pool and not destroyed. It is used again below for that reason.
    engine::Transform& miss = *ghost.transform().GetChild(0);
    EXPECT_EQ(miss.localPosition(), (engine::Vector3{0.0f, 1.0f, 0.0f}));
    // The offset is relative to the ghost: (5, 5) plus (0, 1) gives (5, 6).
    EXPECT_EQ(miss.position(), (engine::Vector3{5.0f, 6.0f, 0.0f}));

    // Hiding the ghost does not free its miss for others while it plays.
    ghost.SetActive(false);
    // Nine, not ten: the copy under the hidden ghost cannot be seen but is still in use. Judging a
    // copy free by whether it is visible in the scene would hand it out twice.
    EXPECT_EQ(PlayUntilRefused("Miss", 0), 9);
    ghost.SetActive(true);

    Step(kPastAnyClip);
    // The copy has to leave its ghost when the clip ends. If it stayed a child, destroying the
    // ghost would destroy it too and the pool would be one short.
    EXPECT_EQ(ghost.transform().childCount(), 0u);
    EXPECT_FALSE(miss.gameObject().activeSelf());
    // The ghost's end does not take a pool copy with it.
    scene().Destroy(ghost);
    // Gives the ghost's destruction a frame to take effect before the pool is counted.
    Step(kFrameSeconds);
    // All ten can be played again: the nine from the loop have ended as well, and the one that
    // followed the ghost has come back.
    EXPECT_EQ(PlayUntilRefused("Miss", 0), 10);
}

}  // namespace
}  // namespace presentation_test
