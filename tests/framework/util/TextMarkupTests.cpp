/*
 * Checks the rich text tags that the helper puts around a text, first as exact strings and then by
 * feeding one result to the engine's own parser.
 */
#include <gtest/gtest.h>

#include "engine/core/Color.h"
#include "engine/ui/RichTextParser.h"
#include "framework/util/Qir_TextHelper.h"

namespace {

using engine::Color;
using framework::Qir_TextHelper;
using Style = framework::Qir_TextHelper::TextStyle;

TEST(TextMarkup, StylesWrapTheTextAndOtherStylesLeaveIt) {
    EXPECT_EQ(Qir_TextHelper::AddStyleSymbol("Hi", Style::b), "<b>Hi</b>");
    EXPECT_EQ(Qir_TextHelper::AddStyleSymbol("Hi", Style::i), "<i>Hi</i>");
    for (const Style untouched : {Style::None, Style::u, Style::s, Style::sub, Style::sup}) {
        EXPECT_EQ(Qir_TextHelper::AddStyleSymbol("Hi", untouched), "Hi");
    }
    // Channels are rounded to the nearest byte here: 0.5 * 255 = 127.5 is written as 80, which is
    // 128.
    EXPECT_EQ(Qir_TextHelper::AddColorSymbol("Hi", {1.0f, 0.5f, 0.0f, 0.5f}), "<color=#FF800080>Hi</color>");
}

// The list mixes styles and colours, and each entry wraps the result of those before it. A style
// without a tag, such as u, adds no layer.
TEST(TextMarkup, SymbolsApplyInTurnSoTheFirstIsInnermost) {
    EXPECT_EQ(Qir_TextHelper::AddSymbols("Hi", {Style::b, Color(1.0f, 0.0f, 0.0f)}),
              "<color=#FF0000FF><b>Hi</b></color>");
    EXPECT_EQ(Qir_TextHelper::AddSymbols("Hi", {Color(0.0f, 0.0f, 1.0f), Style::i, Style::u}),
              "<i><color=#0000FFFF>Hi</color></i>");
    EXPECT_EQ(Qir_TextHelper::AddSymbols("Hi", {}), "Hi");
}

TEST(TextMarkup, TheLabelsReadWhatTheHelperWrites) {
    const auto spans =
        engine::RichTextParser::Parse(Qir_TextHelper::AddSymbols("Hi", {Style::b, Color(1.0f, 0.0f, 0.0f)}));
    // Stops the test on a wrong count, since the lines below index the first span.
    ASSERT_EQ(spans.size(), 1u);
    EXPECT_EQ(spans[0].text, "Hi");
    EXPECT_TRUE(spans[0].bold);
    ASSERT_TRUE(spans[0].color);
    EXPECT_EQ(*spans[0].color, Color(1.0f, 0.0f, 0.0f, 1.0f));
}

TEST(TextMarkup, BracketColoursUseSixDigits) {
    // The alpha of 0.2 is dropped, because this form has room for red, green and blue only.
    EXPECT_EQ(Qir_TextHelper::EncodeColor("Hi", {0.0f, 1.0f, 0.0f, 0.2f}), "[c][00FF00]Hi[-][/c]");
}

}  // namespace
