#pragma once

#include <vector>

#include "engine/render/DrawRecording.h"
#include "engine/render/ForwardingRenderer.h"

namespace engine {

// Stands in front of a renderer while a run of drawing is only recorded: its targets, clips
// and quads go into a DrawRecording (to be replayed or dropped by the caller), everything
// else straight through. A texture destroyed meanwhile goes when the recorder does, after the
// caller is done with the recording that may name it.
class RecordingRenderer final : public ForwardingRenderer {
public:
    explicit RecordingRenderer(Renderer& inner) : ForwardingRenderer(inner) { m_recording.Clear(); }
    ~RecordingRenderer() override;
    RecordingRenderer(const RecordingRenderer&) = delete;
    RecordingRenderer& operator=(const RecordingRenderer&) = delete;

    void DestroyTexture(TextureId texture) override { m_doomed.push_back(texture); }
    void SetTarget(TextureId target) override { m_recording.SetTarget(target); }
    void SetClip(std::optional<RectInt> clip) override { m_recording.SetClip(clip); }
    void Draw(const QuadDraw& quad) override { m_recording.Draw(quad); }

    DrawRecording& recording() { return m_recording; }

private:
    DrawRecording m_recording;
    std::vector<TextureId> m_doomed;
};

}  // namespace engine
