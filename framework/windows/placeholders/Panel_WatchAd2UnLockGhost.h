#pragma once

#include <string_view>

#include "framework/windows/Qir_AWindow.h"

namespace framework {

// Stands in for the watch-a-video offer that unlocks ghost mode until the real screen replaces it.
class Panel_WatchAd2UnLockGhost final : public Qir_AWindow {
public:
    static constexpr std::string_view kUIResPath =
        "UI/Prefabs/Panel_WatchAd2UnLockGhost/Panel_WatchAd2UnLockGhost";

protected:
    void OnInitProperty(UIWindowProperty& property) override {
        property.windowType = UIWindowType::Popup;
        property.bgMaskMode = UIWindowBgMaskMode::Normal;
    }
};

}  // namespace framework
