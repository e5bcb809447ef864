/*
 * Lists a folder's SVG files as pairs of name and path, sorted by name; failure to open the folder
 * becomes an AtlasError that carries its path.
 */
#include "tools/atlas_packer/SpriteSource.h"

#include <algorithm>

#include "tools/atlas_packer/AtlasError.h"
#include "tools/atlas_packer/Utf8Path.h"

namespace atlas {

namespace {

bool IsSvgFile(const std::filesystem::directory_entry& entry) {
    // The match is case-sensitive and leaves out directories: "a.b.svg" passes and is named "a.b",
    // while "a.SVG" is skipped.
    return entry.is_regular_file() && entry.path().extension() == ".svg";
}

}  // namespace

std::vector<SpriteSource> ListSpriteSources(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::directory_iterator entries(folder, error);
    if (error) {
        throw AtlasError(ToUtf8(folder) + ": cannot read the sprite folder: " + error.message());
    }
    std::vector<SpriteSource> sources;
    for (const auto& entry : entries) {
        if (IsSvgFile(entry)) {
            sources.push_back({ToUtf8(entry.path().stem()), entry.path()});
        }
    }
    std::sort(sources.begin(), sources.end(),
              [](const SpriteSource& a, const SpriteSource& b) { return a.name < b.name; });
    return sources;
}

}  // namespace atlas
