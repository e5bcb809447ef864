#pragma once

#include "engine/core/Vector2.h"
#include "engine/render/Renderer.h"

namespace framework {

struct GlassBlurDef {
    int halvings = 2;         // the picture is halved this many times before blurring
    int passes = 2;           // blur passes, each one across and one down
    int tapRadius = 2;        // samples on each side of a texel, per pass
    float tapSpacing = 1.5f;  // texels between samples
};

// The frosted-glass blur over render targets: the source is halved (each halving a
// 2 x 2 filtered average), then box-blurred in separate horizontal and vertical passes
// whose samples are averaged by blending, so the renderer needs nothing but render
// targets and alpha blending. The source must be opaque. The targets live as long as
// the blur, on the renderer that made them.
class GlassBlur final {
public:
    explicit GlassBlur(const GlassBlurDef& def = {}) : m_def(def) {}
    ~GlassBlur();
    GlassBlur(const GlassBlur&) = delete;
    GlassBlur& operator=(const GlassBlur&) = delete;

    // The blurred picture, owned by the blur; null when the renderer makes no targets
    // or the source is empty.
    engine::TextureId Apply(engine::Renderer& renderer, engine::TextureId source, engine::Vector2 sourceSize);
    void Release();
    engine::Vector2 blurredSize() const { return m_size; }

private:
    static constexpr int kMaxHalvings = 8;

    bool EnsureTargets(engine::Renderer& renderer, engine::Vector2 sourceSize);
    engine::TextureId Downsample(engine::Renderer& renderer, engine::TextureId source);
    void BlurPass(engine::Renderer& renderer, engine::TextureId from, engine::TextureId to,
                  engine::Vector2 step);
    void DrawShifted(engine::Renderer& renderer, engine::TextureId texture, engine::Vector2 size,
                     engine::Vector2 offset, float alpha);

    GlassBlurDef m_def;
    engine::Renderer* m_renderer = nullptr;  // the owner of the targets below
    engine::Vector2 m_sourceSize;
    engine::TextureId m_halves[kMaxHalvings];
    engine::Vector2 m_halfSizes[kMaxHalvings];
    int m_halfCount = 0;
    engine::TextureId m_ping;
    engine::TextureId m_pong;
    engine::Vector2 m_size;
    bool m_ready = false;
};

}  // namespace framework
