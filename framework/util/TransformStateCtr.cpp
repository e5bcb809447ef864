/*
 * Drives two objects and a button as opposites from a single flag. The state is not remembered:
 * each SetState writes to the targets present, and targets set later wait for the next call.
 */
#include "framework/util/TransformStateCtr.h"

#include "engine/ui/Button.h"

namespace framework {

void TransformStateCtr::SetTargets(engine::GameObject* enableTarget, engine::GameObject* disableTarget,
                                   engine::Button* clickBtn) {
    m_enableTransform = enableTarget;
    m_disableTransform = disableTarget;
    m_clickBtn = clickBtn;
}

void TransformStateCtr::SetState(bool selected) {
    if (m_enableTransform) m_enableTransform->SetActive(selected);
    if (m_disableTransform) m_disableTransform->SetActive(!selected);
    if (m_clickBtn) m_clickBtn->SetEnabled(!selected);
}

}  // namespace framework
