#pragma once

#include <string_view>

#include "framework/windows/Qir_AWindow.h"

namespace framework {

// Stands in for the ghost's skill buttons until the real screen replaces it.
class Panel_GhostSkill final : public Qir_AWindow {
public:
    static constexpr std::string_view kUIResPath = "UI/Prefabs/Panel_GhostSkill/Panel_GhostSkill";

protected:
    void OnInitProperty(UIWindowProperty& property) override { property.windowType = UIWindowType::Normal; }
};

}  // namespace framework
