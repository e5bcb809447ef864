#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Screen.h"

namespace engine {

class AppLifecycle;
class Input;
class SdlRenderer;
class WindowControl;

struct WindowDef {
    // The palette's deep night, around a canvas that does not fill the window.
    static constexpr Color kDeepNight{0x12 / 255.0f, 0x14 / 255.0f, 0x2A / 255.0f};
    static constexpr int kPortraitCanvasWidth = 1080;  // px; only the ratio counts
    static constexpr int kPortraitCanvasHeight = 1920;

    std::string title = "Window";
    int width = Screen::kDefaultWidth;  // window points
    int height = Screen::kDefaultHeight;
    bool resizable = true;
    bool fullscreen = false;
    bool vsync = true;
    // The canvas is shown whole at its own ratio, with bars of barColor around it.
    int canvasWidth = kPortraitCanvasWidth;
    int canvasHeight = kPortraitCanvasHeight;
    Color barColor = kDeepNight;
    // Called when F11 (or SetFullscreen) changed the mode, so the caller can remember it.
    std::function<void(bool fullscreen)> onFullscreenChanged;
};

// A desktop window with its SDL renderer, sharp on high-density displays (the renderer
// draws the drawable pixels). The engine's Screen is kept equal to the canvas: the part
// of the drawable the game draws on. F11 toggles fullscreen.
class Window final {
public:
    Window();
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // False, with a log line, when there is no display or no window can be made.
    bool Open(const WindowDef& def);
    bool IsOpen() const;
    // From then on input events go to `input` and the app's lifecycle to `lifecycle`.
    void Connect(Input& input, AppLifecycle& lifecycle);
    // Handles the system's events; false once the player asked to quit.
    bool PumpEvents();
    // For callers that draw without a RenderSystem: Clear begins a frame, Present shows
    // it. Present does nothing when the frame was already presented.
    void Clear(Color color);
    void Present();
    // While open.
    SdlRenderer& renderer() const;
    // A modal error box over the window, waiting for the player to close it.
    void ShowError(const std::string& title, const std::string& message) const;
    bool isFullscreen() const;
    // Called when the system asks for the window's picture again (it was uncovered).
    void SetOnExposed(std::function<void()> onExposed);
    // The refresh rate of the window's display in Hz; 0 when the display does not say.
    int refreshRate() const;
    // Presenting waits for the display from now on (or no longer); false where it cannot.
    bool SetVsync(bool on);
    void SetFullscreen(bool fullscreen);
    // From then on the game's requests to `control` reach this window, and the player's
    // changes (F11, resizing) are reported to it. While open.
    void Attach(WindowControl& control);

private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace engine
