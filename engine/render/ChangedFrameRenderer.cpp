#include "engine/render/ChangedFrameRenderer.h"

namespace engine {
namespace {

// FNV-1a, 64 bits.
constexpr uint64_t kFnvOffset = 14695981039346656037ull;
constexpr uint64_t kFnvPrime = 1099511628211ull;

}  // namespace

void ChangedFrameRenderer::Mix(const void* bytes, size_t size) {
    const auto* byte = static_cast<const uint8_t*>(bytes);
    for (size_t i = 0; i < size; ++i) m_fingerprint = (m_fingerprint ^ byte[i]) * kFnvPrime;
}

void ChangedFrameRenderer::Mix(Color color) {
    for (const float channel : {color.r, color.g, color.b, color.a}) Mix(channel);
}

void ChangedFrameRenderer::DestroyTexture(TextureId texture) {
    if (m_recording) {
        m_doomed.push_back(texture);
        return;
    }
    m_inner.DestroyTexture(texture);
}

void ChangedFrameRenderer::BeginFrame(Color clearColor) {
    m_recording = true;
    m_calls.clear();
    m_clearColor = clearColor;
    m_fingerprint = kFnvOffset;
    Mix(clearColor);
    const Vector2 output = m_inner.OutputSize();
    Mix(output.x);
    Mix(output.y);
}

void ChangedFrameRenderer::SetTarget(TextureId target) {
    if (!m_recording) return m_inner.SetTarget(target);
    m_calls.push_back({.kind = Call::Kind::Target, .target = target, .clip = {}, .quad = {}});
    const uint8_t kind = 1;
    Mix(&kind, sizeof kind);
    Mix(&target.value, sizeof target.value);
}

void ChangedFrameRenderer::SetClip(std::optional<RectInt> clip) {
    if (!m_recording) return m_inner.SetClip(clip);
    m_calls.push_back({.kind = Call::Kind::Clip, .target = {}, .clip = clip, .quad = {}});
    const uint8_t kind = clip ? 2 : 3;
    Mix(&kind, sizeof kind);
    if (clip) {
        for (const int value : {clip->x, clip->y, clip->width, clip->height}) Mix(&value, sizeof value);
    }
}

void ChangedFrameRenderer::Draw(const QuadDraw& quad) {
    if (!m_recording) return m_inner.Draw(quad);
    m_calls.push_back({.kind = Call::Kind::Quad, .target = {}, .clip = {}, .quad = quad});
    Mix(&quad.texture.value, sizeof quad.texture.value);
    for (int i = 0; i < 4; ++i) {
        Mix(quad.corners[i].x);
        Mix(quad.corners[i].y);
        Mix(quad.uv[i].x);
        Mix(quad.uv[i].y);
    }
    Mix(quad.color);
}

void ChangedFrameRenderer::EndFrame() {
    if (!m_recording) return;
    m_recording = false;
    if (m_lastPassed == m_fingerprint) {
        ++m_skipped;
    } else {
        Replay();
        m_lastPassed = m_fingerprint;
        ++m_passed;
    }
    for (const TextureId texture : m_doomed) m_inner.DestroyTexture(texture);
    m_doomed.clear();
}

void ChangedFrameRenderer::Replay() {
    m_inner.BeginFrame(m_clearColor);
    for (const Call& call : m_calls) {
        switch (call.kind) {
            case Call::Kind::Target: m_inner.SetTarget(call.target); break;
            case Call::Kind::Clip: m_inner.SetClip(call.clip); break;
            case Call::Kind::Quad: m_inner.Draw(call.quad); break;
        }
    }
    m_inner.EndFrame();
}

}  // namespace engine
