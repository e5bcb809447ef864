#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Vector3.h"
#include "engine/render/NullRenderer.h"
#include "engine/tilemap/MapGroup.h"
#include "game/world/IRoomCharactor.h"
#include "game/world/IRoomEvent.h"
#include "game/world/IRoomGhost.h"
#include "game/world/RoomPropsObj.h"

namespace hushvale {
class RoomController;
}

namespace world_test {

using hushvale::RoomController;

// A room drawn as text, top row first (the highest y), one character a cell.
//   marks:  D 门1, L 左开门 (door way, slides along x), U 上开门 (along y), F 门口, B 床03,
//           S 床旁边, P 升级位, k Desk (no marker: it stays)
//   path:   a digit is a path point of that number; a is the tile "a7" (no number)
//   ground: _ FloorWood, # Wall
struct RoomFixture {
    std::vector<std::string> marks;
    std::vector<std::string> path;
    std::vector<std::string> ground;
    engine::Vector2 innerMin;
    engine::Vector2 innerSize;
};

// The level's room whose door slides along x; the corridor runs below it.
//   y5 #######      ground           marks          path
//   y4 #_____#                       .P.SB..        .......
//   y3 #_____#  a desk at (1,3)      .kP.P..        ..7....
//   y2 #_____#                       .......        a...3..
//   y1 ##_####  door way (2,1), door (3,1)
//   y0 _______  doorway (2,0)
RoomFixture XDoorRoom();
// A door that slides along y: door way (1,2) above the door (1,1), doorway (0,2) on its left.
RoomFixture YDoorRoom();
engine::MapGroup ToGroup(const RoomFixture& fixture, const std::string& name = "Room");

// A survivor that records what rooms tell it.
class TestSurvivor final : public engine::Component, public hushvale::IRoomCharactor {
public:
    TestSurvivor(bool mine, int charactorId) : m_mine(mine), m_id(charactorId) {}
    bool IsMine() const override { return m_mine; }
    int MatchCharactorID() const override { return m_id; }
    void SetInDoor(bool inDoor) override { isInDoor = inDoor; }
    engine::Component& AsComponent() override { return *this; }
    bool isInDoor = false;

private:
    bool m_mine;
    int m_id;
};

class TestGhost final : public engine::Component, public hushvale::IRoomGhost {
public:
    void SetInRoom(bool inRoom) override { isInRoom = inRoom; }
    bool isInRoom = false;
};

// A prop that listens to its room and brings what the test says to its combat power.
class ListeningProp final : public hushvale::RoomPropsObj, public hushvale::IRoomEvent {
public:
    struct Heard {
        engine::Component* sender;
        hushvale::RoomEventType type;
    };
    void OnRoomEventTrigger(engine::Component& sender, hushvale::RoomEventType type) override {
        heard.push_back({&sender, type});
    }
    bool IsValid() const override { return listening && RoomPropsObj::IsValid(); }
    void CountCombatPower(hushvale::CombatPowerTally& tally) const override;
    void SetType(hushvale::PropType type) { m_propType = type; }

    std::vector<Heard> heard;
    bool listening = true;
    float coins = 0.0f;
};

// One run with a null renderer, the built atlases and configuration, and quick ways to
// build rooms, place characters and step time.
class WorldTest : public ::testing::Test {
protected:
    WorldTest();

    engine::Scene& scene() { return m_engine.scene(); }
    void Frames(long frames);
    void Seconds(double seconds);
    // A room from its fixture, built at once (with its navigation grid).
    RoomController& BuildRoom(const RoomFixture& fixture);
    engine::GameObject& SpawnSurvivor(bool mine, engine::Vector2 at, int charactorId = 0);
    engine::GameObject& SpawnGhost(engine::Vector2 at);
    // A listening prop standing on the room's place at `cell`.
    ListeningProp& AddListener(RoomController& room, engine::Vector3 cell);
    static void MoveTo(engine::GameObject& object, engine::Vector2 at);

    engine::CapturingLogSink m_log;  // first: the run's teardown may still log
    engine::NullRenderer m_renderer;
    engine::Engine m_engine;
};

}  // namespace world_test
