/*
 * Checks the static match events: raising one that has no subscribers, and how long the handlers
 * of a component last. The events are shared by the whole process, so the fixture empties them
 * after each test. Without that, a subscription made in one test would still be there in the next.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "game/match/GameResponse.h"

namespace {

using hushvale::GameEvent;
using hushvale::GameResponse;

class GameResponseTest : public ::testing::Test {
protected:
    void TearDown() override { GameResponse::ClearAll(); }
};

TEST_F(GameResponseTest, RaisingAnEmptySlotDoesNothing) {
    EXPECT_TRUE(GameResponse::OnGameOver.IsEmpty());
    GameResponse::OnGameOver.Raise(true);
}

TEST_F(GameResponseTest, AComponentSubscribedTwiceIsCalledTwiceAndNotAfterDestruction) {
    engine::Engine engine;
    struct Hud final : engine::Component {
        std::vector<GameEvent> seen;
    };
    engine::GameObject& go = engine.scene().CreateGameObject("hud");
    Hud* hud = go.AddComponent<Hud>();
    for (int i = 0; i < 2; ++i) {
        // The component passed first ties each handler to its life. The lambda holds a bare
        // pointer to it, so a handler that stayed behind would write into a destroyed object.
        GameResponse::OnGameEvent.Subscribe(*hud, [hud](GameEvent e) { hud->seen.push_back(e); });
    }
    GameResponse::OnGameEvent.Raise(GameEvent::GhostKillPeople);
    EXPECT_EQ(hud->seen.size(), 2u);
    engine.scene().Destroy(go);
    GameResponse::OnGameEvent.Raise(GameEvent::GhostDefeated);  // must not touch the destroyed hud
    EXPECT_TRUE(GameResponse::OnGameEvent.IsEmpty());
}

}  // namespace
