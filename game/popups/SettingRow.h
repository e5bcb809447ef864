#pragma once

#include <functional>
#include <string_view>

#include "framework/windows/Qir_WindowListener.h"

namespace engine {
class Button;
}

namespace hushvale {

// A row of the settings window that shows one of the PlayerSettings and changes it: its
// buttons are wired when the window is made, and it shows the setting again whenever any
// setting changed and whenever the window shows.
class SettingRow : public framework::Qir_WindowListener {
public:
    void OnWindowInit() override;
    void OnWindowBeforeShow(const framework::Qir_WindowParamPtr& showData) override;

protected:
    // Wires each button with Bind.
    virtual void Wire() = 0;
    virtual void Refresh() = 0;
    // The button's click sound, then the action; nothing while the window is locked.
    void Bind(engine::Button* button, std::function<void()> action);
};

}  // namespace hushvale
