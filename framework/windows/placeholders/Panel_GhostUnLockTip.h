#pragma once

#include <string_view>

#include "framework/windows/Qir_AWindow.h"

namespace framework {

// Stands in for the ghost unlock tip until the real screen replaces it.
class Panel_GhostUnLockTip final : public Qir_AWindow {
public:
    static constexpr std::string_view kUIResPath = "UI/Prefabs/Panel_GhostUnLockTip/Panel_GhostUnLockTip";

protected:
    void OnInitProperty(UIWindowProperty& property) override {
        property.windowType = UIWindowType::Popup;
        property.bgMaskMode = UIWindowBgMaskMode::Normal;
    }
};

}  // namespace framework
