/*
 * Boots a headless game world for the tests and builds rooms, survivors, ghosts and listening
 * props in it. Rooms are drawn as rows of text, which are turned into tile maps and handed to the
 * game's own level loader. The constructor must finish booting before anything is built, because
 * rooms and listeners need registered components and loaded sprites. Time moves only when a test
 * calls Frames() or Seconds().
 */
#include "WorldTest.h"

#include <map>
#include <memory>

#include "engine/anim/AnimationSprites.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/platform/FrameDriver.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tilemap/TileAsset.h"
#include "framework/atlases/AtlasMgr.h"
#include "framework/core/RoutineCtr.h"
#include "framework/templates/AtlasSpriteResolver.h"
#include "game/world/CombatPowerTally.h"
#include "game/world/LevelDemo.h"
#include "game/world/LevelLoader.h"
#include "game/world/RoomController.h"
#include "game/world/UpLevelPlaceObj.h"
#include "game/world/WorldComponentTypes.h"
#include "game/world/WorldLayers.h"
#include "game/world/WorldSprites.h"

namespace world_test {
namespace {

using hushvale::WorldLayers;

// Limits the wait for the atlases, so a load that never finishes lets the tests go on and fail
// instead of hanging.
constexpr long kBootFrameLimit = 10;
constexpr float kCharactorRadius = 0.3f;  // units
constexpr std::string_view kListenerSprite = "1铜矿";

// Maps a drawing character to its tile name. A character not listed here stands for itself, so '7'
// in a path row becomes a tile named "7".
const std::map<char, std::string>& Legend() {
    static const std::map<char, std::string> legend{
        {'D', "门1"},    {'L', "左开门"}, {'U', "上开门"}, {'F', "门口"},      {'B', "床03"}, {'S', "床旁边"},
        {'P', "升级位"}, {'k', "Desk"},   {'a', "a7"},     {'_', "FloorWood"}, {'#', "Wall"},
    };
    return legend;
}

// Turns rows of text into tiles, with the first row at the top and y growing upwards. In the six
// rows of XDoorRoom() the B is in row 1, column 4, so y = 6 - 1 - 1 = 4 and the bed lands on (4,
// 4). A '.' leaves its cell without a tile.
engine::TileMap ToMap(const std::string& name, const std::vector<std::string>& rows) {
    engine::TileMap map(name);
    const int height = static_cast<int>(rows.size());
    for (int row = 0; row < height; ++row) {
        for (int x = 0; x < static_cast<int>(rows[row].size()); ++x) {
            const char c = rows[row][x];
            if (c == '.') continue;
            const auto named = Legend().find(c);
            const std::string tile = named != Legend().end() ? named->second : std::string(1, c);
            map.SetTile({x, height - 1 - row},
                        std::make_shared<const engine::TileAsset>(engine::TileAsset{tile, "fixture", tile}));
        }
    }
    return map;
}

}  // namespace

// The door mark D falls on (3, 1) and the opening mark L on (2, 1), where the ground has its gap
// in the wall. The inner area starts at (1, 2) and is 5 by 3, so it covers x 1 to 5 and y 2 to 4.
// Tests name these cells by number, so a changed row can break them.
RoomFixture XDoorRoom() {
    return {
        .marks = {".......", ".P.SB..", ".kP.P..", ".......", "..LD...", "..F...."},
        .path = {".......", ".......", "..7....", "a...3..", ".......", "......."},
        .ground = {"#######", "#_____#", "#_____#", "#_____#", "##_####", "_______"},
        .innerMin = {1.0f, 2.0f},
        .innerSize = {5.0f, 3.0f},
    };
}

// Here the opening mark U is above the door mark D, at (1, 2) over (1, 1), instead of beside it.
RoomFixture YDoorRoom() {
    return {
        .marks = {"FU.", ".DS", "..B"},
        .path = {},
        .ground = {"___", "_#_", "___"},
        .innerMin = {1.0f, 0.0f},
        .innerSize = {2.0f, 2.0f},
    };
}

// Leaves out the ground, which BuildRoom() adds to the level itself. A fixture without path rows
// gets no AttackPath map at all, rather than an empty one.
engine::MapGroup ToGroup(const RoomFixture& fixture, const std::string& name) {
    engine::MapGroup group;
    group.name = name;
    group.tileMaps.push_back(ToMap("RoomMap", fixture.marks));
    if (!fixture.path.empty()) group.tileMaps.push_back(ToMap("AttackPath", fixture.path));
    engine::MapObject inner;
    inner.name = "RoomInner";
    inner.shape = engine::MapObjectShape::Rectangle;
    inner.position = fixture.innerMin;
    inner.size = fixture.innerSize;
    group.objectLayers.push_back({"RoomInner", {}, {inner}});
    return group;
}

// Adds to the tally instead of setting it, so what was counted before stays in the sum.
void ListeningProp::CountCombatPower(hushvale::CombatPowerTally& tally) const {
    RoomPropsObj::CountCombatPower(tally);
    tally.coinsPerSecond += coins;
}

// Component types, the sprite resolver and the render system are set up before the boot routine
// starts, so they are in place for whatever it loads. The loop then runs frames until the atlases
// are done or the limit is reached.
WorldTest::WorldTest() {
    hushvale::WorldComponentTypes::RegisterShared();
    engine::AnimationSprites::For(m_engine).SetResolver(&framework::AtlasSpriteResolver::Resolve);
    m_engine.AddService<engine::RenderSystem>(m_engine, m_renderer);
    framework::RoutineCtr::DoRoutine(hushvale::LevelDemo::BootWorld(m_engine));
    for (long frame = 0; frame < kBootFrameLimit && !framework::AtlasMgr::Instance()->isDone(); ++frame)
        Frames(1);
    Frames(1);
}

// The driver is made anew for each call; what carries over between calls lives in the engine.
void WorldTest::Frames(long frames) {
    engine::HeadlessDriver(m_engine).RunFrames(frames);
}

void WorldTest::Seconds(double seconds) {
    engine::HeadlessDriver(m_engine).RunSeconds(seconds);
}

// Makes the group twice: the copy with the ground prepares the world, and the room is built from
// the plain one. The world is prepared first, so its ground is there when the room is built. The
// returned controller belongs to the room object in the scene.
RoomController& WorldTest::BuildRoom(const RoomFixture& fixture) {
    engine::MapGroup level = ToGroup(fixture);
    if (!fixture.ground.empty()) level.tileMaps.push_back(ToMap("Ground", fixture.ground));
    hushvale::LevelLoader::PrepareWorld(m_engine, level);
    engine::GameObject& room = hushvale::LevelLoader::BuildRoom(scene(), nullptr, ToGroup(fixture));
    return *room.GetComponent<RoomController>();
}

// The trigger circle is added before the TestSurvivor component, so the collider already exists
// when that component is attached.
engine::GameObject& WorldTest::SpawnSurvivor(bool mine, engine::Vector2 at, int charactorId) {
    engine::GameObject& survivor = scene().CreateGameObject(mine ? "Player" : "Computer");
    survivor.SetLayer(WorldLayers::kCharactor);
    MoveTo(survivor, at);
    auto* area = survivor.AddComponent<engine::CircleCollider2D>();
    area->SetRadius(kCharactorRadius);
    area->SetIsTrigger(true);
    survivor.AddComponent<TestSurvivor>(mine, charactorId);
    return survivor;
}

engine::GameObject& WorldTest::SpawnGhost(engine::Vector2 at) {
    engine::GameObject& ghost = scene().CreateGameObject("Ghost");
    ghost.SetLayer(WorldLayers::kGhost);
    MoveTo(ghost, at);
    auto* area = ghost.AddComponent<engine::CircleCollider2D>();
    area->SetRadius(kCharactorRadius);
    area->SetIsTrigger(true);
    ghost.AddComponent<TestGhost>();
    return ghost;
}

// Puts a listening prop at the centre of the cell, as a child of the room. Init() ties it to the
// room and cell before ProcessEventObjs() signs it up for events. If the cell has an upgrade
// place, the prop also becomes that place's target; on another cell it still listens but stands on
// no place.
ListeningProp& WorldTest::AddListener(RoomController& room, engine::Vector3 cell) {
    engine::GameObject& object = scene().CreateGameObject("Listener", &room.transform());
    object.transform().SetPosition({cell.x + 0.5f, cell.y + 0.5f, 0.0f});
    object.AddComponent<engine::SpriteRenderer>()->SetSprite(
        hushvale::WorldSprites::Get(kListenerSprite, hushvale::AtlasType::道具));
    auto* prop = object.AddComponent<ListeningProp>();
    prop->Init(room, cell);
    room.ProcessEventObjs(*prop);
    if (hushvale::UpLevelPlaceObj* place = room.GetUpLevelPlaceObj(cell)) place->SetTargetProp(prop);
    return *prop;
}

void WorldTest::MoveTo(engine::GameObject& object, engine::Vector2 at) {
    object.transform().SetPosition(engine::Vector3(at));
}

}  // namespace world_test
