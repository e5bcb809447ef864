#pragma once

#include <string>

#include "tools/atlas_packer/RgbaImage.h"
#include "tools/atlas_packer/SpriteMetadata.h"
#include "tools/atlas_packer/SpriteSource.h"

namespace atlas {

struct RasterSprite {
    std::string name;
    RgbaImage image;
    SpriteMetadata metadata;  // slice borders already scaled to the image's pixels
};

// Turns one SVG file into pixels with SDL_image, at `scale` output pixels per SVG px.
// Needs no display and no SDL video subsystem.
class SpriteRasteriser final {
public:
    // Sprites wider or taller than `maxSide` px after scaling are refused before any
    // pixels are allocated, so a typo like width="10000" fails fast.
    SpriteRasteriser(double scale, int maxSide);

    // Throws AtlasError naming the file when it cannot be read, is no usable SVG, has
    // bad data-slice / data-pivot attributes or draws nothing.
    RasterSprite Rasterise(const SpriteSource& source) const;

private:
    RasterSprite RasteriseDocument(const SpriteSource& source, const std::string& document) const;

    double m_scale;
    int m_maxSide;
};

}  // namespace atlas
