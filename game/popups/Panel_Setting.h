#pragma once

#include <string_view>

#include "engine/core/Handle.h"
#include "framework/windows/Qir_AWindow.h"

namespace engine {
class Button;
class ComponentRegistry;
}  // namespace engine

namespace hushvale {

// The settings window of the main menu: the terms-of-service and privacy-policy pages, and
// close. Made on first use (it is not preloaded at boot).
class Panel_Setting final : public framework::Qir_AWindow {
public:
    static constexpr std::string_view kUIResPath = "UI/Prefabs/Panel_Setting/Panel_Setting";
    // Build settings (HV_TERMS_OF_SERVICE_URL, HV_PRIVACY_POLICY_URL).
    static const std::string_view kTermsOfServiceUrl;
    static const std::string_view kPrivacyPolicyUrl;

    static void Register(engine::ComponentRegistry& registry);

    // Each opens its page in the system's browser; the window stays open.
    void OnClickTermsOfServiceBtn();
    void OnClickPrivacyPolicyBtn();
    void OnClickCloseBtn();

protected:
    void OnInitProperty(framework::UIWindowProperty& property) override;
    void OnInit() override;
    void OnAndroidBackDown() override;

private:
    engine::Handle<engine::Button> mPrivacyPolicyBtn;
    engine::Handle<engine::Button> mTermsOfServiceBtn;
    engine::Handle<engine::Button> mCloseBtn;
};

}  // namespace hushvale
