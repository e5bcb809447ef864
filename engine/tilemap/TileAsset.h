#pragma once

#include <string>

namespace engine {

// One tile of a tileset. Tile maps share these records, so they never change once loaded.
struct TileAsset {
    // What game code compares against: the tile's `name` property, else the image stem.
    std::string name;
    // Name of the tileset that defines the tile.
    std::string tileset;
    // File name of the tile's image without folder and extension; empty without an image.
    std::string imageStem;
};

}  // namespace engine
