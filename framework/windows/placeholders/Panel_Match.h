#pragma once

#include <string_view>

#include "framework/windows/Qir_AWindow.h"

namespace framework {

// Stands in for the matchmaking screen until the real screen replaces it.
class Panel_Match final : public Qir_AWindow {
public:
    static constexpr std::string_view kUIResPath = "UI/Prefabs/Panel_Match/Panel_Match";

protected:
    void OnInitProperty(UIWindowProperty& property) override {
        property.windowType = UIWindowType::Normal;
        property.bgMaskMode = UIWindowBgMaskMode::Normal;
    }
};

}  // namespace framework
