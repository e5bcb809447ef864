/*
 * Connects the component to a UI camera's post-process callback when enabled and disconnects it
 * when disabled, so OnPostprocessing gets frames only in between.
 */
#include "framework/uieffects/Qir_AUIPostprocess.h"

#include "engine/core/Scene.h"
#include "framework/uieffects/UICamera.h"

namespace framework {

void Qir_AUIPostprocess::OnEnable() {
    // A camera found here is kept for later enables. If there is none, nothing is subscribed until
    // the component is enabled again.
    if (!m_uiCamera) m_uiCamera = UICamera::Main(scene());
    UICamera* camera = m_uiCamera.Get();
    if (!camera) return;
    m_subscription = camera->onPostprocessCallback().Subscribe(
        [this](const PostprocessFrame& frame) { OnPostprocessing(frame); });
}

void Qir_AUIPostprocess::OnDisable() {
    m_subscription.Disconnect();
}

}  // namespace framework
