#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Color.h"

namespace framework {

// Hex text and colours: RRGGBB and RRGGBBAA codes, packed colours, alpha digits.
// Channels outside 0..1 are clamped before they become bytes, and a code read from
// a text that is too short for it answers nothing.
class QirColTools final {
public:
    QirColTools() = delete;

    static constexpr int kMaxByte = 255;
    // A hex digit that is not one reads as this, as the markup readers always did.
    static constexpr int kNonHexDigitValue = 15;

    // 0..15 for 0-9, A-F, a-f; kNonHexDigitValue for anything else.
    static int HexToDecimal(char digit);
    // '0'-'9', 'A'-'F'; 'F' above 15 and '0' below 0.
    static char DecimalToHexChar(int value);
    // Two upper-case digits of the low byte.
    static std::string DecimalToHex8(int value);

    // r << 24 | g << 16 | b << 8 | a, each channel rounded half to even.
    static uint32_t ColorToInt(engine::Color color);
    static engine::Color IntToColor(uint32_t packed);
    // Eight upper-case digits, RRGGBBAA.
    static std::string EncodeColor32(engine::Color color);
    // Six upper-case digits, RRGGBB.
    static std::string EncodeColor24(engine::Color color);
    // Eight digits RRGGBBAA from `offset`.
    static std::optional<engine::Color> ParseColor32(std::string_view text, size_t offset = 0);
    // Six digits RRGGBB from `offset`, alpha 1.
    static std::optional<engine::Color> ParseColor24(std::string_view text, size_t offset = 0);

    // Two digits of alpha × 255, rounded half to even.
    static std::string EncodeAlpha(float alpha);
    // The two digits after `index` (at index + 1 and index + 2), as 0..1.
    static std::optional<float> ParseAlpha(std::string_view text, size_t index);

private:
    static uint8_t ToByte(float channel);
    static std::optional<uint32_t> ReadHex(std::string_view text, size_t offset, size_t digits);
};

}  // namespace framework
