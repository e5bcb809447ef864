#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace atlas::test {

// A fresh folder for one test's SVG fixtures and atlas output, removed afterwards.
class TempSpriteFolder final {
public:
    TempSpriteFolder();
    ~TempSpriteFolder();
    TempSpriteFolder(const TempSpriteFolder&) = delete;
    TempSpriteFolder& operator=(const TempSpriteFolder&) = delete;

    const std::filesystem::path& Sprites() const { return m_sprites; }
    const std::filesystem::path& Output() const { return m_output; }

    // Writes `<fileName>` (UTF-8) into the sprite folder and returns its path.
    std::filesystem::path Write(std::string_view fileName, std::string_view content) const;

private:
    std::filesystem::path m_root;
    std::filesystem::path m_sprites;
    std::filesystem::path m_output;
};

// An SVG of one solid rectangle; `rootAttributes` go verbatim into the <svg> tag.
std::string SolidSvg(int width, int height, std::string_view fill, std::string_view rootAttributes = "");

}  // namespace atlas::test
