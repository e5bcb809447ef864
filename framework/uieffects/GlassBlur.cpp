/*
 * Blurs a texture using nothing but quads drawn into render targets. Apply makes sure the targets
 * exist, shrinks the source through the halving targets, then blurs the small picture back and
 * forth between two more, m_pong after the horizontal step and m_ping after the vertical one. The
 * targets are kept from call to call and made again when the renderer or the source size changes.
 */
#include "framework/uieffects/GlassBlur.h"

#include <algorithm>
#include <cmath>

namespace framework {
namespace {

constexpr int kMinTargetPixels = 1;

// Rounds down but stays at one pixel or more: 5 becomes 2, and 1 stays 1 where plain halving would
// give an empty target.
engine::Vector2 Halved(engine::Vector2 size) {
    return {std::max(std::floor(size.x / 2.0f), static_cast<float>(kMinTargetPixels)),
            std::max(std::floor(size.y / 2.0f), static_cast<float>(kMinTargetPixels))};
}

engine::TextureId Target(engine::Renderer& renderer, engine::Vector2 size) {
    return renderer.CreateRenderTarget(static_cast<int>(size.x), static_cast<int>(size.y));
}

}  // namespace

GlassBlur::~GlassBlur() {
    Release();
}

void GlassBlur::Release() {
    // No renderer means no targets were made. Otherwise it must still exist at this point, and so
    // also when the destructor runs.
    if (!m_renderer) return;
    for (int i = 0; i < m_halfCount; ++i) {
        if (!m_halves[i].IsNull()) m_renderer->DestroyTexture(m_halves[i]);
    }
    if (!m_ping.IsNull()) m_renderer->DestroyTexture(m_ping);
    if (!m_pong.IsNull()) m_renderer->DestroyTexture(m_pong);
    for (int i = 0; i < m_halfCount; ++i) m_halves[i] = {};
    m_halfCount = 0;
    m_ping = m_pong = {};
    m_ready = false;
    m_renderer = nullptr;
    m_sourceSize = m_size = {};
}

bool GlassBlur::EnsureTargets(engine::Renderer& renderer, engine::Vector2 sourceSize) {
    // A failure is remembered as well: with the same renderer and size the targets are not tried
    // again until Release is called.
    if (m_renderer == &renderer && sourceSize == m_sourceSize) return m_ready;
    Release();
    m_renderer = &renderer;
    m_sourceSize = sourceSize;
    engine::Vector2 size = sourceSize;
    // Limited to the length of the arrays. With 0 the blur works at the source's own size; with 2,
    // a 1920 x 1080 source is blurred at 480 x 270.
    m_halfCount = std::clamp(m_def.halvings, 0, kMaxHalvings);
    bool made = true;
    for (int i = 0; i < m_halfCount; ++i) {
        size = Halved(size);
        m_halfSizes[i] = size;
        m_halves[i] = Target(renderer, size);
        made = made && !m_halves[i].IsNull();
    }
    m_size = size;
    m_ping = Target(renderer, size);
    m_pong = Target(renderer, size);
    // A missing target would send its drawing to the output instead.
    m_ready = made && !m_ping.IsNull() && !m_pong.IsNull();
    return m_ready;
}

engine::TextureId GlassBlur::Apply(engine::Renderer& renderer, engine::TextureId source,
                                   engine::Vector2 sourceSize) {
    if (source.IsNull() || sourceSize.x < kMinTargetPixels || sourceSize.y < kMinTargetPixels) return {};
    if (!EnsureTargets(renderer, sourceSize)) return {};
    // A clip left over from other drawing would cut off parts of the picture in the targets.
    renderer.SetClip(std::nullopt);
    const engine::TextureId small = Downsample(renderer, source);
    const float spacing = m_def.tapSpacing;
    // The first pass reads the last halving (or the source); the rest go ping to ping.
    engine::TextureId from = small;
    // Runs at least once even if the definition asks for none, because m_ping is returned and must
    // have been drawn. No step reads the target it draws into.
    for (int pass = 0; pass < std::max(m_def.passes, 1); ++pass) {
        BlurPass(renderer, from, m_pong, {spacing, 0.0f});
        BlurPass(renderer, m_pong, m_ping, {0.0f, spacing});
        from = m_ping;
    }
    // Puts drawing back on the output for whoever draws next. The returned texture is overwritten
    // by the next Apply.
    renderer.SetTarget({});
    return m_ping;
}

engine::TextureId GlassBlur::Downsample(engine::Renderer& renderer, engine::TextureId source) {
    engine::TextureId from = source;
    for (int i = 0; i < m_halfCount; ++i) {
        renderer.SetTarget(m_halves[i]);
        DrawShifted(renderer, from, m_halfSizes[i], {}, 1.0f);
        from = m_halves[i];
    }
    return from;
}

void GlassBlur::BlurPass(engine::Renderer& renderer, engine::TextureId from, engine::TextureId to,
                         engine::Vector2 step) {
    renderer.SetTarget(to);
    // The centre sample covers the whole target; each further sample is blended in at
    // 1 / (samples so far), which keeps a running average of all of them.
    DrawShifted(renderer, from, m_size, {}, 1.0f);
    int samples = 1;
    for (int tap = 1; tap <= m_def.tapRadius; ++tap) {
        for (const float side : {-1.0f, 1.0f}) {
            // With a radius of 2 the alphas are 1, 1/2, 1/3, 1/4 and 1/5, which leaves each of the
            // five samples with a weight of 1/5.
            ++samples;
            DrawShifted(renderer, from, m_size, step * (side * static_cast<float>(tap)), 1.0f / samples);
        }
    }
}

// A shifted quad leaves a strip along one edge of the target uncovered; there the average of the
// earlier samples stays.
void GlassBlur::DrawShifted(engine::Renderer& renderer, engine::TextureId texture, engine::Vector2 size,
                            engine::Vector2 offset, float alpha) {
    engine::QuadDraw quad;
    quad.texture = texture;
    quad.corners[0] = offset;
    quad.corners[1] = offset + engine::Vector2{size.x, 0.0f};
    quad.corners[2] = offset + size;
    quad.corners[3] = offset + engine::Vector2{0.0f, size.y};
    quad.color = {1.0f, 1.0f, 1.0f, alpha};
    renderer.Draw(quad);
}

}  // namespace framework
