#pragma once

#include <string_view>

#include "engine/core/Handle.h"
#include "framework/windows/Qir_AWindow.h"

namespace engine {
class Button;
class ComponentRegistry;
}  // namespace engine

namespace hushvale {

// The settings window of the main menu: the player's options (PlayerSettings, a row each),
// the terms-of-service and privacy-policy pages, and close. Made on first use (it is not preloaded at boot).
class Panel_Setting final : public framework::Qir_AWindow {
public:
    static constexpr std::string_view kUIResPath = "UI/Prefabs/Panel_Setting/Panel_Setting";
    // The texts the game ships, under the resource root.
    static constexpr std::string_view kTermsOfServiceText = "Legal/TermsOfService";
    static constexpr std::string_view kPrivacyPolicyText = "Legal/PrivacyPolicy";

    static void Register(engine::ComponentRegistry& registry);

    // Each opens its text with the system's opener (or tips its path); the window stays open.
    void OnClickTermsOfServiceBtn();
    void OnClickPrivacyPolicyBtn();
    void OnClickCloseBtn();
    // The keys start on the first option, not on the largest button (a page link).
    engine::Button* MainActionButton() const override;

protected:
    void OnInitProperty(framework::UIWindowProperty& property) override;
    void OnInit() override;
    void OnAndroidBackDown() override;

private:
    engine::Handle<engine::Button> mPrivacyPolicyBtn;
    engine::Handle<engine::Button> mTermsOfServiceBtn;
    engine::Handle<engine::Button> mCloseBtn;
    engine::Handle<engine::Button> mFirstOption;
};

}  // namespace hushvale
