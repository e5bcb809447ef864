/*
 * Counts the pointers over and pressing the button, derives a state from those counts and from
 * interactability, and fades the graphic's tint when that state differs from the one shown.
 * Pointer down, up, enter, exit and Update all go through RefreshState, which starts the
 * transition; Update then advances it. Clicks go through Press and leave the state alone.
 */
#include "engine/ui/Button.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool Button::IsInteractable() const {
    return m_interactable && (!m_rect || m_rect->interactableInHierarchy());
}

Graphic* Button::targetGraphic() const {
    if (!m_targetAssigned && m_targetGraphic.IsNull())
        m_targetGraphic = GetComponent<Graphic>();
    return m_targetGraphic.Get();
}

void Button::SetTargetGraphic(Graphic* graphic) {
    m_targetGraphic = graphic;
    // Set for null too, so passing null stops the tinting instead of falling back to the button's
    // own graphic.
    m_targetAssigned = true;
}

Button::State Button::state() const {
    if (!IsInteractable())
        return State::Disabled;
    // A held press shows only while a pointer is over the button: sliding off gives Normal,
    // sliding back gives Pressed again.
    if (m_hoverCount > 0)
        return m_pressCount > 0 ? State::Pressed : State::Highlighted;
    return State::Normal;
}

void Button::OnPointerDown(PointerEventData&) {
    ++m_pressCount;
    RefreshState();
}

void Button::OnPointerUp(PointerEventData&) {
    // OnDisable zeroes the count, so an up arriving after it would otherwise leave -1 and hide the
    // next press.
    m_pressCount = std::max(m_pressCount - 1, 0);
    RefreshState();
}

void Button::OnPointerClick(PointerEventData&) {
    Press();
}

void Button::Press() {
    if (!isActiveAndEnabled() || !IsInteractable())
        return;
    m_onClick.Raise();
}

void Button::OnPointerEnter(PointerEventData&) {
    ++m_hoverCount;
    RefreshState();
}

void Button::OnPointerExit(PointerEventData&) {
    m_hoverCount = std::max(m_hoverCount - 1, 0);
    RefreshState();
}

void Button::Awake() {
    UiBehaviour::Awake();
    m_rect = GetComponent<RectTransform>();
}

void Button::OnEnable() {
    StartTransition(true);
}

void Button::OnDisable() {
    // Pointers that were on it are forgotten; it comes back as normal.
    m_pressCount = 0;
    m_hoverCount = 0;
    m_shownState = State::Normal;
    ApplyTint(m_colors.normal);
}

void Button::Update() {
    // Polled each frame because SetInteractable and changes in the canvas groups above do not call
    // RefreshState.
    RefreshState();
    if (m_fadeElapsed >= m_colors.fadeDuration)
        return;
    m_fadeElapsed += time().unscaledDeltaTime();
    // The check above leaves only a positive duration here, so the division is sound: 0.05 s into
    // a 0.1 s fade gives 0.5.
    const float progress = std::min(m_fadeElapsed / m_colors.fadeDuration, 1.0f);
    ApplyTint(Color::Lerp(m_fadeFrom, m_fadeTo, progress));
}

Color Button::TintFor(State state) const {
    switch (state) {
        case State::Normal:
            return m_colors.normal;
        case State::Highlighted:
            return m_colors.highlighted;
        case State::Pressed:
            return m_colors.pressed;
        case State::Disabled:
            return m_colors.disabled;
    }
    return m_colors.normal;
}

void Button::RefreshState() {
    if (state() != m_shownState)
        StartTransition(false);
}

void Button::StartTransition(bool instant) {
    m_shownState = state();
    const Graphic* graphic = targetGraphic();
    // Starts from the tint on screen, so a fade interrupted halfway turns without a jump.
    m_fadeFrom = graphic ? graphic->tint() : Color::White();
    m_fadeTo = TintFor(m_shownState);
    m_fadeElapsed = 0.0f;
    if (instant || m_colors.fadeDuration <= 0.0f) {
        // Marks the fade as finished, so Update does not run it.
        m_fadeElapsed = m_colors.fadeDuration;
        ApplyTint(m_fadeTo);
    }
}

void Button::ApplyTint(Color tint) {
    if (Graphic* graphic = targetGraphic())
        graphic->SetTint(tint);
}

}  // namespace engine
