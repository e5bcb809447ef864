#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

// A run of draw calls (targets, clips, quads) kept to be replayed, with a fingerprint that is
// equal for equal runs: textures never change their pixels under one id, so equal calls draw
// equal pictures.
class DrawRecording final {
public:
    void Clear();
    void SetTarget(TextureId target);
    void SetClip(std::optional<RectInt> clip);
    void Draw(const QuadDraw& quad);
    // What else decides the picture (a clear colour, the output's size).
    void Mix(const void* bytes, size_t size);
    void Mix(float value) { Mix(&value, sizeof value); }
    void Mix(Color color);
    uint64_t fingerprint() const { return m_fingerprint; }
    void Replay(Renderer& renderer) const;

private:
    struct Call {
        enum class Kind { Target, Clip, Quad } kind;
        TextureId target;
        std::optional<RectInt> clip;
        QuadDraw quad;
    };

    std::vector<Call> m_calls;
    uint64_t m_fingerprint = 0;
};

}  // namespace engine
