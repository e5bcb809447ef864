#include "engine/resources/AtlasPages.h"

#include <string>

#include "engine/resources/ResourcePath.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Texture.h"

namespace engine {

AtlasPageLoader AtlasPagesBeside(Resources& resources, std::string_view indexPath) {
    const size_t slash = indexPath.rfind('/');
    std::string folder(slash == std::string_view::npos ? std::string_view{} : indexPath.substr(0, slash + 1));
    return [&resources, folder = std::move(folder)](const std::string& fileName) -> std::optional<PixelImage> {
        std::unique_ptr<Texture> page =
            resources.LoadUncached<Texture>(folder + std::string(ResourcePath::WithoutExtension(fileName)));
        return page ? std::optional<PixelImage>(page->TakePixels()) : std::nullopt;
    };
}

}  // namespace engine
