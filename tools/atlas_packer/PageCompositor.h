#pragma once

#include <vector>

#include "tools/atlas_packer/AtlasPacker.h"
#include "tools/atlas_packer/RgbaImage.h"
#include "tools/atlas_packer/SpriteRasteriser.h"

namespace atlas {

// Draws the sprites of one page where the packer placed them and extrudes their edge
// pixels into the padding around them.
class PageCompositor final {
public:
    explicit PageCompositor(int padding);

    // `sprites` and `placements` run in parallel; only those on `page` are drawn.
    RgbaImage Compose(int page, PageSize size, const std::vector<RasterSprite>& sprites,
                      const std::vector<Placement>& placements) const;

private:
    void DrawExtruded(RgbaImage& page, const RgbaImage& sprite, const Placement& at) const;

    int m_padding;
};

}  // namespace atlas
