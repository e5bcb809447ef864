#pragma once

#include <functional>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/routines/Routine.h"
#include "framework/windows/Qir_AWindow.h"

namespace engine {
class Button;
class ComponentRegistry;
class Text;
}  // namespace engine

namespace hushvale {

class LocalizationText;

// The advertisement of a platform without an ad service: a card that counts a few seconds
// down on real time (so it runs over a paused match) and a close button. A rewarded video
// watched to the end earns its reward and closes itself; one closed before gets none. Each
// advertisement reports its end exactly once, when it is hidden.
class Panel_SimulatedAd final : public framework::Qir_AWindow {
public:
    static constexpr std::string_view kUIResPath = "UI/Prefabs/Panel_SimulatedAd/Panel_SimulatedAd";
    static constexpr int kCountdownSeconds = 5;

    static void Register(engine::ComponentRegistry& registry);
    // Into the shared registry, once per process.
    static void EnsureRegistered();

    // Starts an advertisement on the shown window: `onRewarded` when a rewarded one's count has
    // run out, `onHidden` when it closes. A request still waiting is replaced and dropped.
    void Play(bool rewarded, std::function<void()> onRewarded, std::function<void()> onHidden);
    bool IsPlaying() const { return static_cast<bool>(m_onHidden); }
    int SecondsLeft() const { return m_secondsLeft; }
    // Closing before the count has run out gives up a rewarded video's reward.
    void OnClickCloseBtn();

protected:
    void OnInitProperty(framework::UIWindowProperty& property) override;
    void OnInit() override;
    void OnAfterHide(const framework::Qir_WindowParamPtr& hideData) override;
    void OnAndroidBackDown() override { OnClickCloseBtn(); }

private:
    engine::Routine CountDown();
    void ShowSecondsLeft();
    void Finish();

    engine::Handle<engine::Text> countdownText;
    engine::Handle<engine::Button> closeBtn;
    std::function<void()> m_onRewarded;
    std::function<void()> m_onHidden;
    bool m_rewarded = false;
    // What the card promises: the reward for a rewarded video, nothing for an interstitial.
    engine::Handle<LocalizationText> hint;
    int m_secondsLeft = 0;
};

}  // namespace hushvale
