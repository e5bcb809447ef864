#pragma once

#include <string_view>

#include "framework/windows/Qir_AWindow.h"

namespace framework {

// Stands in for the match HUD until the real screen replaces it.
class Panel_Game final : public Qir_AWindow {
public:
    static constexpr std::string_view kUIResPath = "UI/Prefabs/Panel_Game/Panel_Game";

protected:
    void OnInitProperty(UIWindowProperty& property) override { property.windowType = UIWindowType::Normal; }
};

}  // namespace framework
