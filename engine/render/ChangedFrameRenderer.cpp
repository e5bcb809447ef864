#include "engine/render/ChangedFrameRenderer.h"

namespace engine {

void ChangedFrameRenderer::DestroyTexture(TextureId texture) {
    if (m_recording) {
        m_doomed.push_back(texture);
        return;
    }
    inner().DestroyTexture(texture);
}

void ChangedFrameRenderer::BeginFrame(Color clearColor) {
    m_recording = true;
    m_calls.Clear();
    m_clearColor = clearColor;
    m_calls.Mix(clearColor);
    const Vector2 output = inner().OutputSize();
    m_calls.Mix(output.x);
    m_calls.Mix(output.y);
}

void ChangedFrameRenderer::SetTarget(TextureId target) {
    if (!m_recording) return inner().SetTarget(target);
    m_calls.SetTarget(target);
}

void ChangedFrameRenderer::SetClip(std::optional<RectInt> clip) {
    if (!m_recording) return inner().SetClip(clip);
    m_calls.SetClip(clip);
}

void ChangedFrameRenderer::Draw(const QuadDraw& quad) {
    if (!m_recording) return inner().Draw(quad);
    m_calls.Draw(quad);
}

void ChangedFrameRenderer::EndFrame() {
    if (!m_recording) return;
    m_recording = false;
    if (m_lastPassed == m_calls.fingerprint()) {
        ++m_skipped;
    } else {
        Replay();
        m_lastPassed = m_calls.fingerprint();
        ++m_passed;
    }
    for (const TextureId texture : m_doomed) inner().DestroyTexture(texture);
    m_doomed.clear();
}

void ChangedFrameRenderer::Replay() {
    inner().BeginFrame(m_clearColor);
    m_calls.Replay(inner());
    inner().EndFrame();
}

}  // namespace engine
