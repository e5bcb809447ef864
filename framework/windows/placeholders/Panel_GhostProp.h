#pragma once

#include <string_view>

#include "framework/windows/Qir_AWindow.h"

namespace framework {

// Stands in for the ghost's equipment bar until the real screen replaces it.
class Panel_GhostProp final : public Qir_AWindow {
public:
    static constexpr std::string_view kUIResPath = "UI/Prefabs/Panel_GhostProp/Panel_GhostProp";

protected:
    void OnInitProperty(UIWindowProperty& property) override { property.windowType = UIWindowType::Normal; }
};

}  // namespace framework
