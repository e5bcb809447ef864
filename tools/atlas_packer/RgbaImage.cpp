/*
 * Fills a new picture with zeros and tests whether its alpha is zero throughout, both on one
 * tightly packed pixel vector.
 */
#include "tools/atlas_packer/RgbaImage.h"

namespace atlas {

namespace {
constexpr std::size_t kBytesPerPixel = 4;
constexpr std::size_t kAlphaByte = 3;
}  // namespace

RgbaImage::RgbaImage(int width, int height)
    : m_width(width),
      m_height(height),
      m_pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0u) {}

bool RgbaImage::HasVisiblePixel() const {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(m_pixels.data());
    const std::size_t byteCount = m_pixels.size() * kBytesPerPixel;
    // Starts at the first alpha byte and steps one pixel at a time; an empty picture returns
    // false.
    for (std::size_t i = kAlphaByte; i < byteCount; i += kBytesPerPixel) {
        if (bytes[i] != 0) {
            return true;
        }
    }
    return false;
}

}  // namespace atlas
