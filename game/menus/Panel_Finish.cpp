/*
 * Shows how a match ended and pays its special coins. The result comes through GameResponse
 * events, not through the show parameter: the subscriptions made in OnInit fill the rows, the head
 * and current_specialCoin, so the window has to be initialised before the match it reports on.
 * Showing it then counts the match, credits the coins, may unlock ghost mode and saves. The
 * buttons of the win and fail layouts all end in ProcessResult, which m_processedResult lets
 * through once per showing.
 */
#include "game/menus/Panel_Finish.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SaturatingAdd.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/routines/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/audio/QirMusicMgr.h"
#include "framework/windows/UIManager.h"
#include "game/data/ConfigController.h"
#include "game/data/GameData.h"
#include "game/data/GameSaveController.h"
#include "game/hud/RewardedVideo.h"
#include "game/match/BootWindows.h"
#include "game/match/GameMain.h"
#include "game/match/GameResponse.h"
#include "game/match/GhostGameResult.h"
#include "game/match/ManGameResult.h"
#include "game/match/MatchSettlement.h"
#include "game/menus/GameRecordItem.h"
#include "game/menus/Identify_finishItem.h"
#include "game/menus/LevelBar.h"
#include "game/menus/MenuServices.h"
#include "game/popups/Panel_Comment.h"
#include "game/popups/PopupButton.h"
#include "game/presentation/SetShown.h"
#include "game/services/InterstitialPoint.h"

namespace hushvale {
namespace {

// Played for a victory and a defeat alike.
constexpr std::string_view kShowSound = "胜利失败";
constexpr std::string_view kCollectSound = "开始";

// The rating prompt, when due, once the finish screen has settled. On the window manager, so a
// player who collects at once still gets it over the menu, and on real time, so a popup that
// holds the game (the ghost-mode tip) does not hold it back until it comes over the next screen.
engine::Routine OfferRatingWhenDue(float delay) {
    co_yield engine::Wait::RealSeconds(delay);
    // Looked up after the wait, so the decision rests on the save as it stands by then; a missing
    // controller or window manager just means no prompt.
    const GameSaveController* save = GameSaveController::InstanceNotAutoCreate();
    framework::UIManager* ui = framework::UIManager::Instance();
    if (save && ui && save->IsNeedShowCommented()) ui->ShowWindow<Panel_Comment>();
}

void SetNumber(const engine::Handle<GameRecordItem>& row, int value) {
    if (GameRecordItem* item = row.Get()) item->SetNumber(value);
}

}  // namespace

void Panel_Finish::Register(engine::ComponentRegistry& registry) {
    // The item types of this screen are registered along with it, so one call covers the whole
    // window.
    GameRecordItem::Register(registry);
    Identify_finishItem::Register(registry);
    registry.Register<Panel_Finish>("Panel_Finish")
        .Field("ExpImg", &Panel_Finish::ExpImg)
        .Field("currentLvText", &Panel_Finish::currentLvText)
        .Field("currentLvTextDown", &Panel_Finish::currentLvTextDown)
        .Field("nextLvText", &Panel_Finish::nextLvText)
        .Field("manGameRecordRoot", &Panel_Finish::manGameRecordRoot)
        .Field("mLifeItemCoin", &Panel_Finish::mLifeItemCoin)
        .Field("mLifeItemOutputDamage", &Panel_Finish::mLifeItemOutputDamage)
        .Field("mLifeItemTakeDamage", &Panel_Finish::mLifeItemTakeDamage)
        .Field("mLifeItemEarnCoin", &Panel_Finish::mLifeItemEarnCoin)
        .Field("ghostGameRecordRoot", &Panel_Finish::ghostGameRecordRoot)
        .Field("mLifeItemKillNumber_Ghost", &Panel_Finish::mLifeItemKillNumber_Ghost)
        .Field("mLifeItemOutputDamage_Ghost", &Panel_Finish::mLifeItemOutputDamage_Ghost)
        .Field("mLifeItemTakeDamage_Ghost", &Panel_Finish::mLifeItemTakeDamage_Ghost)
        .Field("mLifeItemEarnCoin_Ghost", &Panel_Finish::mLifeItemEarnCoin_Ghost)
        .Field("winRoot", &Panel_Finish::winRoot)
        .Field("winIdentify", &Panel_Finish::winIdentify)
        .Field("_3awardBtn", &Panel_Finish::_3awardBtn)
        .Field("_1awardBtn", &Panel_Finish::_1awardBtn)
        .Field("failRoot", &Panel_Finish::failRoot)
        .Field("failIdentify", &Panel_Finish::failIdentify)
        .Field("fail_3awardBtn", &Panel_Finish::fail_3awardBtn)
        .Field("fail_1awardBtn", &Panel_Finish::fail_1awardBtn);
}

void Panel_Finish::OnInitProperty(framework::UIWindowProperty& property) {
    property.windowType = framework::UIWindowType::Popup;
    property.bgMaskMode = framework::UIWindowBgMaskMode::Normal;
}

// Binds the buttons of both layouts, though OnGameOver shows only one of them; the fail handlers
// forward to the win ones, so both layouts follow the same rules.
void Panel_Finish::OnInit() {
    PopupButton::Bind(*this, _3awardBtn.Get(), kCollectSound, [this] { OnClick3AwardBtn(); });
    PopupButton::Bind(*this, _1awardBtn.Get(), kCollectSound, [this] { OnClick1AwardBtn(); });
    PopupButton::Bind(*this, fail_3awardBtn.Get(), kCollectSound, [this] { FailOnClick3AwardBtn(); });
    PopupButton::Bind(*this, fail_1awardBtn.Get(), kCollectSound, [this] { FailOnClick1AwardBtn(); });
    GameResponse::OnGameOver.Subscribe(*this, [this](bool success) { OnGameOver(success); });
    GameResponse::OnCalculateAward_Man.Subscribe(*this,
                                                 [this](const ManGameResult& r) { OnCalculateAward_Man(r); });
    GameResponse::OnCalculateAward_Ghost.Subscribe(
        *this, [this](const GhostGameResult& r) { OnCalculateAward_Ghost(r); });
    // A match that ends without a result of its own must not show or pay the last one.
    GameResponse::OnBeforeStartGame.Subscribe(*this, [this] {
        // Default results go through the normal handlers, so the rows, the coin amount and the MVP
        // flag are reset together for both sides.
        OnCalculateAward_Man({});
        OnCalculateAward_Ghost({});
    });
}

// Shares current_specialCoin and isMvp with the ghost handler, so whichever result was raised last
// is the one that gets paid. The other figures are kept nowhere but in their rows.
void Panel_Finish::OnCalculateAward_Man(const ManGameResult& result) {
    current_specialCoin = result.earnSpecial;
    isMvp = result.isMvp;
    SetNumber(mLifeItemCoin, result.coin);
    SetNumber(mLifeItemOutputDamage, result.outputDamage);
    SetNumber(mLifeItemTakeDamage, result.takeDamage);
    SetNumber(mLifeItemEarnCoin, current_specialCoin);
}

void Panel_Finish::OnCalculateAward_Ghost(const GhostGameResult& result) {
    current_specialCoin = result.earnSpecial;
    isMvp = result.isMvp;
    SetNumber(mLifeItemKillNumber_Ghost, result.killNumber);
    SetNumber(mLifeItemOutputDamage_Ghost, result.outputDamage);
    SetNumber(mLifeItemTakeDamage_Ghost, result.takeDamage);
    SetNumber(mLifeItemEarnCoin_Ghost, current_specialCoin);
}

void Panel_Finish::OnBeforeShow(const framework::Qir_WindowParamPtr&) {
    // The same window can be shown again after a later match; without this reset its buttons would
    // stay dead from the second showing on.
    m_processedResult = false;
    ShowLevel();
    const bool man = GameMain::Instance()->IsManControl();
    SetShown(manGameRecordRoot, man);
    SetShown(ghostGameRecordRoot, !man);
    BootWindows::Hide("Panel_OnlineExitGame");
    BootWindows::Hide("Panel_OnlineKilledGame");
}

// Reads the level from the save at each showing. Without a save the lower label gets level 0.
void Panel_Finish::ShowLevel() {
    const GameData* save = MenuServices::SaveData();
    LevelBar::Show(save, ExpImg.Get(), currentLvText.Get(), nextLvText.Get());
    LevelBar::ShowLevel(currentLvTextDown.Get(), save ? save->Level : 0);
}

// Picks the layout and the head to put in it. The head belongs to the look chosen in the save for
// the side just played, or to look 0 when there is no save.
void Panel_Finish::OnGameOver(bool success) {
    SetShown(winRoot, success);
    SetShown(failRoot, !success);
    const bool man = GameMain::Instance()->IsManControl();
    const ConfigController* config = ConfigController::Instance();
    const GameData* save = MenuServices::SaveData();
    SpriteRef head;
    if (man) {
        if (const CharactorConfig* look = config->GetCharactor(save ? save->CharactorChoiceID : 0))
            head = look->headSprite;
    } else if (const GhostCharactorConfig* look = config->GetGhostCharactor(save ? save->GhostChoiceID : 0)) {
        head = look->headSprite;
    }
    // Only the identity item of the visible layout is filled. A look that was not found, or one
    // without a head sprite, passes a null picture.
    if (Identify_finishItem* identity = (success ? winIdentify : failIdentify).Get())
        identity->SetItem(head.IsEmpty() ? nullptr : MenuServices::UiSprite(head.name), man, false);
}

// The order of the steps matters. The finish count has to go up before the unlock check reads it,
// and the save comes after the count, the coins and the unlock flag have changed, so a single
// write holds them all.
void Panel_Finish::OnAfterShow(const framework::Qir_WindowParamPtr&) {
    MenuServices::PlaySound(kShowSound);
    if (framework::QirMusicMgr* music = framework::QirMusicMgr::InstanceNotAutoCreate()) music->StopBGM();
    // Saturating keeps a count at its maximum from wrapping to a negative number, which would fall
    // below the unlock threshold.
    if (GameData* save = MenuServices::SaveData()) save->FinishGameCount = engine::SaturatingAdd(save->FinishGameCount, 1);
    // Before any popup over this screen, so none can cost the player the match's coins.
    MatchSettlement::CreditSpecialCoin(current_specialCoin, false);
    CheckNeedShowUnLockGhostTip();
    MenuServices::Save();
    if (framework::UIManager* ui = framework::UIManager::Instance())
        ui->StartRoutine(OfferRatingWhenDue(kRatingPromptDelaySeconds));
}

void Panel_Finish::CheckNeedShowUnLockGhostTip() {
    GameData* save = MenuServices::SaveData();
    // With kGhostModeUnlockAfter at 2, counts 1 and 2 return here and the third finished match,
    // count 3, goes on to unlock. The saved flag keeps the tip from coming up again after later
    // matches.
    if (!save || save->FinishGameCount <= kGhostModeUnlockAfter || save->isGhostModeUnLock) return;
    save->isGhostModeUnLock = true;
    BootWindows::Show("Panel_GhostUnLockTip");
}

void Panel_Finish::OnClick3AwardBtn() {
    if (m_processedResult) return;
    // The callback may run long after this call, when the window could be gone; the handle then
    // gives null, where a captured this would dangle.
    engine::Handle<Panel_Finish> self(this);
    // Only a video watched to its end triples the coins; one closed early leaves the choice open.
    RewardedVideo::Watch(AdVideoSceneName::结算三倍领取, [self] {
        if (Panel_Finish* finish = self.Get()) finish->ProcessResult(true);
    });
}

void Panel_Finish::OnClick1AwardBtn() {
    if (m_processedResult) return;
    // Comes after the guard, so a further click once the result is processed does not reach the
    // interstitial point again.
    InterstitialPoint::Reach(AdInsertSceneName::游戏结算插屏);
    ProcessResult(false);
}

void Panel_Finish::ProcessResult(bool watchedRewardedAd) {
    // Checked here as well as in the click handlers, because a video's callback arrives later and
    // the flag may have been set since the click.
    if (m_processedResult) return;
    // Set before Hide and Show, so that a call they might lead back to returns at once.
    m_processedResult = true;
    Hide();
    BootWindows::Show("Panel_Main");
    // The coins were credited when the screen opened; a watched video adds what triples them.
    if (watchedRewardedAd) MatchSettlement::CreditRewardedAdExtra(current_specialCoin);
}

}  // namespace hushvale
