/*
 * Checks what the UI sends to a renderer: where quads land in output pixels, the order of
 * canvases, what is left out, and how alpha and clips combine down the hierarchy. Pictures carry
 * texture ids chosen by the test, so a list of ids shows which elements were drawn and in what
 * order. Most expected positions follow from a 1080 x 1920 output with elements anchored at its
 * centre, (540, 960).
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "UiTest.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"

namespace ui_test {
namespace {

using Kind = RecordingRenderer::Call::Kind;

class UiRendererTest : public UiTest {
protected:
    // An image of its own texture, so each draw tells which element made it.
    Image& Picture(RectTransform& parent, uint32_t texture, Vector2 size = {100, 100},
                   Vector2 position = {}) {
        RectTransform& rect = Element("picture", parent, size, position);
        Image& image = *rect.gameObject().AddComponent<Image>();
        // The sprite covers its whole 30 x 30 page, so its texture coordinates run over the full
        // texture.
        auto sprite = std::make_shared<Sprite>();
        sprite->texture = {texture};
        sprite->rect = {0, 0, 30, 30};
        sprite->pageSize = {30, 30};
        image.SetSprite(sprite);
        return image;
    }
    Image& Picture(uint32_t texture, Vector2 size = {100, 100}, Vector2 position = {}) {
        return Picture(canvasRect(), texture, size, position);
    }
    // A canvas without a parent, a sibling of the fixture's own. Its rectangle is fetched after
    // the Canvas is added, since the plain game object isn't given one here.
    RectTransform& RootCanvas(const char* name, int sortingOrder) {
        GameObject& object = scene().CreateGameObject(name);
        object.AddComponent<Canvas>()->SetSortingOrder(sortingOrder);
        return *object.GetComponent<RectTransform>();
    }
    // Draws one frame and lists its texture ids in drawing order. Starting the frame clears the
    // last recording, so repeated calls don't mix. Some tests ignore the result and read the
    // recorded quads afterwards.
    std::vector<uint32_t> DrawnTextures() {
        renderer.BeginFrame(Color::Black());
        ui.Draw(renderer);
        std::vector<uint32_t> textures;
        for (const QuadDraw& draw : renderer.Draws()) textures.push_back(draw.texture.value);
        return textures;
    }

    RecordingRenderer renderer{kScreen};
};

TEST_F(UiRendererTest, QuadsComeOutInOutputPixelsWithYDown) {
    Image& image = Picture(1, {100, 50});
    // Anchors and pivot in the bottom-left corner put the image at y 0 to 50 counted upwards,
    // which is 1920 - 50 = 1870 down to 1920 in the output.
    image.rectTransform().SetAnchors({0, 0}, {0, 0});
    image.rectTransform().SetPivot({0, 0});
    DrawnTextures();
    const QuadDraw draw = renderer.Draws().at(0);
    EXPECT_EQ(draw.corners[0], (Vector2{0, 1870}));    // top-left
    EXPECT_EQ(draw.corners[2], (Vector2{100, 1920}));  // bottom-right
    EXPECT_EQ(draw.uv[0], (Vector2{0, 0}));
}

TEST_F(UiRendererTest, TheRendererOutputDecidesTheLayout) {
    canvasObject.AddComponent<CanvasScaler>();
    Image& image = Picture(1, {100, 50});
    image.rectTransform().SetAnchors({1, 1}, {1, 1});
    image.rectTransform().SetPivot({1, 1});
    // The fixture set a screen of 1080 x 1920, yet the size of the renderer passed to Draw counts.
    // At half scale the 100 x 50 image is 50 x 25 pixels, so in the top-right corner it starts at
    // 540 - 50 = 490.
    RecordingRenderer small({540, 960});
    ui.Draw(small);
    const QuadDraw draw = small.Draws().at(0);
    EXPECT_EQ(draw.corners[0], (Vector2{490, 0}));
    EXPECT_EQ(draw.corners[2], (Vector2{540, 25}));
}

// The fixture's canvas is never given an order and ties with the one at 0; the canvas created
// first draws first.
TEST_F(UiRendererTest, CanvasesDrawInSortingOrder) {
    Picture(1);
    Picture(RootCanvas("top", 5), 2);
    Picture(RootCanvas("bottom", -1), 3);
    Picture(RootCanvas("tie", 0), 4);
    EXPECT_EQ(DrawnTextures(), (std::vector<uint32_t>{3, 1, 4, 2}));
}

// The popup sorts itself, so its 10 puts it above the root canvas at 5. The inline canvas's 99 has
// no effect, and it draws in its place among its siblings, before picture 3. Lowered to 0, the
// popup ties with the canvas that holds it and still comes after that canvas's content.
TEST_F(UiRendererTest, NestedCanvasesDrawInlineUnlessTheySortThemselves) {
    Canvas& popup = NestedCanvas("popup", canvasRect(), 10, true);
    Picture(*popup.gameObject().GetComponent<RectTransform>(), 1);
    Canvas& inline_ = NestedCanvas("inline", canvasRect(), 99, false);
    Picture(*inline_.gameObject().GetComponent<RectTransform>(), 2);
    Picture(3);
    Picture(RootCanvas("over", 5), 4);
    EXPECT_EQ(DrawnTextures(), (std::vector<uint32_t>{2, 3, 4, 1}));
    popup.SetSortingOrder(0);
    EXPECT_EQ(DrawnTextures(), (std::vector<uint32_t>{2, 3, 1, 4}));
}

// Five ways to be hidden: an inactive object, a disabled component, zero alpha, a disabled canvas
// above, and destruction. No engine step runs after Destroy, so the object has to be gone from
// drawing at once. Picture 6 shows that the frame was drawn at all.
TEST_F(UiRendererTest, HiddenThingsAreNotDrawn) {
    Picture(1).gameObject().SetActive(false);
    Picture(2).SetEnabled(false);
    Picture(3).SetAlpha(0.0f);
    Canvas& off = NestedCanvas("off", canvasRect(), 0, false);
    Picture(*off.gameObject().GetComponent<RectTransform>(), 4);
    off.SetEnabled(false);
    Image& gone = Picture(5);
    scene().Destroy(gone.gameObject());
    Picture(6);
    EXPECT_EQ(DrawnTextures(), (std::vector<uint32_t>{6}));
}

// Picture 1 is centred at 540 + 1200 = 1740, well past the right edge at 1080. Picture 2 is
// centred at 1100 and spans 1050 to 1150, so 30 pixels of it still show.
TEST_F(UiRendererTest, ElementsOffTheScreenAreNotSent) {
    Picture(1, {100, 100}, {1200, 0});  // a panel parked to the right, ready to slide in
    Picture(2, {100, 100}, {560, 0});   // partly on screen
    EXPECT_EQ(DrawnTextures(), (std::vector<uint32_t>{2}));
}

TEST_F(UiRendererTest, TextLandsOnWholePixels) {
    // The fractional size and offset put the rectangle's edges between pixels, so the corners come
    // out whole only if the drawing rounds them.
    RectTransform& rect = Element("label", {100.5f, 40}, {0.3f, 0.2f});
    Text& label = *rect.gameObject().AddComponent<Text>();
    label.SetText("ab");
    DrawnTextures();
    const QuadDraw draw = renderer.Draws().at(0);
    for (const Vector2& corner : draw.corners) {
        EXPECT_EQ(corner.x, std::round(corner.x));
        EXPECT_EQ(corner.y, std::round(corner.y));
    }
}

// The image's 0.8 is halved by each group: 0.8 x 0.5 x 0.5 = 0.2. The tint multiplies each
// channel, which takes red from 1 to 0.5. When the inner group ignores its parents the outer half
// drops out, leaving 0.4.
TEST_F(UiRendererTest, AlphaMultipliesDownNestedGroupsAndTintMultipliesIn) {
    RectTransform& outer = Element("outer", kScreen);
    outer.gameObject().AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    RectTransform& inner = Element("inner", outer, kScreen);
    CanvasGroup& innerGroup = *inner.gameObject().AddComponent<CanvasGroup>();
    innerGroup.SetAlpha(0.5f);
    Image& image = Picture(inner, 1);
    image.SetColor({1, 0.5f, 1, 0.8f});
    image.SetTint({0.5f, 1, 1, 1});
    DrawnTextures();
    EXPECT_EQ(renderer.Draws().at(0).color, (Color{0.5f, 0.5f, 1, 0.2f}));
    innerGroup.SetIgnoreParentGroups(true);
    DrawnTextures();
    EXPECT_FLOAT_EQ(renderer.Draws().at(0).color.a, 0.4f);
}

// The outer mask covers x 340 to 740 and y 760 to 1160, the inner one x 440 to 640 and y 660 to
// 1260. Their overlap starts at (440, 760) and is 200 x 400. Picture 2 lies 250 above the centre,
// around y 710, outside that overlap. Picture 3 has no mask above it, so the clip must be lifted
// before it is drawn.
TEST_F(UiRendererTest, MasksSetTheClipAndNestedMasksIntersect) {
    RectTransform& outer = Element("outer", {400, 400});
    outer.gameObject().AddComponent<RectMask2D>();
    RectTransform& inner = Element("inner", outer, {200, 600});
    inner.gameObject().AddComponent<RectMask2D>();
    Picture(inner, 1, {1000, 1000});
    Picture(inner, 2, {10, 10}, {0, 250});  // inside inner, outside outer: culled
    Picture(3);
    DrawnTextures();
    std::vector<RecordingRenderer::Call> calls = renderer.calls;
    ASSERT_EQ(calls.size(), 4u);
    EXPECT_EQ(calls[0].kind, Kind::Clip);
    EXPECT_EQ(calls[0].clip, (RectInt{440, 760, 200, 400}));
    EXPECT_EQ(calls[1].quad.texture.value, 1u);
    EXPECT_EQ(calls[2].kind, Kind::Clip);
    EXPECT_FALSE(calls[2].clip.has_value());
    EXPECT_EQ(calls[3].quad.texture.value, 3u);
}

TEST_F(UiRendererTest, TheSlicesOfAPanelFollowEachOtherOnOneTexture) {
    Image& panel = Picture(1, {300, 300});
    // Works on a copy, so the sprite that the image holds isn't changed under it. Borders of 10 on
    // a 30 x 30 sprite cut it into three by three parts, hence nine draws in a row before picture
    // 2.
    auto sprite = std::make_shared<Sprite>(*panel.sprite());
    std::fill(std::begin(sprite->border), std::end(sprite->border), 10.0f);
    panel.SetSprite(sprite);
    panel.SetType(Image::Type::Sliced);
    Picture(2);
    EXPECT_EQ(DrawnTextures(), (std::vector<uint32_t>{1, 1, 1, 1, 1, 1, 1, 1, 1, 2}));
}

// Texture id 0 stands for no texture here, and the quad is still sent. The rectangle has no size
// of its own; stretching makes it as large as the canvas.
TEST_F(UiRendererTest, ARawImageWithoutATextureFillsItsRectWithItsColour) {
    RectTransform& rect = Element("dim", {0, 0});
    rect.StretchToParent();
    RawImage& dim = *rect.gameObject().AddComponent<RawImage>();
    dim.SetColor({0, 0, 0, 0.6f});
    EXPECT_EQ(DrawnTextures(), (std::vector<uint32_t>{0}));
    EXPECT_EQ(renderer.Draws().at(0).corners[2], (Vector2{1080, 1920}));
}

}  // namespace
}  // namespace ui_test
