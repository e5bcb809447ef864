#pragma once

#include <filesystem>
#include <string>

#include "tools/atlas_packer/AtlasPacker.h"

namespace atlas {

// SVG sprites are drawn at 100 px per world unit (one tile cell); UI pieces use the
// same pixels on the 1080-wide reference canvas.
inline constexpr int kAuthoredPixelsPerUnit = 100;

struct AtlasBuildSettings {
    std::filesystem::path spriteFolder;
    std::filesystem::path outputFolder;
    // UTF-8; the index is "<name>.json" and its pages "<name>_0.png", "<name>_1.png"...
    std::string atlasName;
    // Pixel density of the pages; other than the authored 100 it scales every sprite.
    int pixelsPerUnit = kAuthoredPixelsPerUnit;
    PackSettings pack;
};

struct AtlasBuildSummary {
    int spriteCount = 0;
    int pageCount = 0;
};

// Builds one atlas from a folder of SVG sprites: rasterise, pack, compose the pages,
// then write pages and index together. Any error leaves the output folder untouched.
class AtlasBuilder final {
public:
    explicit AtlasBuilder(AtlasBuildSettings settings);

    // Throws AtlasError naming the file or sprite at fault.
    AtlasBuildSummary Build() const;

private:
    void CheckSettings() const;
    std::string PageFileName(int page) const;
    // A rebuild with fewer pages must not leave the old extra pages beside the index.
    void RemovePagesFrom(int firstUnused) const;

    AtlasBuildSettings m_settings;
};

}  // namespace atlas
