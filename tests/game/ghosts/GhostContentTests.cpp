/*
 * Checks that the ghost content loads and fits together: templates and animations must leave no
 * errors in the log, and a spawned ghost must have its agent, marker, head display and visual.
 * Both tests use ghosts that are spawned but never made active, so they see the state before a
 * match releases them.
 */
#include <gtest/gtest.h>

#include <string>

#include "GhostTest.h"
#include "engine/anim/AnimationState.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/GameObject.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "game/ghosts/GhostCharactor.h"
#include "game/ghosts/GhostSelfTarget.h"
#include "game/world/WorldLayers.h"

namespace ghost_test {
namespace {

using hushvale::GhostCharactor;
using hushvale::WorldLayers;

// Adds nothing to the shared fixture; it gives these tests a suite name of their own.
class GhostContentTest : public GhostTest {};

TEST_F(GhostContentTest, TheGhostTemplatesAndLibraryReadWithoutAProblem) {
    for (const char* path : {"CharactorPrefab/GhostCharactor", "CharactorPrefab/Ghost1", "CharactorPrefab/Ghost2",
                             "CharactorPrefab/Ghost3"}) {
        EXPECT_NE(engine::Resources::For(m_engine).Load<engine::Template>(path), nullptr) << path;
        EXPECT_FALSE(m_log.Contains(engine::LogSeverity::Error, path)) << path;
    }
    // Each look is spawned and run for five frames, so that errors raised while building or
    // animating it reach the log before the log is searched.
    for (int look = 1; look <= 3; ++look) SpawnGhost({0.0f, 0.0f}, look);
    Step(0.5, 0.1);
    EXPECT_FALSE(m_log.Contains(engine::LogSeverity::Error, "Anim/Ghost"));
    EXPECT_FALSE(m_log.Contains(engine::LogSeverity::Error, "Ghost"));
}

TEST_F(GhostContentTest, AGhostWearsItsLookOverItsAgentItsMarkerAndItsHead) {
    GhostCharactor& ghost = SpawnGhost({0.0f, 0.0f}, 2);
    EXPECT_EQ(ghost.gameObject().layer(), WorldLayers::kGhost);
    ASSERT_NE(ghost.Agent(), nullptr);
    EXPECT_GT(ghost.Agent()->speed(), 0.0f);
    EXPECT_FALSE(ghost.Agent()->enabled());  // until spawned
    ASSERT_NE(ghost.SelfTarget(), nullptr);
    // The marker sits on a layer of its own, apart from the ghost's, and has to lead back to the
    // ghost it belongs to.
    EXPECT_EQ(ghost.SelfTarget()->gameObject().layer(), WorldLayers::kGhostSelfTarget);
    EXPECT_EQ(ghost.SelfTarget()->AttachGhost(), &ghost);
    EXPECT_NE(ghost.HeadDisplay(), nullptr);
    EXPECT_FLOAT_EQ(ghost.RunConditionBloodPercent(), 0.3f);
    EXPECT_FLOAT_EQ(ghost.RuntimeRunawayBloodAddPercent(), 0.1f);

    ASSERT_NE(ghost.Visual(), nullptr);
    EXPECT_EQ(ghost.Visual()->name(), "Ghost2(Clone)");
    auto* skeleton = ghost.Visual()->GetComponent<engine::SkeletonAnimation>();
    ASSERT_NE(skeleton, nullptr);
    // Track 0 must already be playing right after the spawn, since no frame has been stepped yet.
    const engine::TrackEntry* playing = skeleton->animationState().GetCurrent(0);
    ASSERT_NE(playing, nullptr);
    EXPECT_EQ(playing->animationName(), "idle");

    // Another look for the next match replaces the first.
    ghost.UpdateMatchInfo(GhostPlace(3, 7));
    Step(0.1, 0.1);
    EXPECT_EQ(ghost.Visual()->name(), "Ghost3(Clone)");
    int looks = 0;
    // A frame has passed since the change, so a leftover Ghost2 would make the count 2. Every
    // direct child whose name starts with "Ghost" is counted, so other children of the template
    // must not begin with that word.
    for (engine::Transform* child : ghost.transform().children()) looks += child->gameObject().name().starts_with("Ghost");
    EXPECT_EQ(looks, 1);
}

}  // namespace
}  // namespace ghost_test
