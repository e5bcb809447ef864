#pragma once

#include <string_view>

#include "framework/windows/Qir_AWindow.h"

namespace framework {

// Stands in for the killed-in-the-match popup until the real screen replaces it.
class Panel_OnlineKilledGame final : public Qir_AWindow {
public:
    static constexpr std::string_view kUIResPath = "UI/Prefabs/Panel_OnlineKilledGame/Panel_OnlineKilledGame";
    static constexpr float kBgMaskAlpha = 0.01f;

protected:
    void OnInitProperty(UIWindowProperty& property) override {
        property.windowType = UIWindowType::Top;
        property.bgMaskMode = UIWindowBgMaskMode::Black;
        property.bgMaskAlpha = kBgMaskAlpha;
    }
};

}  // namespace framework
