#pragma once

#include <string_view>

#include "framework/windows/Qir_AWindow.h"

namespace framework {

// Stands in for the pause popup until the real screen replaces it.
class Panel_Pause final : public Qir_AWindow {
public:
    static constexpr std::string_view kUIResPath = "UI/Prefabs/Panel_Pause/Panel_Pause";

protected:
    void OnInitProperty(UIWindowProperty& property) override {
        property.windowType = UIWindowType::Popup;
        property.bgMaskMode = UIWindowBgMaskMode::Normal;
    }
};

}  // namespace framework
