/*
 * Declares the reader that turns the layer tree of a Tiled map into a MapGroup. The caller
 * supplies the field checker, the gid table and the map frame, then calls the public ReadLayers;
 * the private methods pass each layer down by type and carry its path in `where` for error
 * messages. Results leave through return values or the group passed in, not through the reader's
 * own fields.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/tilemap/GidTable.h"
#include "engine/tilemap/MapGroup.h"
#include "engine/tilemap/TiledFields.h"
#include "engine/tilemap/TiledMapFrame.h"
#include "engine/tilemap/TiledObjectReader.h"

namespace engine {

// Reads the "layers" array of a map, recursing into group layers.
class TiledLayerReader final {
public:
    TiledLayerReader(const TiledFields& fields, const GidTable& gids, TiledMapFrame frame, bool infinite);

    // Appends to the group and clears nothing; when a layer fails, those read before it are
    // already in the group.
    void ReadLayers(const nlohmann::json& parent, std::string_view where, MapGroup& group) const;

private:
    // A rectangle of Tiled columns and rows: the area of a finite layer or of one chunk.
    struct TiledArea {
        // Column and row can be negative for chunks of an infinite map.
        int column = 0;
        int row = 0;
        int width = 0;
        int height = 0;
    };

    void ReadLayers(const nlohmann::json& parent, std::string_view where, MapGroup& group, int depth) const;
    void ReadLayer(const nlohmann::json& layer, std::string name, std::string_view where, MapGroup& group,
                   int depth) const;
    MapGroup ReadGroup(const nlohmann::json& layer, std::string name, std::string_view where,
                       int depth) const;
    TileMap ReadTileLayer(const nlohmann::json& layer, std::string name, std::string_view where) const;
    TileMap ReadFiniteLayer(const nlohmann::json& layer, std::string name, std::string_view where) const;
    TileMap ReadChunkedLayer(const nlohmann::json& layer, std::string name, std::string_view where) const;
    TiledArea ReadArea(const nlohmann::json& holder, std::string_view where, int minSide) const;
    TiledArea ReadChunkArea(const nlohmann::json& chunk, std::string_view where) const;
    static TiledArea UnionOf(const std::vector<TiledArea>& areas);
    void ReadCells(const nlohmann::json& holder, TiledArea area, std::string_view where, TileMap& map) const;
    CellBounds BoundsOf(TiledArea area) const;

    // Both references are borrowed, so the caller must keep the fields and the gid table alive as
    // long as the reader.
    const TiledFields& m_fields;
    const GidTable& m_gids;
    TiledMapFrame m_frame;
    bool m_infinite;
    TiledObjectReader m_objects;
};

}  // namespace engine
