/*
 * Runs a popup that trades a watched video for one count and a match start. The watch button asks
 * for the video, whose callback marks the start as pending and hides the popup; OnAfterHide then
 * counts, saves and raises the event. The close button hides without the mark, so nothing is
 * counted.
 */
#include "game/ghost_screens/WatchAdUnlockPopup.h"

#include <string>
#include <string_view>

#include "engine/core/SaturatingAdd.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/GameData.h"
#include "game/hud/RewardedVideo.h"
#include "game/menus/MenuServices.h"
#include "game/popups/PopupButton.h"

namespace hushvale {
namespace {

// The 3 is part of the text and does not follow kVideosToUnlock; a count of 1 reads as 1/3.
constexpr std::string_view kChallengeKey = "Challenge <color=red>{0}/3</color> times to";
constexpr std::string_view kWatchSound = "CommonSelect #1";
constexpr std::string_view kCloseSound = "CommonClose #1";

void SetLabel(const engine::Handle<engine::Text>& label, const std::string& text) {
    if (engine::Text* target = label.Get()) target->SetText(text);
}

}  // namespace

void WatchAdUnlockPopup::OnInitProperty(framework::UIWindowProperty& property) {
    property.windowType = framework::UIWindowType::Popup;
    property.bgMaskMode = framework::UIWindowBgMaskMode::Normal;
}

void WatchAdUnlockPopup::OnInit() {
    PopupButton::Bind(*this, watchAdBtn.Get(), kWatchSound, [this] { OnClickWatchAd(); });
    PopupButton::Bind(*this, closeBtn.Get(), kCloseSound, [this] { OnClickClose(); });
}

void WatchAdUnlockPopup::OnBeforeShow(const framework::Qir_WindowParamPtr&) {
    m_startWhenHidden = false;
    GameData* save = MenuServices::SaveData();
    const std::string challenge = MenuServices::Localized(kChallengeKey, save ? WatchedCount(*save) : 0);
    SetLabel(challengeDetailText, challenge);
    SetLabel(challengeDetailText2, challenge);
}

void WatchAdUnlockPopup::OnClickWatchAd() {
    // The callback may run after the popup is destroyed, so it holds a handle instead of this.
    const engine::Handle<WatchAdUnlockPopup> self(this);
    RewardedVideo::Watch(Placement(), [self] {
        WatchAdUnlockPopup* gate = self.Get();
        // A gate already hidden or already pending ignores the result, so one showing counts at
        // most one video.
        if (!gate || !gate->IsShown() || gate->m_startWhenHidden) return;
        gate->m_startWhenHidden = true;
        gate->Hide();
    });
}

void WatchAdUnlockPopup::OnClickClose() {
    Hide();
}

void WatchAdUnlockPopup::OnAfterHide(const framework::Qir_WindowParamPtr&) {
    if (!m_startWhenHidden) return;
    // Cleared before the event, so a later hide cannot count the same video again.
    m_startWhenHidden = false;
    if (GameData* save = MenuServices::SaveData()) {
        int32_t& watched = WatchedCount(*save);
        watched = engine::SaturatingAdd(watched, 1);  // a stored count may sit at its limit
        MenuServices::Save();
    }
    // Raised even when there is no save to count in.
    RaiseStart();
}

}  // namespace hushvale
