/*
 * Declares the step between a map's JSON and its layers, which resolves embedded and external
 * tilesets into one table before any gid can be looked up.
 */
#pragma once

#include <filesystem>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/tilemap/GidTable.h"
#include "engine/tilemap/TiledFields.h"
#include "engine/tilemap/TiledMapLoader.h"

namespace engine {

// Reads a map's "tilesets" array, following external references, into a gid table.
class TiledTilesetReader final {
public:
    TiledTilesetReader(const TiledFields& mapFields, std::filesystem::path mapFolder,
                       const TiledMapLoader::FileReader& readFile);

    GidTable ReadAll(const nlohmann::json& map) const;

private:
    // Reads the referenced file and hands its content to ReadTiles with the first gid taken from
    // the map, since that number belongs to the reference.
    GidTable::TilesById ReadExternal(const nlohmann::json& reference, std::string_view where,
                                     std::uint32_t firstGid) const;
    std::filesystem::path ResolveSource(const std::string& source, std::string_view where) const;
    // Static because it must report through the fields passed in, which name either the map or an
    // external tileset file, and not through m_mapFields.
    static GidTable::TilesById ReadTiles(const TiledFields& fields, const nlohmann::json& tileset,
                                         std::string_view where, std::uint32_t firstGid);
    static TileMap::TileRef ReadTile(const TiledFields& fields, const nlohmann::json& tile,
                                     const std::string& tilesetName, std::string_view where);

    const TiledFields& m_mapFields;
    std::filesystem::path m_mapFolder;
    // Borrowed from the loader, so a reader must not outlive it.
    const TiledMapLoader::FileReader& m_readFile;
};

}  // namespace engine
