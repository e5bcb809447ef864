/*
 * Checks how the match camera follows a target, is dragged by the finger, stays inside the map
 * limits and keeps a view zone the size of what it shows. The fixture builds a camera by hand and
 * steps the world frame by frame. GameResponse events start and end the match, and injected
 * pointer input does the dragging. Following works while the map is closed; dragging and looking
 * at a place need it open, and dragging needs a running match as well. Some tests swap in the
 * shipped template's camera to check its own settings.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "WorldTest.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/ScopedScreenSize.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/resources/Instantiator.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "game/ghosts/BaseGhostController.h"
#include "game/match/GameResponse.h"
#include "game/presentation/CameraController.h"
#include "game/presentation/ViewCheckController.h"
#include "game/world/DoorPropObj.h"
#include "game/world/LevelLoader.h"
#include "game/world/RoomController.h"
#include "game/world/WorldComponentTypes.h"
#include "game/world/WorldLayers.h"

namespace {

using engine::Vector2;
using engine::Vector3;
using hushvale::CameraController;
using hushvale::GameResponse;
using hushvale::MapLimits;
using hushvale::ViewCheckController;

constexpr float kCameraZ = -10.0f;
constexpr float kHalfHeight = 8.0f;  // units
// On the 540 x 960 headless screen: half a view of 4.5 x 8 units, 60 pixels a unit.
constexpr float kHalfWidth = kHalfHeight * 540.0f / 960.0f;
// 960 pixels over 16 units gives 60, so a drag of 3 units is 180 pixels.
constexpr float kPixelsPerUnit = 960.0f / (2.0f * kHalfHeight);
// With half a view of 4.5 x 8 units, the camera's centre can go from 4.5 to 18.5 across and from 8
// to 25 up. The expected positions below follow from these ranges.
constexpr MapLimits kLevelSized{
    .TopLimit = 33.0f, .BottomLimit = 0.0f, .LeftLimit = 0.0f, .RightLimit = 23.0f};


// The least that makes a ghost: `mine` tells a player's ghost from the computer's, and being hurt
// does nothing.
class StandInGhost final : public hushvale::BaseGhostController {
public:
    explicit StandInGhost(bool mine) { isMine = mine; }
    void OnHurt(hushvale::RoomController*, float) override {}
};

class CameraControllerTest : public world_test::WorldTest {
protected:
    CameraControllerTest() {
        // The types are registered before the camera is made. The Camera is added, with its half
        // height set, before the controller that reads it.
        hushvale::WorldComponentTypes::RegisterShared();
        engine::GameObject& object = scene().CreateGameObject("Main Camera");
        object.transform().SetPosition({0.0f, 0.0f, kCameraZ});
        object.AddComponent<engine::Camera>()->SetOrthographicSize(kHalfHeight);
        camera = object.AddComponent<CameraController>();
    }
    // The events are static and outlive the test, so their handlers are cleared to keep the next
    // test from calling into this one's objects.
    void TearDown() override { GameResponse::ClearAll(); }

    Vector3 CameraPosition() const { return camera->transform().position(); }
    // Keeps the depth, which ExpectAt compares with kCameraZ on every call.
    void PlaceCamera(Vector2 at) { camera->transform().SetPosition({at.x, at.y, kCameraZ}); }
    engine::GameObject& Target(Vector2 at) {
        engine::GameObject& target = scene().CreateGameObject("Target");
        MoveTo(target, at);
        return target;
    }
    // Meets all the conditions for a drag: known limits, a match under way and an open map. The
    // map is opened after the event, as in the gate test.
    void StartDragging() {
        camera->SetMapLimits(kLevelSized);
        GameResponse::OnBeforeStartGame.Raise();
        camera->openMapMove = true;
    }
    // The mouse (finger 0) goes down at `from`, moves to `to` and is lifted, a frame each.
    void Drag(Vector2 from, Vector2 to) {
        engine::Input& input = engine::Input::Of(m_engine);
        input.InjectPointerDown(engine::Input::kMouseFinger, from);
        // Press, move and lift each get a frame of their own, so the camera sees a held pointer
        // move and not a press and release at once.
        Frames(1);
        input.InjectPointerMove(engine::Input::kMouseFinger, to);
        Frames(1);
        input.InjectPointerUp(engine::Input::kMouseFinger, to);
        Frames(1);
    }
    void DragWorldUnits(Vector2 units) {
        // The drag starts at the centre of the 540 x 960 screen. Three units to the right
        // therefore end at x = 270 + 180 = 450, still on the screen.
        const Vector2 from{270.0f, 480.0f};
        Drag(from, from + units * kPixelsPerUnit);
    }

    // The template's camera in place of the fixture's own.
    engine::GameObject* ShippedCamera() {
        const auto found =
            engine::Resources::For(m_engine).Load<engine::Template>(CameraController::kTemplatePath);
        if (!found) return nullptr;
        // From here on the fixture's `camera` must not be used; tests go through the returned
        // object. If the template can't be loaded, the function returns null before this and the
        // fixture's camera stays.
        scene().Destroy(camera->gameObject());
        return engine::Instantiator::Instantiate(*found, scene());
    }

    CameraController* camera = nullptr;
};

// Allows for small rounding in x and y, and checks the depth as well, so no move may bring the
// camera closer or take it away.
void ExpectAt(Vector3 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_FLOAT_EQ(actual.z, kCameraZ);
}

TEST_F(CameraControllerTest, ReadsItsHalfViewFromTheCameraAndTheScreen) {
    EXPECT_EQ(camera->MainCamera(), camera->GetComponent<engine::Camera>());
    // Both values are half the view, 8 and 4.5 units, although their names say height and width.
    EXPECT_FLOAT_EQ(camera->CameraHeight(), kHalfHeight);
    EXPECT_FLOAT_EQ(camera->CameraWidth(), kHalfWidth);
}

TEST_F(CameraControllerTest, FollowsItsCharactorAfterEachFrameKeepingItsDepth) {
    engine::GameObject& target = Target({5.0f, 7.0f});
    // No limits have been set in this test, so the target's position is taken as it is, even the
    // negative y further down.
    camera->UpdateLockViewCharactor(target.transform());
    Frames(1);
    ExpectAt(CameraPosition(), {5.0f, 7.0f});
    // The target carries no ghost at all, which counts as not watching a computer ghost.
    EXPECT_FALSE(camera->IsAIGhostView());

    MoveTo(target, {6.0f, -2.0f});
    Frames(1);
    ExpectAt(CameraPosition(), {6.0f, -2.0f});
}

TEST_F(CameraControllerTest, KnowsWhenItWatchesAComputerGhostUntilTheNextMatch) {
    engine::GameObject& computer = Target({1.0f, 1.0f});
    computer.AddComponent<StandInGhost>(false);
    engine::GameObject& players = Target({2.0f, 2.0f});
    players.AddComponent<StandInGhost>(true);

    camera->UpdateLockViewCharactor(players.transform());
    EXPECT_FALSE(camera->IsAIGhostView());
    camera->UpdateLockViewCharactor(computer.transform());
    EXPECT_TRUE(camera->IsAIGhostView());
    // The start of a match clears the state even though the camera was last pointed at the
    // computer's ghost.
    GameResponse::OnBeforeStartGame.Raise();
    EXPECT_FALSE(camera->IsAIGhostView());
}

TEST_F(CameraControllerTest, FollowingStaysInsideTheLimits) {
    camera->SetMapLimits(kLevelSized);
    // The target is outside the map, to the left of the range and above it. The camera stops at x
    // = 0 + 4.5 and y = 33 - 8 = 25.
    engine::GameObject& target = Target({0.0f, 40.0f});
    camera->UpdateLockViewCharactor(target.transform());
    Frames(1);
    ExpectAt(CameraPosition(), {kHalfWidth, 33.0f - kHalfHeight});
}

TEST_F(CameraControllerTest, AnOpenMapIsNotFollowedAndReleasingForgetsTheCharactor) {
    engine::GameObject& target = Target({5.0f, 7.0f});
    camera->UpdateLockViewCharactor(target.transform());
    // The target is still set, but an open map belongs to the finger, so the camera stays where it
    // was.
    camera->SetMapMove(true);
    Frames(1);
    ExpectAt(CameraPosition(), {0.0f, 0.0f});

    // Closed first, so that the open map found after ReleaseLockView can only be that call's
    // doing.
    camera->SetMapMove(false);
    camera->ReleaseLockView();
    EXPECT_TRUE(camera->openMapMove);
    EXPECT_EQ(camera->Charactor(), nullptr);
    Frames(1);
    ExpectAt(CameraPosition(), {0.0f, 0.0f});
}

TEST_F(CameraControllerTest, DraggingTheFingerRightMovesTheCameraLeftByAsMuch) {
    StartDragging();
    PlaceCamera({10.0f, 15.0f});
    // The map follows the finger, so the camera goes the other way: 10 - 3 = 7. The second drag of
    // {-1, 2} gives 7 + 1 = 8 and 15 - 2 = 13, both inside the limits.
    DragWorldUnits({3.0f, 0.0f});
    ExpectAt(CameraPosition(), {7.0f, 15.0f});

    DragWorldUnits({-1.0f, 2.0f});
    ExpectAt(CameraPosition(), {8.0f, 13.0f});
}

TEST_F(CameraControllerTest, ALimitStopsTheDrag) {
    StartDragging();
    PlaceCamera({5.0f, 15.0f});
    // 5 - 3 would be 2, but the left edge of the view would then lie outside the map, so the
    // camera stops at 4.5.
    DragWorldUnits({3.0f, 0.0f});
    ExpectAt(CameraPosition(), {kHalfWidth, 15.0f});
}

// `matchEnded` is raised after `matchStarted`, so the two together mean a match that has run and
// finished. `moves` is the expected outcome.
struct DragGate {
    const char* name;
    bool matchStarted;
    bool matchEnded;
    bool open;
    bool moves;
};

void PrintTo(const DragGate& c, std::ostream* out) {
    *out << c.name;
}

class CameraDragGateTest : public CameraControllerTest, public ::testing::WithParamInterface<DragGate> {};

TEST_P(CameraDragGateTest, OnlyAnOpenMapDuringAMatchIsDragged) {
    const DragGate& c = GetParam();
    camera->SetMapLimits(kLevelSized);
    if (c.matchStarted) GameResponse::OnBeforeStartGame.Raise();
    if (c.matchEnded) GameResponse::OnGameOver.Raise(true);
    camera->openMapMove = c.open;
    PlaceCamera({10.0f, 15.0f});
    DragWorldUnits({3.0f, 0.0f});
    // A drag of 3 units to the right takes x from 10 to 7 when it is allowed and leaves it at 10
    // when it is not.
    ExpectAt(CameraPosition(), {c.moves ? 7.0f : 10.0f, 15.0f});
}

INSTANTIATE_TEST_SUITE_P(Cases, CameraDragGateTest,
                         ::testing::Values(DragGate{"RunningAndOpen", true, false, true, true},
                                           DragGate{"OpenBeforeAnyMatch", false, false, true, false},
                                           DragGate{"RunningButClosed", true, false, false, false},
                                           DragGate{"OpenAfterTheMatchEnded", true, true, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CameraControllerTest, ExitingAMatchStopsTheDragToo) {
    StartDragging();
    // The test leaves the map open, so the exit event alone has to be what stops the drag.
    GameResponse::OnGameExitFast.Raise();
    PlaceCamera({10.0f, 15.0f});
    DragWorldUnits({3.0f, 0.0f});
    ExpectAt(CameraPosition(), {10.0f, 15.0f});
}

TEST_F(CameraControllerTest, LookingAtAPlaceWorksOnlyOnAnOpenMapAndIsClamped) {
    camera->SetMapLimits(kLevelSized);
    // The map is still closed, so the call is ignored. ReleaseLockView below opens it, and the
    // same call then moves the camera.
    camera->UpdatePos(Vector2{12.0f, 20.0f});
    ExpectAt(CameraPosition(), {0.0f, 0.0f});

    camera->ReleaseLockView();
    camera->UpdatePos(Vector2{12.0f, 20.0f});
    ExpectAt(CameraPosition(), {12.0f, 20.0f});
    // The limits apply here too: 22 is brought back to 23 - 4.5 = 18.5, and 1 is raised to 8.
    camera->UpdatePos(Vector2{22.0f, 1.0f});
    ExpectAt(CameraPosition(), {23.0f - kHalfWidth, kHalfHeight});
}

TEST_F(CameraControllerTest, TheMatchStartTakesTheLimitsOfTheLoadedLevel) {
    const engine::GameObject* level = hushvale::LevelLoader::Load(m_engine);
    ASSERT_NE(level, nullptr);
    // The level has to be loaded before this event, because its handler reads the limits from the
    // level that is there.
    GameResponse::OnAfterStartGame.Raise();
    const std::optional<MapLimits> expected = MapLimits::OfLevel(*level);
    ASSERT_TRUE(expected.has_value());
    EXPECT_FLOAT_EQ(camera->Limits().LeftLimit, expected->LeftLimit);
    EXPECT_FLOAT_EQ(camera->Limits().RightLimit, expected->RightLimit);
    EXPECT_FLOAT_EQ(camera->Limits().BottomLimit, expected->BottomLimit);
    EXPECT_FLOAT_EQ(camera->Limits().TopLimit, expected->TopLimit);
}

// The match screen's top bar and heads take the view's top two units: the shipped camera lets
// the map's top row, and the head display of a ghost standing in it, show below them.
TEST_F(CameraControllerTest, TheShippedCameraShowsTheTopRowBelowTheMatchScreensTopBar) {
    engine::GameObject* copy = ShippedCamera();
    ASSERT_NE(copy, nullptr);
    auto* shipped = copy->GetComponent<CameraController>();
    const engine::GameObject* level = hushvale::LevelLoader::Load(m_engine);
    ASSERT_NE(level, nullptr);
    GameResponse::OnAfterStartGame.Raise();
    const float mapTop = MapLimits::OfLevel(*level)->TopLimit;
    // The head display reaches mapTop - 1.5 + 1.5, which is the top of the map itself. The check
    // therefore asks for a view that goes at least two units beyond the map. A camera clamped as
    // in the tests above would end exactly at the map's top and leave no room.
    const Vector2 topRow{11.5f, mapTop - 1.5f};  // the row inside the outer wall
    shipped->UpdateLockViewCharactor(Target(topRow).transform());
    Frames(1);
    const float viewTop = copy->transform().position().y + shipped->CameraHeight();
    constexpr float kHeadDisplayAbove = 1.5f;  // the ghost template's head, and its bar
    EXPECT_GE(viewTop - (topRow.y + kHeadDisplayAbove), 2.0f);
}

// `viewSize` is the full view, so its height is twice `halfHeight` and its width is that height
// times the screen's width over its height.
struct ViewCase {
    const char* name;
    int screenWidth;
    int screenHeight;
    float halfHeight;
    Vector2 viewSize;
};

void PrintTo(const ViewCase& c, std::ostream* out) {
    *out << c.name;
}

class ViewZoneTest : public CameraControllerTest, public ::testing::WithParamInterface<ViewCase> {};

TEST_P(ViewZoneTest, CoversTheWholeViewCentredOnTheCamera) {
    const ViewCase& c = GetParam();
    // Has to live until the end of the test, since the view is worked out from the screen size
    // while the frame runs.
    const engine::ScopedScreenSize screen(c.screenWidth, c.screenHeight);
    camera->MainCamera()->SetOrthographicSize(c.halfHeight);
    PlaceCamera({3.0f, 4.0f});
    // The zone takes its size and place during a frame, so the changes above show only after this
    // step.
    Frames(1);
    const ViewCheckController* view = ViewCheckController::Instance();
    ASSERT_NE(view, nullptr);
    EXPECT_FLOAT_EQ(view->Size().x, c.viewSize.x);
    EXPECT_FLOAT_EQ(view->Size().y, c.viewSize.y);
    EXPECT_FLOAT_EQ(view->transform().position().x, 3.0f);
    EXPECT_FLOAT_EQ(view->transform().position().y, 4.0f);
    EXPECT_EQ(view->gameObject().layer(), hushvale::WorldLayers::kViewCheck);
}

// Portrait: 16 x 540 / 960 = 9 units wide. Landscape: 16 x 1000 / 500 = 32. Halving the half
// height to 4 halves both sides, to 4.5 x 8.
INSTANTIATE_TEST_SUITE_P(Cases, ViewZoneTest,
                         ::testing::Values(ViewCase{"Portrait", 540, 960, 8.0f, {9.0f, 16.0f}},
                                           ViewCase{"Landscape", 1000, 500, 8.0f, {32.0f, 16.0f}},
                                           ViewCase{"Closer", 540, 960, 4.0f, {4.5f, 8.0f}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Props make sounds only on screen: the view zone is what tells them.
TEST_F(CameraControllerTest, ADoorIsHeardWhileTheViewCoversIt) {
    hushvale::RoomController& room = BuildRoom(world_test::XDoorRoom());
    // The cast is unchecked and relies on this room having been built with a DoorPropObj as its
    // door.
    const auto& door = static_cast<const hushvale::DoorPropObj&>(*room.DoorObj());
    // UpdatePos works only on an open map, and this call opens it. With no limits set, the camera
    // can also go as far as {60, 60} later on.
    camera->ReleaseLockView();
    // The zone follows at the end of the frame; the physics step of a later frame sees it.
    camera->UpdatePos(door.transform().position().xy());
    Frames(3);
    EXPECT_TRUE(door.IsMusicSizeRange());

    // At 60 units out, a view of 9 x 16 is far from the door, so the door has to notice that the
    // zone has left it.
    camera->UpdatePos(Vector2{60.0f, 60.0f});
    Frames(3);
    EXPECT_FALSE(door.IsMusicSizeRange());
}

TEST_F(CameraControllerTest, TheShippedMatchCameraComesWithItsViewZone) {
    engine::GameObject* copy = ShippedCamera();
    ASSERT_NE(copy, nullptr);
    Frames(1);

    const auto* shipped = copy->GetComponent<CameraController>();
    ASSERT_NE(shipped, nullptr);
    ASSERT_NE(shipped->MainCamera(), nullptr);
    // The controller must use the Camera on its own object and not another one in the scene.
    EXPECT_EQ(&shipped->MainCamera()->gameObject(), copy);
    EXPECT_GT(shipped->CameraHeight(), 0.0f);
    const ViewCheckController* view = ViewCheckController::Instance();
    ASSERT_NE(view, nullptr);
    // Being a child of the copy shows that this zone came with the shipped camera and is not left
    // over from the fixture's. Its sides are twice the half view.
    EXPECT_EQ(view->transform().parent(), &copy->transform());
    EXPECT_FLOAT_EQ(view->Size().x, 2.0f * shipped->CameraWidth());
    EXPECT_FLOAT_EQ(view->Size().y, 2.0f * shipped->CameraHeight());
    // The template has to load without an error in the log that mentions its path.
    EXPECT_FALSE(m_log.Contains(engine::LogSeverity::Error, CameraController::kTemplatePath));
}

}  // namespace
