/*
 * Runs one simulated advertisement at a time. Play stores the callbacks and starts the countdown;
 * the close button, the back key and the end of the count all close the card through Hide.
 * OnAfterHide then stops the countdown, and Finish clears the callbacks and reports the end. A
 * reward is reported before the card hides, so its listener hears of the reward first.
 */
#include "game/services/Panel_SimulatedAd.h"

#include <string>
#include <utility>

#include "engine/resources/ComponentRegistry.h"
#include "engine/routines/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/windows/UIManager.h"
#include "game/data/LocalizationText.h"
#include "game/popups/PopupButton.h"

namespace hushvale {
namespace {

constexpr std::string_view kCloseSound = "CommonClose #1";
constexpr float kOneSecond = 1.0f;
constexpr std::string_view kRewardedHint = "Watch to the end to earn the reward.";
constexpr std::string_view kInterstitialHint = "The game goes on after the advertisement.";

}  // namespace

void Panel_SimulatedAd::Register(engine::ComponentRegistry& registry) {
    registry.Register<Panel_SimulatedAd>("Panel_SimulatedAd")
        .Field("countdownText", &Panel_SimulatedAd::countdownText)
        .Field("closeBtn", &Panel_SimulatedAd::closeBtn)
        .Field("hint", &Panel_SimulatedAd::hint);
}

void Panel_SimulatedAd::EnsureRegistered() {
    // A static local is initialised once, even with several threads, so later calls do not
    // register the type again.
    static const bool registered = [] {
        Register(engine::ComponentRegistry::Shared());
        return true;
    }();
    (void)registered;
}

void Panel_SimulatedAd::OnInitProperty(framework::UIWindowProperty& property) {
    property.windowType = framework::UIWindowType::Top3;
    property.bgMaskMode = framework::UIWindowBgMaskMode::Black;
    property.bgMaskAlpha = 0.85f;
}

void Panel_SimulatedAd::OnInit() {
    PopupButton::Bind(*this, closeBtn.Get(), kCloseSound, [this] { OnClickCloseBtn(); });
}

void Panel_SimulatedAd::Play(bool rewarded, std::function<void()> onRewarded, std::function<void()> onHidden) {
    // Stops a countdown still running from an earlier Play; two of them would both lower
    // m_secondsLeft and end the card early.
    StopAllRoutines();
    m_rewarded = rewarded;
    if (LocalizationText* text = hint.Get()) text->SetKeyString(rewarded ? kRewardedHint : kInterstitialHint);
    m_onRewarded = std::move(onRewarded);
    m_onHidden = std::move(onHidden);
    m_secondsLeft = kCountdownSeconds;
    ShowSecondsLeft();
    StartRoutine(CountDown());
}

void Panel_SimulatedAd::OnClickCloseBtn() {
    // A click or back key on a card already hidden does nothing.
    if (IsShown()) Hide(false);
}

engine::Routine Panel_SimulatedAd::CountDown() {
    // From 5 the card shows 5, 4, 3, 2, 1, 0 with a real second between each, and goes on to the
    // reward as soon as 0 is shown.
    while (m_secondsLeft > 0) {
        co_yield engine::Wait::RealSeconds(kOneSecond);
        --m_secondsLeft;
        ShowSecondsLeft();
    }
    // Has to come before Hide, because Finish clears m_onRewarded.
    if (m_rewarded && m_onRewarded) m_onRewarded();
    Hide(false);
}

void Panel_SimulatedAd::ShowSecondsLeft() {
    if (engine::Text* text = countdownText.Get()) text->SetText(std::to_string(m_secondsLeft));
}

void Panel_SimulatedAd::OnAfterHide(const framework::Qir_WindowParamPtr&) {
    StopAllRoutines();
    Finish();
}

void Panel_SimulatedAd::Finish() {
    // Taken first: the callback may ask for the next advertisement.
    std::function<void()> onHidden = std::move(m_onHidden);
    // A moved-from std::function has no specified state, and IsPlaying reads this one, so it is
    // emptied explicitly.
    m_onHidden = nullptr;
    m_onRewarded = nullptr;
    if (onHidden) onHidden();
}

}  // namespace hushvale
