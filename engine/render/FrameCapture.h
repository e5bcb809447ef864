#pragma once

#include <functional>

#include "engine/render/ForwardingRenderer.h"

namespace engine {

// Reads a finished frame back before the renderer inside presents it (after the present the
// window's pixels are gone): the window's screenshot. Place it directly over the window's
// renderer, under any renderer that may skip frames, and make sure the next frame is drawn.
class FrameCapture final : public ForwardingRenderer {
public:
    using Taken = std::function<void(const PixelImage* frame)>;  // null: it could not be read

    using ForwardingRenderer::ForwardingRenderer;

    // The next frame's pixels go to `taken`; a later request replaces an earlier one.
    void Request(Taken taken) { m_taken = std::move(taken); }
    bool requested() const { return static_cast<bool>(m_taken); }

    void EndFrame() override;

private:
    Taken m_taken;
};

}  // namespace engine
