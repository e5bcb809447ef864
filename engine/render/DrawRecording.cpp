#include "engine/render/DrawRecording.h"

namespace engine {
namespace {

// FNV-1a, 64 bits.
constexpr uint64_t kFnvOffset = 14695981039346656037ull;
constexpr uint64_t kFnvPrime = 1099511628211ull;

}  // namespace

void DrawRecording::Clear() {
    m_calls.clear();
    m_fingerprint = kFnvOffset;
}

void DrawRecording::Mix(const void* bytes, size_t size) {
    const auto* byte = static_cast<const uint8_t*>(bytes);
    for (size_t i = 0; i < size; ++i) m_fingerprint = (m_fingerprint ^ byte[i]) * kFnvPrime;
}

void DrawRecording::Mix(Color color) {
    for (const float channel : {color.r, color.g, color.b, color.a}) Mix(channel);
}

void DrawRecording::SetTarget(TextureId target) {
    m_calls.push_back({.kind = Call::Kind::Target, .target = target, .clip = {}, .quad = {}});
    const uint8_t kind = 1;
    Mix(&kind, sizeof kind);
    Mix(&target.value, sizeof target.value);
}

void DrawRecording::SetClip(std::optional<RectInt> clip) {
    m_calls.push_back({.kind = Call::Kind::Clip, .target = {}, .clip = clip, .quad = {}});
    const uint8_t kind = clip ? 2 : 3;
    Mix(&kind, sizeof kind);
    if (clip) {
        for (const int value : {clip->x, clip->y, clip->width, clip->height}) Mix(&value, sizeof value);
    }
}

void DrawRecording::Draw(const QuadDraw& quad) {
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

void DrawRecording::Replay(Renderer& renderer) const {
    for (const Call& call : m_calls) {
        switch (call.kind) {
            case Call::Kind::Target: renderer.SetTarget(call.target); break;
            case Call::Kind::Clip: renderer.SetClip(call.clip); break;
            case Call::Kind::Quad: renderer.Draw(call.quad); break;
        }
    }
}

}  // namespace engine
