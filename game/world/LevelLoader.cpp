/*
 * Reads a tile map through the resources and turns it into a tree of game objects under one root.
 * Load chains ReadMap and Build; Build runs PrepareWorld first, so the component types, the
 * physics layer table and the navigation grid are in place before the tree is made. It then adds
 * the level's own tile layers, a room for each top-level group and the marker points. The root
 * stays inactive until the tree is complete, so components that wake with it find everything they
 * look up. An unreadable map ends the load with null, while a missing layer, room or inner
 * rectangle is logged and the build goes on.
 */
#include "game/world/LevelLoader.h"

#include <filesystem>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavGrid.h"
#include "engine/nav/NavigationService.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/resources/ResourcePath.h"
#include "engine/resources/Resources.h"
#include "engine/resources/TextAsset.h"
#include "engine/tilemap/TileMapLayer.h"
#include "engine/tilemap/TileMapRenderer.h"
#include "engine/tilemap/TiledMapLoader.h"
#include "game/match/GameEnums.h"
#include "game/world/LevelInfo.h"
#include "game/world/LevelTileAtlas.h"
#include "game/world/LevelWalkability.h"
#include "game/world/RoomController.h"
#include "game/world/RoomInnerObj.h"
#include "game/world/RoomMarkers.h"
#include "game/world/WorldComponentTypes.h"
#include "game/world/WorldLayers.h"

namespace hushvale {
namespace {

constexpr std::string_view kMapExtension = ".json";
constexpr std::string_view kBornLayer = "bornPos";
constexpr std::string_view kSpawnLayer = "ghostPosList";
constexpr std::string_view kGraveLayer = "ghostPropPosList";
// The first tile layer is the floor; walls and furniture stand on it.
constexpr int kFloorOrder = static_cast<int>(TileLayer::Ground);
constexpr int kStandingOrder = static_cast<int>(TileLayer::Wall);

// The map data and its renderer sit on the same child object, one child per layer.
void AddTileLayer(engine::Engine& engine, engine::Transform& root, const engine::TileMap& tiles, int order) {
    engine::GameObject& object = engine.scene().CreateGameObject(tiles.Name(), &root);
    object.AddComponent<engine::TileMapLayer>()->SetMap(tiles);
    auto* drawing = object.AddComponent<engine::TileMapRenderer>();
    drawing->SetSortingOrder(order);
    LevelTileAtlas& atlas = LevelTileAtlas::Of(engine);
    // The callback keeps a reference to the atlas, so the atlas service must outlive the renderers
    // made here.
    drawing->SetSpriteSource([&atlas](std::string_view tile) { return atlas.Find(tile); });
}

// Uses the first rectangle in the layer; other shapes are skipped and later rectangles are
// ignored.
void AddInnerArea(engine::Scene& scene, engine::GameObject& room, const engine::MapGroup& group) {
    const engine::ObjectLayer* layer = group.FindObjectLayer(RoomMarkers::kRoomInner);
    const engine::MapObject* area = nullptr;
    if (layer) {
        for (const engine::MapObject& object : layer->objects) {
            if (object.shape == engine::MapObjectShape::Rectangle) {
                area = &object;
                break;
            }
        }
    }
    // Reached both when the layer is absent and when it holds no rectangle. The room is still
    // built, just without this child.
    if (!area) {
        engine::Log::Error(group.name + ": no RoomInner rectangle; nobody is ever inside the room");
        return;
    }
    engine::GameObject& inner =
        scene.CreateGameObject(std::string(RoomMarkers::kRoomInner), &room.transform());
    inner.SetLayer(WorldLayers::kRoomInner);
    // Moves from the rectangle's corner to its middle: position (2, 3) with size (4, 2) puts the
    // object at (4, 4).
    inner.transform().SetPosition(engine::Vector3(area->position + area->size / 2.0f));
    auto* box = inner.AddComponent<engine::BoxCollider2D>();
    box->SetSize(area->size);
    box->SetIsTrigger(true);
    inner.AddComponent<RoomInnerObj>();
}

// Every point of the layer as an object of the same name.
std::vector<engine::Handle<engine::GameObject>> AddPoints(engine::Scene& scene, engine::Transform& root,
                                                          const engine::MapGroup& level,
                                                          std::string_view layerName) {
    std::vector<engine::Handle<engine::GameObject>> points;
    const engine::ObjectLayer* layer = level.FindObjectLayer(layerName);
    // A missing layer gives an empty list, the same as a layer without points, but leaves an error
    // line.
    if (!layer) {
        engine::Log::Error("level: no object layer '" + std::string(layerName) + "'");
        return points;
    }
    for (const engine::MapObject& object : layer->objects) {
        engine::GameObject& point = scene.CreateGameObject(object.name, &root);
        point.transform().SetPosition(engine::Vector3(object.position));
        points.emplace_back(&point);
    }
    return points;
}

void AddPoints(engine::Scene& scene, engine::GameObject& root, const engine::MapGroup& level,
               LevelInfo& info) {
    const auto born = AddPoints(scene, root.transform(), level, kBornLayer);
    // Only the first point counts. With none, bornPos keeps the value LevelInfo starts with.
    if (!born.empty()) info.bornPos = born.front();
    info.ghostPosList = AddPoints(scene, root.transform(), level, kSpawnLayer);
    info.ghostPropPosList = AddPoints(scene, root.transform(), level, kGraveLayer);
}

}  // namespace

engine::GameObject* LevelLoader::Load(engine::Engine& engine, std::string_view path) {
    const std::optional<engine::TiledMap> map = ReadMap(engine, path);
    if (!map) return nullptr;
    return &Build(engine, *map, std::string(engine::ResourcePath::FileName(path)));
}

std::optional<engine::TiledMap> LevelLoader::ReadMap(engine::Engine& engine, std::string_view path) {
    engine::Resources& resources = engine::Resources::For(engine);
    const auto text = resources.Load<engine::TextAsset>(path);
    if (!text) {
        engine::Log::Error(std::string(path) + ": no such level");
        return std::nullopt;
    }
    // Tilesets are named beside the map by file name; they are resources like the map.
    const engine::TiledMapLoader loader(
        [&resources](const std::filesystem::path& file) -> std::optional<std::string> {
            // Resources are asked for without an extension, so "tiles.json" is looked up as
            // "tiles". generic_string gives forward slashes on every platform.
            const auto tileset = resources.Load<engine::TextAsset>(
                std::filesystem::path(file).replace_extension().generic_string());
            return tileset ? std::optional<std::string>(tileset->text()) : std::nullopt;
        });
    // The resource path has no extension, so one is added to give the loader a file name:
    // "LevelRes/Level1" becomes "LevelRes/Level1.json".
    engine::TiledMapLoader::Result result =
        loader.LoadBytes(text->text(), std::string(path) + std::string(kMapExtension));
    // When parsing fails the optional is empty; the error is logged and that empty optional goes
    // back to the caller, which Load turns into null.
    if (!result.map) engine::Log::Error(result.error);
    // The explicit move is needed because a member of a local is not moved by itself on return;
    // without it the whole map would be copied.
    return std::move(result.map);
}

void LevelLoader::PrepareWorld(engine::Engine& engine, const engine::MapGroup& level) {
    WorldComponentTypes::RegisterShared();
    WorldLayers::Apply(engine::PhysicsWorld::Of(engine).layers());
    const std::vector<engine::NavCell> walkable = LevelWalkability::WalkableCells(level);
    // Only reported: the grid is baked from the empty list all the same, and the level is still
    // built.
    if (walkable.empty()) engine::Log::Error("level: no walkable cell; nobody can move");
    engine::NavigationService::Of(engine).Bake(engine::NavGrid::FromWalkableCells(walkable));
}

engine::GameObject& LevelLoader::Build(engine::Engine& engine, const engine::TiledMap& map,
                                       std::string name) {
    PrepareWorld(engine, map.root);
    engine::Scene& scene = engine.scene();
    engine::GameObject& root = scene.CreateGameObject(std::move(name));
    root.SetActive(false);  // the rooms build themselves once the whole tree stands
    // Index 0 gets the floor order and every later layer the standing order. Only these layers get
    // a renderer; those inside room groups are given map data alone by BuildRoom.
    for (size_t i = 0; i < map.root.tileMaps.size(); ++i) {
        AddTileLayer(engine, root.transform(), map.root.tileMaps[i], i == 0 ? kFloorOrder : kStandingOrder);
    }
    if (map.root.groups.empty()) engine::Log::Error(root.name() + ": the level has no rooms");
    for (const engine::MapGroup& room : map.root.groups) BuildRoom(scene, &root.transform(), room);
    // Added while the root is inactive and filled on the next line, so the points are set before
    // the level wakes.
    auto* info = root.AddComponent<LevelInfo>();
    AddPoints(scene, root, map.root, *info);
    // Must stay last: RoomController::Awake reads the room's own tile layer and walks its
    // children, so both have to exist by then.
    root.SetActive(true);
    return root;
}

// The first tile map goes on the room object itself, where RoomController::Awake looks for it. The
// others become children, which ScanPathMaps reads for path numbers.
engine::GameObject& LevelLoader::BuildRoom(engine::Scene& scene, engine::Transform* parent,
                                           const engine::MapGroup& room) {
    engine::GameObject& object = scene.CreateGameObject(room.name, parent);
    // The room object is kept even without a map; the loop below then has nothing to do, and the
    // controller is still added.
    if (room.tileMaps.empty()) {
        engine::Log::Error(room.name + ": the room group has no tile layer to build from");
    } else {
        object.AddComponent<engine::TileMapLayer>()->SetMap(room.tileMaps.front());
    }
    for (size_t i = 1; i < room.tileMaps.size(); ++i) {
        engine::GameObject& extra = scene.CreateGameObject(room.tileMaps[i].Name(), &object.transform());
        extra.AddComponent<engine::TileMapLayer>()->SetMap(room.tileMaps[i]);
    }
    AddInnerArea(scene, object, room);
    // Added after the layers and the inner area, so they are present whenever its Awake runs.
    object.AddComponent<RoomController>();
    return object;
}

}  // namespace hushvale
