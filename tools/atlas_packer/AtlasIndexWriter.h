#pragma once

#include <string>
#include <vector>

#include "tools/atlas_packer/SpriteMetadata.h"

namespace atlas {

// Raised whenever the index changes in a way an older reader would misread.
inline constexpr int kAtlasIndexVersion = 1;

// One sprite as the index records it: its rect on its page in pixels, x and y from the
// page's top-left corner (image rows run downwards).
struct IndexedSprite {
    std::string name;
    int page = 0;
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    SpriteMetadata metadata;
};

struct AtlasIndex {
    int pixelsPerUnit = 0;
    std::vector<std::string> pageFiles;  // relative to the index file
    std::vector<IndexedSprite> sprites;
};

// Writes the JSON index that the game's atlas loader reads.
class AtlasIndexWriter final {
public:
    static std::string ToJson(const AtlasIndex& index);
};

}  // namespace atlas
