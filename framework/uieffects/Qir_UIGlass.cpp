/*
 * Blurs the UI picture the camera hands over and shows on the raw image the part that lies under
 * it. Enabling goes through the base class first and then switches the camera's capture on; each
 * post-process frame then passes the fingerprint check, the blur and the uv mapping. The blurred
 * texture belongs to m_blur, so the id kept here is dropped when the blur is released.
 */
#include "framework/uieffects/Qir_UIGlass.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "framework/tween/Qir_AWindowComp.h"
#include "framework/uieffects/UICamera.h"

namespace framework {
void Qir_UIGlass::Awake() {
    m_RawImage = GetComponent<engine::RawImage>();
    if (!m_RawImage) engine::Log::Error("UIFrostedGlass: needs a RawImage on " + gameObject().name());
}

void Qir_UIGlass::OnEnable() {
    Qir_AUIPostprocess::OnEnable();
    // Asked only after the base call, which may have just looked the camera up. Disabling leaves
    // the flag set; the camera skips its capture anyway while nobody listens.
    if (UICamera* camera = uiCamera()) camera->SetUsePostprocessRT(true);
}

void Qir_UIGlass::Start() {
    CheckWindow();
}

void Qir_UIGlass::CheckWindow() const {
    const auto* window = gameObject().GetComponentInParent<Qir_AWindowComp>();
    if (!window) {
        engine::Log::Error("UIFrostedGlass: can't find BaseWindow!");
        return;
    }
    if (!window->IsOnSpecialEffectLayer()) {
        engine::Log::Error(
            "UIFrostedGlass: windowType is not UIWindowType.SpecialEffect, you should set "
            "UIWindowType.SpecialEffect if use this effect!, window = " +
            window->className());
    }
}

void Qir_UIGlass::OnDestroy() {
    m_blur.Release();
    m_blurred = {};
}

void Qir_UIGlass::OnPostprocessing(const PostprocessFrame& frame) {
    if (!m_RawImage) return;
    // What is behind the glass did not change: the last blur still stands in its target.
    const bool blurStands = !m_blurred.IsNull() && m_blurredPicture == frame.fingerprint;
    // A null m_blurred never counts as standing, so a failed blur is tried again on the next frame
    // even if the picture is the same.
    const engine::TextureId blurred = blurStands ? m_blurred : m_blur.Apply(frame.renderer, frame.texture, frame.size);
    m_blurred = blurred;
    m_blurredPicture = frame.fingerprint;
    if (blurred.IsNull() && !m_reportedNoTargets) {
        m_reportedNoTargets = true;
        engine::Log::Error(
            "UIFrostedGlass: the renderer made no render targets; the glass shows its colour only");
    }
    // Runs even when the blur is reused, since the image may have moved over an unchanged picture.
    ShowBlurred(blurred, frame.size);
}

void Qir_UIGlass::ShowBlurred(engine::TextureId blurred, engine::Vector2 screenSize) {
    engine::RawImage& image = *m_RawImage;
    image.SetTexture(blurred);
    if (screenSize.x <= 0.0f || screenSize.y <= 0.0f) return;
    // The part of the screen the image covers, in texture uv (origin top left).
    engine::Vector3 corners[4];
    image.rectTransform().GetWorldCorners(corners);
    float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
    // A turned or mirrored image can have its extremes at any corner, so the result is the upright
    // box around all four.
    for (const engine::Vector3& corner : corners) {
        minX = std::min(minX, corner.x);
        maxX = std::max(maxX, corner.x);
        minY = std::min(minY, corner.y);
        maxY = std::max(maxY, corner.y);
    }
    // Clamped: the part of the image off the screen repeats the screen's edge.
    const float left = std::clamp(minX / screenSize.x, 0.0f, 1.0f);
    const float right = std::clamp(maxX / screenSize.x, 0.0f, 1.0f);
    // World y grows upwards and uv y downwards, so the top edge comes from maxY: on a screen 1000
    // high, an image from y 200 to 700 gets top 0.3 and bottom 0.8.
    const float top = std::clamp((screenSize.y - maxY) / screenSize.y, 0.0f, 1.0f);
    const float bottom = std::clamp((screenSize.y - minY) / screenSize.y, 0.0f, 1.0f);
    image.SetUvRect({left, top, right - left, bottom - top});
}

}  // namespace framework
