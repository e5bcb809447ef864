/*
 * Checks the placement of rectangles on pages without any images. The parameterised test packs
 * several sets of sizes and verifies bounds and overlap for each pair of sprites, padding
 * included. The single tests then pin down page count, page shape and the refusal of a sprite that
 * is too large. Sizes come from fixed lists or from a seeded generator, so a failing layout can be
 * repeated.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <random>

#include "tools/atlas_packer/AtlasError.h"
#include "tools/atlas_packer/AtlasPacker.h"

namespace atlas {
namespace {

using ::testing::HasSubstr;

// Pages of at most 256 px a side with 2 px of padding, small enough that a few dozen rectangles
// spill over onto further pages.
constexpr PackSettings kSmallPages{256, 2};

struct PaddedRect {
    int left, top, right, bottom;  // right and bottom exclusive
};

// A placement is the corner of the sprite itself, not of its padding. A 100 px wide sprite at x =
// 2 with padding 2 therefore covers 0 up to, but not including, 104.
PaddedRect Padded(const Placement& at, const PackRect& rect, int padding) {
    return {at.x - padding, at.y - padding, at.x + rect.width + padding, at.y + rect.height + padding};
}

// Strict comparisons suit the exclusive ends: a rectangle ending at 104 and one starting at 104
// touch but share no pixel.
bool Intersect(const PaddedRect& a, const PaddedRect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

std::vector<PackRect> Squares(int count, int side) {
    std::vector<PackRect> rects;
    for (int i = 0; i < count; ++i) {
        rects.push_back({"square" + std::to_string(i), side, side});
    }
    return rects;
}

// The seed is a parameter so that each layout gets the same sizes on each run with the same
// standard library. Sides start at 1, so no rectangle is empty.
std::vector<PackRect> RandomRects(int count, int maxSide, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> side(1, maxSide);
    std::vector<PackRect> rects;
    for (int i = 0; i < count; ++i) {
        rects.push_back({"random" + std::to_string(i), side(random), side(random)});
    }
    return rects;
}

struct LayoutCase {
    std::string name;
    std::vector<PackRect> rects;
};

// GoogleTest finds this by argument-dependent lookup and prints the case name in failures instead
// of the raw bytes of the struct.
void PrintTo(const LayoutCase& c, std::ostream* out) {
    *out << c.name;
}

class PackedLayout : public ::testing::TestWithParam<LayoutCase> {};

// The invariants every atlas relies on: padding included, no two sprites share a pixel
// and none pokes out of its page.
TEST_P(PackedLayout, PaddedRectsStayInsideTheirPageAndNeverOverlap) {
    const std::vector<PackRect>& rects = GetParam().rects;
    const PackResult result = AtlasPacker(kSmallPages).Pack(rects);
    // Placements are matched to input rectangles by index, so a differing count must stop the test
    // before the loops below.
    ASSERT_EQ(result.placements.size(), rects.size());

    for (const PageSize& page : result.pages) {
        EXPECT_LE(page.width, kSmallPages.maxPageSize);
        EXPECT_LE(page.height, kSmallPages.maxPageSize);
    }
    for (std::size_t i = 0; i < rects.size(); ++i) {
        const Placement& at = result.placements[i];
        // A page number that is too high has to end the test here, because it is used as an index
        // two lines further down.
        ASSERT_LT(at.page, static_cast<int>(result.pages.size()));
        const PaddedRect a = Padded(at, rects[i], kSmallPages.padding);
        const PageSize& page = result.pages[at.page];
        EXPECT_TRUE(a.left >= 0 && a.top >= 0 && a.right <= page.width && a.bottom <= page.height)
            << rects[i].name << " leaves its page";
        // Starting at i + 1 compares each pair once. Sprites on different pages may have the same
        // coordinates, so only those on one page are compared.
        for (std::size_t j = i + 1; j < rects.size(); ++j) {
            if (result.placements[j].page == at.page) {
                EXPECT_FALSE(Intersect(a, Padded(result.placements[j], rects[j], kSmallPages.padding)))
                    << rects[i].name << " overlaps " << rects[j].name;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Layouts, PackedLayout,
    ::testing::Values(LayoutCase{"one_pixel", {{"dot", 1, 1}}},
                      LayoutCase{"equal_squares_over_several_pages", Squares(40, 60)},
                      LayoutCase{"random_sizes", RandomRects(120, 90, 7)},
                      LayoutCase{"full_page_sprite_among_small_ones",
                                 [] {
                                     // The full-page sprite comes last in the input and takes a
                                     // page by itself: 252 + 2 * 2 = 256. Its neighbours must all
                                     // land elsewhere.
                                     auto rects = RandomRects(30, 40, 3);
                                     rects.push_back({"full", 252, 252});
                                     return rects;
                                 }()},
                      LayoutCase{"thin_strips", {{"wide", 252, 1}, {"tall", 1, 252}, {"wide2", 200, 3}}}),
    [](const auto& info) { return info.param.name; });

TEST(AtlasPacker, OpensAnotherPageWhenSpritesDoNotFitOne) {
    // With padding a 256 px page holds two 100 px squares a side, so four a page.
    const PackResult result = AtlasPacker(kSmallPages).Pack(Squares(10, 100));

    ASSERT_EQ(result.pages.size(), 3u);
    std::vector<int> perPage(result.pages.size(), 0);
    for (const Placement& at : result.placements) {
        ++perPage[at.page];
    }
    // Ten squares at four a page make 4 + 4 + 2, so a page may not be left with room to spare
    // while a later one is opened.
    EXPECT_THAT(perPage, ::testing::ElementsAre(4, 4, 2));
}

TEST(AtlasPacker, ASmallAtlasGetsACompactPageNotAStrip) {
    // Each square takes 34 px with padding. Four rows of four make 136 x 136, while a single row
    // would be 544 x 34 and break the two-to-one limit below.
    const PackResult result = AtlasPacker(PackSettings{}).Pack(Squares(16, 30));

    ASSERT_EQ(result.pages.size(), 1u);
    EXPECT_LE(result.pages[0].width, 2 * result.pages[0].height);
    EXPECT_LE(result.pages[0].height, 2 * result.pages[0].width);
}

TEST(AtlasPacker, ASpriteLargerThanAPageIsRefusedByName) {
    // 252 px plus 2 px padding on both sides is exactly a 256 px page.
    EXPECT_NO_THROW(AtlasPacker(kSmallPages).Pack({{"fits", 252, 252}}));
    try {
        // 253 + 4 is 257, one pixel too many. The first sprite fits, so the message has to pick
        // out the right one, with its name in quotes.
        AtlasPacker(kSmallPages).Pack({{"small", 10, 10}, {"too_wide", 253, 10}});
        FAIL() << "expected an AtlasError";
    } catch (const AtlasError& error) {
        EXPECT_THAT(error.what(), HasSubstr("\"too_wide\""));
    }
}

}  // namespace
}  // namespace atlas
