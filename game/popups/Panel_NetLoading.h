#pragma once

#include <string_view>

#include "engine/core/Handle.h"
#include "framework/windows/Qir_AWindow.h"

namespace engine {
class ComponentRegistry;
class Image;
}  // namespace engine

namespace hushvale {

// The waiting spinner over everything; its mask swallows the touches behind it.
class Panel_NetLoading final : public framework::Qir_AWindow {
public:
    static constexpr std::string_view kUIResPath = "UI/Prefabs/Panel_NetLoading/Panel_NetLoading";
    static constexpr float kTurnSeconds = 1.0f;  // one full turn

    static void Register(engine::ComponentRegistry& registry);

    // Starts the spinner turning from 0, or stops and hides it.
    void ShowLoading(bool active);
    engine::Image* LoadingImg() const;

protected:
    void OnInitProperty(framework::UIWindowProperty& property) override;
    void OnBeforeShow(const framework::Qir_WindowParamPtr& showData) override;
    void OnBeforeHide(const framework::Qir_WindowParamPtr& hideData) override;

private:
    engine::Handle<engine::Image> m_loadingImg;
};

}  // namespace hushvale
