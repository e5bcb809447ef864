// icon_renderer: renders the application icon from its SVG into the freedesktop icon theme's
// folders, one square PNG a size.
//
//   icon_renderer <icon.svg> <output folder> <size>...
//
// writes <output folder>/<size>x<size>/apps/<icon name>.png, the icon name being the SVG's stem.
#include <charconv>
#include <cstdio>
#include <exception>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "tools/atlas_packer/SpriteRasteriser.h"
#include "tools/atlas_packer/StagedOutput.h"
#include "tools/atlas_packer/SvgRootElement.h"
#include "tools/atlas_packer/Utf8Path.h"

namespace {

constexpr int kFirstSizeArgument = 3;

std::optional<int> ParseSize(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value <= 0) return std::nullopt;
    return value;
}

// The SVG's own width: the icon is drawn square, and each size scales it to that many pixels.
double AuthoredWidth(const std::filesystem::path& svg) {
    std::ifstream in(svg, std::ios::binary);
    const std::string document((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return atlas::SvgRootElement::Parse(document).PixelLength("width");
}

void Render(const atlas::SpriteSource& source, const std::filesystem::path& output, int size, double width) {
    const atlas::RasterSprite sprite = atlas::SpriteRasteriser(size / width, size).Rasterise(source);
    const std::string folder = std::to_string(size) + "x" + std::to_string(size);
    atlas::StagedOutput files(output / folder / "apps");
    files.WritePng(source.name + ".png", sprite.image);
    files.Commit();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc <= kFirstSizeArgument) {
        std::fprintf(stderr, "usage: icon_renderer <icon.svg> <output folder> <size>...\n");
        return 2;
    }
    const std::filesystem::path svg = atlas::Utf8Path(argv[1]);
    const atlas::SpriteSource source{atlas::ToUtf8(svg.stem()), svg};
    try {
        const double width = AuthoredWidth(svg);
        for (int i = kFirstSizeArgument; i < argc; ++i) {
            const std::optional<int> size = ParseSize(argv[i]);
            if (!size) {
                std::fprintf(stderr, "icon_renderer: '%s' is no size in pixels\n", argv[i]);
                return 2;
            }
            Render(source, atlas::Utf8Path(argv[2]), *size, width);
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "icon_renderer: %s: %s\n", argv[1], error.what());
        return 1;
    }
    return 0;
}
