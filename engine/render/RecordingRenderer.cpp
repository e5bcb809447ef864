/*
 * Destroys the textures whose destruction was put off while recording.
 */
#include "engine/render/RecordingRenderer.h"

namespace engine {

RecordingRenderer::~RecordingRenderer() {
    for (const TextureId texture : m_doomed) inner().DestroyTexture(texture);
}

}  // namespace engine
