#pragma once

#include <string_view>

#include "framework/windows/Qir_AWindow.h"

namespace framework {

// Stands in for the connection wait until the real screen replaces it.
class Panel_NetLoading final : public Qir_AWindow {
public:
    static constexpr std::string_view kUIResPath = "UI/Prefabs/Panel_NetLoading/Panel_NetLoading";

protected:
    void OnInitProperty(UIWindowProperty& property) override {
        property.windowType = UIWindowType::Top3;
        property.bgMaskMode = UIWindowBgMaskMode::Normal;
    }
};

}  // namespace framework
