#include "tools/atlas_packer/AtlasPacker.h"

#define STB_RECT_PACK_IMPLEMENTATION
#define STBRP_STATIC
#include <stb_rect_pack.h>

#include <algorithm>
#include <cmath>
#include <numeric>

#include "tools/atlas_packer/AtlasError.h"

namespace atlas {

namespace {

// Packs as many of `pending` (indices into `rects`) as fit a square page of `side` px
// and returns them with their padded rect; what did not fit stays in `pending`.
std::vector<stbrp_rect> PackOnePage(const std::vector<PackRect>& rects, std::vector<int>& pending,
                                    const PackSettings& settings, int side) {
    std::vector<stbrp_rect> padded;
    padded.reserve(pending.size());
    for (const int index : pending) {
        stbrp_rect rect{};
        rect.id = index;
        rect.w = rects[index].width + 2 * settings.padding;
        rect.h = rects[index].height + 2 * settings.padding;
        padded.push_back(rect);
    }
    // The skyline packer wants at least one node per pixel of width to never run out.
    std::vector<stbrp_node> nodes(static_cast<std::size_t>(side));
    stbrp_context context;
    stbrp_init_target(&context, side, side, nodes.data(), static_cast<int>(nodes.size()));
    stbrp_pack_rects(&context, padded.data(), static_cast<int>(padded.size()));

    std::vector<stbrp_rect> packed;
    pending.clear();
    for (const stbrp_rect& rect : padded) {
        if (rect.was_packed) {
            packed.push_back(rect);
        } else {
            pending.push_back(rect.id);
        }
    }
    return packed;
}

bool AllFit(const std::vector<PackRect>& rects, std::vector<int> pending, const PackSettings& settings,
            int side) {
    PackOnePage(rects, pending, settings, side);
    return pending.empty();
}

// No side below this can hold the pending rects: the widest or tallest one, and the
// square of their total area.
int LowerBoundSide(const std::vector<PackRect>& rects, const std::vector<int>& pending, int padding) {
    double area = 0.0;
    int longest = 0;
    for (const int index : pending) {
        const int width = rects[index].width + 2 * padding;
        const int height = rects[index].height + 2 * padding;
        area += static_cast<double>(width) * height;
        longest = std::max({longest, width, height});
    }
    return std::max(longest, static_cast<int>(std::ceil(std::sqrt(area))));
}

// The smallest square that holds all pending rects, so that a small atlas does not
// become one long strip; the full page when they do not all fit one.
int PageSide(const std::vector<PackRect>& rects, const std::vector<int>& pending,
             const PackSettings& settings) {
    int fits = settings.maxPageSize;
    if (!AllFit(rects, pending, settings, fits)) {
        return fits;
    }
    int tooSmall = LowerBoundSide(rects, pending, settings.padding) - 1;
    while (fits - tooSmall > 1) {
        const int side = tooSmall + (fits - tooSmall) / 2;
        if (AllFit(rects, pending, settings, side)) {
            fits = side;
        } else {
            tooSmall = side;
        }
    }
    return fits;
}

}  // namespace

AtlasPacker::AtlasPacker(PackSettings settings) : m_settings(settings) {}

void AtlasPacker::CheckFitsAPage(const PackRect& rect) const {
    const int room = m_settings.maxPageSize - 2 * m_settings.padding;
    if (rect.width < 1 || rect.height < 1 || rect.width > room || rect.height > room) {
        throw AtlasError("sprite \"" + rect.name + "\" is " + std::to_string(rect.width) + " x " +
                         std::to_string(rect.height) + " px; with " + std::to_string(m_settings.padding) +
                         " px padding a " + std::to_string(m_settings.maxPageSize) + " px page holds " +
                         std::to_string(room) + " px a side");
    }
}

PackResult AtlasPacker::Pack(const std::vector<PackRect>& rects) const {
    for (const PackRect& rect : rects) {
        CheckFitsAPage(rect);
    }

    PackResult result;
    result.placements.resize(rects.size());
    std::vector<int> pending(rects.size());
    std::iota(pending.begin(), pending.end(), 0);
    // Every rect fits an empty page, so each round packs at least one and this ends.
    while (!pending.empty()) {
        const int page = static_cast<int>(result.pages.size());
        PageSize size;
        const int side = PageSide(rects, pending, m_settings);
        for (const stbrp_rect& rect : PackOnePage(rects, pending, m_settings, side)) {
            result.placements[rect.id] = {page, rect.x + m_settings.padding, rect.y + m_settings.padding};
            size.width = std::max(size.width, rect.x + rect.w);
            size.height = std::max(size.height, rect.y + rect.h);
        }
        result.pages.push_back(size);
    }
    return result;
}

}  // namespace atlas
