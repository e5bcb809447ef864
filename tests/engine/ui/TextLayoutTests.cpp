/*
 * Checks how text is broken into lines, fitted to a box, coloured and placed, and which font face
 * a language gets. The first tests hand styled runs straight to the line breaker, while those
 * built on the label fixture go through layout and mesh building. A fake rasterizer gives
 * characters a fixed width, so expected breaks and sizes can be worked out by counting. It also
 * records what it was asked to draw, and most label tests compare that record or the resulting
 * quads. Tables of cases drive the wrapping, font and alignment tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTest.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextFontSelector.h"
#include "engine/ui/TextLineBreaker.h"

namespace ui_test {
namespace {

// The fake rasterizer makes every character half the pixel size wide: at 20 pixels,
// 10 pixels a character and 20 a line.
constexpr int kPixelSize = 20;
// Case widths are multiplied by this to get pixels: 8 characters become a limit of 80.
constexpr float kCharacter = kPixelSize / 2.0f;

// Joins the pieces of a line and drops their styles and positions, so a comparison shows just
// where the breaks fall and which spaces survive. A line without pieces gives an empty string
// instead of being skipped, which the case with a final newline relies on.
std::vector<std::string> LineTexts(const std::vector<TextLine>& lines) {
    std::vector<std::string> texts;
    for (const TextLine& line : lines) {
        std::string text;
        for (const TextPiece& piece : line.pieces) text += piece.text;
        texts.push_back(text);
    }
    return texts;
}

struct WrapCase {
    const char* name;
    const char* text;
    float widthInCharacters;  // 0: no wrapping
    std::vector<std::string> lines;
};

// Greedy filling, traced at 6 characters: "a bb" takes 4, adding " ccc" would make 8, so "ccc"
// starts a line. In the closing punctuation case four characters would fit, but the full stop
// would then start the next line, so the character before it moves down too. The Thai vowel marks
// take no width: six code points fill four characters. In the accent case "e" would still fit on
// the first line alone, yet it moves down with its accent.
const WrapCase kWraps[] = {
    {"latin breaks at the space", "hello world", 8, {"hello", "world"}},
    {"latin fits on one line", "hello world", 11, {"hello world"}},
    {"latin fills lines greedily", "a bb ccc dddd", 6, {"a bb", "ccc", "dddd"}},
    {"spaces at a break vanish", "ab   cd", 4, {"ab", "cd"}},
    {"leading spaces indent", "  ab", 4, {"  ab"}},
    {"a word longer than the line is cut", "abcdefghij", 4, {"abcd", "efgh", "ij"}},
    {"newlines always break", "ab\ncd", 0, {"ab", "cd"}},
    {"no wrapping without a width", "hello world", 0, {"hello world"}},
    {"a final newline makes an empty line", "ab\n", 0, {"ab", ""}},
    {"no-break space holds words together", "a\u00A0b c", 3, {"a\u00A0b", "c"}},
    {"cjk breaks between any characters", "你好世界朋友", 4, {"你好世界", "朋友"}},
    {"cjk closing punctuation never starts a line", "你好世界。再见", 4, {"你好世", "界。再见"}},
    {"cjk opening brackets stay with what follows", "你好「世界」", 3, {"你好", "「世", "界」"}},
    {"cjk after latin", "abc你好", 4, {"abc你", "好"}},
    {"thai breaks between characters, keeping marks", "สวัสดีครับ", 4, {"สวัสดี", "ครับ"}},
    {"thai fills the rest of a line", "ab สวัสดี", 5, {"ab สวั", "สดี"}},
    {"combining accents stay with their letter", "abce\u0301f", 4, {"abc", "e\u0301f"}},
    {"a latin word moves whole instead", "ab cdef", 5, {"ab", "cdef"}},
};

class WrapTest : public ::testing::TestWithParam<WrapCase> {};

TEST_P(WrapTest, BreaksLinesForTheScript) {
    const WrapCase& c = GetParam();
    FixedMetricsRasterizer rasterizer;
    const StyledText runs[] = {{c.text, {FontFace::Latin, kPixelSize}}};
    const std::vector<TextLine> lines =
        TextLineBreaker(rasterizer).Break(runs, c.widthInCharacters * kCharacter);
    EXPECT_EQ(LineTexts(lines), c.lines);
    // Without wrapping the limit is 0, which any line with text would exceed, so the width check
    // is left out.
    if (c.widthInCharacters > 0) {
        // This also shows that spaces dropped at a break are not counted: "ab" with its three
        // spaces would be 50 pixels against a limit of 40.
        for (const TextLine& line : lines) EXPECT_LE(line.width, c.widthInCharacters * kCharacter);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, WrapTest, ::testing::ValuesIn(kWraps), CaseName());

// The limit is 60 pixels. "he" and "llo" make 50 and stay together, because a change of style is
// no place to break. The last run is twice as large, 20 pixels a character, so " big" would add 80
// and goes to a second line, where "big" alone takes exactly 60.
TEST(TextLineBreakerTest, WordsMaySpanStylesAndLinesTakeTheTallestStyle) {
    FixedMetricsRasterizer rasterizer;
    const StyledText runs[] = {{"he", {FontFace::Latin, kPixelSize}},
                               {"llo", {FontFace::Latin, kPixelSize, true}},
                               {" big", {FontFace::Latin, 2 * kPixelSize}}};
    const std::vector<TextLine> lines = TextLineBreaker(rasterizer).Break(runs, 6 * kCharacter);
    ASSERT_EQ(LineTexts(lines), (std::vector<std::string>{"hello", "big"}));
    ASSERT_EQ(lines[0].pieces.size(), 2u);
    // A piece refers back to its style by its index in the runs passed to Break.
    EXPECT_EQ(lines[0].pieces[1].run, 1u);
    // Positions count from the start of the line: the two characters of "he" put this piece at 20.
    EXPECT_FLOAT_EQ(lines[0].pieces[1].x, 2 * kCharacter);
    // The space dropped at the break belongs to the 40 pixel run, yet it does not raise this line.
    EXPECT_FLOAT_EQ(lines[0].height, kPixelSize);
    EXPECT_FLOAT_EQ(lines[1].height, 2 * kPixelSize);
}

// The text has a byte that is never valid in UTF-8, a lead byte followed by a space, and a
// three-byte sequence cut off by the end of the string. Just the number of lines is checked, not
// what stands in for the bad bytes. The space after \xC3 also ends the hex escape, which would
// otherwise swallow the "cd".
TEST(TextLineBreakerTest, MalformedUtf8StillBreaks) {
    FixedMetricsRasterizer rasterizer;
    const StyledText runs[] = {{"ab\xFF\xC3 cd\xE4\xBD", {FontFace::Latin, kPixelSize}}};
    const std::vector<TextLine> lines = TextLineBreaker(rasterizer).Break(runs, 4 * kCharacter);
    EXPECT_EQ(lines.size(), 2u);
}

struct FontCase {
    const char* name;
    const char* code;
    FontFace face;
};

// The codes vary in form on purpose: a region or script may follow a hyphen or an underscore, and
// "KO" shows that case does not matter.
const FontCase kFonts[] = {
    {"english", "en", FontFace::Latin},       {"spanish", "es", FontFace::Latin},
    {"portuguese", "pt-BR", FontFace::Latin}, {"french", "fr", FontFace::Latin},
    {"german", "de", FontFace::Latin},        {"indonesian", "id", FontFace::Latin},
    {"russian", "ru", FontFace::Latin},       {"vietnamese", "vi", FontFace::Latin},
    {"thai", "th", FontFace::Thai},           {"simplified", "zh-Hans", FontFace::Cjk},
    {"traditional", "zh_TW", FontFace::Cjk},  {"japanese", "ja", FontFace::Cjk},
    {"korean", "KO", FontFace::Cjk},          {"unknown", "", FontFace::Latin},
};

class FontSelectorTest : public ::testing::TestWithParam<FontCase> {};

TEST_P(FontSelectorTest, PicksTheFaceForTheLanguage) {
    EXPECT_EQ(TextFontSelector::ForLanguage(GetParam().code), GetParam().face);
}

INSTANTIATE_TEST_SUITE_P(Cases, FontSelectorTest, ::testing::ValuesIn(kFonts), CaseName());

// A label in a 100 x 40 rectangle of a canvas where a unit is a pixel.
class TextTest : public UiTest {
protected:
    // The base class is constructed first, so the canvas is there when the label is bound. The
    // reference stays usable as long as the label's object lives.
    TextTest() : label(*Element("label", {100, 40}).gameObject().AddComponent<Text>()) {
        label.SetFontSize(kPixelSize);
    }
    // Clearing the requests first makes Drawn() tell about this build alone. Layout has to come
    // before Populate, which is given the rectangle that layout settles. The context is taken from
    // the last node of the tree, so a test that adds elements must keep the label's node last.
    UiMesh Build() {
        rasterizer.ClearRequests();
        ui.Layout();
        UiMesh mesh;
        label.Populate(mesh, label.rectTransform().rect(), ui.tree().ContextFor(ui.tree().nodes().back()));
        return mesh;
    }
    // Returns the texts in the order they were requested since the last Build, as plain strings
    // without size or face.
    std::vector<std::string> Drawn() const {
        std::vector<std::string> texts;
        for (const auto& request : rasterizer.requests()) texts.push_back(request.text);
        return texts;
    }

    Text& label;
};

// 24 characters, or 240 pixels at full size. Two words with their space take 90 of the label's 100
// pixels, and three would take 140.
constexpr const char* kFiveWords = "aaaa bbbb cccc dddd eeee";

// Overflow keeps one line of 240 pixels, past the sides of the box. Wrap breaks it into three
// lines, 60 pixels in a box 40 high, and still draws the third. Truncate wraps the same way but
// drops the line that does not fit.
TEST_F(TextTest, OverflowModesDecideWhatFits) {
    label.SetText(kFiveWords);
    label.SetOverflow(Text::Overflow::Overflow);
    Build();
    EXPECT_EQ(Drawn(), (std::vector<std::string>{kFiveWords}));
    label.SetOverflow(Text::Overflow::Wrap);
    Build();
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"aaaa bbbb", "cccc dddd", "eeee"}));
    label.SetOverflow(Text::Overflow::Truncate);
    Build();
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"aaaa bbbb", "cccc dddd"}));
}

TEST_F(TextTest, ShrinkToFitTakesTheLargestSizeThatFits) {
    label.SetText(kFiveWords);
    label.SetOverflow(Text::Overflow::ShrinkToFit);
    // The minimum lies below the size the search ends on, so the fit decides and not the limit.
    label.SetMinFontSize(10);
    Build();
    // At 14 pixels a line holds 14 characters and two lines (28 pixels) fit; at 15
    // the first line breaks after "bbbb" and three lines need 45.
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"aaaa bbbb cccc", "dddd eeee"}));
    EXPECT_EQ(rasterizer.requests()[0].style.pixelSize, 14);
}

// A button's one long word ("Desbloquear" on a narrow button): two lines would fit its height at
// full size, but only by parting the word, so it shrinks onto one line instead.
TEST_F(TextTest, ShrinkToFitShrinksAWordRatherThanPartIt) {
    label.SetText("abcdefghijk");
    label.SetOverflow(Text::Overflow::ShrinkToFit);
    label.SetMinFontSize(10);
    Build();
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"abcdefghijk"}));
    // At 19 pixels the word would take 104.5, so 18 with its 99 is the largest size that keeps it
    // whole.
    EXPECT_EQ(rasterizer.requests()[0].style.pixelSize, 18) << "eleven characters of 9 pixels";

    label.SetMinFontSize(19);  // no allowed size keeps it whole: parted, at the largest size that fits
    Build();
    // At 20 pixels ten characters take exactly the width of 100 and two lines exactly the height
    // of 40, so the full size fits.
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"abcdefghij", "k"}));
}

TEST_F(TextTest, ShrinkToFitStopsAtTheMinimumAndEndsWhatIsCutWithAnEllipsis) {
    label.SetText(kFiveWords);
    label.SetOverflow(Text::Overflow::ShrinkToFit);
    label.SetMinFontSize(19);
    // The height leaves room for one line, while the text needs three at 19 pixels.
    label.rectTransform().SetSizeDelta({100, 20});
    Build();
    // Ten characters of 9.5 pixels a line: the ellipsis still fits after "aaaa bbbb".
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"aaaa bbbb\u2026"}));
    EXPECT_EQ(rasterizer.requests()[0].style.pixelSize, 19);
    // The scale is the drawn size over the set size, here 19 / 20 = 0.95.
    EXPECT_FLOAT_EQ(label.drawnScale(), 19.0f / label.fontSize());
}

TEST_F(TextTest, AnEllipsisTakesThePlaceOfTheLastCharactersWhenTheLineIsFull) {
    label.SetText("abcdefghij klmno");
    label.SetOverflow(Text::Overflow::ShrinkToFit);
    // The minimum equals the full size, which rules out shrinking and leaves cutting as the only
    // way to fit.
    label.SetMinFontSize(20);
    label.rectTransform().SetSizeDelta({100, 20});  // ten characters of 10 pixels
    Build();
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"abcdefghi\u2026"}));
    const UiRect& box = label.rectTransform().rect();
    EXPECT_LE(label.drawnBounds().max().x, box.max().x + 0.01f);
    EXPECT_GE(label.drawnBounds().min().x, box.min().x - 0.01f);
}

struct AlignmentCase {
    const char* name;
    TextAnchor anchor;
    Vector2 topLeft;  // of "ab" (20 x 20) in the rect, from its top-left corner, y down
};

// The block leaves 80 pixels free across and 20 down: the middle takes half of each, the lower
// right all of it.
const AlignmentCase kAlignments[] = {
    {"upper left", TextAnchor::UpperLeft, {0, 0}},
    {"middle centre", TextAnchor::MiddleCenter, {40, 10}},
    {"lower right", TextAnchor::LowerRight, {80, 20}},
};

// TextTest is already a gtest fixture, so the parameter comes from WithParamInterface.
// TestWithParam would bring in a second Test base.
class TextAlignmentTest : public TextTest, public ::testing::WithParamInterface<AlignmentCase> {};

TEST_P(TextAlignmentTest, PlacesTheBlockInTheRect) {
    label.SetText("ab");
    label.SetAlignment(GetParam().anchor);
    const UiMesh mesh = Build();
    ASSERT_EQ(mesh.size(), 1u);
    const UiRect& rect = label.rectTransform().rect();
    const Vector2 topLeft = GetParam().topLeft;
    // Corner 0 is the top left and corner 2 the bottom right. Canvas y points up while the case
    // counts down from the top, hence the subtraction: in the middle case the top lies at rect.y +
    // 30 and the bottom at rect.y + 10.
    EXPECT_EQ(mesh[0].corners[0], (Vector2{rect.x + topLeft.x, rect.y + rect.height - topLeft.y}));
    EXPECT_EQ(mesh[0].corners[2], (Vector2{rect.x + topLeft.x + 20, rect.y + rect.height - topLeft.y - 20}));
}

INSTANTIATE_TEST_SUITE_P(Cases, TextAlignmentTest, ::testing::ValuesIn(kAlignments), CaseName());

TEST_F(TextTest, LineSpacingSpreadsTheLines) {
    label.SetText("a\nb");
    label.SetLineSpacing(1.5f);
    const UiMesh mesh = Build();
    ASSERT_EQ(mesh.size(), 2u);
    // The distance from one line's top to the next is the line height times the spacing, 20 * 1.5.
    EXPECT_FLOAT_EQ(mesh[0].corners[0].y - mesh[1].corners[0].y, 30);
}

TEST_F(TextTest, ColouredPartsKeepTheirColourAndFadeWithTheLabel) {
    label.SetText("<color=red>a</color> b");
    label.SetColor({0, 0, 1, 1});
    label.SetAlpha(0.5f);
    const UiMesh mesh = Build();
    ASSERT_EQ(mesh.size(), 2u);
    // The tag replaces the label's blue but not its alpha, so both parts fade to 0.5.
    EXPECT_EQ(mesh[0].color, (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(mesh[1].color, (Color{0, 0, 1, 0.5f}));
    label.SetRichText(false);
    // With rich text off the tags count as characters. The 22 of them are wider than the box, so
    // wrapping has to be off to get a single request.
    label.SetOverflow(Text::Overflow::Overflow);
    Build();
    EXPECT_EQ(Drawn(), (std::vector<std::string>{"<color=red>a</color> b"}));
}

TEST_F(TextTest, RasterizesAtTheScreensPixelSizeInTheLanguagesFace) {
    ui.SetScreenSize({540, 960});
    canvasObject.AddComponent<CanvasScaler>();
    ui.SetLanguage("th");
    label.SetText("ab");
    const UiMesh mesh = Build();
    ASSERT_EQ(rasterizer.requests().size(), 1u);
    // The screen is half the reference size, so 20 canvas units cover 10 real pixels, and that is
    // the size rasterized.
    EXPECT_EQ(rasterizer.requests()[0].style.pixelSize, kPixelSize / 2);
    EXPECT_EQ(rasterizer.requests()[0].style.face, FontFace::Thai);
    // Ten pixels tall on a half-scale canvas is twenty canvas units.
    EXPECT_FLOAT_EQ(mesh[0].corners[0].y - mesh[0].corners[3].y, kPixelSize);
}

TEST_F(TextTest, PreferredSizeIsTheUnwrappedWidthAndTheWrappedHeight) {
    label.SetText(kFiveWords);
    ui.Layout();
    const UiContext context = ui.tree().ContextFor(ui.tree().nodes().back());
    // The width ignores the label's own 100 pixels and measures one unbroken line of 24
    // characters. The height counts the three lines the text wraps to within those 100 pixels.
    EXPECT_FLOAT_EQ(label.PreferredSize(LayoutAxis::Horizontal, context), 24 * kCharacter);
    EXPECT_FLOAT_EQ(label.PreferredSize(LayoutAxis::Vertical, context), 3 * kPixelSize);
}

TEST_F(TextTest, WithoutARasterizerNothingIsDrawnOrMeasured) {
    label.SetText("ab");
    // This takes the rasterizer away from the ui alone. The fixture's own object stays, so Build
    // can still clear its requests.
    ui.SetTextRasterizer(nullptr);
    EXPECT_TRUE(Build().empty());
    EXPECT_EQ(label.PreferredSize(LayoutAxis::Horizontal, {}), 0.0f);
}

}  // namespace
}  // namespace ui_test
