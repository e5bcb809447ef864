#pragma once

namespace engine {
class RectTransform;
}

namespace framework {

class Qir_AWindow;

// Gives a window's canvases draw orders above every visible canvas of its layer.
class WindowDepth final {
public:
    WindowDepth() = delete;

    // The window's lowest order becomes one above the highest order among the active
    // canvases and render-sorted effects under the layer root (the window's own left
    // out), and at least the layer's base; the window's canvases and effects keep their
    // relative order in a consecutive run.
    static void Adjust(Qir_AWindow& window, const engine::RectTransform& layerRoot, int baseDepth);

private:
    static int HighestOrderOutside(const engine::RectTransform& layerRoot, const Qir_AWindow& window);
    static void Renumber(Qir_AWindow& window, int lowest);
};

}  // namespace framework
