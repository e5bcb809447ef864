/*
 * Builds whole atlases from small SVG files and checks what ends up on disk: the JSON index, the
 * PNG pages and the set of file names. A test writes its sprites into a temporary folder, runs
 * AtlasBuilder on the settings from SettingsFor, then reads the output back through ReadIndex,
 * FileNames and Page. Failed builds are checked too, both for the text of the AtlasError and for
 * what they leave in the output folder.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "TempSpriteFolder.h"
#include "tools/atlas_packer/AtlasBuilder.h"
#include "tools/atlas_packer/AtlasError.h"
#include "tools/atlas_packer/Utf8Path.h"

namespace atlas {
namespace {

using test::SolidSvg;
using test::TempSpriteFolder;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Read as a little-endian integer, the lowest byte is red: 0xFF0000FF is FF 00 00 FF in memory,
// full red and full alpha. Blue has its FF in the third byte, 00 00 FF FF.
constexpr std::uint32_t kOpaqueRed = 0xFF0000FFu;  // bytes R G B A as SDL's RGBA32 reads them
constexpr std::uint32_t kOpaqueBlue = 0xFFFF0000u;

AtlasBuildSettings SettingsFor(const TempSpriteFolder& folder, std::string atlasName = "道具") {
    AtlasBuildSettings settings;
    settings.spriteFolder = folder.Sprites();
    settings.outputFolder = folder.Output();
    settings.atlasName = std::move(atlasName);
    return settings;
}

nlohmann::json ReadIndex(const std::filesystem::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in);
}

// A folder that does not exist gives an empty list, since directory_iterator would throw on it.
std::vector<std::string> FileNames(const std::filesystem::path& folder) {
    std::vector<std::string> names;
    if (std::filesystem::exists(folder)) {
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            names.push_back(ToUtf8(entry.path().filename()));
        }
    }
    // Directory iteration has no fixed order, so the names are sorted for ElementsAre. '.' sorts
    // before '_', which puts "Tiles.json" ahead of "Tiles_0.png".
    std::sort(names.begin(), names.end());
    return names;
}

// A page read back in the byte order the packer wrote it in.
class Page final {
public:
    // A file that cannot be loaded leaves the surface null, so a test must assert Loaded() before
    // it calls Width, Height or At.
    explicit Page(const std::filesystem::path& file) {
        SDL_Surface* loaded = IMG_Load(ToUtf8(file).c_str());
        if (loaded != nullptr) {
            // IMG_Load picks the pixel format from the file. Converting to RGBA32 makes a second
            // surface with a fixed byte order, after which the loaded one is no longer needed.
            m_surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(loaded);
        }
    }
    ~Page() { SDL_FreeSurface(m_surface); }
    // A copy would free the same surface twice.
    Page(const Page&) = delete;
    Page& operator=(const Page&) = delete;

    bool Loaded() const { return m_surface != nullptr; }
    int Width() const { return m_surface->w; }
    int Height() const { return m_surface->h; }
    std::uint32_t At(int x, int y) const {
        // Rows are pitch bytes apart, which can be more than four times the width, so the row
        // offset must not be worked out from the width.
        const auto* row = static_cast<const std::uint8_t*>(m_surface->pixels) + y * m_surface->pitch;
        std::uint32_t pixel = 0;
        std::memcpy(&pixel, row + x * 4, sizeof(pixel));
        return pixel;
    }

private:
    SDL_Surface* m_surface = nullptr;
};

TEST(AtlasBuilder, SpriteNamesComeOutExactlyIncludingChinese) {
    TempSpriteFolder folder;
    folder.Write("1铜矿.svg", SolidSvg(100, 100, "#F7A94B"));
    folder.Write("选中3.svg", SolidSvg(100, 100, "#F2D16B"));
    folder.Write("btn_yellow.svg", SolidSvg(24, 12, "#F2D16B"));
    // A file that is not an SVG must be passed over without an error: the count below stays at
    // three.
    folder.Write("notes.txt", "not a sprite");

    const AtlasBuildSummary summary = AtlasBuilder(SettingsFor(folder)).Build();

    const nlohmann::json index = ReadIndex(folder.Output() / Utf8Path("道具.json"));
    std::vector<std::string> names;
    for (const auto& sprite : index["sprites"]) {
        names.push_back(sprite["name"].get<std::string>());
    }
    // The index lists sprites in the byte order of their UTF-8 names: '1' is 0x31, 'b' is 0x62 and
    // '选' starts with 0xE9, whatever order the files were written in.
    EXPECT_THAT(names, ElementsAre("1铜矿", "btn_yellow", "选中3"));
    EXPECT_EQ(summary.spriteCount, 3);
    EXPECT_EQ(index["version"], 1);
    EXPECT_EQ(index["pixelsPerUnit"], 100);
    EXPECT_THAT(index["pages"].get<std::vector<std::string>>(), ElementsAre("道具_0.png"));
    EXPECT_THAT(FileNames(folder.Output()), ElementsAre("道具.json", "道具_0.png"));
}

TEST(AtlasBuilder, IndexRecordsRectSliceAndPivotOfEachSprite) {
    TempSpriteFolder folder;
    folder.Write("panel_big.svg", SolidSvg(60, 40, "#2C3160", R"(data-slice="10 12 14 16")"));
    folder.Write("icon_ghost.svg", SolidSvg(30, 30, "#9B6BFF", R"(data-pivot="0.5 0")"));

    AtlasBuilder(SettingsFor(folder, "MainUI")).Build();

    const nlohmann::json index = ReadIndex(folder.Output() / "MainUI.json");
    std::map<std::string, nlohmann::json> byName;
    for (const auto& sprite : index["sprites"]) {
        byName[sprite["name"]] = sprite;
    }
    const nlohmann::json& panel = byName.at("panel_big");
    EXPECT_EQ(panel["w"], 60);
    EXPECT_EQ(panel["h"], 40);
    // The four numbers of data-slice are read as left, bottom, right, top. They all differ here,
    // so two swapped sides would show.
    EXPECT_EQ(panel["slice"], (nlohmann::json{{"left", 10}, {"bottom", 12}, {"right", 14}, {"top", 16}}));
    // The panel has no data-pivot, so it gets the centre by default.
    EXPECT_EQ(panel["pivot"], (nlohmann::json{{"x", 0.5}, {"y", 0.5}}));
    const nlohmann::json& ghost = byName.at("icon_ghost");
    // A sprite without borders has no "slice" key at all, rather than one filled with zeros.
    EXPECT_FALSE(ghost.contains("slice"));
    EXPECT_EQ(ghost["pivot"], (nlohmann::json{{"x", 0.5}, {"y", 0.0}}));
}

// Filtering samples one pixel beyond a sprite's rect; that pixel must be the sprite's
// own edge, never a neighbour or transparency.
TEST(AtlasBuilder, EdgePixelsAreExtrudedIntoThePadding) {
    // Red on the left and blue on the right give the two side edges different colours, so padding
    // copied from the wrong edge fails. The green neighbour would show up if its pixels leaked in.
    TempSpriteFolder folder;
    folder.Write("half_and_half.svg",
                 R"(<svg width="20" height="10"><rect width="10" height="10" fill="#FF0000"/>)"
                 R"(<rect x="10" width="10" height="10" fill="#0000FF"/></svg>)");
    folder.Write("neighbour.svg", SolidSvg(20, 10, "#00FF00"));

    AtlasBuilder(SettingsFor(folder, "Edges")).Build();

    const nlohmann::json index = ReadIndex(folder.Output() / "Edges.json");
    const auto& sprite = *std::find_if(index["sprites"].begin(), index["sprites"].end(),
                                       [](const auto& s) { return s["name"] == "half_and_half"; });
    const Page page(folder.Output() / "Edges_0.png");
    ASSERT_TRUE(page.Loaded());
    const int x = sprite["x"], y = sprite["y"], w = sprite["w"], h = sprite["h"];
    // Both padding pixels are checked, the nearer one and the outer one.
    for (int pad = 1; pad <= 2; ++pad) {
        EXPECT_EQ(page.At(x - pad, y), kOpaqueRed) << "left padding " << pad;
        EXPECT_EQ(page.At(x - pad, y - pad), kOpaqueRed) << "top-left corner " << pad;
        // The last column inside the sprite is x + w - 1, so with w = 20 and pad = 1 this reads x
        // + 20, the first column outside.
        EXPECT_EQ(page.At(x + w - 1 + pad, y + h - 1), kOpaqueBlue) << "right padding " << pad;
        EXPECT_EQ(page.At(x + w - 1 + pad, y + h - 1 + pad), kOpaqueBlue) << "bottom-right corner " << pad;
        EXPECT_EQ(page.At(x + 2, y - pad), kOpaqueRed) << "top padding over the red half " << pad;
        EXPECT_EQ(page.At(x + w - 3, y + h - 1 + pad), kOpaqueBlue)
            << "bottom padding under the blue half " << pad;
    }
}

TEST(AtlasBuilder, SpritesThatDoNotFitOnePageGoOnMorePages) {
    TempSpriteFolder folder;
    for (const char* name : {"a", "b", "c", "d", "e"}) {
        folder.Write(std::string(name) + ".svg", SolidSvg(40, 40, "#5CE1E6"));
    }
    AtlasBuildSettings settings = SettingsFor(folder, "Tiles");
    // Two padded sprites would need 88 px in one direction, more than 64, so the five sprites need
    // five pages.
    settings.pack.maxPageSize = 64;  // holds one padded 44 px sprite

    EXPECT_EQ(AtlasBuilder(settings).Build().pageCount, 5);

    const nlohmann::json index = ReadIndex(folder.Output() / "Tiles.json");
    ASSERT_EQ(index["pages"].size(), 5u);
    for (const auto& sprite : index["sprites"]) {
        // A sprite's "page" is an index into the "pages" array, which holds file names relative to
        // the output folder.
        const Page page(folder.Output() / index["pages"][sprite["page"].get<int>()].get<std::string>());
        ASSERT_TRUE(page.Loaded());
        EXPECT_LE(sprite["x"].get<int>() + sprite["w"].get<int>(), page.Width());
        EXPECT_LE(sprite["y"].get<int>() + sprite["h"].get<int>(), page.Height());
    }
}

TEST(AtlasBuilder, ARebuildOnFewerPagesRemovesTheOldExtraPages) {
    TempSpriteFolder folder;
    folder.Write("a.svg", SolidSvg(40, 40, "#5CE1E6"));
    folder.Write("b.svg", SolidSvg(40, 40, "#5CE1E6"));
    AtlasBuildSettings settings = SettingsFor(folder, "Tiles");
    settings.pack.maxPageSize = 64;
    AtlasBuilder(settings).Build();
    ASSERT_THAT(FileNames(folder.Output()), ElementsAre("Tiles.json", "Tiles_0.png", "Tiles_1.png"));

    // With the default page size both sprites fit on one page. Tiles_1.png from the first build is
    // then no longer listed in the index and has to go.
    settings.pack = PackSettings{};
    AtlasBuilder(settings).Build();

    EXPECT_THAT(FileNames(folder.Output()), ElementsAre("Tiles.json", "Tiles_0.png"));
}

TEST(AtlasBuilder, ABrokenSpriteNamesItsFileAndLeavesThePreviousAtlasUntouched) {
    TempSpriteFolder folder;
    folder.Write("good.svg", SolidSvg(20, 20, "#6BD68A"));
    AtlasBuilder(SettingsFor(folder, "MainUI")).Build();
    const std::filesystem::path indexFile = folder.Output() / "MainUI.json";
    const auto before = ReadIndex(indexFile);

    // The valid sprite changes size as well, so an index written before the failure would hold 30
    // where the old one holds 20.
    folder.Write("good.svg", SolidSvg(30, 30, "#6BD68A"));
    // The markup stops inside the rect tag. The zz_ prefix sorts this file behind good.svg, so a
    // good sprite comes ahead of the bad one by name.
    folder.Write("zz_broken.svg", "<svg width=\"10\" height=\"10\"><rect width=\"10\"");
    try {
        AtlasBuilder(SettingsFor(folder, "MainUI")).Build();
        FAIL() << "expected an AtlasError";
    } catch (const AtlasError& error) {
        EXPECT_THAT(error.what(), HasSubstr("zz_broken.svg"));
    }

    EXPECT_EQ(ReadIndex(indexFile), before);
    EXPECT_THAT(FileNames(folder.Output()), ElementsAre("MainUI.json", "MainUI_0.png"));
}

TEST(AtlasBuilder, AFolderWithoutSpritesIsAnError) {
    TempSpriteFolder folder;
    // The sprite folder exists here but is empty; the second half of the test covers a folder that
    // does not exist, whose name must be in the message.
    EXPECT_THROW(AtlasBuilder(SettingsFor(folder)).Build(), AtlasError);

    AtlasBuildSettings missing = SettingsFor(folder);
    missing.spriteFolder = folder.Sprites() / "nowhere";
    try {
        AtlasBuilder(missing).Build();
        FAIL() << "expected an AtlasError";
    } catch (const AtlasError& error) {
        EXPECT_THAT(error.what(), HasSubstr("nowhere"));
    }
    // Neither failed build may create the output folder.
    EXPECT_FALSE(std::filesystem::exists(folder.Output()));
}

}  // namespace
}  // namespace atlas
