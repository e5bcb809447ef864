// Feeds arbitrary text to the sprite atlas index reader over size-only pages, as headless
// runs load them: every sprite rectangle is checked against its page. A page's size comes
// from its file name ("512x256.png"), so the fuzzer reaches the edges of the page too.

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SpriteAtlas.h"

namespace {

constexpr int kDefaultPageSide = 2048;

std::optional<engine::PixelImage> SizeOnlyPage(const std::string& fileName) {
    engine::PixelImage page;
    page.width = kDefaultPageSide;
    page.height = kDefaultPageSide;
    const char* text = fileName.data();
    const char* end = text + fileName.size();
    auto [afterWidth, widthError] = std::from_chars(text, end, page.width);
    if (widthError == std::errc() && afterWidth < end && *afterWidth == 'x')
        std::from_chars(afterWidth + 1, end, page.height);
    if (page.width <= 0 || page.height <= 0) return std::nullopt;
    return page;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetStderrEnabled(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::NullRenderer renderer;
    engine::SpriteAtlasDef def;
    def.name = "Fuzz";
    def.indexJson.assign(reinterpret_cast<const char*>(data), size);
    def.loadPage = SizeOnlyPage;
    if (auto atlas = engine::SpriteAtlas::Load(def, renderer)) (void)atlas->Find("a");
    return 0;
}
