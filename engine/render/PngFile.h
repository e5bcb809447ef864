#pragma once

#include <optional>
#include <string>

#include "engine/render/Renderer.h"

namespace engine {

// Reads a PNG (or any picture SDL_image knows) as straight RGBA; nullopt, with an error
// logged that names the file, when it is missing or broken.
std::optional<PixelImage> LoadPng(const std::string& path);
// False, with an error logged, when the image is invalid or the file cannot be written.
bool WritePng(const PixelImage& image, const std::string& path);

}  // namespace engine
