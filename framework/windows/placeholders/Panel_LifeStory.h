#pragma once

#include <string_view>

#include "framework/windows/Qir_AWindow.h"

namespace framework {

// Stands in for the life story page until the real screen replaces it.
class Panel_LifeStory final : public Qir_AWindow {
public:
    static constexpr std::string_view kUIResPath = "UI/Prefabs/Panel_LifeStory/Panel_LifeStory";

protected:
    void OnInitProperty(UIWindowProperty& property) override {
        property.windowType = UIWindowType::Normal2;
        property.bgMaskMode = UIWindowBgMaskMode::Normal;
    }
};

}  // namespace framework
