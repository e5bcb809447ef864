/*
 * Checks that the busy match demo sets up a full, heavy scene and that this scene lasts. The test
 * sets up one seeded match, inspects rooms, menu and camera before any frame of its own, then runs
 * frames while refilling the ghosts. The later checks depend on the setup having succeeded, so a
 * failed setup ends the test at once.
 */
#include <gtest/gtest.h>

#include "app/demos/BusyMatchDemo.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/NullRenderer.h"
#include "game/data/ConfigController.h"
#include "game/data/PropConfig.h"
#include "game/economy/BuildController.h"
#include "game/ghosts/GhostCharactor.h"
#include "game/match/GameMain.h"
#include "game/menus/Panel_Main.h"
#include "game/presentation/CameraController.h"
#include "game/sim/MatchRunner.h"
#include "game/sim/SimSettings.h"
#include "game/world/RoomController.h"
#include "game/world/RoomPropsObj.h"
#include "game/world/UpLevelPlaceObj.h"

namespace hushvale {
namespace {

// Ten seconds of game time: without its blood kept full, the ghost falls within five.
constexpr int kFramesUnderFire = 200;

TEST(BusyMatchDemo, FillsEveryOccupiedRoomAtTheTopLevelAndKeepsTheMatchGoingUnderFire) {
    engine::NullRenderer renderer;
    MatchRunner runner(1, SimSettings::kDefaultFrameSeconds, renderer);
    ASSERT_TRUE(BusyMatchDemo::SetUp(runner));

    int occupied = 0;
    for (RoomController* room : runner.Main().GetAllRoomController()) {
        // Rooms without a survivor are passed over and may stay unbuilt.
        if (!room->isHasAttahCharactor()) continue;
        ++occupied;
        BuildController& builder = *room->RoomBuildController();
        EXPECT_EQ(builder.FindEmptyPlace(), nullptr) << "room " << room->RoomId;
        for (const auto& [cell, place] : builder.FillPlaceObj()) {
            const RoomPropsObj* prop = place->TargetProp();
            ASSERT_NE(prop, nullptr);
            // The expected level comes from each prop's own configuration, so props with different
            // top levels are each held to their own.
            EXPECT_EQ(prop->Level(), ConfigController::Instance()->GetPropConfig(prop->PropName())->MaxLevel())
                << prop->PropName() << " in room " << room->RoomId;
        }
    }
    // Without this count the loop above would pass even if no room were occupied.
    EXPECT_EQ(occupied, MatchRunner::kSurvivorPlaces);
    // What is drawn is the match, seen where the ghost is, not the menu over it.
    const auto* menu = runner.Engine().scene().FindObjectOfType<Panel_Main>(true);
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(menu->IsShown());
    const auto* camera = runner.Engine().scene().FindObjectOfType<CameraController>();
    ASSERT_NE(camera, nullptr);
    ASSERT_NE(camera->Charactor(), nullptr);
    // The camera's target must carry the ghost component; a camera following a survivor would fail
    // here.
    EXPECT_NE(camera->Charactor()->GetComponent<GhostCharactor>(), nullptr);
    EXPECT_FALSE(camera->openMapMove) << "following, not waiting for a finger";

    for (int frame = 0; frame < kFramesUnderFire; ++frame) {
        runner.Frame();
        // The refill follows every frame, so damage from one frame does not add up with the next.
        BusyMatchDemo::KeepGhostsStanding();
    }
    EXPECT_TRUE(runner.Main().IsRunningGame());
    EXPECT_FALSE(runner.Main().CheckAllGhostDied());
}

}  // namespace
}  // namespace hushvale
