#pragma once

#include <SDL_render.h>

#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

// Gathers consecutive quads of one texture into a single SDL_RenderGeometry call: an
// atlas-drawn scene then costs a handful of calls instead of one per sprite. Flush before
// anything that changes what the quads would be drawn with (target, clip, texture).
class SdlDrawBatch final {
public:
    explicit SdlDrawBatch(SDL_Renderer* renderer) : m_renderer(renderer) {}

    // A null texture draws solid quads.
    void Add(SDL_Texture* texture, const QuadDraw& quad);
    void Flush();

private:
    SDL_Renderer* m_renderer;
    SDL_Texture* m_texture = nullptr;
    std::vector<SDL_Vertex> m_vertices;
    std::vector<int> m_indices;
};

}  // namespace engine
