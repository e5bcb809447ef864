/*
 * Turns the bytes of a Tiled JSON map into a TiledMap: header first, then tilesets, then layers.
 * The order matters, because the layer reader needs the gid table and a frame built from the
 * header's sizes. Helpers report bad input by throwing TiledMapError, and LoadBytes turns that
 * into a result with a message and no map.
 */
#include "engine/tilemap/TiledMapLoader.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/FileBytes.h"
#include "engine/tilemap/TiledFields.h"
#include "engine/tilemap/TiledLayerReader.h"
#include "engine/tilemap/TiledLimits.h"
#include "engine/tilemap/TiledMapError.h"
#include "engine/tilemap/TiledTilesetReader.h"

namespace engine {
namespace {

using nlohmann::json;

void ReadHeader(const TiledFields& fields, const json& document, TiledMap& map) {
    fields.RequireObject(document, "");
    // A document without a type is let through; only a type that is present and different is
    // refused.
    if (fields.Find(document, "type") != nullptr && fields.Text(document, "type", "") != "map") {
        fields.Fail("type", "expected a Tiled map, found \"" + fields.Text(document, "type", "") + "\"");
    }
    const std::string orientation = fields.Text(document, "orientation", "");
    if (orientation != "orthogonal") {
        fields.Fail("orientation", "only orthogonal maps are supported, found \"" + orientation + "\"");
    }
    map.width = static_cast<int>(fields.Integer(document, "width", "", 1, TiledLimits::kMaxSide));
    map.height = static_cast<int>(fields.Integer(document, "height", "", 1, TiledLimits::kMaxSide));
    // The lower bound of 1 on both tile sizes keeps TiledMapFrame, which divides by them, from
    // dividing by zero.
    map.tileWidth =
        static_cast<int>(fields.Integer(document, "tilewidth", "", 1, TiledLimits::kMaxTilePixels));
    map.tileHeight =
        static_cast<int>(fields.Integer(document, "tileheight", "", 1, TiledLimits::kMaxTilePixels));
    map.infinite = fields.OptionalFlag(document, "infinite", "", false);
    map.properties = fields.ReadProperties(document, "");
}

}  // namespace

TiledMapLoader::TiledMapLoader() : TiledMapLoader(&ReadFileBytes) {}

TiledMapLoader::TiledMapLoader(FileReader readFile) : m_readFile(std::move(readFile)) {}

TiledMapLoader::Result TiledMapLoader::LoadFile(const std::filesystem::path& mapPath) const {
    // The same reader serves the map and its external tilesets, so an injected one replaces both.
    const std::optional<std::string> bytes = m_readFile(mapPath);
    if (!bytes) {
        return {std::nullopt, mapPath.string() + ": cannot read the file"};
    }
    return LoadBytes(*bytes, mapPath);
}

TiledMapLoader::Result TiledMapLoader::LoadBytes(std::string_view bytes,
                                                 const std::filesystem::path& mapPath) const {
    try {
        const TiledFields fields(mapPath.string());
        const json document = fields.Parse(bytes);
        TiledMap map;
        ReadHeader(fields, document, map);
        // The temporary reader borrows fields and m_readFile, and both outlive this statement.
        const GidTable gids = TiledTilesetReader(fields, mapPath.parent_path(), m_readFile).ReadAll(document);
        const TiledMapFrame frame{map.height, map.tileWidth, map.tileHeight};
        // Layers are written straight into map.root; if one fails, the half-filled map is
        // discarded with the try block.
        TiledLayerReader(fields, gids, frame, map.infinite).ReadLayers(document, "", map.root);
        return {std::move(map), {}};
    } catch (const TiledMapError& error) {
        return {std::nullopt, error.what()};
    }
}

}  // namespace engine
