#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/tilemap/TiledMap.h"

namespace engine {

// Reads Tiled JSON maps: orthogonal only, finite or infinite (chunked) tile layers in CSV
// form, object layers of points and rectangles, group layers, and "collection of images"
// tilesets, embedded or external (JSON, in the map's folder or below it).
//
// Loading never throws: any malformed input gives a result without a map and with an error
// naming the file and the field. Flip flags on tiles are dropped; image layers, ellipses,
// polygons, polylines, texts and tile objects are skipped with a warning in the log.
class TiledMapLoader final {
public:
    struct Result {
        std::optional<TiledMap> map;
        // Set exactly when there is no map.
        std::string error;
    };

    // Gives the bytes of a file, or nothing when it cannot be read.
    using FileReader = std::function<std::optional<std::string>(const std::filesystem::path&)>;

    // Reads external tilesets from disk.
    TiledMapLoader();
    explicit TiledMapLoader(FileReader readFile);

    Result LoadFile(const std::filesystem::path& mapPath) const;
    // `mapPath` names the map in messages; external tilesets are looked up beside it.
    Result LoadBytes(std::string_view bytes, const std::filesystem::path& mapPath) const;

private:
    FileReader m_readFile;
};

}  // namespace engine
