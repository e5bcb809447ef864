/*
 * Decodes UTF-8 one code point at a time and finds where the last one starts. The lead byte gives
 * the sequence's length and smallest legal value, against which the decoded result is checked. The
 * offset moves only once the outcome is known.
 */
#include "engine/ui/Utf8.h"

namespace engine::utf8 {
namespace {

constexpr char32_t kMaxCodePoint = 0x10FFFF;
constexpr char32_t kSurrogateFirst = 0xD800;
constexpr char32_t kSurrogateLast = 0xDFFF;

struct SequenceShape {
    int length = 0;         // 0: not a lead byte
    char32_t smallest = 0;  // anything below is an overlong form
};

// Continuation bytes and leads from 0xF8 up match no pattern and get length 0.
SequenceShape ShapeOf(unsigned char lead) {
    if (lead < 0x80)
        return {1, 0};
    if ((lead & 0xE0) == 0xC0)
        return {2, 0x80};
    if ((lead & 0xF0) == 0xE0)
        return {3, 0x800};
    if ((lead & 0xF8) == 0xF0)
        return {4, 0x10000};
    return {};
}

bool IsContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Skipping just one byte lets a valid character right after a broken lead still decode.
char32_t Reject(size_t& offset) {
    ++offset;
    return kReplacement;
}

}  // namespace

// The offset must lie inside the text, since the lead byte is read unchecked. The bytes E2 82 AC
// give 0x2, then 0x82, then 0x20AC.
char32_t Next(std::string_view text, size_t& offset) {
    const auto lead = static_cast<unsigned char>(text[offset]);
    const SequenceShape shape = ShapeOf(lead);
    if (shape.length == 0 || offset + shape.length > text.size())
        return Reject(offset);
    if (shape.length == 1) {
        ++offset;
        return lead;
    }
    char32_t codePoint = lead & (0x7F >> shape.length);
    for (int i = 1; i < shape.length; ++i) {
        const auto byte = static_cast<unsigned char>(text[offset + i]);
        if (!IsContinuation(byte))
            return Reject(offset);
        codePoint = (codePoint << 6) | (byte & 0x3F);
    }
    const bool surrogate = codePoint >= kSurrogateFirst && codePoint <= kSurrogateLast;
    // C0 80 decodes to 0, below the 0x80 a two-byte form needs, so it is refused.
    if (codePoint < shape.smallest || codePoint > kMaxCodePoint || surrogate)
        return Reject(offset);
    offset += shape.length;
    return codePoint;
}

// Looks at byte patterns only, without validating; text made of continuation bytes alone gives 0.
size_t StartOfLast(std::string_view text) {
    constexpr unsigned char kContinuationMask = 0xC0;
    constexpr unsigned char kContinuation = 0x80;
    size_t start = text.size();
    while (start > 0) {
        --start;
        if ((static_cast<unsigned char>(text[start]) & kContinuationMask) != kContinuation) break;
    }
    return start;
}

}  // namespace engine::utf8
