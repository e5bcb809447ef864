#include "tools/atlas_packer/PageCompositor.h"

#include <algorithm>

namespace atlas {

PageCompositor::PageCompositor(int padding) : m_padding(padding) {}

RgbaImage PageCompositor::Compose(int page, PageSize size, const std::vector<RasterSprite>& sprites,
                                  const std::vector<Placement>& placements) const {
    RgbaImage image(size.width, size.height);
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        if (placements[i].page == page) {
            DrawExtruded(image, sprites[i].image, placements[i]);
        }
    }
    return image;
}

// Each pixel of the padded rect takes the nearest pixel of the sprite: inside that is
// the sprite itself, in the padding it repeats the edge row or column.
void PageCompositor::DrawExtruded(RgbaImage& page, const RgbaImage& sprite, const Placement& at) const {
    for (int y = -m_padding; y < sprite.Height() + m_padding; ++y) {
        const int sourceY = std::clamp(y, 0, sprite.Height() - 1);
        for (int x = -m_padding; x < sprite.Width() + m_padding; ++x) {
            const int sourceX = std::clamp(x, 0, sprite.Width() - 1);
            page.Set(at.x + x, at.y + y, sprite.At(sourceX, sourceY));
        }
    }
}

}  // namespace atlas
