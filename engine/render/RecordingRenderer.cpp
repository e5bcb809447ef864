#include "engine/render/RecordingRenderer.h"

namespace engine {

RecordingRenderer::~RecordingRenderer() {
    for (const TextureId texture : m_doomed) m_inner.DestroyTexture(texture);
}

}  // namespace engine
