/*
 * Stands in for a real renderer in the UI tests: it draws nothing and writes down the draws and
 * clip changes it is sent, in one list and in order. A test starts a frame, lets the UI draw, and
 * then reads the list.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"

namespace ui_test {

// Keeps every call so a test can read what the UI drew.
class RecordingRenderer final : public engine::Renderer {
public:
    // The kind tells which of the other two members counts. For a clip, an empty optional means
    // that clipping was switched off.
    struct Call {
        enum class Kind { Draw, Clip };
        Kind kind;
        engine::QuadDraw quad;
        std::optional<engine::RectInt> clip;
    };

    explicit RecordingRenderer(engine::Vector2 outputSize) : m_outputSize(outputSize) {}

    // Counts before returning, so ids start at 1 and 0 is never handed out. Render targets share
    // the counter.
    engine::TextureId CreateTexture(const engine::PixelImage&) override { return {++m_nextTexture}; }
    engine::TextureId CreateRenderTarget(int, int) override { return {++m_nextTexture}; }
    void DestroyTexture(engine::TextureId) override {}
    engine::Vector2 TextureSize(engine::TextureId) const override { return {}; }
    // Recording starts afresh here; without this call, draws pile up across frames.
    void BeginFrame(engine::Color) override { calls.clear(); }
    void SetTarget(engine::TextureId) override {}
    void SetClip(std::optional<engine::RectInt> clip) override {
        calls.push_back({Call::Kind::Clip, {}, clip});
    }
    void Draw(const engine::QuadDraw& quad) override { calls.push_back({Call::Kind::Draw, quad, {}}); }
    void EndFrame() override {}
    engine::Vector2 OutputSize() const override { return m_outputSize; }
    bool ReadPixels(engine::PixelImage&) override { return false; }

    // The quads without the clip changes, as copies that outlast the next frame.
    std::vector<engine::QuadDraw> Draws() const {
        std::vector<engine::QuadDraw> draws;
        for (const Call& call : calls) {
            if (call.kind == Call::Kind::Draw)
                draws.push_back(call.quad);
        }
        return draws;
    }

    std::vector<Call> calls;

private:
    engine::Vector2 m_outputSize;
    uint32_t m_nextTexture = 0;
};

}  // namespace ui_test
