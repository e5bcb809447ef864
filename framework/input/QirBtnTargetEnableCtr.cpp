/*
 * Keeps two targets and a title in step with one flag. Code changes the flag through
 * SetIsTargetEnable, which raises no event; clicks arrive through OnClick, which flips it and
 * does.
 */
#include "framework/input/QirBtnTargetEnableCtr.h"

#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "framework/input/Qir_UIEventListener.h"

namespace framework {

void QirBtnTargetEnableCtr::SetIsTargetEnable(bool enable) {
    if (enable == m_IsEnable) return;
    m_IsEnable = enable;
    // The flag is already set, so passing true here would flip it back.
    CheckState(false);
}

void QirBtnTargetEnableCtr::SetCheckClick(bool check) {
    if (check == m_CheckClick) return;
    m_CheckClick = check;
    ResetClickCheck();
}

void QirBtnTargetEnableCtr::ResetClickCheck() {
    // Start and SetCheckClick can both lead here. Without this, two subscriptions could flip the
    // state twice per click and leave it unchanged.
    m_clickConnection.Disconnect();
    if (m_CheckClick) {
        Qir_UIEventListener* listener = Qir_UIEventListener::Get(&gameObject());
        m_EventListener = listener;
        m_clickConnection = listener->onClick().Subscribe(
            [this](engine::GameObject&, engine::PointerEventData&) { OnClick(); });
        return;
    }
    if (Qir_UIEventListener* listener = GetComponent<Qir_UIEventListener>()) scene().Destroy(*listener);
    m_EventListener = nullptr;
}

void QirBtnTargetEnableCtr::OnClick() {
    if (m_CheckClick) CheckState(true);
}

void QirBtnTargetEnableCtr::CheckState(bool changeState) {
    if (changeState) m_IsEnable = !m_IsEnable;
    if (m_enableTarget) m_enableTarget->SetActive(m_IsEnable);
    if (m_disableTarget) m_disableTarget->SetActive(!m_IsEnable);
    if (engine::Text* title = m_titleInfo.titleLabel.Get()) {
        title->SetColor(m_IsEnable ? m_titleInfo.enableTextColor : m_titleInfo.disableTextColor);
    }
    // Raised last, so handlers find the targets and title already showing the new state.
    if (changeState) m_onStateChanged.Raise(m_IsEnable);
}

}  // namespace framework
