#include "engine/resources/AtlasPages.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/FileBytes.h"
#include "engine/render/PngFile.h"
#include "engine/resources/ResourcePath.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Texture.h"

namespace engine {

namespace {

std::string FolderOf(std::string_view indexPath) {
    const size_t slash = indexPath.rfind('/');
    return std::string(slash == std::string_view::npos ? std::string_view{} : indexPath.substr(0, slash + 1));
}

}  // namespace

std::vector<std::string> AtlasPagePaths(const ResourceRoot& root, std::string_view indexPath) {
    static constexpr std::string_view kIndexExtensions[] = {".json"};
    const auto index = root.Find(indexPath, kIndexExtensions);
    const std::optional<std::string> text = index ? ReadFileBytes(index->file) : std::nullopt;
    const nlohmann::json parsed = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (!parsed.is_object() || !parsed.contains("pages") || !parsed["pages"].is_array())
        return {};
    std::vector<std::string> paths;
    const std::string folder = FolderOf(indexPath);
    for (const nlohmann::json& page : parsed["pages"]) {
        if (!page.is_string())
            return {};
        paths.push_back(folder + std::string(ResourcePath::WithoutExtension(page.get<std::string>())));
    }
    return paths;
}

std::vector<std::filesystem::path> AtlasPageFiles(const ResourceRoot& root, std::string_view indexPath) {
    std::vector<std::filesystem::path> files;
    for (const std::string& path : AtlasPagePaths(root, indexPath)) {
        if (const auto found = root.Find(path, Texture::Kind().extensions))
            files.push_back(found->file);
    }
    return files;
}

AtlasPageLoader AtlasPagesBeside(Resources& resources, std::string_view indexPath, const Renderer& renderer) {
    std::string folder = FolderOf(indexPath);
    const bool sizesOnly = !renderer.needsPixels();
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
