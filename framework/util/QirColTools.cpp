/*
 * Converts between engine colours, packed 32-bit values and hex text. Encoding turns each float
 * channel into a byte, packs the four with red highest and writes the digits from the top; parsing
 * reads digits into a packed value and splits it again. The six-digit forms share the eight-digit
 * path by cutting the alpha digits off or adding a full alpha byte.
 */
#include "framework/util/QirColTools.h"

#include <algorithm>
#include <cmath>

namespace framework {
namespace {

constexpr int kBitsPerDigit = 4;
constexpr int kDigitBase = 16;
constexpr int kDecimalDigits = 10;
constexpr uint32_t kByteMask = 0xFF;
constexpr size_t kDigitsPerByte = 2;
constexpr size_t kColor24Digits = 6;
constexpr size_t kColor32Digits = 8;
constexpr int kRedShift = 24;
constexpr int kGreenShift = 16;
constexpr int kBlueShift = 8;

// The mask lets callers pass a shifted packed value with higher channels still in it; 0x80 gives
// 128 / 255, about 0.502.
float ByteToChannel(uint32_t byte) {
    return static_cast<float>(byte & kByteMask) / static_cast<float>(QirColTools::kMaxByte);
}

}  // namespace

int QirColTools::HexToDecimal(char digit) {
    if (digit >= '0' && digit <= '9') return digit - '0';
    if (digit >= 'A' && digit <= 'F') return digit - 'A' + kDecimalDigits;
    if (digit >= 'a' && digit <= 'f') return digit - 'a' + kDecimalDigits;
    return kNonHexDigitValue;
}

char QirColTools::DecimalToHexChar(int value) {
    if (value < 0) return '0';
    if (value < kDecimalDigits) return static_cast<char>('0' + value);
    if (value < kDigitBase) return static_cast<char>('A' + value - kDecimalDigits);
    return 'F';
}

std::string QirColTools::DecimalToHex8(int value) {
    // Masking also makes negative input a valid byte; 300 is 0x12C and comes out as "2C".
    const int low = value & static_cast<int>(kByteMask);
    return {DecimalToHexChar(low >> kBitsPerDigit), DecimalToHexChar(low & (kDigitBase - 1))};
}

uint8_t QirColTools::ToByte(float channel) {
    // NaN fails every comparison; it becomes 0 rather than an undefined conversion.
    const float clamped = channel > 0.0f ? std::min(channel, 1.0f) : 0.0f;
    // nearbyint follows the current rounding mode, by default half to even: 0.5 becomes 127.5 and
    // then 128.
    return static_cast<uint8_t>(std::nearbyint(clamped * kMaxByte));
}

uint32_t QirColTools::ColorToInt(engine::Color color) {
    return static_cast<uint32_t>(ToByte(color.r)) << kRedShift |
           static_cast<uint32_t>(ToByte(color.g)) << kGreenShift |
           static_cast<uint32_t>(ToByte(color.b)) << kBlueShift | static_cast<uint32_t>(ToByte(color.a));
}

engine::Color QirColTools::IntToColor(uint32_t packed) {
    return {ByteToChannel(packed >> kRedShift), ByteToChannel(packed >> kGreenShift),
            ByteToChannel(packed >> kBlueShift), ByteToChannel(packed)};
}

std::string QirColTools::EncodeColor32(engine::Color color) {
    const uint32_t packed = ColorToInt(color);
    std::string code;
    // The shifts are 24, 16, 8 and 0, one byte apart; DecimalToHex8 drops the bits above the byte.
    for (int shift = kRedShift; shift >= 0; shift -= kBlueShift)
        code += DecimalToHex8(static_cast<int>(packed >> shift));
    return code;
}

std::string QirColTools::EncodeColor24(engine::Color color) {
    return EncodeColor32(color).substr(0, kColor24Digits);
}

std::optional<uint32_t> QirColTools::ReadHex(std::string_view text, size_t offset, size_t digits) {
    // The offset is checked first, as the unsigned subtraction would wrap around for an offset
    // past the end.
    if (offset > text.size() || text.size() - offset < digits) return std::nullopt;
    uint32_t value = 0;
    for (size_t i = 0; i < digits; ++i) {
        // A character that is no hex digit counts as 15 instead of failing, so "G0" reads as 0xF0.
        value = value << kBitsPerDigit | static_cast<uint32_t>(HexToDecimal(text[offset + i]));
    }
    return value;
}

std::optional<engine::Color> QirColTools::ParseColor32(std::string_view text, size_t offset) {
    const std::optional<uint32_t> packed = ReadHex(text, offset, kColor32Digits);
    if (!packed) return std::nullopt;
    return IntToColor(*packed);
}

std::optional<engine::Color> QirColTools::ParseColor24(std::string_view text, size_t offset) {
    const std::optional<uint32_t> rgb = ReadHex(text, offset, kColor24Digits);
    if (!rgb) return std::nullopt;
    // Makes room for the alpha byte and fills it with 255: "FF8000" becomes 0xFF8000FF.
    return IntToColor(*rgb << kBlueShift | kByteMask);
}

std::string QirColTools::EncodeAlpha(float alpha) {
    return DecimalToHex8(ToByte(alpha));
}

std::optional<float> QirColTools::ParseAlpha(std::string_view text, size_t index) {
    // npos is what a failed find returns; adding 1 to it would wrap to 0 and read the start of the
    // text.
    if (index == std::string_view::npos) return std::nullopt;
    const std::optional<uint32_t> byte = ReadHex(text, index + 1, kDigitsPerByte);
    if (!byte) return std::nullopt;
    return ByteToChannel(*byte);
}

}  // namespace framework
