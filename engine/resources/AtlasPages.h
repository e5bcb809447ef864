#pragma once

#include <string_view>

#include "engine/render/SpriteAtlas.h"

namespace engine {

class Resources;

// Reads the pages of the atlas whose index is the resource `indexPath`: its pages sit beside
// it ("Atlas/MainUI" lists "MainUI_0.png", the resource "Atlas/MainUI_0"). Each page is
// decoded for the renderer and not cached, since the renderer keeps the pixels; for one that
// needs no pixels only the page's size is read.
AtlasPageLoader AtlasPagesBeside(Resources& resources, std::string_view indexPath, const Renderer& renderer);

}  // namespace engine
