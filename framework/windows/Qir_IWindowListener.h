#pragma once

#include "framework/windows/Qir_WindowParam.h"

namespace framework {

class Qir_AWindow;

// A component inside a window that follows the window's life. The window finds its
// listeners once, when it is initialised, and calls them after its own hooks.
class Qir_IWindowListener {
public:
    virtual ~Qir_IWindowListener() = default;

    virtual Qir_AWindow* window() const = 0;
    virtual void SetWindow(Qir_AWindow* window) = 0;

    virtual void OnWindowInit() = 0;
    virtual void OnWindowInitEnd() = 0;
    virtual void OnWindowBeforeShow(const Qir_WindowParamPtr& showData) = 0;
    virtual void OnWindowShow(const Qir_WindowParamPtr& showData) = 0;
    virtual void OnWindowAfterShow(const Qir_WindowParamPtr& showData) = 0;
    virtual void OnWindowBeforeHide(const Qir_WindowParamPtr& hideData) = 0;
    virtual void OnWindowHide(const Qir_WindowParamPtr& hideData) = 0;
    virtual void OnWindowAfterHide(const Qir_WindowParamPtr& hideData) = 0;
    virtual void OnWindowReset(const Qir_WindowParamPtr& data) = 0;
};

}  // namespace framework
