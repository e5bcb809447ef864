/*
 * Connects the settings window's page links and close button to their actions. The two links pass
 * a fixed resource path to GameLinks and leave the window open. The close button and the back key
 * end in the same handler.
 */
#include "game/popups/Panel_Setting.h"

#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "framework/audio/QirMusicDefine.h"
#include "game/popups/GameLinks.h"
#include "game/popups/PopupButton.h"

namespace hushvale {

void Panel_Setting::Register(engine::ComponentRegistry& registry) {
    registry.Register<Panel_Setting>("Panel_Setting")
        .Field("mPrivacyPolicyBtn", &Panel_Setting::mPrivacyPolicyBtn)
        .Field("mTermsOfServiceBtn", &Panel_Setting::mTermsOfServiceBtn)
        .Field("mCloseBtn", &Panel_Setting::mCloseBtn)
        .Field("mFirstOption", &Panel_Setting::mFirstOption);
}

void Panel_Setting::OnInitProperty(framework::UIWindowProperty& property) {
    property.windowType = framework::UIWindowType::Top;
    property.bgMaskMode = framework::UIWindowBgMaskMode::Black;
}

void Panel_Setting::OnInit() {
    using framework::QirMusicDefine;
    PopupButton::Bind(*this, mTermsOfServiceBtn.Get(), QirMusicDefine::NormalButton,
                      [this] { OnClickTermsOfServiceBtn(); });
    PopupButton::Bind(*this, mPrivacyPolicyBtn.Get(), QirMusicDefine::NormalButton,
                      [this] { OnClickPrivacyPolicyBtn(); });
    PopupButton::Bind(*this, mCloseBtn.Get(), QirMusicDefine::CloseWindow, [this] { OnClickCloseBtn(); });
}

void Panel_Setting::OnClickTermsOfServiceBtn() {
    GameLinks::OpenShippedText(kTermsOfServiceText);
}

void Panel_Setting::OnClickPrivacyPolicyBtn() {
    GameLinks::OpenShippedText(kPrivacyPolicyText);
}

// Picks the button the keys start on. A template that sets no mFirstOption falls back to the base
// window's own choice, so the keys still follow the default rule.
engine::Button* Panel_Setting::MainActionButton() const {
    return mFirstOption ? mFirstOption.Get() : Qir_AWindow::MainActionButton();
}

void Panel_Setting::OnClickCloseBtn() {
    Hide();
}

// Goes through PopupButton::Press with the close button's sound and handler, so the back key and
// the button stay alike. A change to the sound bound in OnInit has to be made here too.
void Panel_Setting::OnAndroidBackDown() {
    PopupButton::Press(*this, framework::QirMusicDefine::CloseWindow, [this] { OnClickCloseBtn(); });
}

}  // namespace hushvale
