#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/render/Renderer.h"

namespace engine {

// Reads a PNG (or any picture SDL_image knows) as straight RGBA; nullopt, with an error
// logged that names the file, when it is missing or broken.
std::optional<PixelImage> LoadPng(const std::string& path);
// The size a PNG file's header gives, as a size-only image, without decoding the picture;
// nullopt when the file cannot be read or does not start as a PNG.
std::optional<PixelImage> ReadPngSize(const std::filesystem::path& file);
// False, with an error logged, when the image is invalid or the file cannot be written.
bool WritePng(const PixelImage& image, const std::string& path);

}  // namespace engine
