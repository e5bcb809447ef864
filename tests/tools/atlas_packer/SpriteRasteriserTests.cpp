/*
 * Rasterises single SVG files and checks the size, slice borders and pivot that come back, or the
 * reason given when a file is refused. Valid and broken inputs each have a table of cases that
 * runs through one parameterised test, which writes the SVG into a temporary folder and hands its
 * path to SpriteRasteriser. A new rule about the input is tested by adding a row to the matching
 * table.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "TempSpriteFolder.h"
#include "tools/atlas_packer/AtlasError.h"
#include "tools/atlas_packer/SpriteRasteriser.h"

namespace atlas {
namespace {

using test::SolidSvg;
using test::TempSpriteFolder;
using ::testing::HasSubstr;

// The size limit given to each rasteriser here. The valid sprites are far below it and the 3000 px
// one in the broken cases is above it.
constexpr int kMaxSide = 2044;

// One set of attributes for the root tag of a 40 x 20 SVG, with the scale to draw it at and the
// results expected after scaling. An expectedSlice of nullopt means that the sprite must report no
// borders, which is not the same as four zeros.
struct MetadataCase {
    std::string name;
    std::string rootAttributes;
    double scale;
    int expectedWidth, expectedHeight;
    Pivot expectedPivot;
    std::optional<SliceBorders> expectedSlice;
};

void PrintTo(const MetadataCase& c, std::ostream* out) {
    *out << c.name;
}

class RasterisedMetadata : public ::testing::TestWithParam<MetadataCase> {};

TEST_P(RasterisedMetadata, SizeSliceAndPivotComeFromTheRootElement) {
    const MetadataCase& c = GetParam();
    TempSpriteFolder folder;
    const auto file = folder.Write("panel.svg", SolidSvg(40, 20, "#2C3160", c.rootAttributes));

    const RasterSprite sprite = SpriteRasteriser(c.scale, kMaxSide).Rasterise({"panel", file});

    EXPECT_EQ(sprite.name, "panel");
    EXPECT_EQ(sprite.image.Width(), c.expectedWidth);
    EXPECT_EQ(sprite.image.Height(), c.expectedHeight);
    EXPECT_DOUBLE_EQ(sprite.metadata.pivot.x, c.expectedPivot.x);
    EXPECT_DOUBLE_EQ(sprite.metadata.pivot.y, c.expectedPivot.y);
    // An assertion rather than an expectation, because the block below dereferences the sprite's
    // slice whenever one is expected.
    ASSERT_EQ(sprite.metadata.slice.has_value(), c.expectedSlice.has_value());
    if (c.expectedSlice) {
        EXPECT_EQ(sprite.metadata.slice->left, c.expectedSlice->left);
        EXPECT_EQ(sprite.metadata.slice->bottom, c.expectedSlice->bottom);
        EXPECT_EQ(sprite.metadata.slice->right, c.expectedSlice->right);
        EXPECT_EQ(sprite.metadata.slice->top, c.expectedSlice->top);
    }
}

// At scale 0.5 the 40 x 20 sprite becomes 20 x 10 and its borders 10 8 6 4 become 5 4 3 2, while
// the pivot stays as it is because it is a fraction of the size. Borders may use up the sprite
// completely: 20 + 20 is the full width of 40 and 10 + 10 the full height of 20.
INSTANTIATE_TEST_SUITE_P(
    Attributes, RasterisedMetadata,
    ::testing::Values(
        MetadataCase{"defaults_centre_pivot_no_slice", "", 1.0, 40, 20, {0.5, 0.5}, std::nullopt},
        MetadataCase{"slice_keeps_left_bottom_right_top_order",
                     R"(data-slice="4 3 2 1")",
                     1.0,
                     40,
                     20,
                     {0.5, 0.5},
                     SliceBorders{4, 3, 2, 1}},
        MetadataCase{"commas_separate_too",
                     R"(data-slice="4,3, 2,1")",
                     1.0,
                     40,
                     20,
                     {0.5, 0.5},
                     SliceBorders{4, 3, 2, 1}},
        MetadataCase{"pivot_at_the_feet", R"(data-pivot="0.25 0")", 1.0, 40, 20, {0.25, 0.0}, std::nullopt},
        MetadataCase{"half_density_scales_size_and_slice",
                     R"(data-slice="10 8 6 4" data-pivot="1 1")",
                     0.5,
                     20,
                     10,
                     {1.0, 1.0},
                     SliceBorders{5, 4, 3, 2}},
        MetadataCase{"slice_filling_the_whole_sprite",
                     R"(data-slice="20 10 20 10")",
                     1.0,
                     40,
                     20,
                     {0.5, 0.5},
                     SliceBorders{20, 10, 20, 10}}),
    [](const auto& info) { return info.param.name; });

TEST(SpriteRasteriser, ReadsPixelLengthsWithAUnit) {
    TempSpriteFolder folder;
    // The XML declaration and the comment ahead of the root tag must be skipped, and "30px" must
    // be read as 30.
    const auto file = folder.Write(
        "unit.svg",
        R"(<?xml version="1.0"?><!-- drawn by hand --><svg width="30px" height="12px"><rect width="30" height="12" fill="#F2D16B"/></svg>)");

    const RasterSprite sprite = SpriteRasteriser(1.0, kMaxSide).Rasterise({"unit", file});

    EXPECT_EQ(sprite.image.Width(), 30);
    EXPECT_EQ(sprite.image.Height(), 12);
}

// An SVG that must be refused. expectedReason is a piece of the error message, either a phrase or
// the name of the offending attribute, so the rest of the wording can change freely.
struct BrokenCase {
    std::string name;
    std::string content;
    std::string expectedReason;
};

void PrintTo(const BrokenCase& c, std::ostream* out) {
    *out << c.name;
}

class BrokenSvg : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenSvg, IsReportedWithItsFileName) {
    TempSpriteFolder folder;
    // The name holds Chinese characters and a space, and both must reach the message unchanged.
    const auto file = folder.Write("坏的 sprite.svg", GetParam().content);

    try {
        SpriteRasteriser(1.0, kMaxSide).Rasterise({"坏的 sprite", file});
        // FAIL is reached only when nothing was thrown; an exception of another type leaves the
        // test body and fails it as well.
        FAIL() << "expected an AtlasError";
    } catch (const AtlasError& error) {
        EXPECT_THAT(error.what(), HasSubstr("坏的 sprite.svg"));
        EXPECT_THAT(error.what(), HasSubstr(GetParam().expectedReason));
    }
}

// A valid shape for the cases whose fault lies elsewhere, so that they are not refused for drawing
// nothing.
const std::string kRect = R"(<rect width="10" height="10" fill="#E5566D"/>)";

// Each row breaks one thing. The "cut_off" case keeps the first 12 characters of kRect, which is
// "<rect width=", so the file ends inside a tag. In "slice_wider_than_sprite" the left and right
// borders add up to 6 + 5 = 11 on a sprite 10 wide. An svg element nested in html does not count
// as a root, and text alone does not count as drawing.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenSvg,
    ::testing::Values(
        BrokenCase{"empty_file", "", "not an SVG"},
        BrokenCase{"not_svg_at_all", "PNG\x89 garbage", "not an SVG"},
        BrokenCase{"html_root", "<html><svg width=\"10\" height=\"10\"></svg></html>", "not an SVG"},
        BrokenCase{"cut_off", "<svg width=\"10\" height=\"10\">" + kRect.substr(0, 12), "cut off"},
        BrokenCase{"start_tag_never_closed", "<svg width=\"10\" height=\"10\"", "not closed"},
        BrokenCase{"missing_width", "<svg height=\"10\">" + kRect + "</svg>", "\"width\""},
        BrokenCase{"width_in_another_unit", "<svg width=\"1cm\" height=\"10\">" + kRect + "</svg>",
                   "\"width\""},
        BrokenCase{"zero_height", "<svg width=\"10\" height=\"0\">" + kRect + "</svg>", "\"height\""},
        BrokenCase{"slice_with_three_numbers", SolidSvg(10, 10, "#E5566D", R"(data-slice="1 2 3")"),
                   "data-slice"},
        BrokenCase{"slice_with_a_word", SolidSvg(10, 10, "#E5566D", R"(data-slice="1 2 x 4")"), "data-slice"},
        BrokenCase{"slice_wider_than_sprite", SolidSvg(10, 10, "#E5566D", R"(data-slice="6 0 5 0")"),
                   "data-slice"},
        BrokenCase{"negative_slice", SolidSvg(10, 10, "#E5566D", R"(data-slice="-1 0 0 0")"), "data-slice"},
        BrokenCase{"pivot_outside_sprite", SolidSvg(10, 10, "#E5566D", R"(data-pivot="0.5 1.5")"),
                   "data-pivot"},
        BrokenCase{"draws_nothing_but_text", "<svg width=\"10\" height=\"10\"><text>Hi</text></svg>",
                   "draws nothing"},
        BrokenCase{"larger_than_a_page", "<svg width=\"3000\" height=\"10\">" + kRect + "</svg>", "at most"}),
    [](const auto& info) { return info.param.name; });

// The folder exists but the file was never written, so the failure comes from reading and must
// still name the file.
TEST(SpriteRasteriser, AMissingFileIsReportedWithItsName) {
    TempSpriteFolder folder;
    try {
        SpriteRasteriser(1.0, kMaxSide).Rasterise({"gone", folder.Sprites() / "gone.svg"});
        FAIL() << "expected an AtlasError";
    } catch (const AtlasError& error) {
        EXPECT_THAT(error.what(), HasSubstr("gone.svg"));
    }
}

}  // namespace
}  // namespace atlas
