/*
 * Captures the canvases below the effect order into an output-sized target and passes it to the
 * post-process listeners. Enabling registers an overlay pass, through which the render system
 * calls Render; that raises the pre-render event, makes sure of the target, captures and
 * publishes. The target, its size and the last fingerprint belong together: remaking the target
 * clears the fingerprint, so a new one is drawn even if the UI stayed the same.
 */
#include "framework/uieffects/UICamera.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/render/RecordingRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"

namespace framework {
namespace {

// A nested canvas without its own sorting draws as part of its parent, so its order must not
// decide anything here.
bool SortsOnItsOwn(const engine::Canvas& canvas) {
    return canvas.isRootCanvas() || canvas.overrideSorting();
}

engine::QuadDraw Backdrop(engine::Vector2 size, engine::Color color) {
    engine::QuadDraw quad;
    quad.corners[0] = {0.0f, 0.0f};
    quad.corners[1] = {size.x, 0.0f};
    quad.corners[2] = {size.x, size.y};
    quad.corners[3] = {0.0f, size.y};
    color.a = 1.0f;  // the texture is opaque, so blurring it never lets the output through
    quad.color = color;
    return quad;
}

}  // namespace

UICamera* UICamera::Main(const engine::Scene& scene) {
    for (UICamera* camera : scene.FindObjectsOfType<UICamera>()) {
        if (camera->isActiveAndEnabled()) return camera;
    }
    return nullptr;
}

void UICamera::SetUsePostprocessRT(bool use) {
    if (use == m_UsePostprocessRT) return;
    m_UsePostprocessRT = use;
    // Withdrawn at once, so nobody keeps reading a picture that is no longer refreshed; the target
    // itself stays for the next time.
    if (!use) m_published = {};
}

engine::Vector2 UICamera::screenSize() const {
    return engine::UiSystem::Of(engine()).screenSize();
}

void UICamera::OnEnable() {
    auto* renderSystem = engine().GetService<engine::RenderSystem>();
    if (!renderSystem) return;
    m_pass = renderSystem->AddOverlayPass(kRenderPassOrder,
                                          [this](engine::Renderer& renderer) { Render(renderer); });
}

void UICamera::OnDisable() {
    m_pass.Disconnect();
}

void UICamera::OnDestroy() {
    ReleaseTexture();
}

void UICamera::Render(engine::Renderer& renderer) {
    m_onPreRender.Raise(*this);
    // EnsureTexture comes last so that no target is made while the capture is off or has no
    // listeners.
    if (!m_UsePostprocessRT || m_onPostprocess.IsEmpty() || !EnsureTexture(renderer)) return;
    Capture(renderer);
    // Capture leaves m_lastCapture set on both of its ways out, so it can be dereferenced here.
    m_onPostprocess.Raise({renderer, m_CameraRT, renderer.OutputSize(), *m_lastCapture});
    m_published = m_CameraRT;
}

bool UICamera::EnsureTexture(engine::Renderer& renderer) {
    const engine::Vector2 size = renderer.OutputSize();
    const int width = static_cast<int>(size.x);
    const int height = static_cast<int>(size.y);
    // After a failed creation the id is still null, so the next frame tries again even at the same
    // size.
    if (!m_CameraRT.IsNull() && width == m_LastScreenWidth && height == m_LastScreenHeight) return true;
    ReleaseTexture();
    m_LastScreenWidth = width;
    m_LastScreenHeight = height;
    m_CameraRT = renderer.CreateRenderTarget(width, height);
    m_lastCapture.reset();
    return !m_CameraRT.IsNull();
}

void UICamera::ReleaseTexture() {
    if (m_CameraRT.IsNull()) return;
    // The render system's renderer made it; services outlive the scene's objects.
    if (auto* renderSystem = engine().GetService<engine::RenderSystem>()) {
        renderSystem->renderer().DestroyTexture(m_CameraRT);
    }
    // The published id may name the target just destroyed, and readers must not get it any more.
    if (m_published == m_CameraRT) m_published = {};
    m_CameraRT = {};
}

// With the effect order at 400, a root at 100 is returned and a root at 400 is left out. A nested
// canvas sorting itself at 450 goes to heldBack, as its root may still be drawn; one at 150 is in
// neither list, because it comes along with its root.
std::vector<engine::Canvas*> UICamera::CanvasesUnderEffects(std::vector<engine::Canvas*>& heldBack) const {
    std::vector<engine::Canvas*> roots;
    for (engine::Canvas* canvas : scene().FindObjectsOfType<engine::Canvas>()) {
        if (!canvas->enabled() || !SortsOnItsOwn(*canvas)) continue;
        if (canvas->sortingOrder() >= m_effectDrawOrder) {
            if (!canvas->isRootCanvas()) heldBack.push_back(canvas);
        } else if (canvas->isRootCanvas()) {
            roots.push_back(canvas);
        }
    }
    return roots;
}

// Recorded first: drawn into the texture only when it differs from the last capture, which
// the texture still holds otherwise.
void UICamera::Capture(engine::Renderer& renderer) {
    const engine::Vector2 size = renderer.OutputSize();
    engine::RecordingRenderer recorder(renderer);
    recorder.SetTarget(m_CameraRT);
    recorder.SetClip(std::nullopt);
    recorder.Draw(Backdrop(size, m_backdropColor));
    // Nested windows on the effect layers are switched off for this one drawing.
    std::vector<engine::Canvas*> heldBack;
    const std::vector<engine::Canvas*> roots = CanvasesUnderEffects(heldBack);
    for (engine::Canvas* canvas : heldBack) canvas->SetEnabled(false);
    const engine::UiSystem& ui = engine::UiSystem::Of(engine());
    m_captureTree.Rebuild(roots, {size, ui.safeAreaInsets(), ui.textRasterizer(), ui.fontFace()});
    m_captureRenderer.Draw(m_captureTree, recorder);
    // Only canvases that were enabled get into heldBack, so this restores the state they had.
    for (engine::Canvas* canvas : heldBack) canvas->SetEnabled(true);
    const uint64_t capture = recorder.recording().fingerprint();
    // An empty m_lastCapture equals no fingerprint, so the first capture into a new target is
    // replayed.
    if (m_lastCapture == capture) return;
    recorder.recording().Replay(renderer);
    // The recording selected the texture as target; without this reset, later drawing would go on
    // into it.
    renderer.SetTarget({});
    m_lastCapture = capture;
}

}  // namespace framework
