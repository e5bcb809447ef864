#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {
class Engine;
class GameObject;
class Scene;
class Transform;
struct MapGroup;
struct TiledMap;
}  // namespace engine

namespace hushvale {

// Turns a level map (docs/levels.md) into the live level: the floor, walls and furniture
// drawn with the "Atlas/LevelTiles" sprites, one room object per top-level group (its
// main map, its path maps and its inner area), the points of LevelInfo, and the
// navigation grid of the walkable cells. The rooms build themselves as the level wakes.
class LevelLoader final {
public:
    static constexpr std::string_view kLevel1Path = "LevelRes/Level1";

    LevelLoader() = delete;

    // Null, with an error line naming the fault, when the map cannot be read.
    static engine::GameObject* Load(engine::Engine& engine, std::string_view path = kLevel1Path);
    // Reads a level map and its tilesets through the resources.
    static std::optional<engine::TiledMap> ReadMap(engine::Engine& engine, std::string_view path);
    // The root is named `name` and carries the LevelInfo.
    static engine::GameObject& Build(engine::Engine& engine, const engine::TiledMap& map, std::string name);
    // One room object from its group; it builds itself once active.
    static engine::GameObject& BuildRoom(engine::Scene& scene, engine::Transform* parent,
                                         const engine::MapGroup& room);
    // The world's layer table and the grid of the walkable cells of `level`.
    static void PrepareWorld(engine::Engine& engine, const engine::MapGroup& level);
};

}  // namespace hushvale
