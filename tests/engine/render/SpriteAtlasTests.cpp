/*
 * Loads atlases through SpriteAtlas::Load from an index text and a page callback, then checks the
 * sprites found, the textures held by a null renderer and the errors logged. The fixture serves
 * pages from memory and records what was asked for; the two tests outside it pass callbacks of
 * their own, one giving sizes without pixels and one reading PNG files. The renderer's live
 * texture count shows ownership: two while the two-page atlas lives, zero once it is gone or was
 * refused.
 */
#include <gtest/gtest.h>

#include <map>

#include "RenderTestScene.h"
#include "engine/core/Log.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/PngFile.h"
#include "engine/render/SpriteAtlas.h"
#include "support/TempDirectory.h"

namespace engine::test {
namespace {

constexpr uint8_t kGrey[4] = {128, 128, 128, 255};

// Two pages; Chinese names as the game uses them, one a prefix of another.
constexpr const char* kIndex = R"({
  "version": 1,
  "pixelsPerUnit": 100,
  "pages": ["Props_0.png", "Props_1.png"],
  "sprites": [
    { "name": "1铁门1", "page": 0, "x": 2, "y": 2, "w": 100, "h": 100, "pivot": { "x": 0.5, "y": 0 } },
    { "name": "1铁门", "page": 0, "x": 106, "y": 2, "w": 50, "h": 60 },
    { "name": "btn_yellow", "page": 1, "x": 2, "y": 4, "w": 240, "h": 126,
      "pivot": { "x": 0.5, "y": 0.5 }, "slice": { "left": 44, "bottom": 50, "right": 42, "top": 40 } }
  ]
})";

class SpriteAtlasTest : public ::testing::Test {
protected:
    // The callback captures the fixture, and the name "Props" is what the error "atlas Props not
    // loaded" repeats.
    std::unique_ptr<SpriteAtlas> Load(const std::string& index) {
        return SpriteAtlas::Load({"Props", index, [this](const std::string& file) { return LoadPage(file); }},
                                 m_renderer);
    }
    std::optional<PixelImage> LoadPage(const std::string& file) {
        // Recorded before the lookup, so a page that is not there still counts as asked for.
        m_pagesAsked.push_back(file);
        const auto page = m_pages.find(file);
        if (page == m_pages.end())
            return std::nullopt;
        // A copy goes out and the map keeps its own, so one test can load many atlases in turn.
        return page->second;
    }

    NullRenderer m_renderer;
    // The sizes fit the rectangles in kIndex: btn_yellow reaches y 4 + 126 = 130, which page 1
    // holds with its height of 256 but page 0, 128 high, would not.
    std::map<std::string, PixelImage> m_pages{{"Props_0.png", SolidImage(256, 128, kGrey)},
                                              {"Props_1.png", SolidImage(256, 256, kGrey)}};
    std::vector<std::string> m_pagesAsked;
};

TEST_F(SpriteAtlasTest, FindsSpritesByTheirExactName) {
    const auto atlas = Load(kIndex);
    ASSERT_TRUE(atlas);
    // Pages are asked for in index order, once each, even though two sprites share page 0.
    EXPECT_EQ(m_pagesAsked, (std::vector<std::string>{"Props_0.png", "Props_1.png"}));
    EXPECT_EQ(atlas->pageCount(), 2u);
    EXPECT_EQ(atlas->spriteCount(), 3u);

    const SpritePtr door = atlas->Find("1铁门1");
    ASSERT_TRUE(door);
    EXPECT_EQ(door->name, "1铁门1");
    EXPECT_EQ(door->rect, (RectInt{2, 2, 100, 100}));
    EXPECT_EQ(door->pivot, (Vector2{0.5f, 0.0f}));
    EXPECT_EQ(door->pageSize, (Vector2{256, 128}));
    // 100 pixels at 100 pixels per unit make one unit on each side.
    EXPECT_EQ(door->worldSize(), (Vector2{1, 1}));
    EXPECT_FALSE(door->HasBorder());
    // This name is a prefix of the other one; width 50 instead of 100 proves the lookup did not
    // settle for the longer name.
    EXPECT_EQ(atlas->Find("1铁门")->rect.width, 50);
    for (const char* near : {"1铁门1 ", "1铁门2", "", "1"}) EXPECT_FALSE(atlas->Find(near)) << near;
}

TEST_F(SpriteAtlasTest, ReadsSliceBordersAndPagesAsTextures) {
    const auto atlas = Load(kIndex);
    ASSERT_TRUE(atlas);
    const SpritePtr button = atlas->Find("btn_yellow");
    ASSERT_TRUE(button);
    // The four widths all differ, so two swapped sides would show.
    EXPECT_EQ(button->border[0], 44);  // left, bottom, right, top
    EXPECT_EQ(button->border[1], 50);
    EXPECT_EQ(button->border[2], 42);
    EXPECT_EQ(button->border[3], 40);
    EXPECT_NE(button->texture, atlas->Find("1铁门1")->texture);
    EXPECT_EQ(m_renderer.TextureSize(button->texture), (Vector2{256, 256}));
    // Textures are made per page, not per sprite: three sprites, two textures.
    EXPECT_EQ(m_renderer.liveTextureCount(), 2u);
}

TEST_F(SpriteAtlasTest, PagesGoWithTheAtlasButLentSpritesStayReadable) {
    SpritePtr kept;
    {
        const auto atlas = Load(kIndex);
        // The sprite outlives the atlas that dies at the closing brace. Its name stays readable,
        // but its texture handle no longer stands for a live texture.
        kept = atlas->Find("1铁门1");
    }
    EXPECT_EQ(m_renderer.liveTextureCount(), 0u);
    EXPECT_EQ(kept->name, "1铁门1");
}

TEST_F(SpriteAtlasTest, ABrokenAtlasIsRefusedWholeWithTheReason) {
    struct Case {
        const char* what;
        std::string index;
        const char* reason;
    };
    const std::string sprite = R"({ "name": "a", "page": 0, "x": 0, "y": 0, "w": 10, "h": 10 })";
    // Wraps the given pages and sprites in an otherwise valid index, so a case breaks just the one
    // thing it names.
    auto atlasWith = [](const std::string& pages, const std::string& sprites) {
        return R"({ "version": 1, "pixelsPerUnit": 100, "pages": )" + pages + R"(, "sprites": [)" + sprites +
               "] }";
    };
    // The range cases turn on small sums. On the 256-wide page, x 250 + 10 = 260 runs over the
    // edge. With x 2147483600 + 100 = 2147483700 the edge is also past the largest 32-bit int,
    // 2147483647, so a sum kept in an int could not be trusted to fail the check. Page 1 is out of
    // range because a list of one page has only index 0.
    const Case cases[] = {
        {"not JSON", "{ \"version\": ", "parse"},
        {"another version", R"({ "version": 2, "pixelsPerUnit": 100, "pages": [], "sprites": [] })",
         "version"},
        {"a missing field", R"({ "version": 1, "pages": [], "sprites": [] })", "pixelsPerUnit"},
        {"a version no int holds", R"({ "version": 777777777777.777, "pixelsPerUnit": 100, "pages": [], "sprites": [] })",
         "version"},
        {"a scale no float holds", R"({ "version": 1, "pixelsPerUnit": 1e300, "pages": [], "sprites": [] })",
         "pixelsPerUnit must be a number a float holds"},
        {"a missing page", atlasWith(R"(["Props_0.png", "Gone.png"])", sprite), "Gone.png"},
        {"a page out of range", atlasWith(R"(["Props_0.png"])", R"({ "name": "a", "page": 1, "x": 0, "y": 0,
             "w": 10, "h": 10 })"),
         "page"},
        {"a sprite off its page",
         atlasWith(R"(["Props_0.png"])", R"({ "name": "a", "page": 0, "x": 250, "y": 0,
             "w": 10, "h": 10 })"),
         "outside"},
        {"a sprite whose right edge overflows an int",
         atlasWith(R"(["Props_0.png"])", R"({ "name": "a", "page": 0, "x": 2147483600, "y": 0,
             "w": 100, "h": 10 })"),
         "outside"},
        {"a fractional position", atlasWith(R"(["Props_0.png"])", R"({ "name": "a", "page": 0, "x": 1.5, "y": 0,
             "w": 10, "h": 10 })"),
         "x must be a whole number"},
        {"a size beyond an int", atlasWith(R"(["Props_0.png"])", R"({ "name": "a", "page": 0, "x": 0, "y": 0,
             "w": 1e300, "h": 10 })"),
         "w must be a whole number"},
        {"a negative page", atlasWith(R"(["Props_0.png"])", R"({ "name": "a", "page": -1, "x": 0, "y": 0,
             "w": 10, "h": 10 })"),
         "page must not be negative"},
        {"a name twice", atlasWith(R"(["Props_0.png"])", sprite + "," + sprite), "twice"},
        {"a wrong type", atlasWith(R"(["Props_0.png"])", R"({ "name": 7, "page": 0, "x": 0, "y": 0,
             "w": 10, "h": 10 })"),
         "type"},
    };
    for (const Case& c : cases) {
        // A new sink per case keeps an earlier case's message from satisfying this one.
        CapturingLogSink log;
        EXPECT_FALSE(Load(c.index)) << c.what;
        EXPECT_TRUE(log.Contains(LogSeverity::Error, "atlas Props not loaded")) << c.what;
        EXPECT_TRUE(log.Contains(LogSeverity::Error, c.reason)) << c.what;
        // Matters most for the missing page: Props_0.png is available and Gone.png is not, and
        // nothing of the first may stay behind.
        EXPECT_EQ(m_renderer.liveTextureCount(), 0u) << c.what;
    }
}

// A headless run reads only the pages' sizes; a renderer that draws must still get pixels.
TEST(SpriteAtlasSizeOnlyTest, SizeOnlyPagesServeOnlyARendererThatNeedsNoPixels) {
    // Sets width and height but leaves the pixel bytes empty, with the same sizes as the fixture's
    // pages.
    auto sizeOnly = [](const std::string& file) -> std::optional<PixelImage> {
        PixelImage page;
        page.width = 256;
        page.height = file == "Props_0.png" ? 128 : 256;
        return page;
    };
    NullRenderer sizes;
    const auto atlas = SpriteAtlas::Load({"Props", kIndex, sizeOnly}, sizes);
    ASSERT_TRUE(atlas);
    EXPECT_EQ(sizes.TextureSize(atlas->Find("1铁门1")->texture), (Vector2{256, 128}));
    EXPECT_EQ(atlas->Find("1铁门1")->pageSize, (Vector2{256, 128}));

    CapturingLogSink log;
    // With keepPixels the renderer needs the bytes, so the same pages that just loaded are now
    // refused, starting with the first.
    NullRenderer drawing({.keepPixels = true});
    EXPECT_FALSE(SpriteAtlas::Load({"Props", kIndex, sizeOnly}, drawing));
    EXPECT_TRUE(log.Contains(LogSeverity::Error, "Props_0.png cannot be loaded"));
    EXPECT_EQ(drawing.liveTextureCount(), 0u);
}

TEST(SpriteAtlasPngTest, LoadsPagesWrittenAsPngFiles) {
    const TempDirectory folder;
    // Unequal channels make a mix-up visible: red and blue swapped would read 0, 0, 255, while a
    // grey would look the same.
    constexpr uint8_t kRed[4] = {255, 0, 0, 255};
    const PixelImage page = SolidImage(256, 128, kRed);
    ASSERT_TRUE(WritePng(page, folder.File("Props_0.png").string()));
    ASSERT_TRUE(WritePng(SolidImage(256, 256, kRed), folder.File("Props_1.png").string()));

    NullRenderer renderer({.keepPixels = true});
    const auto atlas = SpriteAtlas::Load(
        {"Props", kIndex, [&](const std::string& file) { return LoadPng(folder.File(file).string()); }},
        renderer);
    ASSERT_TRUE(atlas);
    // The sprite lies on page 0, so its texture must hold exactly the bytes written to
    // Props_0.png.
    const PixelImage* pixels = renderer.Pixels(atlas->Find("1铁门1")->texture);
    ASSERT_TRUE(pixels);
    EXPECT_EQ(pixels->rgba, page.rgba);
}

}  // namespace
}  // namespace engine::test
