#pragma once

#include "engine/core/Component.h"
#include "engine/core/Connection.h"
#include "engine/core/Handle.h"
#include "framework/uieffects/PostprocessFrame.h"
#include "framework/uieffects/UICamera.h"

namespace framework {

// A component that reads the UI camera's post-process texture while it is enabled.
// None set: the scene's UI camera, looked up when enabled.
class Qir_AUIPostprocess : public engine::Component {
public:
    UICamera* uiCamera() const { return m_uiCamera.Get(); }
    // Takes effect the next time the component is enabled.
    void SetUICamera(UICamera* camera) { m_uiCamera = camera; }

protected:
    Qir_AUIPostprocess() = default;

    void OnEnable() override;
    void OnDisable() override;
    virtual void OnPostprocessing(const PostprocessFrame& frame) = 0;

private:
    engine::Handle<UICamera> m_uiCamera;
    engine::Connection m_subscription;
};

}  // namespace framework
