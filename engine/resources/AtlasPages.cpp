/*
 * Builds the callback that turns a page's file name into pixels, or into a size alone, by looking
 * it up as a texture in the index's folder.
 */
#include "engine/resources/AtlasPages.h"

#include <string>

#include "engine/render/PngFile.h"
#include "engine/resources/ResourcePath.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Texture.h"

namespace engine {

AtlasPageLoader AtlasPagesBeside(Resources& resources, std::string_view indexPath, const Renderer& renderer) {
    const size_t slash = indexPath.rfind('/');
    // The slash is kept, so "Atlas/MainUI" gives "Atlas/"; an index path without one gives an
    // empty folder.
    std::string folder(slash == std::string_view::npos ? std::string_view{} : indexPath.substr(0, slash + 1));
    const bool sizesOnly = !renderer.needsPixels();
    // resources is held by reference and must outlive the loader; the folder and the flag are
    // copies, so indexPath and renderer need not.
    return [&resources, folder = std::move(folder), sizesOnly](const std::string& fileName) -> std::optional<PixelImage> {
        const std::string path = folder + std::string(ResourcePath::WithoutExtension(fileName));
        if (sizesOnly) {
            const auto found = resources.root().Find(path, Texture::Kind().extensions);
            return found ? ReadPngSize(found->file) : std::nullopt;
        }
        std::unique_ptr<Texture> page = resources.LoadUncached<Texture>(path);
        return page ? std::optional<PixelImage>(page->TakePixels()) : std::nullopt;
    };
}

}  // namespace engine
