#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "framework/windows/Qir_IWindowListener.h"

namespace framework {

// A window listener with every hook empty, for sub-components to derive from and
// override what they need.
class Qir_WindowListener : public engine::Component, public Qir_IWindowListener {
public:
    Qir_AWindow* window() const override;
    void SetWindow(Qir_AWindow* window) override;

    void OnWindowInit() override {}
    void OnWindowInitEnd() override {}
    void OnWindowBeforeShow(const Qir_WindowParamPtr&) override {}
    void OnWindowShow(const Qir_WindowParamPtr&) override {}
    void OnWindowAfterShow(const Qir_WindowParamPtr&) override {}
    void OnWindowBeforeHide(const Qir_WindowParamPtr&) override {}
    void OnWindowHide(const Qir_WindowParamPtr&) override {}
    void OnWindowAfterHide(const Qir_WindowParamPtr&) override {}
    void OnWindowReset(const Qir_WindowParamPtr&) override {}

private:
    engine::Handle<Qir_AWindow> m_window;
};

}  // namespace framework
