/*
 * Offers a rewarded video when a door or ghost is about to be lost, and runs the callback that
 * matches the player's answer. OnInit wires the buttons and hands GameMain one offer per mode;
 * calling an offer leads to SetData, which stores both callbacks and shows the page for that mode.
 * Resurrect or Cancel then uses up the stored pair and hides the popup. Doors and ghosts share one
 * revival count, rebrithTimer.
 */
#include "game/hud/Panel_RebirthPop.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "game/hud/RewardedVideo.h"
#include "game/match/GameMain.h"
#include "game/match/GameResponse.h"
#include "game/popups/PopupButton.h"
#include "game/presentation/SetShown.h"

namespace hushvale {
namespace {

constexpr std::string_view kReviveSound = "CommonSelect #1";
constexpr std::string_view kCancelSound = "CommonClose #1";

}  // namespace

void Panel_RebirthPop::Register(engine::ComponentRegistry& registry) {
    RegisterFields(registry.Register<Panel_RebirthPop>("Panel_RebirthPop"))
        .Field("humanPop", &Panel_RebirthPop::humanPop)
        .Field("ghostPop", &Panel_RebirthPop::ghostPop)
        .Field("rapairDoorButton", &Panel_RebirthPop::rapairDoorButton)
        .Field("cancel_door", &Panel_RebirthPop::cancel_door)
        .Field("resurrectGhostButton", &Panel_RebirthPop::resurrectGhostButton)
        .Field("cancel_ghost", &Panel_RebirthPop::cancel_ghost);
}

void Panel_RebirthPop::OnInit() {
    SetShown(humanPop, false);
    SetShown(ghostPop, false);
    PopupButton::Bind(*this, rapairDoorButton.Get(), kReviveSound, [this] { ResurrectDoor(); });
    PopupButton::Bind(*this, resurrectGhostButton.Get(), kReviveSound, [this] { ResurrectGhost(); });
    PopupButton::Bind(*this, cancel_door.Get(), kCancelSound, [this] { Cancel(); });
    PopupButton::Bind(*this, cancel_ghost.Get(), kCancelSound, [this] { Cancel(); });
    // Resetting here keeps revivals used in one match from reducing the next one's allowance.
    GameResponse::OnBeforeStartGame.Subscribe(*this, [this] { rebrithTimer = 0; });
    InstallOffers();
}

// The player's door and the player's ghost ask the match for their revival; the match asks this popup.
void Panel_RebirthPop::InstallOffers() {
    GameMain::Instance()->SetDoorRevivalOffer(OfferFor(CommonEnum::GameMode::Human));
    GameMain::Instance()->SetGhostRevivalOffer(OfferFor(CommonEnum::GameMode::Ghost));
}

GameMain::RevivalOffer Panel_RebirthPop::OfferFor(CommonEnum::GameMode gameMode) {
    // The offer is kept outside this object, so it holds a handle rather than a bare this; once
    // the popup is gone, the request is answered with onCancel.
    const engine::Handle<Panel_RebirthPop> self(this);
    return [self, gameMode](std::function<void()> onCancel, std::function<void()> onFinish) {
        if (Panel_RebirthPop* popup = self.Get())
            popup->SetData(gameMode, std::move(onCancel), std::move(onFinish));
        else if (onCancel)
            onCancel();
    };
}

void Panel_RebirthPop::SetData(CommonEnum::GameMode gameMode, std::function<void()> cancel,
                               std::function<void()> finish) {
    // Only finished videos raise the count, so declined offers cost nothing. With rebrithTimer at
    // 2, the next request runs cancel at once and the popup stays closed.
    if (rebrithTimer >= kMaxRebirths) {
        if (cancel) cancel();
        return;
    }
    ShowPage(gameMode);
    m_gameMode = gameMode;
    cancelCallBack = std::move(cancel);
    finishCallBack = std::move(finish);
    ShowSelf<Panel_RebirthPop>();
}

void Panel_RebirthPop::ShowPage(CommonEnum::GameMode gameMode) {
    SetShown(humanPop, gameMode == CommonEnum::GameMode::Human);
    SetShown(ghostPop, gameMode == CommonEnum::GameMode::Ghost);
}

// No video, or one closed early: the popup stays and the player may try again or give up.
void Panel_RebirthPop::Resurrect() {
    const engine::Handle<Panel_RebirthPop> self(this);
    const AdVideoSceneName placement =
        m_gameMode == CommonEnum::GameMode::Ghost ? AdVideoSceneName::鬼复活 : AdVideoSceneName::门复活;
    RewardedVideo::Watch(placement, [self] {
        Panel_RebirthPop* popup = self.Get();
        // The popup may be gone, or the offer already answered, by the time the video ends; then
        // nothing is granted or counted.
        if (!popup || !popup->finishCallBack) return;
        ++popup->rebrithTimer;
        popup->cancelCallBack = nullptr;
        std::exchange(popup->finishCallBack, nullptr)();
        popup->Hide();
    });
}

void Panel_RebirthPop::Cancel() {
    // Dropped before cancel runs, so a video that ends after the player gave up finds no callback
    // and cannot revive.
    finishCallBack = nullptr;
    if (std::function<void()> cancel = std::exchange(cancelCallBack, nullptr)) cancel();
    Hide();
}

}  // namespace hushvale
