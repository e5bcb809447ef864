#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace atlas {

// One SVG file of a sprite folder. The file stem is the sprite name, byte for byte:
// the game looks sprites up by it and uses some of them as prop keys.
struct SpriteSource {
    std::string name;  // UTF-8
    std::filesystem::path file;
};

// Every "*.svg" file directly in the folder, ordered by name so that the output does
// not depend on the order the filesystem lists them in. A missing folder is an error.
std::vector<SpriteSource> ListSpriteSources(const std::filesystem::path& folder);

}  // namespace atlas
