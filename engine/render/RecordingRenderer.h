#pragma once

#include <vector>

#include "engine/render/DrawRecording.h"
#include "engine/render/Renderer.h"

namespace engine {

// Stands in front of a renderer while a run of drawing is only recorded: its targets, clips
// and quads go into a DrawRecording (to be replayed or dropped by the caller), everything
// else straight through. A texture destroyed meanwhile goes when the recorder does, after the
// caller is done with the recording that may name it.
class RecordingRenderer final : public Renderer {
public:
    explicit RecordingRenderer(Renderer& inner) : m_inner(inner) { m_recording.Clear(); }
    ~RecordingRenderer() override;
    RecordingRenderer(const RecordingRenderer&) = delete;
    RecordingRenderer& operator=(const RecordingRenderer&) = delete;

    TextureId CreateTexture(const PixelImage& image) override { return m_inner.CreateTexture(image); }
    bool needsPixels() const override { return m_inner.needsPixels(); }
    TextureId CreateRenderTarget(int width, int height) override { return m_inner.CreateRenderTarget(width, height); }
    void DestroyTexture(TextureId texture) override { m_doomed.push_back(texture); }
    Vector2 TextureSize(TextureId texture) const override { return m_inner.TextureSize(texture); }

    void BeginFrame(Color clearColor) override { m_inner.BeginFrame(clearColor); }
    void SetTarget(TextureId target) override { m_recording.SetTarget(target); }
    void SetClip(std::optional<RectInt> clip) override { m_recording.SetClip(clip); }
    void Draw(const QuadDraw& quad) override { m_recording.Draw(quad); }
    void EndFrame() override { m_inner.EndFrame(); }

    Vector2 OutputSize() const override { return m_inner.OutputSize(); }
    bool ReadPixels(PixelImage& out) override { return m_inner.ReadPixels(out); }

    DrawRecording& recording() { return m_recording; }

private:
    Renderer& m_inner;
    DrawRecording m_recording;
    std::vector<TextureId> m_doomed;
};

}  // namespace engine
