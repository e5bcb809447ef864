/*
 * Checks colour codes and HSV conversion, mostly with tables of inputs and expected results. Texts
 * are parsed into optional colours, empty when too few characters are left; colours are encoded to
 * hex text or a packed integer, with channels clamped first. HSV values are built from a colour or
 * from clamped numbers, blended, and turned back into colours.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "engine/core/Color.h"
#include "framework/util/QirColTools.h"
#include "framework/util/QirHSVCol.h"

namespace {

using engine::Color;
using framework::QirColTools;
using framework::QirHSVCol;

constexpr float kByteStep = 1.0f / 255.0f;
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Compares channel by channel, so a failure names the channel that is off.
void ExpectColorNear(const Color& actual, const Color& expected, float tolerance = 1e-3f) {
    EXPECT_NEAR(actual.r, expected.r, tolerance);
    EXPECT_NEAR(actual.g, expected.g, tolerance);
    EXPECT_NEAR(actual.b, expected.b, tolerance);
    EXPECT_NEAR(actual.a, expected.a, tolerance);
}

TEST(HexDigits, EveryCharacterHasAValueAndEveryValueADigit) {
    // In this table whatever is not a hex digit counts as 15, the terminating zero included.
    const struct {
        char digit;
        int value;
    } digits[] = {{'0', 0},  {'9', 9},  {'A', 10}, {'F', 15}, {'a', 10},
                  {'f', 15}, {'G', 15}, {'#', 15}, {' ', 15}, {'\0', 15}};
    for (const auto& c : digits)
        EXPECT_EQ(QirColTools::HexToDecimal(c.digit), c.value) << "'" << c.digit << "'";

    // A single digit is clamped to 0..15, whereas DecimalToHex8 below keeps the low byte: -1 gives
    // 0 here and FF there.
    const struct {
        int value;
        char digit;
    } values[] = {{0, '0'}, {9, '9'}, {10, 'A'}, {15, 'F'}, {16, 'F'}, {1000, 'F'}, {-1, '0'}};
    for (const auto& v : values) EXPECT_EQ(QirColTools::DecimalToHexChar(v.value), v.digit) << v.value;

    EXPECT_EQ(QirColTools::DecimalToHex8(0x1AB), "AB") << "only the low byte";
    EXPECT_EQ(QirColTools::DecimalToHex8(-1), "FF");
}

TEST(ColorCodes, ParseTheDigitsAtTheirOffset) {
    const auto orange = QirColTools::ParseColor24("FF8000");
    ASSERT_TRUE(orange);
    ExpectColorNear(*orange, {1.0f, 0.502f, 0.0f, 1.0f});

    // The prefix before the digits is 8 characters long, so they start at offset 8; 0x80 is 128 of
    // 255.
    const auto half = QirColTools::ParseColor32("#color=#00FF0080", 8);
    ASSERT_TRUE(half);
    ExpectColorNear(*half, {0.0f, 1.0f, 0.0f, 128 * kByteStep});

    const auto withJunk = QirColTools::ParseColor24("zz00zz");
    ASSERT_TRUE(withJunk);
    EXPECT_NEAR(withJunk->r, 1.0f, 1e-6f) << "a character that is not a hex digit reads as F";
    EXPECT_NEAR(withJunk->g, 0.0f, 1e-6f);
}

TEST(ColorCodes, ATextTooShortForTheCodeAnswersNothing) {
    // A code needs its 6 or 8 characters from the offset on. With npos as the offset, npos + 6
    // wraps to 5, so a plain sum would take the text for long enough.
    const struct {
        const char* text;
        size_t offset;
        bool is32;
    } cases[] = {
        {"", 0, false},        {"FF80", 0, false},   {"FF8000", 1, false},
        {"FF8000", 6, false},  {"FF8000", 7, false}, {"FF8000", std::string::npos, false},
        {"FF8000FF", 1, true}, {"FF8000F", 0, true}, {"FF8000FF", 100, true},
    };
    for (const auto& c : cases) {
        const auto color = c.is32 ? QirColTools::ParseColor32(c.text, c.offset)
                                  : QirColTools::ParseColor24(c.text, c.offset);
        EXPECT_FALSE(color) << '"' << c.text << "\" at " << c.offset;
    }
    EXPECT_TRUE(QirColTools::ParseColor24("xxFF8000", 2)) << "exactly long enough";
}

TEST(ColorCodes, AlphaDigitsFollowTheirIndexAndStayInBounds) {
    EXPECT_EQ(QirColTools::EncodeAlpha(0.5f), "80") << "127.5 rounds to the even 128";
    // 0.25 * 255 is 63.75, which rounds to 64, hex 40; NaN becomes 0.
    const struct {
        float alpha;
        const char* digits;
    } encoded[] = {{0.0f, "00"}, {1.0f, "FF"}, {2.0f, "FF"}, {-1.0f, "00"}, {kNaN, "00"}, {0.25f, "40"}};
    for (const auto& e : encoded) EXPECT_EQ(QirColTools::EncodeAlpha(e.alpha), e.digits) << e.alpha;

    // The index names the character before the digits, so index 0 reads the 8 and the 0 after the
    // bracket.
    const auto alpha = QirColTools::ParseAlpha("[80]", 0);
    ASSERT_TRUE(alpha);
    EXPECT_NEAR(*alpha, 128 * kByteStep, 1e-6f);
    EXPECT_FALSE(QirColTools::ParseAlpha("[8", 0)) << "one digit after the index";
    EXPECT_FALSE(QirColTools::ParseAlpha("[80", 2));
    // npos + 1 wraps to 0, which must not be taken for the start of the text.
    EXPECT_FALSE(QirColTools::ParseAlpha("[80]", std::string::npos));
    EXPECT_FALSE(QirColTools::ParseAlpha("", 0));
}

TEST(ColorCodes, ChannelsOutsideTheirRangeAreClampedBeforeTheyBecomeBytes) {
    // Red is the highest byte and alpha the lowest; 0.5 becomes 128, hex 80, and NaN becomes 0.
    const struct {
        Color color;
        uint32_t packed;
        const char* code;
    } cases[] = {
        {{1.0f, 0.0f, 0.0f, 1.0f}, 0xFF0000FFu, "FF0000FF"},
        {{2.0f, -1.0f, 0.5f, 1.5f}, 0xFF0080FFu, "FF0080FF"},
        {{kNaN, 1.0f, kNaN, 0.0f}, 0x00FF0000u, "00FF0000"},
        {{0.2f, 0.4f, 0.6f, 0.8f}, 0x336699CCu, "336699CC"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(QirColTools::ColorToInt(c.color), c.packed);
        EXPECT_EQ(QirColTools::EncodeColor32(c.color), c.code);
        EXPECT_EQ(QirColTools::EncodeColor24(c.color), std::string(c.code).substr(0, 6));
    }
}

TEST(ColorCodes, CodesRoundTripThroughTheirTexts) {
    // 0x12345678 has four different bytes, so two swapped channels would show.
    for (const uint32_t packed : {0x00000000u, 0xFFFFFFFFu, 0x12345678u, 0xF2D16BFFu}) {
        const Color color = QirColTools::IntToColor(packed);
        EXPECT_EQ(QirColTools::ColorToInt(color), packed);
        const auto parsed = QirColTools::ParseColor32(QirColTools::EncodeColor32(color));
        ASSERT_TRUE(parsed);
        EXPECT_EQ(QirColTools::ColorToInt(*parsed), packed);
    }
}

TEST(HsvColors, ConvertBothWaysAndClampWhatTheyAreGiven) {
    // Hue is a fraction of a full turn: green is 1/3, magenta 5/6. Greys and black have no hue and
    // answer 0.
    const struct {
        Color rgb;
        float h, s, v;
    } cases[] = {
        {{1.0f, 0.0f, 0.0f}, 0.0f, 1.0f, 1.0f},        {{0.0f, 1.0f, 0.0f}, 1.0f / 3.0f, 1.0f, 1.0f},
        {{0.0f, 0.0f, 1.0f}, 2.0f / 3.0f, 1.0f, 1.0f}, {{0.5f, 0.5f, 0.5f}, 0.0f, 0.0f, 0.5f},
        {{1.0f, 0.0f, 1.0f}, 5.0f / 6.0f, 1.0f, 1.0f}, {{0.0f, 0.0f, 0.0f}, 0.0f, 0.0f, 0.0f},
    };
    for (const auto& c : cases) {
        const QirHSVCol hsv(c.rgb);
        EXPECT_NEAR(hsv.H, c.h, 1e-5f);
        EXPECT_NEAR(hsv.S, c.s, 1e-5f);
        EXPECT_NEAR(hsv.V, c.v, 1e-5f);
        ExpectColorNear(hsv.ToColor(), {c.rgb.r, c.rgb.g, c.rgb.b, 1.0f}, 1e-5f);
    }
    // Hue 1.5 clamps to 1 and does not wrap to 0.5.
    const QirHSVCol clamped(1.5f, -0.5f, kNaN, 3.0f);
    EXPECT_EQ(clamped.H, 1.0f);
    EXPECT_EQ(clamped.S, 0.0f);
    EXPECT_EQ(clamped.V, 0.0f);
    EXPECT_EQ(clamped.colorAddition, 1.0f);
    SCOPED_TRACE("hue 1 is red again");
    ExpectColorNear(QirHSVCol(1.0f, 1.0f, 1.0f).ToColor(), {1.0f, 0.0f, 0.0f, 1.0f});
}

TEST(HsvColors, BlendingClampsItsFraction) {
    const QirHSVCol from(0.0f, 0.0f, 0.0f, 0.0f);
    const QirHSVCol to(1.0f, 1.0f, 1.0f, 1.0f);
    // Hue is blended as a plain number, 0 to 1 giving 0.25, and not the short way round the
    // circle, where 0 and 1 are the same red.
    const QirHSVCol middle = QirHSVCol::Lerp(from, to, 0.25f);
    EXPECT_FLOAT_EQ(middle.H, 0.25f);
    EXPECT_FLOAT_EQ(middle.colorAddition, 0.25f);
    EXPECT_FLOAT_EQ(QirHSVCol::Lerp(from, to, 4.0f).V, 1.0f);
    EXPECT_FLOAT_EQ(QirHSVCol::Lerp(from, to, -4.0f).V, 0.0f);
}

}  // namespace
