#pragma once

#include "engine/render/Renderer.h"

struct SDL_Surface;

namespace engine {

// The surface's pixels as straight RGBA rows; an empty image when it cannot be converted.
PixelImage ToPixelImage(SDL_Surface* surface);

}  // namespace engine
