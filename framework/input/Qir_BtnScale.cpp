/*
 * Runs a press as down, up, click: the down stores the pointer and starts the shrinking, the
 * matching up starts growing back and arms the click, and the click uses that up. m_isTouch marks
 * the held phase and m_isCanTriggerClickEvent the span between release and click, so the up event
 * has to arrive before the click event.
 */
#include "framework/input/Qir_BtnScale.h"

#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/RectTransform.h"
#include "framework/input/Qir_BtnControl.h"

namespace framework {

void Qir_BtnScale::Awake() {
    Button::Awake();
    m_originScale = transform().localScale();
}

engine::RectTransform* Qir_BtnScale::rectTransform() const {
    return GetComponent<engine::RectTransform>();
}

void Qir_BtnScale::OnPointerDown(engine::PointerEventData& event) {
    if (!IsInteractable() || m_isTouch) return;
    Button::OnPointerDown(event);
    m_pointerId = event.pointerId;
    StartTouch();
    // Disarms an earlier release whose click never came, so it cannot count for this press.
    m_isCanTriggerClickEvent = false;
}

void Qir_BtnScale::OnPointerUp(engine::PointerEventData& event) {
    if (!m_isTouch || event.pointerId != m_pointerId) return;
    // Released in every case, so the button neither stays shrunk nor stays pressed when
    // it stopped being interactable while held; only an interactable one may click.
    Button::OnPointerUp(event);
    EndTouch();
    m_isCanTriggerClickEvent = IsInteractable();
}

void Qir_BtnScale::OnPointerClick(engine::PointerEventData& event) {
    if (!IsInteractable() || !m_isCanTriggerClickEvent) return;
    // Cleared before the base class runs, so a click raised again from a handler is ignored.
    m_isCanTriggerClickEvent = false;
    Button::OnPointerClick(event);
    if (!m_clickIntervalEnable) return;
    if (Qir_BtnControl* control = Qir_BtnControl::Instance())
        control->AddClickInterval(this, m_clickInterval);
}

void Qir_BtnScale::OnDisable() {
    Button::OnDisable();
    // A press that was never released would otherwise lock out every later one.
    StopTweens();
    if (m_isTouch && m_tweenerEnable) transform().SetLocalScale(m_originScale);
    m_isTouch = false;
    m_isCanTriggerClickEvent = false;
}

void Qir_BtnScale::StartTouch() {
    m_isTouch = true;
    if (!m_tweenerEnable) return;
    StopTweens();
    // Scales from the resting size, not the current one, so quick presses do not add up: from 1 at
    // 0.9 the target is 0.9 each time.
    m_pointerDownTweener = engine::Tween::Scale(transform(), m_originScale * m_clickScale, m_clickTweenTime);
    m_pointerDownTweener.SetUnscaledTime();
}

void Qir_BtnScale::EndTouch() {
    if (m_tweenerEnable) {
        StopTweens();
        m_pointerUpTweener = engine::Tween::Scale(transform(), m_originScale, m_clickTweenTime);
        m_pointerUpTweener.SetUnscaledTime();
    }
    m_isTouch = false;
}

void Qir_BtnScale::StopTweens() {
    // Both tweens drive the same scale, so one still running would fight the next.
    m_pointerDownTweener.Kill();
    m_pointerUpTweener.Kill();
}

}  // namespace framework
