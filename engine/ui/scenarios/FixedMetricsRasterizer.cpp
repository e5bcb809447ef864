/*
 * Computes text sizes by arithmetic alone, so layouts come out the same on any machine. Rasterize
 * records the request and then reports the size Measure gives.
 */
#include "engine/ui/scenarios/FixedMetricsRasterizer.h"

#include "engine/ui/Utf8.h"

namespace engine {
namespace {

bool IsThaiMark(char32_t c) {
    return c == 0x0E31 || (c >= 0x0E34 && c <= 0x0E3A) || (c >= 0x0E47 && c <= 0x0E4E);
}

// Counts code points, not bytes; a malformed byte counts as one character.
int Advances(std::string_view text) {
    int count = 0;
    for (size_t offset = 0; offset < text.size();) {
        if (!IsThaiMark(utf8::Next(text, offset)))
            ++count;
    }
    return count;
}

}  // namespace

TextRun FixedMetricsRasterizer::Rasterize(std::string_view text, const TextStyle& style) {
    m_requests.push_back({std::string(text), style});
    const Vector2 size = Measure(text, style);
    // Recorded first, so ids start at 1. Three letters at size 15 measure 22.5, cut to 22 here.
    return {{static_cast<uint32_t>(m_requests.size())}, static_cast<int>(size.x), static_cast<int>(size.y)};
}

Vector2 FixedMetricsRasterizer::Measure(std::string_view text, const TextStyle& style) {
    return {static_cast<float>(Advances(text)) * Advance(style), static_cast<float>(style.pixelSize)};
}

}  // namespace engine
