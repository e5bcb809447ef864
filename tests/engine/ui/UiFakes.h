#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/TextRasterizer.h"
#include "engine/ui/Utf8.h"

namespace ui_test {

// Keeps every call so a test can read what the UI drew.
class RecordingRenderer final : public engine::Renderer {
public:
    struct Call {
        enum class Kind { Draw, Clip };
        Kind kind;
        engine::QuadDraw quad;
        std::optional<engine::RectInt> clip;
    };

    explicit RecordingRenderer(engine::Vector2 outputSize) : m_outputSize(outputSize) {}

    engine::TextureId CreateTexture(const engine::PixelImage&) override { return {++m_nextTexture}; }
    engine::TextureId CreateRenderTarget(int, int) override { return {++m_nextTexture}; }
    void DestroyTexture(engine::TextureId) override {}
    engine::Vector2 TextureSize(engine::TextureId) const override { return {}; }
    void BeginFrame(engine::Color) override { calls.clear(); }
    void SetTarget(engine::TextureId) override {}
    void SetClip(std::optional<engine::RectInt> clip) override { calls.push_back({Call::Kind::Clip, {}, clip}); }
    void Draw(const engine::QuadDraw& quad) override { calls.push_back({Call::Kind::Draw, quad, {}}); }
    void EndFrame() override {}
    engine::Vector2 OutputSize() const override { return m_outputSize; }
    bool ReadPixels(engine::PixelImage&) override { return false; }

    std::vector<engine::QuadDraw> Draws() const {
        std::vector<engine::QuadDraw> draws;
        for (const Call& call : calls) {
            if (call.kind == Call::Kind::Draw) draws.push_back(call.quad);
        }
        return draws;
    }

    std::vector<Call> calls;

private:
    engine::Vector2 m_outputSize;
    uint32_t m_nextTexture = 0;
};

// Every character is half the pixel size wide (combining marks take no room) and
// lines are the pixel size tall, so tests can count widths in characters.
class FixedMetricsRasterizer final : public engine::TextRasterizer {
public:
    struct Request {
        std::string text;
        engine::TextStyle style;
    };

    engine::TextRun Rasterize(std::string_view text, const engine::TextStyle& style) override {
        rasterized.push_back({std::string(text), style});
        const engine::Vector2 size = Measure(text, style);
        return {{static_cast<uint32_t>(rasterized.size())}, static_cast<int>(size.x), static_cast<int>(size.y)};
    }
    engine::Vector2 Measure(std::string_view text, const engine::TextStyle& style) override {
        return {static_cast<float>(Advances(text)) * Advance(style), static_cast<float>(style.pixelSize)};
    }
    int LineHeight(const engine::TextStyle& style) override { return style.pixelSize; }

    static float Advance(const engine::TextStyle& style) { return static_cast<float>(style.pixelSize) * 0.5f; }

    std::vector<Request> rasterized;

private:
    static int Advances(std::string_view text) {
        int count = 0;
        for (size_t offset = 0; offset < text.size();) {
            const char32_t c = engine::utf8::Next(text, offset);
            const bool thaiMark = c == 0x0E31 || (c >= 0x0E34 && c <= 0x0E3A) || (c >= 0x0E47 && c <= 0x0E4E);
            if (!thaiMark) ++count;
        }
        return count;
    }
};

}  // namespace ui_test
