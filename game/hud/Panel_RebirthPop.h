#pragma once

#include <functional>
#include <string_view>

#include "engine/ui/Button.h"
#include "game/hud/OfferPopup.h"
#include "game/match/GameEnums.h"
#include "game/match/GameMain.h"

namespace engine {
class ComponentRegistry;
}

namespace hushvale {

// The revival offer: the player's door about to break, or the player's ghost about to die.
// A video watched to its end grants the revival; closing lets the death go ahead. Two
// revivals a match at most: after that the death goes ahead without asking.
class Panel_RebirthPop final : public OfferPopup {
public:
    static constexpr std::string_view kUIResPath = "UI/Prefabs/Panel_RebirthPop/Panel_RebirthPop";
    static constexpr int kMaxRebirths = 2;

    static void Register(engine::ComponentRegistry& registry);

    // Exactly one of the two callbacks runs, once.
    void SetData(CommonEnum::GameMode gameMode, std::function<void()> cancelCallBack,
                 std::function<void()> finishCallBack);
    void ResurrectDoor() { Resurrect(); }
    void ResurrectGhost() { Resurrect(); }
    void Cancel();

    int RebirthCount() const { return rebrithTimer; }

protected:
    void OnInit() override;

private:
    void Resurrect();
    void ShowPage(CommonEnum::GameMode gameMode);
    void InstallOffers();
    GameMain::RevivalOffer OfferFor(CommonEnum::GameMode gameMode);

    engine::Handle<engine::GameObject> humanPop;
    engine::Handle<engine::GameObject> ghostPop;
    engine::Handle<engine::Button> rapairDoorButton;
    engine::Handle<engine::Button> cancel_door;
    engine::Handle<engine::Button> resurrectGhostButton;
    engine::Handle<engine::Button> cancel_ghost;
    std::function<void()> cancelCallBack;
    std::function<void()> finishCallBack;
    int rebrithTimer = 0;
    CommonEnum::GameMode m_gameMode = CommonEnum::GameMode::Human;
};

}  // namespace hushvale
