/*
 * Checks how rich text markup is split into styled spans, first against a table of exact results
 * and then with random markup that has to hold up in the line breaker as well. For the table,
 * spans are flattened into short strings, so that a whole parse can be compared at once and a
 * failure prints readable lists.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "UiTest.h"
#include "engine/ui/RichTextParser.h"
#include "engine/ui/TextLineBreaker.h"

namespace ui_test {
namespace {

// A span written compactly: its text and its style as letters (b, i), "#RRGGBBAA"
// for a colour and "@N" for a size, e.g. "bi#FF0000FF@40".
struct Expected {
    std::string text;
    std::string style;
};

// Turns a channel from 0 to 1 into two hex digits. Rounding matters: 0x80 / 255 times 255 may land
// just under 128 and would be cut to 7F. Values outside the range would index past the digits.
std::string Hex(float channel) {
    static const char* kDigits = "0123456789ABCDEF";
    const int byte = static_cast<int>(std::lround(channel * 255.0f));
    return {kDigits[byte / 16], kDigits[byte % 16]};
}

// The order is fixed as b, i, colour, size, and the table must write its styles the same way. A
// size of 0 means the span sets none, so nothing is added.
std::string StyleOf(const TextSpan& span) {
    std::string style;
    if (span.bold)
        style += 'b';
    if (span.italic)
        style += 'i';
    if (span.color)
        style += "#" + Hex(span.color->r) + Hex(span.color->g) + Hex(span.color->b) + Hex(span.color->a);
    if (span.size > 0)
        style += "@" + std::to_string(static_cast<int>(span.size));
    return style;
}

struct MarkupCase {
    const char* name;
    const char* markup;
    std::vector<Expected> spans;
};

// Markup takes effect as a matched pair; whatever does not match stays as text. In the crossed
// row, </b> arrives while <i> is innermost and stays literal, </i> then closes its tag, and <b> is
// left without a partner. Neighbours of equal style merge, so the empty pair yields one span,
// "ac".
const MarkupCase kCases[] = {
    {"plain", "Hello", {{"Hello", ""}}},
    {"empty", "", {}},
    {"bold", "a<b>b</b>c", {{"a", ""}, {"b", "b"}, {"c", ""}}},
    {"named colour",
     "You are number <color=red>3</color>!",
     {{"You are number ", ""}, {"3", "#FF0000FF"}, {"!", ""}}},
    {"rgb colour", "<color=#FF8000>x</color>", {{"x", "#FF8000FF"}}},
    {"rgba colour", "<color=#00FF0080>x</color>", {{"x", "#00FF0080"}}},
    {"quoted colour", "<color=\"blue\">x</color>", {{"x", "#0000FFFF"}}},
    {"nested", "<b>B<i>BI<size=40>BIS</size></i></b>", {{"B", "b"}, {"BI", "bi"}, {"BIS", "bi@40"}}},
    {"nested colours",
     "<color=red>r<color=#00FF00>g</color>r</color>",
     {{"r", "#FF0000FF"}, {"g", "#00FF00FF"}, {"r", "#FF0000FF"}}},
    {"unclosed tag stays literal", "a<b>b", {{"a<b>b", ""}}},
    {"stray close tag stays literal", "a</b>b", {{"a</b>b", ""}}},
    {"crossed tags", "<b><i>x</b></i>", {{"<b>", ""}, {"x</b>", "i"}}},
    {"unknown tag", "<u>x</u>", {{"<u>x</u>", ""}}},
    {"bad colour", "<color=#12345>x</color>", {{"<color=#12345>x</color>", ""}}},
    {"unknown colour name", "<color=mauve>x</color>", {{"<color=mauve>x</color>", ""}}},
    {"bad size", "<size=big>x</size>", {{"<size=big>x</size>", ""}}},
    {"zero size", "<size=0>x</size>", {{"<size=0>x</size>", ""}}},
    {"value on bold", "<b=1>x</b>", {{"<b=1>x</b>", ""}}},
    {"unfinished bracket", "a < b <b>c</b>", {{"a < b ", ""}, {"c", "b"}}},
    {"less-than inside tag", "<b<b>>x</b>", {{"<b", ""}, {">x", "b"}}},
    {"empty pair", "a<b></b>c", {{"ac", ""}}},
};

class RichTextTest : public ::testing::TestWithParam<MarkupCase> {};

TEST_P(RichTextTest, ParsesIntoStyledSpans) {
    const MarkupCase& c = GetParam();
    const std::vector<TextSpan> spans = RichTextParser::Parse(c.markup);
    std::vector<std::string> got, want;
    // The bar keeps text and style apart, so a letter moving from one to the other changes the
    // string.
    for (const TextSpan& span : spans) got.push_back(span.text + "|" + StyleOf(span));
    for (const Expected& span : c.spans) want.push_back(span.text + "|" + span.style);
    EXPECT_EQ(got, want);
}

INSTANTIATE_TEST_SUITE_P(Cases, RichTextTest, ::testing::ValuesIn(kCases), CaseName());

// Texts come from translators: any mix of tag pieces, stray brackets and broken bytes
// parses into non-empty spans, each in a style of its own, and lays out.
TEST(RichTextRobustnessTest, AnyMarkupParsesAndLaysOut) {
    // Includes tags without partners and bytes that are not valid UTF-8: 0xFF never occurs in it,
    // and 0xE4 0xBD is a three-byte sequence cut short.
    const char* pieces[] = {
        "<b>",      "</b>",        "<i>",     "</i>",   "<color=red>", "<color=#00FF0080>",
        "</color>", "<size=30>",   "</size>", "<",      ">",           "=",
        "x",        " ",           "\n",      "\u00E9", "\xFF",        "\xE4\xBD",
        "\u4F60",   "\u0E2A\u0E31"};
    // A fixed seed repeats the same markup on each run with the same standard library, so a
    // failure can be reproduced.
    std::mt19937 random(7);
    // Both bounds are inclusive, hence the - 1.
    std::uniform_int_distribution<size_t> pick(0, std::size(pieces) - 1);
    FixedMetricsRasterizer rasterizer;
    for (int round = 0; round < 2000; ++round) {
        std::string markup;
        for (int i = 0; i < 12; ++i) markup += pieces[pick(random)];
        const std::vector<TextSpan> spans = RichTextParser::Parse(markup);
        for (size_t i = 0; i < spans.size(); ++i) {
            ASSERT_FALSE(spans[i].text.empty()) << markup;
            // Only neighbours are compared: a style may come back later, but two equal spans in a
            // row should have been one.
            ASSERT_TRUE(i == 0 || !spans[i].SameStyle(spans[i - 1])) << markup;
        }
        std::vector<StyledText> runs;
        // The text is laid out in one plain style, since the parsed styles do not matter here. The
        // width of 35 is narrow for size 20, which forces long runs to wrap.
        for (const TextSpan& span : spans) runs.push_back({span.text, {FontFace::Latin, 20}});
        for (const TextLine& line : TextLineBreaker(rasterizer).Break(runs, 35.0f)) {
            ASSERT_GT(line.height, 0) << markup;
        }
    }
}

}  // namespace
}  // namespace ui_test
