#pragma once

#include <string>
#include <vector>

namespace atlas {

struct PackSettings {
    int maxPageSize = 2048;  // px, both sides
    // Margin around each sprite, px. It is filled with the sprite's own edge pixels
    // so that filtering at the sprite's border never samples a neighbour.
    int padding = 2;
};

struct PackRect {
    std::string name;  // only for error messages
    int width = 0;
    int height = 0;
};

// Where one sprite's pixels go; x and y are its top-left corner inside the padding.
struct Placement {
    int page = 0;
    int x = 0;
    int y = 0;
};

struct PageSize {
    int width = 0;
    int height = 0;
};

struct PackResult {
    std::vector<Placement> placements;  // one per input rect, in input order
    std::vector<PageSize> pages;        // each trimmed to what it holds
};

// Packs rects with the skyline packer of stb_rect_pack, filling one page before
// opening the next. The last page is the smallest square that holds what is left.
class AtlasPacker final {
public:
    explicit AtlasPacker(PackSettings settings);

    // Throws AtlasError naming the rect that cannot fit even an empty page.
    PackResult Pack(const std::vector<PackRect>& rects) const;

private:
    void CheckFitsAPage(const PackRect& rect) const;

    PackSettings m_settings;
};

}  // namespace atlas
