#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Event.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/render/Renderer.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiTree.h"
#include "framework/uieffects/PostprocessFrame.h"

namespace engine {
class Canvas;
class Scene;
}  // namespace engine

namespace framework {

// The camera of the UI root. The UI draws in screen space, so its world space is the
// screen. With post-processing on, each frame, before the UI is drawn, it draws every
// canvas that sorts below the effect layer into a screen-sized texture over the
// backdrop colour and hands it to its post-process listeners: a frosted-glass
// backdrop in a window on the effect layer then shows a blur of what lies under that
// window. Post-processing costs nothing while no one listens. The world is not in the
// texture: the render system draws it straight to the output.
class UICamera final : public engine::Component {
public:
    // The special-effect layer's base draw order: canvases from it up are not drawn
    // into the texture, as that is where the windows that read it live.
    static constexpr int kDefaultEffectDrawOrder = 400;
    // Before the UI's own overlay pass (order 0).
    static constexpr int kRenderPassOrder = -1;

    // The first active one in the scene, or null.
    static UICamera* Main(const engine::Scene& scene);

    bool usePostprocessRT() const { return m_UsePostprocessRT; }
    // Turning it off withdraws the published texture; turning it on takes effect at
    // the next frame.
    void SetUsePostprocessRT(bool use);
    int effectDrawOrder() const { return m_effectDrawOrder; }
    void SetEffectDrawOrder(int order) { m_effectDrawOrder = order; }
    // What the texture shows where no UI covers it.
    engine::Color backdropColor() const { return m_backdropColor; }
    void SetBackdropColor(engine::Color color) { m_backdropColor = color; }

    // Raised every frame before the UI draws, post-processing on or off.
    engine::Event<UICamera&>& onPreRenderCallback() { return m_onPreRender; }
    // Raised after the texture is drawn.
    engine::Event<const PostprocessFrame&>& onPostprocessCallback() { return m_onPostprocess; }
    // The texture published by the last frame; null while post-processing is off.
    engine::TextureId postprocessTexture() const { return m_published; }

    // The UI's screen, in pixels.
    engine::Vector2 screenSize() const;
    engine::Vector2 WorldToScreenPoint(engine::Vector3 world) const { return world.xy(); }
    engine::Vector3 ScreenToWorldPoint(engine::Vector2 screen, float depth = 0.0f) const {
        return {screen.x, screen.y, depth};
    }

    // The frame's pass; the render system calls it before the UI draws.
    void Render(engine::Renderer& renderer);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    // Makes the texture on first use and again when the output changed size.
    bool EnsureTexture(engine::Renderer& renderer);
    void ReleaseTexture();
    void Capture(engine::Renderer& renderer);
    std::vector<engine::Canvas*> CanvasesUnderEffects(std::vector<engine::Canvas*>& heldBack) const;

    bool m_UsePostprocessRT = false;
    int m_effectDrawOrder = kDefaultEffectDrawOrder;
    engine::Color m_backdropColor = engine::Color::Black();
    engine::TextureId m_CameraRT;
    int m_LastScreenWidth = 0;
    int m_LastScreenHeight = 0;
    engine::TextureId m_published;
    std::optional<uint64_t> m_lastCapture;  // the fingerprint of what the texture holds
    engine::Event<UICamera&> m_onPreRender;
    engine::Event<const PostprocessFrame&> m_onPostprocess;
    engine::UiTree m_captureTree;
    engine::UiRenderer m_captureRenderer;
    engine::Connection m_pass;
};

}  // namespace framework
