/*
 * Copies a button's pressed and normal tints to the graphics below it. Start collects those
 * graphics once, leaving out the excluded ones, so children added later are not tinted. LateUpdate
 * compares the button's state with the last look and calls Enter only on a change.
 */
#include "framework/input/QirBtnClickStateSync.h"

#include <algorithm>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Graphic.h"

namespace framework {

void QirBtnClickStateSync::SetExcludeGraphics(std::vector<engine::Graphic*> graphics) {
    m_ExcludeGraphics.assign(graphics.begin(), graphics.end());
}

void QirBtnClickStateSync::Awake() {
    m_TargetButton = GetComponent<engine::Button>();
}

void QirBtnClickStateSync::Start() {
    for (engine::Graphic* graphic : gameObject().GetComponentsInChildren<engine::Graphic>(true)) {
        const engine::Handle<engine::Graphic> handle(graphic);
        if (std::find(m_ExcludeGraphics.begin(), m_ExcludeGraphics.end(), handle) ==
            m_ExcludeGraphics.end()) {
            m_AllGraphics.push_back(handle);
        }
    }
}

void QirBtnClickStateSync::LateUpdate() {
    const engine::Button* button = m_TargetButton.Get();
    if (!button) return;
    const Look look = button->state() == engine::Button::State::Pressed ? Look::Pressed : Look::Normal;
    if (look != m_look) Enter(look, false);
}

void QirBtnClickStateSync::OnDisable() {
    // Goes back to normal without a fade, so the graphics are not left half tinted while this
    // component is off.
    Enter(Look::Normal, true);
}

void QirBtnClickStateSync::Enter(Look look, bool instant) {
    // Recorded even if the checks below paint nothing, so LateUpdate does not call again every
    // frame.
    m_look = look;
    const engine::Button* button = m_TargetButton.Get();
    if (!button || !button->enabled() || !button->IsInteractable()) return;
    const engine::ColorBlock& colors = button->colors();
    const engine::Color tint = look == Look::Pressed ? colors.pressed : colors.normal;
    const float seconds = instant ? 0.0f : colors.fadeDuration;
    for (const engine::Handle<engine::Graphic>& handle : m_AllGraphics) {
        engine::Graphic* graphic = handle.Get();
        if (!graphic || !graphic->isActiveAndEnabled() || graphic == button->targetGraphic()) continue;
        // An earlier fade would otherwise keep writing its own tint over the new one, as when a
        // press is released before its fade has ended.
        engine::Tween::KillTweensOf(*graphic);
        // Covers both an instant change and a button whose fade duration is zero.
        if (seconds <= 0.0f) {
            graphic->SetTint(tint);
            continue;
        }
        engine::Tween::To<engine::Color>(
            *graphic, [graphic] { return graphic->tint(); },
            [graphic](engine::Color c) { graphic->SetTint(c); }, tint, seconds)
            .SetUnscaledTime();
    }
}

}  // namespace framework
