/*
 * Walks a Tiled layer tree and fills a MapGroup with the tile maps, object layers and subgroups it
 * finds. ReadLayer picks a reader by layer type, and ReadGroup calls back into ReadLayers one
 * level deeper. Tile layers come as one rectangle or, in infinite maps, as chunks; both paths
 * check sizes before creating the map and then share ReadCells, which resolves gids to tiles.
 * Tiled rows run downwards and world y upwards, so positions are converted with the map frame.
 */
#include "engine/tilemap/TiledLayerReader.h"

#include <algorithm>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/tilemap/TiledLimits.h"

namespace engine {
namespace {

using nlohmann::json;

// The largest value that 32 bits can hold, so the narrowing cast in ReadCells loses nothing.
constexpr std::int64_t kMaxRawGid = 0xFFFFFFFF;

long long AreaOf(int width, int height) {
    // Widened before multiplying: chunks at opposite coordinate limits can span 2101248 columns
    // and rows, and that product overflows int.
    return static_cast<long long>(width) * height;
}

}  // namespace

TiledLayerReader::TiledLayerReader(const TiledFields& fields, const GidTable& gids, TiledMapFrame frame,
                                   bool infinite)
    : m_fields(fields), m_gids(gids), m_frame(frame), m_infinite(infinite), m_objects(fields, frame) {}

void TiledLayerReader::ReadLayers(const json& parent, std::string_view where, MapGroup& group) const {
    ReadLayers(parent, where, group, 0);
}

void TiledLayerReader::ReadLayers(const json& parent, std::string_view where, MapGroup& group,
                                  int depth) const {
    const json& layers = m_fields.RequireArray(parent, "layers", where);
    const std::string listWhere = TiledFields::Member(where, "layers");
    for (std::size_t index = 0; index < layers.size(); ++index) {
        const json& layer = layers[index];
        const std::string indexWhere = TiledFields::Element(listWhere, index);
        m_fields.RequireObject(layer, indexWhere);
        std::string name = m_fields.OptionalText(layer, "name", indexWhere);
        const std::string layerWhere = TiledFields::Element(listWhere, index, name);
        ReadLayer(layer, std::move(name), layerWhere, group, depth);
    }
}

void TiledLayerReader::ReadLayer(const json& layer, std::string name, std::string_view where, MapGroup& group,
                                 int depth) const {
    const std::string type = m_fields.Text(layer, "type", where);
    if (type == "tilelayer") {
        // Each kind goes into its own list, so file order survives within a kind but not between
        // kinds.
        group.tileMaps.push_back(ReadTileLayer(layer, std::move(name), where));
    } else if (type == "objectgroup") {
        group.objectLayers.push_back(m_objects.ReadLayer(layer, std::move(name), where));
    } else if (type == "group") {
        group.groups.push_back(ReadGroup(layer, std::move(name), where, depth + 1));
    } else if (type == "imagelayer") {
        Log::Warning(m_fields.FileName() + ": " + std::string(where) +
                     ": image layers are not supported; skipped");
    } else {
        m_fields.Fail(TiledFields::Member(where, "type"), "unknown layer type \"" + type + "\"");
    }
}

MapGroup TiledLayerReader::ReadGroup(const json& layer, std::string name, std::string_view where,
                                     int depth) const {
    // The map's own layers are read at depth 0 and groups among them at 1, so 32 nested groups
    // pass and the next one fails. Checking before the recursion also bounds the call stack.
    if (depth > TiledLimits::kMaxGroupDepth) {
        m_fields.Fail(where, "groups are nested deeper than " + std::to_string(TiledLimits::kMaxGroupDepth));
    }
    MapGroup group;
    group.name = std::move(name);
    group.properties = m_fields.ReadProperties(layer, where);
    ReadLayers(layer, where, group, depth);
    return group;
}

TileMap TiledLayerReader::ReadTileLayer(const json& layer, std::string name, std::string_view where) const {
    // A missing encoding counts as CSV, since in Tiled's JSON both mean a plain array of numbers.
    if (m_fields.Find(layer, "encoding") != nullptr && m_fields.Text(layer, "encoding", where) != "csv") {
        m_fields.Fail(TiledFields::Member(where, "encoding"),
                      "only CSV tile data is supported; set the map's tile layer format to CSV in Tiled");
    }
    return m_infinite ? ReadChunkedLayer(layer, std::move(name), where)
                      : ReadFiniteLayer(layer, std::move(name), where);
}

TileMap TiledLayerReader::ReadFiniteLayer(const json& layer, std::string name, std::string_view where) const {
    // A finite layer may be 0 cells wide or high and starts at column 0, row 0; a chunk needs at
    // least one cell each way.
    const TiledArea area = ReadArea(layer, where, 0);
    TileMap map(std::move(name), BoundsOf(area));
    ReadCells(layer, area, where, map);
    return map;
}

TileMap TiledLayerReader::ReadChunkedLayer(const json& layer, std::string name,
                                           std::string_view where) const {
    const json& chunks = m_fields.RequireArray(layer, "chunks", where);
    const std::string listWhere = TiledFields::Member(where, "chunks");
    std::vector<TiledArea> areas;
    for (std::size_t index = 0; index < chunks.size(); ++index) {
        // All chunk areas are read first, so that the size of the whole is checked before any tile
        // is stored and the map starts with its final bounds.
        areas.push_back(ReadChunkArea(chunks[index], TiledFields::Element(listWhere, index)));
    }
    const TiledArea whole = UnionOf(areas);
    // Gaps count too: 16 x 16 chunks at columns 0 and 1000000 of the same row span 1000016 x 16
    // cells and are refused, though they hold only 512 entries.
    if (AreaOf(whole.width, whole.height) > TiledLimits::kMaxCells) {
        m_fields.Fail(listWhere, "the chunks span " + std::to_string(whole.width) + " x " +
                                     std::to_string(whole.height) + " cells, more than " +
                                     std::to_string(TiledLimits::kMaxCells));
    }
    TileMap map(std::move(name), BoundsOf(whole));
    for (std::size_t index = 0; index < chunks.size(); ++index) {
        ReadCells(chunks[index], areas[index], TiledFields::Element(listWhere, index), map);
    }
    return map;
}

TiledLayerReader::TiledArea TiledLayerReader::ReadArea(const json& holder, std::string_view where,
                                                       int minSide) const {
    TiledArea area;
    area.width = static_cast<int>(m_fields.Integer(holder, "width", where, minSide, TiledLimits::kMaxSide));
    area.height = static_cast<int>(m_fields.Integer(holder, "height", where, minSide, TiledLimits::kMaxSide));
    // Sides within their limit are not enough: 1024 x 1024 is exactly the allowed 1048576 cells,
    // while 4096 x 4096 is sixteen times that.
    if (AreaOf(area.width, area.height) > TiledLimits::kMaxCells) {
        m_fields.Fail(where, std::to_string(area.width) + " x " + std::to_string(area.height) +
                                 " cells are more than " + std::to_string(TiledLimits::kMaxCells));
    }
    return area;
}

TiledLayerReader::TiledArea TiledLayerReader::ReadChunkArea(const json& chunk, std::string_view where) const {
    m_fields.RequireObject(chunk, where);
    TiledArea area = ReadArea(chunk, where, 1);
    constexpr int kLimit = TiledLimits::kMaxChunkCoordinate;
    area.column = static_cast<int>(m_fields.Integer(chunk, "x", where, -kLimit, kLimit));
    area.row = static_cast<int>(m_fields.Integer(chunk, "y", where, -kLimit, kLimit));
    return area;
}

TiledLayerReader::TiledArea TiledLayerReader::UnionOf(const std::vector<TiledArea>& areas) {
    if (areas.empty()) {
        return {};
    }
    int left = areas.front().column;
    int top = areas.front().row;
    int right = left;
    int bottom = top;
    // For 16 x 16 chunks at (-16, 0) and (0, 16) the loop ends with left -16, top 0, right 16 and
    // bottom 32: a union of 32 x 32 at (-16, 0).
    for (const TiledArea& area : areas) {
        left = std::min(left, area.column);
        top = std::min(top, area.row);
        right = std::max(right, area.column + area.width);
        bottom = std::max(bottom, area.row + area.height);
    }
    return {left, top, right - left, bottom - top};
}

void TiledLayerReader::ReadCells(const json& holder, TiledArea area, std::string_view where,
                                 TileMap& map) const {
    const json& data = m_fields.RequireArray(holder, "data", where);
    const std::string dataWhere = TiledFields::Member(where, "data");
    const long long expected = AreaOf(area.width, area.height);
    // The exact match keeps the positions computed below inside the area. With a zero width the
    // array must be empty, so the division by the width never runs.
    if (static_cast<long long>(data.size()) != expected) {
        m_fields.Fail(dataWhere, "has " + std::to_string(data.size()) + " entries, expected width " +
                                     std::to_string(area.width) + " x height " + std::to_string(area.height) +
                                     " = " + std::to_string(expected));
    }
    for (std::size_t index = 0; index < data.size(); ++index) {
        const json& entry = data[index];
        // The common case skips building the field path, which only a failure needs.
        const bool plain = entry.is_number_unsigned() && entry.get<std::uint64_t>() <= kMaxRawGid;
        const auto rawGid = static_cast<std::uint32_t>(
            plain ? entry.get<std::uint64_t>()
                  : m_fields.Integer(entry, TiledFields::Element(dataWhere, index), 0, kMaxRawGid));
        const std::uint32_t gid = GidTable::MaskFlags(rawGid);
        // 0 marks an empty cell. It is skipped rather than erased, so where chunks overlap a later
        // 0 leaves an earlier tile in place.
        if (gid == 0) {
            continue;
        }
        // Entries run along a row first: in a chunk 16 wide at column -16, row 0, index 18 is
        // column -14, row 1.
        const int column = area.column + static_cast<int>(index % static_cast<std::size_t>(area.width));
        const int row = area.row + static_cast<int>(index / static_cast<std::size_t>(area.width));
        TileMap::TileRef tile = m_gids.Find(gid);
        if (tile == nullptr) {
            m_fields.Fail(TiledFields::Element(dataWhere, index),
                          "gid " + std::to_string(gid) + " at column " + std::to_string(column) + ", row " +
                              std::to_string(row) + " matches no tile of any tileset");
        }
        map.SetTile(m_frame.CellAt(column, row), std::move(tile));
    }
}

CellBounds TiledLayerReader::BoundsOf(TiledArea area) const {
    // The area's last Tiled row is its lowest in the world: with a map height of 10, an area at
    // row 2 with height 3 covers y 5 to 7. This must agree with CellAt, or SetTile would widen the
    // bounds.
    return {{area.column, m_frame.height - (area.row + area.height)}, area.width, area.height};
}

}  // namespace engine
