#pragma once

#include <cstdint>

#include "engine/core/Handle.h"
#include "engine/resources/ComponentTypeBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/match/GameEnums.h"
#include "game/popups/AnimatedPopup.h"

namespace engine {
class GameObject;
}

namespace hushvale {

class GameData;

// A gate before a kind of match: each video watched to its end counts towards the three that
// open it for good and starts the match at once. A video closed early or none to show leaves
// the gate open and the count as it was; the close button just closes.
class WatchAdUnlockPopup : public AnimatedPopup {
public:
    static constexpr int kVideosToUnlock = 3;

    void OnClickWatchAd();
    void OnClickClose();

protected:
    template <class C>
    static engine::ComponentTypeBuilder<C> RegisterFields(engine::ComponentTypeBuilder<C> builder) {
        builder.Field("animateRoot", &WatchAdUnlockPopup::animateRoot)
            .Field("watchAdBtn", &WatchAdUnlockPopup::watchAdBtn)
            .Field("closeBtn", &WatchAdUnlockPopup::closeBtn)
            .Field("challengeDetailText", &WatchAdUnlockPopup::challengeDetailText)
            .Field("challengeDetailText2", &WatchAdUnlockPopup::challengeDetailText2);
        return builder;
    }

    // The saved count of videos watched through this gate.
    virtual int32_t& WatchedCount(GameData& save) const = 0;
    virtual AdVideoSceneName Placement() const = 0;
    // The notification that starts the gated match.
    virtual void RaiseStart() const = 0;

    void OnInitProperty(framework::UIWindowProperty& property) override;
    void OnInit() override;
    void OnBeforeShow(const framework::Qir_WindowParamPtr& showData) override;
    void OnAfterHide(const framework::Qir_WindowParamPtr& hideData) override;
    engine::GameObject* AnimatedBody() const override { return animateRoot.Get(); }

private:
    engine::Handle<engine::GameObject> animateRoot;
    engine::Handle<engine::Button> watchAdBtn;
    engine::Handle<engine::Button> closeBtn;
    engine::Handle<engine::Text> challengeDetailText;
    engine::Handle<engine::Text> challengeDetailText2;
    // A video was watched: count it and start the match once the gate is gone.
    bool m_startWhenHidden = false;
};

}  // namespace hushvale
