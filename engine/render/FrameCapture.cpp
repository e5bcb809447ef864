/*
 * Hands the finished frame's pixels to a waiting request before the inner renderer ends the frame.
 */
#include "engine/render/FrameCapture.h"

#include <utility>

namespace engine {

void FrameCapture::EndFrame() {
    if (m_taken) {
        // Emptied before the call, so the callback may request another frame.
        Taken taken = std::exchange(m_taken, {});
        PixelImage frame;
        taken(inner().ReadPixels(frame) ? &frame : nullptr);
    }
    inner().EndFrame();
}

}  // namespace engine
