/*
 * Collects quads as vertices and triangle indices, and draws them in one call when the texture
 * changes or Flush is called. The last batch therefore waits for a Flush from the caller.
 */
#include "engine/render/internal/SdlDrawBatch.h"

#include "engine/core/Log.h"
#include "engine/render/internal/SdlColor.h"

namespace engine {
namespace {

constexpr int kCornerCount = 4;
// Two triangles over the corners top-left, top-right, bottom-right, bottom-left.
constexpr int kQuadIndices[] = {0, 1, 2, 0, 2, 3};

}  // namespace

void SdlDrawBatch::Add(SDL_Texture* texture, const QuadDraw& quad) {
    if (texture != m_texture) {
        Flush();
        m_texture = texture;
    }
    // Indices count from the start of the batch: its second quad begins at vertex 4 and adds 4, 5,
    // 6, 4, 6, 7.
    const int first = static_cast<int>(m_vertices.size());
    const SDL_Color color = ToSdlColor(quad.color);
    for (int corner = 0; corner < kCornerCount; ++corner) {
        m_vertices.push_back({{quad.corners[corner].x, quad.corners[corner].y},
                              color,
                              {quad.uv[corner].x, quad.uv[corner].y}});
    }
    for (int index : kQuadIndices) m_indices.push_back(first + index);
}

void SdlDrawBatch::Flush() {
    if (m_indices.empty())
        return;
    if (SDL_RenderGeometry(m_renderer, m_texture, m_vertices.data(), static_cast<int>(m_vertices.size()),
                           m_indices.data(), static_cast<int>(m_indices.size())) != 0) {
        Log::Warning(std::string("renderer: quads not drawn: ") + SDL_GetError());
    }
    // Cleared after a failed draw too, so those quads are dropped and not retried with the next
    // batch.
    m_vertices.clear();
    m_indices.clear();
}

}  // namespace engine
