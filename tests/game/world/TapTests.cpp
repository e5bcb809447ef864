/*
 * Sends pointer events through the event system and checks which world object answers and which
 * game request goes out. The fixture adds a camera and installs the world ray caster; tests then
 * convert world points to screen points and feed in Down, Move and Up. A room's places have to be
 * shown before they can be tapped, so most room tests call ShowAllLevelPlace() and run a frame
 * first. Other tests place bare colliders to examine layer masks, draw order and the background
 * catcher without a room.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "WorldTest.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerInput.h"
#include "game/match/GameResponse.h"
#include "game/world/BGColliderCheck.h"
#include "game/world/RoomController.h"
#include "game/world/SpriteClickHelper.h"
#include "game/world/UpLevelPlaceObj.h"
#include "game/world/WorldClickRaycaster.h"
#include "game/world/WorldLayers.h"

namespace world_test {
namespace {

using engine::LayerMask;
using hushvale::GameResponse;
using hushvale::UpLevelPlaceObj;
using hushvale::WorldLayers;

// These cells match the marks in XDoorRoom(): a P at (2, 3) and the bed's B at (4, 4).
constexpr engine::Vector3 kEmptyPlace{2, 3, 0};
constexpr engine::Vector3 kBedPlace{4, 4, 0};
// Has to be long enough for the event system to take the press as a drag; a shorter move could
// still count as a tap.
constexpr float kDragPixels = 40.0f;

// A cell is named by its lower left corner, so (2, 3) has its centre at (2.5, 3.5). Aiming there
// keeps a tap away from the borders with neighbouring cells.
engine::Vector3 CentreOf(engine::Vector3 cell) {
    return {cell.x + 0.5f, cell.y + 0.5f, 0.0f};
}

// Taps go through the event system and the world ray cast, as a player's finger would.
class TapTest : public WorldTest {
protected:
    // The camera is a reference, so it must be bound in the initializer list. Its position is the
    // middle of the 7 by 6 cell room.
    TapTest() : camera(*scene().CreateGameObject("Main Camera").AddComponent<engine::Camera>()) {
        camera.transform().SetPosition({3.5f, 3.0f, 0.0f});
        raycaster = &hushvale::WorldClickRaycaster::Install(m_engine);
    }

    engine::Vector2 ScreenOf(engine::Vector3 world) const { return camera.WorldToScreen(world); }
    // The same pointer id is used for each phase, so a Down, Move and Up are read as one gesture.
    void Press(engine::Vector2 at, engine::PointerPhase phase) {
        engine::EventSystem::Of(m_engine).ProcessPointer({engine::EventSystem::kMousePointerId, phase, at});
    }
    // Both phases land on the same pixel with no Move between them, which keeps the gesture a tap
    // and not a drag.
    void TapAt(engine::Vector3 world) {
        Press(ScreenOf(world), engine::PointerPhase::Down);
        Press(ScreenOf(world), engine::PointerPhase::Up);
    }
    // A collider on `layer` at `at`, drawn at `order` (none: no sprite).
    engine::GameObject& Spot(const std::string& name, int layer, engine::Vector3 at, int order) {
        engine::GameObject& spot = scene().CreateGameObject(name);
        spot.SetLayer(layer);
        spot.transform().SetPosition(at);
        // A negative order means no sprite at all, which gives a collider that can be hit but has
        // no draw order of its own.
        if (order >= 0) spot.AddComponent<engine::SpriteRenderer>()->SetSortingOrder(order);
        spot.AddComponent<engine::BoxCollider2D>()->SetIsTrigger(true);
        return spot;
    }

    engine::Camera& camera;
    hushvale::WorldClickRaycaster* raycaster = nullptr;
};

// Counts the build and upgrade requests and keeps the room and place of the latest one. The
// callbacks capture this, so the object must stay where it was made: a copy's connections would
// still write into the first one. The connections are declared last, so the fields they write to
// are initialised before them and destroyed after them.
struct Requests {
    int builds = 0;
    int upgrades = 0;
    UpLevelPlaceObj* place = nullptr;
    RoomController* room = nullptr;
    engine::Connection build = GameResponse::OnBuildPropOnUpLevelPlace.Subscribe([this](auto* r, auto* p) {
        ++builds;
        room = r;
        place = p;
    });
    engine::Connection upgrade =
        GameResponse::OnUpGradePropOnUpLevelPlace.Subscribe([this](auto* r, auto* p) {
            ++upgrades;
            room = r;
            place = p;
        });
};

TEST_F(TapTest, TappingAnEmptyPlaceAsksToBuildThereAndMarksIt) {
    RoomController& room = BuildRoom(XDoorRoom());
    room.ShowAllLevelPlace();
    Frames(1);
    // Made after the room is ready, so the counts start at zero right before the tap.
    Requests requests;

    TapAt(CentreOf(kEmptyPlace));

    EXPECT_EQ(requests.builds, 1);
    EXPECT_EQ(requests.upgrades, 0);
    EXPECT_EQ(requests.room, &room);
    EXPECT_EQ(requests.place, room.GetUpLevelPlaceObj(kEmptyPlace));
    // The highlight moves to the centre of the tapped cell, (2.5, 3.5), not to the cell's corner.
    EXPECT_TRUE(room.HighLightObj()->activeSelf());
    EXPECT_EQ(room.HighLightObj()->transform().position(), CentreOf(kEmptyPlace));
}

TEST_F(TapTest, TappingAPlaceWithAPropAsksToUpgradeItAndPulsesTheProp) {
    RoomController& room = BuildRoom(XDoorRoom());
    room.ShowAllLevelPlace();
    Frames(1);
    Requests requests;

    TapAt(CentreOf(kBedPlace));
    // A few frames catch the pulse while the bed is still shrunk; the 0.3 seconds further down let
    // it return to a scale of exactly 1.
    Frames(3);

    EXPECT_EQ(requests.upgrades, 1);
    EXPECT_EQ(requests.builds, 0);
    EXPECT_EQ(requests.place, room.GetUpLevelPlaceObj(kBedPlace));
    EXPECT_LT(room.BedProp()->transform().localScale().x, 1.0f) << "the bed pulses";
    Seconds(0.3);
    EXPECT_FLOAT_EQ(room.BedProp()->transform().localScale().x, 1.0f);
}

TEST_F(TapTest, APlaceShowsItsMarkerOnlyWhileEmptyAndStaysTappable) {
    RoomController& room = BuildRoom(XDoorRoom());
    room.ShowAllLevelPlace();
    Frames(1);
    // Returns null while the place draws nothing. The place itself remains, which is why the bed's
    // cell can still be tapped for an upgrade.
    const auto marker = [&room](engine::Vector3 cell) {
        return room.GetUpLevelPlaceObj(cell)->DefaultSpriteRender()->sprite();
    };
    EXPECT_NE(marker(kEmptyPlace), nullptr);
    EXPECT_EQ(marker(kBedPlace), nullptr) << "the bed stands on its place";

    room.BedProp()->SetDeath(false);
    // The place is given a frame after the prop's death before its marker is looked at.
    Frames(1);
    EXPECT_NE(marker(kBedPlace), nullptr) << "an emptied place invites a build again";
    Requests requests;
    TapAt(CentreOf(kBedPlace));
    Frames(3);
    EXPECT_EQ(requests.builds, 1);
}

TEST_F(TapTest, ADragThatStartsOnAPlaceSelectsNothingButTheNextTapDoes) {
    RoomController& room = BuildRoom(XDoorRoom());
    room.ShowAllLevelPlace();
    Frames(1);
    Requests requests;
    const engine::Vector2 start = ScreenOf(CentreOf(kEmptyPlace));

    Press(start, engine::PointerPhase::Down);
    Press(start + engine::Vector2{kDragPixels, 0.0f}, engine::PointerPhase::Move);
    // The finger comes back to its starting point, so Down and Up are on the same place and only
    // the Move in between tells the drag from a tap.
    Press(start, engine::PointerPhase::Up);
    EXPECT_EQ(requests.builds, 0);

    // A second gesture shows that the drag state does not outlast the Up.
    TapAt(CentreOf(kEmptyPlace));
    EXPECT_EQ(requests.builds, 1);
}

TEST_F(TapTest, HiddenPlacesCannotBeTapped) {
    // The places are deliberately not shown here; the tap lands on the same cell that gives a
    // build request once they are.
    BuildRoom(XDoorRoom());
    Frames(1);
    Requests requests;
    TapAt(CentreOf(kEmptyPlace));
    EXPECT_EQ(requests.builds, 0);
}

struct MaskCase {
    const char* name;
    LayerMask mask;
    const char* hit;  // "" for none
};

void PrintTo(const MaskCase& c, std::ostream* out) {
    *out << c.name;
}

class TapMaskTest : public TapTest, public ::testing::WithParamInterface<MaskCase> {};

// A button over a place over a survivor: the top drawn object on a layer of the mask wins.
TEST_P(TapMaskTest, TheTopObjectOnTheMasksLayersIsHit) {
    // The four objects share one point, so just the mask and the draw order can decide between
    // them.
    constexpr engine::Vector3 at{1.5f, 1.5f, 0.0f};
    Spot("Button", WorldLayers::kWorldUI, at, 9);
    Spot("Place", WorldLayers::kProp, at, 5);
    // Shares the button's layer but has no sprite, so it must rank below the button even though it
    // was added later.
    Spot("Catcher", WorldLayers::kWorldUI, at, -1);
    // Has the highest order of the four, 15, yet the tap mask still yields the button at 9,
    // because this layer is outside that mask.
    Spot("Survivor", WorldLayers::kCharactor, at, 15);
    raycaster->SetMask(GetParam().mask);

    const engine::GameObject* hit = raycaster->Raycast(ScreenOf(at));

    // A miss becomes an empty string, which matches the "" of the case whose mask has no layer.
    EXPECT_EQ(hit ? hit->name() : std::string(), GetParam().hit);
}

INSTANTIATE_TEST_SUITE_P(Masks, TapMaskTest,
                         ::testing::Values(MaskCase{"TapLayers", WorldLayers::TapMask(), "Button"},
                                           MaskCase{"PropsOnly", LayerMask::Of(WorldLayers::kProp), "Place"},
                                           MaskCase{"SpritelessCatcherIsLowest",
                                                    LayerMask::Of(WorldLayers::kWorldUI), "Button"},
                                           MaskCase{"NoLayer", LayerMask::None(), ""}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TapTest, NothingIsHitBesideTheCollidersOrWithoutACamera) {
    Spot("Place", WorldLayers::kProp, {1.5f, 1.5f, 0.0f}, 5);
    // This point is two units to the right of the place, outside its collider.
    EXPECT_EQ(raycaster->Raycast(ScreenOf({3.5f, 1.5f, 0.0f})), nullptr);
    scene().Destroy(camera.gameObject());
    // The point is given in pixels because ScreenOf() would need the camera that was just
    // destroyed.
    EXPECT_EQ(raycaster->Raycast({10.0f, 10.0f}), nullptr);
}

TEST_F(TapTest, TheBackgroundCatcherReportsATapOnceAndHidesItself) {
    engine::GameObject& catcher = Spot("BG", WorldLayers::kWorldUI, {3.5f, 3.0f, 0.0f}, -1);
    // Centred on the tapped point and reaching 10 units to each side, so the tap is well inside.
    catcher.GetComponent<engine::BoxCollider2D>()->SetSize({20.0f, 20.0f});
    catcher.AddComponent<hushvale::BGColliderCheck>();
    int taps = 0;
    const engine::Connection watch = GameResponse::OnClickBG.Subscribe([&taps] { ++taps; });

    TapAt({3.5f, 3.0f, 0.0f});
    EXPECT_EQ(taps, 1);
    EXPECT_FALSE(catcher.activeSelf());

    // Instance() still finds the catcher while it is hidden. Showing it must not subscribe a
    // second time, or the next tap would bring the count to 3 instead of 2.
    hushvale::BGColliderCheck::Instance()->Show();
    Frames(1);
    TapAt({3.5f, 3.0f, 0.0f});
    EXPECT_EQ(taps, 2) << "one report per tap, however often it is shown";
}

TEST_F(TapTest, TheClickHelperIsAddedOnceAndRelaysToEveryListener) {
    engine::GameObject& object = scene().CreateGameObject("Sprite");
    hushvale::SpriteClickHelper* helper = hushvale::SpriteClickHelper::Get(&object);
    EXPECT_EQ(hushvale::SpriteClickHelper::Get(&object), helper);
    EXPECT_EQ(hushvale::SpriteClickHelper::Get(nullptr), nullptr);

    // The counters are declared before the connections whose callbacks refer to them, so they
    // outlive both.
    int first = 0;
    int second = 0;
    const engine::Connection a =
        helper->onPointerUp.Subscribe([&first](engine::PointerEventData&) { ++first; });
    const engine::Connection b =
        helper->onPointerUp.Subscribe([&second](engine::PointerEventData&) { ++second; });
    engine::PointerEventData event;
    // Calls the handler directly, so this covers the relay alone, without camera, collider or ray
    // cast.
    helper->OnPointerUp(event);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

}  // namespace
}  // namespace world_test
