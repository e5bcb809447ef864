#pragma once

#include <string_view>

#include "framework/windows/Qir_AWindow.h"

namespace framework {

// Stands in for the shop until the real screen replaces it.
class Panel_Shop final : public Qir_AWindow {
public:
    static constexpr std::string_view kUIResPath = "UI/Prefabs/Panel_Shop/Panel_Shop";
    static constexpr float kBgMaskAlpha = 0.8f;

protected:
    void OnInitProperty(UIWindowProperty& property) override {
        property.windowType = UIWindowType::Popup;
        property.bgMaskMode = UIWindowBgMaskMode::Black;
        property.bgMaskAlpha = kBgMaskAlpha;
    }
};

}  // namespace framework
