#pragma once

#include <string_view>

#include "framework/windows/Qir_AWindow.h"

namespace framework {

// Stands in for the tip banner until the real screen replaces it.
class Panel_Tip final : public Qir_AWindow {
public:
    static constexpr std::string_view kUIResPath = "UI/Prefabs/Panel_Tip/Panel_Tip";

protected:
    void OnInitProperty(UIWindowProperty& property) override { property.windowType = UIWindowType::Popup2; }
};

}  // namespace framework
