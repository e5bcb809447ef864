/*
 * Builds the gid table that maps the tile numbers used in layers to tile assets. ReadAll walks the
 * map's tilesets; an entry with a source is loaded from its own file, an embedded one is read in
 * place, and both end in ReadTiles. Tile ids are local to their tileset, and the table combines
 * them with the tileset's first gid. A broken entry throws through TiledFields, so no partial
 * table is returned.
 */
#include "engine/tilemap/TiledTilesetReader.h"

#include <memory>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

using nlohmann::json;

// "../../sprites/LevelTiles/门1.svg" -> "门1". Tiled writes '/', Windows hands may write '\'.
std::string FileStem(std::string_view imagePath) {
    // The folder is cut off before the dot is searched, so a dot in a folder name does no harm:
    // "art.v2/door" gives "door".
    const std::size_t slash = imagePath.find_last_of("/\\");
    const std::string_view file = slash == std::string_view::npos ? imagePath : imagePath.substr(slash + 1);
    // The last dot counts, so "door.open.png" gives "door.open". A leading dot is not an
    // extension: ".png" stays ".png".
    const std::size_t dot = file.rfind('.');
    return std::string(dot == std::string_view::npos || dot == 0 ? file : file.substr(0, dot));
}

}  // namespace

// The fields and the file reader are held by reference and must outlive this object; the folder is
// its own copy.
TiledTilesetReader::TiledTilesetReader(const TiledFields& mapFields, std::filesystem::path mapFolder,
                                       const TiledMapLoader::FileReader& readFile)
    : m_mapFields(mapFields), m_mapFolder(std::move(mapFolder)), m_readFile(readFile) {}

GidTable TiledTilesetReader::ReadAll(const json& map) const {
    GidTable table;
    // A map without tilesets is valid and gives an empty table.
    if (m_mapFields.Find(map, "tilesets") == nullptr) {
        return table;
    }
    const json& list = m_mapFields.RequireArray(map, "tilesets", "");
    for (std::size_t index = 0; index < list.size(); ++index) {
        const std::string where = TiledFields::Element("tilesets", index);
        const json& entry = list[index];
        m_mapFields.RequireObject(entry, where);
        const auto firstGid =
            static_cast<std::uint32_t>(m_mapFields.Integer(entry, "firstgid", where, 1, GidTable::kMaxGid));
        GidTable::TilesById tiles = m_mapFields.Find(entry, "source") != nullptr
                                        ? ReadExternal(entry, where, firstGid)
                                        : ReadTiles(m_mapFields, entry, where, firstGid);
        // First gids must be unique, because two tilesets starting at the same gid would claim the
        // same tile numbers.
        if (!table.AddTileset(firstGid, std::move(tiles))) {
            m_mapFields.Fail(TiledFields::Member(where, "firstgid"),
                             "another tileset already starts at gid " + std::to_string(firstGid));
        }
    }
    return table;
}

GidTable::TilesById TiledTilesetReader::ReadExternal(const json& reference, std::string_view where,
                                                     std::uint32_t firstGid) const {
    const std::string sourceWhere = TiledFields::Member(where, "source");
    const std::filesystem::path path =
        ResolveSource(m_mapFields.Text(reference, "source", where), sourceWhere);
    const std::optional<std::string> bytes = m_readFile(path);
    if (!bytes) {
        m_mapFields.Fail(sourceWhere, "cannot read the tileset file \"" + path.string() + "\"");
    }
    // A separate TiledFields makes errors inside the tileset name the tileset's file rather than
    // the map. Failures to find or read that file are reported against the map's source field
    // above.
    const TiledFields fields(path.string());
    const json tileset = fields.Parse(*bytes);
    fields.RequireObject(tileset, "");
    return ReadTiles(fields, tileset, "", firstGid);
}

// Checks the source as text and path parts before it is joined to the map's folder, without
// touching the disk.
std::filesystem::path TiledTilesetReader::ResolveSource(const std::string& source,
                                                        std::string_view where) const {
    const std::filesystem::path relative(source);
    // A rooted path must be refused before the join, because operator/ would drop the map's folder
    // and keep only that path. A zero byte could cut the name short in the system call that opens
    // the file.
    if (source.empty() || source.find('\0') != std::string::npos || relative.has_root_path()) {
        m_mapFields.Fail(where, "the tileset source must be a relative file name, found \"" + source + "\"");
    }
    // Whole parts are compared, so "a..b.json" passes, while "sub/../b.json" is refused even
    // though it leads back into the folder.
    for (const std::filesystem::path& part : relative) {
        if (part == "..") {
            m_mapFields.Fail(
                where, "the tileset source must stay inside the map's folder, found \"" + source + "\"");
        }
    }
    return m_mapFolder / relative;
}

GidTable::TilesById TiledTilesetReader::ReadTiles(const TiledFields& fields, const json& tileset,
                                                  std::string_view where, std::uint32_t firstGid) {
    const std::string name = fields.Text(tileset, "name", where);
    if (fields.Find(tileset, "image") != nullptr) {
        fields.Fail(TiledFields::Member(where, "image"),
                    "image atlas tilesets are not supported; make \"" + name + "\" a collection of images");
    }
    GidTable::TilesById tiles;
    // A tileset without tiles is accepted and adds no assets.
    if (fields.Find(tileset, "tiles") == nullptr) {
        return tiles;
    }
    const json& list = fields.RequireArray(tileset, "tiles", where);
    const std::string listWhere = TiledFields::Member(where, "tiles");
    for (std::size_t index = 0; index < list.size(); ++index) {
        const std::string tileWhere = TiledFields::Element(listWhere, index);
        const json& tile = list[index];
        fields.RequireObject(tile, tileWhere);
        // The upper bound keeps firstGid + id within kMaxGid. firstGid is itself at most kMaxGid,
        // so the unsigned subtraction cannot wrap; a tileset starting at kMaxGid may only hold id
        // 0.
        const auto id = static_cast<std::uint32_t>(
            fields.Integer(tile, "id", tileWhere, 0, GidTable::kMaxGid - firstGid));
        // emplace leaves the earlier tile in place and answers false for a repeated id. Ids need
        // not be consecutive.
        if (!tiles.emplace(id, ReadTile(fields, tile, name, tileWhere)).second) {
            fields.Fail(TiledFields::Member(tileWhere, "id"),
                        "tile id " + std::to_string(id) + " appears twice");
        }
    }
    return tiles;
}

TileMap::TileRef TiledTilesetReader::ReadTile(const TiledFields& fields, const json& tile,
                                              const std::string& tilesetName, std::string_view where) {
    const Properties properties = fields.ReadProperties(tile, where);
    const std::string imageStem = FileStem(fields.OptionalText(tile, "image", where));
    std::string name = imageStem;
    if (properties.Has("name")) {
        // Has() was true, so an empty answer means the property exists with another type. That is
        // an error rather than a reason to fall back to the image name.
        const std::optional<std::string> text = properties.GetString("name");
        if (!text) {
            fields.Fail(TiledFields::Member(where, "properties"), "the \"name\" property must be a string");
        }
        name = *text;
    }
    if (name.empty()) {
        fields.Fail(where, "the tile has neither a \"name\" property nor an image");
    }
    // The image stem is stored beside the name, so it survives when the "name" property replaces
    // it. The asset is shared and const, so holders cannot change it for one another.
    return std::make_shared<const TileAsset>(TileAsset{std::move(name), tilesetName, imageStem});
}

}  // namespace engine
