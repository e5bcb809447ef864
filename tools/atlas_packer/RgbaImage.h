#pragma once

#include <cstdint>
#include <vector>

namespace atlas {

// A plain 8-bit RGBA picture, rows top to bottom, no padding between rows.
// Keeps SDL out of the packer's interfaces.
class RgbaImage final {
public:
    RgbaImage() = default;
    // A fully transparent picture.
    RgbaImage(int width, int height);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    // One pixel: its four bytes R, G, B, A as they lie in memory (SDL's RGBA32).
    std::uint32_t At(int x, int y) const { return m_pixels[Index(x, y)]; }
    void Set(int x, int y, std::uint32_t rgba) { m_pixels[Index(x, y)] = rgba; }
    bool HasVisiblePixel() const;

    std::uint32_t* Data() { return m_pixels.data(); }
    const std::uint32_t* Data() const { return m_pixels.data(); }
    int PitchBytes() const { return m_width * static_cast<int>(sizeof(std::uint32_t)); }

private:
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(x);
    }

    int m_width = 0;
    int m_height = 0;
    std::vector<std::uint32_t> m_pixels;
};

}  // namespace atlas
