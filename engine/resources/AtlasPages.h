#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/SpriteAtlas.h"

namespace engine {

class ResourceRoot;
class Resources;

// Reads the pages of the atlas whose index is the resource `indexPath`: its pages sit beside
// it ("Atlas/MainUI" lists "MainUI_0.png", the resource "Atlas/MainUI_0"). Each page is
// decoded for the renderer and not cached, since the renderer keeps the pixels; for one that
// needs no pixels only the page's size is read. A page decoded ahead (AssetPrefetch) is taken
// from there.
AtlasPageLoader AtlasPagesBeside(Resources& resources, std::string_view indexPath, const Renderer& renderer);
// The resource paths of those pages ("Atlas/MainUI_0"), as the index lists them; empty when the
// index cannot be read (loading the atlas then says why).
std::vector<std::string> AtlasPagePaths(const ResourceRoot& root, std::string_view indexPath);
// Their files, for the pages that exist.
std::vector<std::filesystem::path> AtlasPageFiles(const ResourceRoot& root, std::string_view indexPath);

}  // namespace engine
