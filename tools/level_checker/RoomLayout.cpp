/*
 * Sorts the contents of a room group into a RoomLayout without judging them. Read walks the
 * occupied cells of the first tile map, asks ListFor which list a tile name belongs to, and then
 * gathers inner areas from every object layer. A missing or repeated marker leaves its list empty
 * or longer, so counting is left to the user of the layout.
 */
#include "tools/level_checker/RoomLayout.h"

#include "tools/level_checker/LevelNames.h"

namespace level_checker {
namespace {

// The returned pointer leads into `layout` and lives only as long as it does; nullptr makes Read
// skip the tile.
std::vector<engine::TileCell>* ListFor(RoomLayout& layout, std::string_view tileName) {
    const std::pair<std::string_view, std::vector<engine::TileCell>*> lists[] = {
        {LevelNames::kDoor, &layout.doors},
        {LevelNames::kDoorWayAlongX, &layout.doorWaysAlongX},
        {LevelNames::kDoorWayAlongY, &layout.doorWaysAlongY},
        {LevelNames::kDoorFront, &layout.doorFronts},
        {LevelNames::kBed, &layout.beds},
        {LevelNames::kBedSide, &layout.bedSides},
        {LevelNames::kBuildPlace, &layout.buildPlaces},
    };
    for (const auto& [name, list] : lists) {
        if (name == tileName) {
            return list;
        }
    }
    return nullptr;
}

}  // namespace

RoomLayout RoomLayout::Read(const engine::MapGroup& room) {
    RoomLayout layout;
    layout.name = room.name;
    // Without a tile map the marker lists stay empty, but inner areas are still read.
    if (!room.tileMaps.empty()) {
        const engine::TileMap& main = room.tileMaps.front();
        layout.hasMainMap = true;
        layout.mainMapName = main.Name();
        for (const engine::TileCell cell : main.OccupiedCells()) {
            if (std::vector<engine::TileCell>* list = ListFor(layout, main.GetTileName(cell))) {
                list->push_back(cell);
            }
        }
    }
    for (const engine::ObjectLayer& layer : room.objectLayers) {
        for (const engine::MapObject& object : layer.objects) {
            if (object.name == LevelNames::kRoomInner && object.shape == engine::MapObjectShape::Rectangle) {
                layout.innerAreas.push_back(object);
            }
        }
    }
    return layout;
}

}  // namespace level_checker
