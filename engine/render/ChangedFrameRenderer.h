#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/render/DrawRecording.h"
#include "engine/render/ForwardingRenderer.h"

namespace engine {

// Stands in front of a window's renderer and passes a frame on only when it differs from the
// last one passed on: a screen where nothing moves costs no drawing and no present (on a
// software rasteriser, nearly all of an idle menu's cost). A frame is recorded as it is drawn
// and compared by a fingerprint of its calls; textures never change their pixels under one id,
// so equal calls draw equal pictures. Everything but the frame goes straight through.
class ChangedFrameRenderer final : public ForwardingRenderer {
public:
    explicit ChangedFrameRenderer(Renderer& inner) : ForwardingRenderer(inner) {}

    // While a frame is recorded, after it: its draws may still name the texture.
    void DestroyTexture(TextureId texture) override;

    void BeginFrame(Color clearColor) override;
    void SetTarget(TextureId target) override;
    void SetClip(std::optional<RectInt> clip) override;
    void Draw(const QuadDraw& quad) override;
    void EndFrame() override;

    // The next frame goes through whatever it holds (the window was uncovered, say).
    void Invalidate() { m_lastPassed.reset(); }
    uint64_t passedFrames() const { return m_passed; }
    uint64_t skippedFrames() const { return m_skipped; }

private:
    void Replay();

    bool m_recording = false;
    Color m_clearColor;
    DrawRecording m_calls;
    std::vector<TextureId> m_doomed;
    std::optional<uint64_t> m_lastPassed;
    uint64_t m_passed = 0;
    uint64_t m_skipped = 0;
};

}  // namespace engine
