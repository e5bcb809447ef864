#include "engine/render/internal/Utf8.h"

#include <cstdint>

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kMaxCodePoint = 0x10FFFF;
constexpr char32_t kSurrogateFirst = 0xD800;
constexpr char32_t kSurrogateLast = 0xDFFF;
constexpr uint8_t kContinuationMask = 0xC0;
constexpr uint8_t kContinuationTag = 0x80;
constexpr int kContinuationBits = 6;

// The mask picks the bits that mark a form and the tag is their value; the lead's other bits are
// data.
struct LeadByte {
    uint8_t mask;
    uint8_t tag;
    int continuations;
    char32_t smallest;  // shorter forms are overlong
};
constexpr LeadByte kLeads[] = {
    {0x80, 0x00, 0, 0x0},
    {0xE0, 0xC0, 1, 0x80},
    {0xF0, 0xE0, 2, 0x800},
    {0xF8, 0xF0, 3, 0x10000},
};

// The code point starting at `at`, advancing past it; U+FFFD for one malformed byte.
char32_t DecodeOne(std::string_view text, size_t& at) {
    const auto lead = static_cast<uint8_t>(text[at++]);
    for (const LeadByte& form : kLeads) {
        if ((lead & form.mask) != form.tag)
            continue;
        if (at + form.continuations > text.size())
            return kReplacement;
        // For E2 82 AC the lead leaves 0x2, and the next bytes make it 0x82 and then 0x20AC.
        char32_t point = lead & static_cast<uint8_t>(~form.mask);
        for (int i = 0; i < form.continuations; ++i) {
            const auto next = static_cast<uint8_t>(text[at + i]);
            if ((next & kContinuationMask) != kContinuationTag)
                return kReplacement;
            point = (point << kContinuationBits) | (next & static_cast<uint8_t>(~kContinuationMask));
        }
        // C0 80 decodes to 0, below the two-byte minimum of 0x80, so it is refused.
        const bool valid = point >= form.smallest && point <= kMaxCodePoint &&
                           (point < kSurrogateFirst || point > kSurrogateLast);
        if (!valid)
            return kReplacement;
        // Skipped only once valid; after a failure these bytes are read again as leads.
        at += form.continuations;
        return point;
    }
    // Reached by stray continuation bytes and by F8 to FF.
    return kReplacement;
}

}  // namespace

std::vector<char32_t> DecodeUtf8(std::string_view text) {
    std::vector<char32_t> points;
    for (size_t at = 0; at < text.size();) points.push_back(DecodeOne(text, at));
    return points;
}

std::vector<Utf8Char> SplitUtf8(std::string_view text) {
    std::vector<Utf8Char> chars;
    for (size_t at = 0; at < text.size();) {
        const size_t start = at;
        const char32_t point = DecodeOne(text, at);
        chars.push_back({point, text.substr(start, at - start)});
    }
    return chars;
}

}  // namespace engine
