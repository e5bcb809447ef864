#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/render/Renderer.h"

struct SDL_Window;

namespace engine {

struct SdlRendererDef {
    // The canvas whose aspect ratio the output keeps (letterboxed, bars around); a size of
    // 0 lets the canvas fill the whole output.
    int canvasWidth = 0;   // px, only the ratio counts
    int canvasHeight = 0;  // px
    Color barColor = Color::Black();
    // Window only: wait for the display's refresh on present.
    bool vsync = true;
};

// The SDL back end. Draws in output pixels, which on a high-density display are the
// drawable pixels, not the window's points. The output seen by the caller
// (OutputSize, quads, clips, ReadPixels) is the canvas rectangle; the bars are drawn at
// BeginFrame. Quads of one texture in a row go out as one SDL_RenderGeometry call.
class SdlRenderer final : public Renderer {
public:
    // Accelerated with vsync where the system offers it, else software; null with a log
    // line when neither can be made. The window must outlive the renderer.
    static std::unique_ptr<SdlRenderer> ForWindow(SDL_Window* window, const SdlRendererDef& def = {});
    // A software renderer over an in-memory surface of that size: needs no display and no
    // video driver (screenshots, tests). Null with a log line for a bad size.
    static std::unique_ptr<SdlRenderer> Offscreen(int width, int height, const SdlRendererDef& def = {});

    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Null, with a warning, for an invalid image or when SDL refuses.
    TextureId CreateTexture(const PixelImage& image) override;
    // Starts fully transparent. Null, with a warning, where targets are not supported.
    TextureId CreateRenderTarget(int width, int height) override;
    void DestroyTexture(TextureId texture) override;
    Vector2 TextureSize(TextureId texture) const override;

    void BeginFrame(Color clearColor) override;
    // A render target is drawn on whole, from its top-left corner.
    void SetTarget(TextureId target) override;
    // Relative to the current target; an empty clip draws nothing.
    void SetClip(std::optional<RectInt> clip) override;
    // A texture that no longer exists is skipped (warned about once).
    void Draw(const QuadDraw& quad) override;
    // Presents; does nothing outside a frame.
    void EndFrame() override;

    Vector2 OutputSize() const override;
    // The canvas as it stands now, whatever target is set. A window's output is only
    // defined until EndFrame presents it; the off-screen one keeps it.
    bool ReadPixels(PixelImage& out) override;

    // Re-reads the output size; BeginFrame does it too. Call after the window was resized.
    void RefreshOutputSize();
    // Where the canvas sits on the output, in drawable pixels.
    RectInt canvasRect() const;
    Vector2 drawableSize() const;
    bool IsInFrame() const;
    // The SDL driver in use: "opengl", "software"...
    std::string driverName() const;
    // Whether presenting waits for the display; false when the driver cannot switch it.
    bool SetVsync(bool on);

private:
    struct Impl;
    explicit SdlRenderer(std::unique_ptr<Impl> impl);

    std::unique_ptr<Impl> m_impl;
};

}  // namespace engine
