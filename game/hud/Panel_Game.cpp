/*
 * Runs the match HUD: it listens to the match's notifications, shows purse, countdowns, tips and
 * heads, and carries out what the player taps in the build and upgrade menus. A tapped place is
 * remembered as current_room and current_place, and buying, upgrading and removing check that pair
 * again before they act on it. Changes to the room go through its BuildController, after which the
 * purse is redrawn and the build-finished notification is raised. Opening or closing a menu also
 * moves the door buttons, whose resting positions must be recorded in OnInit before the first such
 * move. Countdowns and button cooldowns run as routines on this panel and stop when it hides.
 */
#include "game/hud/Panel_Game.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/routines/Wait.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/audio/QirMusicMgr.h"
#include "framework/input/Qir_UIClickListener.h"
#include "framework/windows/UIManager.h"
#include "game/data/ConfigController.h"
#include "game/data/GameSaveController.h"
#include "game/data/LocalizationMgr.h"
#include "game/data/LocalizationText.h"
#include "game/data/MetaConfigs.h"
#include "game/data/PropConfig.h"
#include "game/economy/BuildController.h"
#include "game/hud/BuildPanel.h"
#include "game/hud/CooldownMask.h"
#include "game/hud/DestroyItemUI.h"
#include "game/hud/GhostHeadItem.h"
#include "game/hud/HudComponentTypes.h"
#include "game/hud/ImgStateCtr.h"
#include "game/hud/Panel_AngelShieldPop.h"
#include "game/hud/PlayerRoom.h"
#include "game/hud/PropInfoText.h"
#include "game/hud/RewardedVideo.h"
#include "game/hud/SmallHeadItem.h"
#include "game/hud/UpLevelPanel.h"
#include "game/match/BootWindows.h"
#include "game/match/EnumNames.h"
#include "game/match/GameMain.h"
#include "game/match/GameResponse.h"
#include "game/match/GameUtil.h"
#include "game/match/MatchInfo.h"
#include "game/match/OneNightController.h"
#include "game/presentation/GameEffController.h"
#include "game/presentation/SetShown.h"
#include "game/services/EventMgr.h"
#include "game/survivors/BaseCharactor.h"
#include "game/world/BGColliderCheck.h"
#include "game/world/DoorPropObj.h"
#include "game/world/RoomController.h"
#include "game/world/UpLevelPlaceObj.h"

namespace hushvale {
namespace {

constexpr std::string_view kMatchMusic = "游戏bgm";
constexpr std::string_view kMatchStartSound = "开局音效";
constexpr std::string_view kBeepSound = "倒计时be";
constexpr std::string_view kGhostOutSound = "鬼出现";
// The countdown box's heading: the survivor waits for the ghost, the ghost-mode player is it.
constexpr std::string_view kGhostComingHeading = "Dream Hunter arrives in";
constexpr std::string_view kYouComeOutHeading = "You come out in";
constexpr std::string_view kBuildSound = "建造";
constexpr std::string_view kUpgradeSound = "升级";
constexpr std::string_view kRefusedSound = "提示条件不足";
constexpr std::string_view kSelectSound = "CommonSelect #1";
constexpr std::string_view kRepairBench = "维修台";
// Shown and hidden as a pair, and only when the player does not control a survivor.
constexpr std::array<std::string_view, 2> kGhostWindows{"Panel_GhostSkill", "Panel_GhostProp"};

struct EventTip {
    GameEvent gameEvent;
    std::string_view key;
};
// GhostKillPeople has no row because its text depends on who was caught; OnGameEvent builds it. An
// event without a row shows no tip. Keep the array size equal to the number of rows: a larger size
// would add blank entries that still compile.
constexpr std::array<EventTip, 5> kEventTips{{
    {GameEvent::GhostComing, "The Dream Hunter entered the dormitory"},
    {GameEvent::GhostCrazy, "The Dream Hunter goes berserk"},
    {GameEvent::GhostFrezze, "The Dream Hunter shock"},
    {GameEvent::GhostRunAway, "The Dream Hunter escaped"},
    {GameEvent::GhostDefeated, "The Dream Hunter defeated"},
}};

std::string Text(std::string_view key) {
    return LocalizationMgr::GetString(key);
}

// Without a music manager the clip is skipped and the caller carries on.
void PlaySound(std::string_view clip) {
    if (auto* music = framework::QirMusicMgr::Instance()) music->PlaySound2D(clip);
}

void SetLabel(const engine::Handle<engine::Text>& label, const std::string& text) {
    if (engine::Text* shown = label.Get()) shown->SetText(text);
}

// A figure of the top bar is its label's group, icon and all.
void SetFigureShown(const engine::Handle<engine::Text>& label, bool shown) {
    const engine::Text* text = label.Get();
    if (engine::Transform* group = text ? text->transform().parent() : nullptr) group->gameObject().SetActive(shown);
}

// Special props and the repair bench come from the player's bought stock.
bool IsStockItem(std::string_view propName) {
    const std::optional<PropType> type = ParseEnum<PropType>(propName);
    // The bench is matched by name, so it counts as stock whether or not its name parses as a
    // PropType.
    return propName == kRepairBench || (type && GameMain::IsSpecialProp(*type));
}

// `change` is 1 for a build and -1 for a removal, so building three props and removing one adds 2.
// Upgrades are not counted. The match total and the saved record are updated independently, and
// either is skipped when its owner is absent.
void CountBuild(int change) {
    if (GameMain* match = GameMain::InstanceNotAutoCreate())
        match->SetTotalBuild(match->TotalBuild() + change);
    if (GameSaveController* save = GameSaveController::Instance())
        save->GData().AddLifeStoryRecord(StoryType::道具建造总数, change);
}

void ShowGhostWindows(bool shown) {
    for (std::string_view window : kGhostWindows) {
        if (shown)
            BootWindows::Show(window);
        else
            BootWindows::Hide(window);
    }
}

}  // namespace

void Panel_Game::Register(engine::ComponentRegistry& registry) {
    registry.Register<Panel_Game>("Panel_Game")
        .Field("levelCountDownRoot", &Panel_Game::levelCountDownRoot)
        .Field("levelCountDownText", &Panel_Game::levelCountDownText)
        .Field("buildRootRect", &Panel_Game::buildRootRect)
        .Field("upgradeRootRect", &Panel_Game::upgradeRootRect)
        .Field("mUpLevelPanel", &Panel_Game::mUpLevelPanel)
        .Field("mTopBtnList", &Panel_Game::mTopBtnList)
        .Field("mBuildList", &Panel_Game::mBuildList)
        .Field("defaultBuildPanel", &Panel_Game::defaultBuildPanel)
        .Field("defaultTopBtn", &Panel_Game::defaultTopBtn)
        .Field("tipObj", &Panel_Game::tipObj)
        .Field("tipText", &Panel_Game::tipText)
        .Field("coinText", &Panel_Game::coinText)
        .Field("powerText", &Panel_Game::powerText)
        .Field("backBtn", &Panel_Game::backBtn)
        .Field("backCountText", &Panel_Game::backCountText)
        .Field("manHeadItemList", &Panel_Game::manHeadItemList)
        .Field("ghostHeadItemList", &Panel_Game::ghostHeadItemList)
        .Field("mRepairBtn", &Panel_Game::mRepairBtn)
        .Field("mRepairCDImg", &Panel_Game::mRepairCDImg)
        .Field("mShildBtn", &Panel_Game::mShildBtn)
        .Field("mShildBtnCDImg", &Panel_Game::mShildBtnCDImg)
        .Field("menuCatcher", &Panel_Game::menuCatcher)
        .Field("CountDown", &Panel_Game::CountDown);
    // Registering the panel brings along the types of its entries, tabs and heads, so a caller
    // needs only this one call.
    HudComponentTypes::Register(registry);
}

void Panel_Game::OnInitProperty(framework::UIWindowProperty& property) {
    property.windowType = framework::UIWindowType::Normal;
    property.navigatesByKeys = false;  // the arrows and the stick walk the survivor
}

// ---- Set-up ----------------------------------------------------------------------------

// The template keeps every part active, so each wakes (entries read their props, heads
// listen) when the window is made; what waits for the match is hidden here.
void Panel_Game::OnInit() {
    SubscribeMatch();
    WireButtons();
    SetShown(tipObj, false);
    // The resting positions are read before HideMenus runs, because hiding a menu calls
    // PlaceDoorButtons, which writes positions computed from them. In the other order the buttons
    // would be moved before their authored places were known.
    if (const auto* repair = mRepairBtn.Get() ? mRepairBtn->GetComponent<engine::RectTransform>() : nullptr)
        m_repairRest = repair->anchoredPosition();
    if (const auto* shield = mShildBtn.Get() ? mShildBtn->GetComponent<engine::RectTransform>() : nullptr)
        m_shieldRest = shield->anchoredPosition();
    HideMenus();
    // Heads stay hidden until OnSetSmallHead fills them and shows those whose slot is taken.
    for (const auto& head : manHeadItemList) SetShown(head, false);
    for (const auto& head : ghostHeadItemList) SetShown(head, false);
}

// Connects the match's notifications to this panel's handlers. The handlers for tapped places
// receive taps from any room and do their own filtering.
void Panel_Game::SubscribeMatch() {
    GameResponse::OnBuildPropOnUpLevelPlace.Subscribe(
        *this, [this](RoomController* room, UpLevelPlaceObj* place) { OnClickUpLevelPlace(room, place); });
    GameResponse::OnUpGradePropOnUpLevelPlace.Subscribe(
        *this,
        [this](RoomController* room, UpLevelPlaceObj* place) { OnUpGradePropOnUpLevelPlace(room, place); });
    GameResponse::OnClickBG.Subscribe(*this, [this] { HideMenus(); });
    GameResponse::OnGameCoinChange.Subscribe(*this,
                                             [this](int coin, int power) { OnCoinChange(coin, power); });
    GameResponse::OnSetSmallHead.Subscribe(
        *this, [this](const std::vector<MatchInfo>& survivors, const std::vector<MatchInfo>& ghosts) {
            OnSetSmallHead(survivors, ghosts);
        });
    GameResponse::OnGameEvent.Subscribe(*this, [this](GameEvent gameEvent) { OnGameEvent(gameEvent); });
    GameResponse::OnGhostUpGradeEvent.Subscribe(*this, [this](int level) { OnGhostUpGradeEvent(level); });
    GameResponse::OnMainCharactorAttachRoom.Subscribe(*this, [this] { ShowDoorButtons(); });
    // The outcome is ignored here: the panel only needs to stop its stage timer. LevelCountDown
    // raises this same notification when time runs out, so the handler also runs for the panel's
    // own signal.
    GameResponse::OnGameOver.Subscribe(*this, [this](bool) { OnGameOver(); });
}

void Panel_Game::WireButtons() {
    for (const auto& handle : mTopBtnList) {
        ImgStateCtr* tab = handle.Get();
        if (!tab) continue;
        // The click handler keeps a handle rather than the raw pointer and resolves it on each
        // click, so a tab that no longer exists is ignored.
        const engine::Handle<ImgStateCtr> tabHandle(tab);
        framework::Qir_UIClickListener::Get(&tab->gameObject())
            ->onClick()
            .Subscribe(*this, [this, tabHandle](engine::GameObject&, engine::PointerEventData&) {
                if (ImgStateCtr* clicked = tabHandle.Get()) OnClickTopItem(*clicked);
            });
    }
    if (engine::Button* back = backBtn.Get()) back->onClick().Subscribe(*this, [this] { OpenPause(); });
    if (engine::GameObject* catcher = menuCatcher.Get())
        framework::Qir_UIClickListener::Get(catcher)->onClick().Subscribe(
            *this, [this](engine::GameObject&, engine::PointerEventData&) { HideMenus(); });
    if (engine::Button* repair = mRepairBtn.Get())
        repair->onClick().Subscribe(*this, [this] { OnClickRepairBtn(); });
    if (engine::Button* shield = mShildBtn.Get())
        shield->onClick().Subscribe(*this, [this] { OnClickShildBtn(); });
}

void Panel_Game::OnBeforeShow(const framework::Qir_WindowParamPtr&) {
    ShowPurse();
    ResetDoorButtons();
    for (const auto& handle : mBuildList) {
        // The root is handed over before any panel is shown, since a shown panel sets the height
        // of that root.
        if (BuildPanel* panel = handle.Get()) panel->SetParentRoot(buildRootRect.Get());
    }
    SelectTab(defaultTopBtn.Get());
    for (const auto& handle : mBuildList) {
        // Exactly the default panel is opened, matching the tab selected above, so the menu is
        // ready when the first place is tapped.
        if (BuildPanel* panel = handle.Get()) panel->Show(panel == defaultBuildPanel.Get());
    }
    // Choosing the default tab and panel only prepares the menu; both menus start closed.
    HideMenus();
    const GameMain* match = GameMain::InstanceNotAutoCreate();
    if (match && !match->IsManControl()) ShowGhostWindows(true);
    if (auto* canvas = gameObject().GetComponent<engine::RectTransform>()) OpeniPhoneX(*canvas);
}

void Panel_Game::OnAfterShow(const framework::Qir_WindowParamPtr&) {
    StartRoutine(StartCountDown());
    if (auto* music = framework::QirMusicMgr::Instance()) music->PlayBGM(kMatchMusic);
    PlaySound(kMatchStartSound);
    const GameMain* match = GameMain::InstanceNotAutoCreate();
    // Only a OneLevel match has a time limit; in other matches the timer box is hidden and no
    // timer routine starts.
    const bool stage = match && match->mLevelType == LevelType::OneLevel;
    SetShown(levelCountDownRoot, stage);
    if (stage) StartStageTimer();
}

void Panel_Game::OnBeforeHide(const framework::Qir_WindowParamPtr&) {
    const GameMain* match = GameMain::InstanceNotAutoCreate();
    if (match && !match->IsManControl()) ShowGhostWindows(false);
    // This ends the countdowns and also any door-button cooldown, because those run on this panel
    // too.
    StopAllRoutines();
    // A routine stopped from outside does not reach the line that clears its id, so it is cleared
    // here. Otherwise a later OnGameOver would try to stop a timer that is gone.
    StartLevelCountDown_Routine = 0;
    // Killing the sequence also drops the callback that would have hidden the banner, so the
    // banner is hidden by hand right after.
    myTipSq.Kill();
    SetShown(tipObj, false);
    for (const auto& handle : manHeadItemList) {
        if (SmallHeadItem* head = handle.Get()) head->Clear();
    }
    HideMenus();
}

void Panel_Game::OpenPause() {
    PlaySound(kSelectSound);
    BootWindows::Show("Panel_Pause");
}

// The back key closes an open menu first, and only a further press opens the pause window. It does
// so only while the back button is visible, so the key offers nothing the screen does not.
void Panel_Game::OnMatchBackKey() {
    if (IsBuildMenuShown() || IsUpgradeMenuShown()) {
        HideMenus();
        return;
    }
    if (engine::Button* back = backBtn.Get(); back && back->gameObject().activeInHierarchy()) OpenPause();
}

// ---- Countdowns ------------------------------------------------------------------------

engine::Routine Panel_Game::StartCountDown() {
    const engine::Handle<engine::GameObject> box(CountDownBox());
    // The heading is set before the box appears, so the player sees the right line from the first
    // frame.
    ShowCountDownHeading();
    SetShown(box, true);
    // Each wait is aimed at a moment counted from this one start time. Waiting one second after
    // each wake-up instead would add up the frame overshoot and make the countdown drift.
    const double start = engine().time().timeAsDouble();
    for (int second = CountDown; second >= 0; --second) {
        SetLabel(backCountText, std::to_string(second));
        if (second <= kCountDownBeepFrom) PlaySound(kBeepSound);
        // With CountDown at 10, the 10 is held until start + 1 and the 0 until start + 11. Zero is
        // therefore shown for a full second, and the ghost leaves CountDown + 1 seconds after the
        // start.
        engine::Wait tick = GameUtil::UntilGameTime(engine().time(), start + (CountDown - second + 1));
        co_yield std::move(tick);
    }
    GameResponse::OnGhostMoveOut.Raise();
    SetShown(box, false);
    PlaySound(kGhostOutSound);
    // The handler is called directly rather than through the notification, so this line only shows
    // this panel's tip. Others learn of the ghost's exit from OnGhostMoveOut above.
    OnGameEvent(GameEvent::GhostComing);
}

void Panel_Game::ShowCountDownHeading() const {
    const engine::GameObject* box = CountDownBox();
    auto* heading = box ? box->GetComponentInChildren<LocalizationText>(true) : nullptr;
    if (!heading) return;
    const GameMain* match = GameMain::InstanceNotAutoCreate();
    heading->SetKeyString(match && match->IsGhostMode() ? kYouComeOutHeading : kGhostComingHeading);
}

// The box is found as the parent of the number label, so the template must keep the label directly
// under it. A missing label or parent gives null.
engine::GameObject* Panel_Game::CountDownBox() const {
    const engine::Text* number = backCountText.Get();
    engine::Transform* box = number ? number->transform().parent() : nullptr;
    return box ? &box->gameObject() : nullptr;
}

void Panel_Game::StartStageTimer() {
    const OneNightController* stages = OneNightController::Instance();
    const Stage* stage = stages ? stages->CurrentStage() : nullptr;
    levelSecond = stage ? stage->stageTimeMax : 0;
    ShowStageTime();
    StartLevelCountDown_Routine = StartRoutine(LevelCountDown());
}

void Panel_Game::ShowStageTime() {
    SetLabel(levelCountDownText, GameUtil::sec_to_hms(levelSecond));
}

engine::Routine Panel_Game::LevelCountDown() {
    const double start = engine().time().timeAsDouble();
    // With 3 seconds left, the waits end at start + 1, + 2 and + 3 and the label reads 2, 1 and 0;
    // then the loop ends and the match is over.
    for (int elapsed = 1; levelSecond > 0; ++elapsed) {
        engine::Wait tick = GameUtil::UntilGameTime(engine().time(), start + elapsed);
        co_yield std::move(tick);
        --levelSecond;
        ShowStageTime();
    }
    // The id is cleared before the notification goes out. This panel listens to it as well, and
    // with the id still set OnGameOver would stop the very routine that is raising it.
    StartLevelCountDown_Routine = 0;
    GameResponse::OnGameOver.Raise(true);
}

void Panel_Game::OnGameOver() {
    // An id of 0 means that no stage timer is running, as in matches without one or once the timer
    // has run out.
    if (StartLevelCountDown_Routine == 0) return;
    StopRoutine(StartLevelCountDown_Routine);
    StartLevelCountDown_Routine = 0;
}

// ---- The top bar, news and heads -------------------------------------------------------

// The open menu's buy buttons follow the counter in the same frame.
void Panel_Game::OnCoinChange(int coin, int power) {
    SetLabel(coinText, std::to_string(coin));
    SetLabel(powerText, std::to_string(power));
    RefreshState();
}

// Coins and power are the student's: the ghost's screen has neither.
void Panel_Game::ShowPurse() {
    const GameMain* match = GameMain::InstanceNotAutoCreate();
    // Without a match the purse is shown as for a student.
    const bool student = !match || match->IsManControl();
    SetFigureShown(coinText, student);
    SetFigureShown(powerText, student);
    const BaseCharactor* survivor = PlayerRoom::Survivor();
    // The balances are read straight from the survivor, so the labels are right even before a
    // change has been announced. Without a survivor both read 0. Going through OnCoinChange
    // refreshes the menus as well.
    OnCoinChange(survivor ? survivor->Coin() : 0, survivor ? survivor->Power() : 0);
}

// Shows one tip at a time: a new one replaces the text and restarts the timing. The banner scales
// to kTipPressScale and back, holds, then hides, which takes twice kTipPressSeconds plus
// kTipHoldSeconds.
void Panel_Game::ShowTip(const std::string& text) {
    engine::GameObject* banner = tipObj.Get();
    if (!banner) return;
    banner->SetActive(true);
    SetLabel(tipText, text);
    // The earlier sequence must go first, or its closing callback would hide the new tip too soon.
    myTipSq.Kill();
    engine::Transform& bannerTransform = banner->transform();
    // A killed sequence can leave the banner in the middle of its press, so the scale is put back
    // before the new one starts.
    bannerTransform.SetLocalScale(engine::Vector3::One());
    const engine::Handle<engine::GameObject> bannerHandle(banner);
    myTipSq = engine::Tween::NewSequence();
    myTipSq.Append(engine::Tween::Scale(bannerTransform, kTipPressScale, kTipPressSeconds))
        .Append(engine::Tween::Scale(bannerTransform, 1.0f, kTipPressSeconds))
        .AppendInterval(kTipHoldSeconds)
        .AppendCallback([bannerHandle] {
            // The callback runs later, so it resolves a handle and does nothing if the banner is
            // gone by then.
            if (engine::GameObject* shown = bannerHandle.Get()) {
                shown->transform().SetLocalScale(engine::Vector3::One());
                shown->SetActive(false);
            }
        })
        .SetTarget(*banner);
}

bool Panel_Game::IsTipShown() const {
    const engine::GameObject* banner = tipObj.Get();
    return banner && banner->activeSelf();
}

std::string Panel_Game::TipText() const {
    const engine::Text* label = tipText.Get();
    return label ? label->text() : std::string();
}

void Panel_Game::OnGameEvent(GameEvent gameEvent) {
    if (gameEvent == GameEvent::GhostKillPeople) {
        const GameMain* match = GameMain::InstanceNotAutoCreate();
        const BaseCharactor* mine = match ? match->MineManCharactor() : nullptr;
        // `mine` can only be set when there is a match, which is why `match` is used here without
        // a test of its own.
        if (mine && match->lastKillPeople.isMine) {
            // The player's own end has its own wording, chosen by whether the survivor was
            // attached to a room.
            ShowTip(Text(mine->IsAttachRoom() ? kCaughtInBedTip : kCaughtInTheHallTip));
            return;
        }
        const std::string name = match ? match->lastKillPeople.NickName : std::string();
        ShowTip(Text("Player:") + " " + name + " " + Text("has been eliminated!"));
        return;
    }
    const auto tip = std::find_if(kEventTips.begin(), kEventTips.end(), [gameEvent](const EventTip& entry) {
        return entry.gameEvent == gameEvent;
    });
    if (tip != kEventTips.end()) ShowTip(Text(tip->key));
}

void Panel_Game::OnGhostUpGradeEvent(int level) {
    ShowTip(Text("Dream Hunter Upgrades:") + " Lv" + std::to_string(level));
}

void Panel_Game::OnSetSmallHead(const std::vector<MatchInfo>& survivors,
                                const std::vector<MatchInfo>& ghosts) {
    // Entries and heads are paired by index up to the shorter list: six survivors on five heads
    // fill the first five. Heads beyond the list keep their present state.
    for (size_t i = 0; i < survivors.size() && i < manHeadItemList.size(); ++i) {
        SmallHeadItem* head = manHeadItemList[i].Get();
        if (!head) continue;
        head->SetItem(survivors[i], survivors[i].isMine);
        // An unfilled slot still gets its data, but its head stays hidden.
        head->gameObject().SetActive(survivors[i].IsFill);
    }
    for (size_t i = 0; i < ghosts.size() && i < ghostHeadItemList.size(); ++i) {
        GhostHeadItem* head = ghostHeadItemList[i].Get();
        if (!head) continue;
        head->SetItem(ghosts[i], ghosts[i].isMine);
        head->gameObject().SetActive(ghosts[i].IsFill);
    }
}

// ---- The door buttons ------------------------------------------------------------------

UpLevelPanel* Panel_Game::UpgradePanel() const {
    return mUpLevelPanel.Get();
}

engine::Button* Panel_Game::RepairButton() const {
    return mRepairBtn.Get();
}

engine::Button* Panel_Game::ShieldButton() const {
    return mShildBtn.Get();
}

// Puts the door buttons into their state before the player has a room: masks full but hidden, and
// both buttons hidden. ShowDoorButtons brings the buttons back once the survivor attaches to a
// room.
void Panel_Game::ResetDoorButtons() {
    for (const auto& cooldown : {mRepairCDImg, mShildBtnCDImg}) {
        if (engine::Image* image = cooldown.Get()) image->SetFillAmount(1.0f);
        SetShown(cooldown, false);
    }
    SetShown(mRepairBtn, false);
    SetShown(mShildBtn, false);
}

void Panel_Game::ShowDoorButtons() {
    for (const auto& handle : {mRepairBtn, mShildBtn}) {
        SetShown(handle, true);
        // A cooldown cut short by hiding the panel never reaches its last step and leaves its
        // button disabled, so the buttons are enabled again here.
        if (engine::Button* button = handle.Get()) button->SetInteractable(true);
    }
}

void Panel_Game::OnClickRepairBtn() {
    const RoomController* room = PlayerRoom::Room();
    const RoomPropsObj* door = room ? room->DoorObj() : nullptr;
    // A repair on a whole door would only spend the cooldown.
    if (door && door->Blood() >= door->TotalBlood()) {
        ShowTip(Text(kDoorWholeTip));
        PlaySound(kRefusedSound);
        return;
    }
    StartDoorButtonCooldown(mRepairBtn, mRepairCDImg);
    // The panel does not touch the door's blood itself; it only announces the request.
    GameResponse::OnUserClickRepair.Raise();
}

// The tap opens the confirmation, its use button starts the video, and the callback given to the
// video raises the shield. SetData both stores the callback and shows the popup.
void Panel_Game::OnClickShildBtn() {
    PlaySound(kSelectSound);
    auto* ui = framework::UIManager::Instance();
    auto* offer = ui ? ui->GetWindow<Panel_AngelShieldPop>(true) : nullptr;
    if (!offer) return;
    // The callbacks can run long after this method returns, so they hold a handle to the panel
    // instead of `this`.
    const engine::Handle<Panel_Game> self(this);
    offer->SetData([self] {
        RewardedVideo::Watch(AdVideoSceneName::天使之盾, [self] {
            Panel_Game* hud = self.Get();
            // Room and door are looked up when the callback runs, not when the button was tapped,
            // because either can change during the video.
            RoomController* room = PlayerRoom::Room();
            auto* door = room ? dynamic_cast<DoorPropObj*>(room->DoorObj()) : nullptr;
            if (!hud || !door) return;
            // The cooldown starts only here, so cancelling the popup costs the player nothing.
            hud->StartDoorButtonCooldown(hud->mShildBtn, hud->mShildBtnCDImg);
            door->Shield(kShieldSeconds);
        });
    });
}

void Panel_Game::StartDoorButtonCooldown(const engine::Handle<engine::Button>& button,
                                         const engine::Handle<engine::Image>& cooldown) {
    // Each button gets a routine of its own, so the two cooldowns can overlap; both last
    // kDoorButtonCooldown.
    StartRoutine(CooldownMask::Run(engine().time(), button, cooldown, kDoorButtonCooldown));
}

// ---- The build and upgrade menus -------------------------------------------------------

bool Panel_Game::IsBuildMenuShown() const {
    const engine::RectTransform* root = buildRootRect.Get();
    return root && root->gameObject().activeSelf();
}

bool Panel_Game::IsUpgradeMenuShown() const {
    const engine::RectTransform* root = upgradeRootRect.Get();
    return root && root->gameObject().activeSelf();
}

void Panel_Game::ShowBuildMenu(bool shown) {
    SetShown(buildRootRect, shown);
    // The door buttons are placed again after every change of a menu, since their height depends
    // on which menus are open.
    PlaceDoorButtons();
}

void Panel_Game::ShowUpgradeMenu(bool shown) {
    SetShown(upgradeRootRect, shown);
    PlaceDoorButtons();
}

// Lifts both door buttons by the same amount, so they clear the open menu and keep their spacing.
// Say they rest at 100 and 140 and the gap is 20: a menu 300 high gives a lift of 300 + 20 - 100 =
// 220, so they stand at 320 and 360. A menu 50 high gives -30, which is cut to 0. With no menu
// open they return to their resting places.
void Panel_Game::PlaceDoorButtons() {
    float menuTop = 0.0f;
    for (const auto& menu : {buildRootRect, upgradeRootRect}) {
        const engine::RectTransform* root = menu.Get();
        // Switching menus can leave both open for a moment, so the taller one counts until the
        // other is closed.
        if (root && root->gameObject().activeSelf()) menuTop = std::max(menuTop, root->sizeDelta().y);
    }
    const float lowest = std::min(m_repairRest.y, m_shieldRest.y);
    const float lift = menuTop > 0.0f ? std::max(0.0f, menuTop + kDoorButtonsOverMenu - lowest) : 0.0f;
    // The position is computed from the recorded rest rather than the present one, so repeated
    // calls do not add up.
    if (auto* repair = mRepairBtn.Get() ? mRepairBtn->GetComponent<engine::RectTransform>() : nullptr)
        repair->SetAnchoredPosition(m_repairRest + engine::Vector2{0.0f, lift});
    if (auto* shield = mShildBtn.Get() ? mShildBtn->GetComponent<engine::RectTransform>() : nullptr)
        shield->SetAnchoredPosition(m_shieldRest + engine::Vector2{0.0f, lift});
}

void Panel_Game::ShowBackgroundCatcher(bool shown) {
    SetShown(menuCatcher, shown);
    // The tapped place's frame goes with its menu.
    if (RoomController* room = current_room.Get(); room && !shown) room->ShowHighLight(false, {});
    BGColliderCheck* catcher = BGColliderCheck::InstanceNotAutoCreate();
    if (!catcher) return;
    if (shown)
        catcher->Show();
    else
        catcher->gameObject().SetActive(false);
}

// It can be called when nothing is open. The last tapped room and place are kept, so the actions
// that use them check them again.
void Panel_Game::HideMenus() {
    ShowBuildMenu(false);
    ShowUpgradeMenu(false);
    ShowBackgroundCatcher(false);
}

void Panel_Game::RefreshState() {
    for (const auto& handle : mBuildList) {
        BuildPanel* panel = handle.Get();
        // Build panels that are not shown are skipped.
        if (panel && panel->IsShown()) panel->RefreshState();
    }
    if (UpLevelPanel* upgrade = mUpLevelPanel.Get()) upgrade->RefreshState();
}

// Places of other rooms raise the same notifications; only the player's own room builds here.
void Panel_Game::OnClickUpLevelPlace(RoomController* room, UpLevelPlaceObj* place) {
    if (!room || !place || room != PlayerRoom::Room()) return;
    // The pair is stored for OnClickBuyItem, which receives only a prop name and learns from here
    // where to build.
    current_room = room;
    current_place = place;
    ShowBuildMenu(true);
    ShowUpgradeMenu(false);
    ShowBackgroundCatcher(true);
    // The purse or the room may have changed while the menu was closed, so the entries are judged
    // again on opening.
    RefreshState();
}

void Panel_Game::OnUpGradePropOnUpLevelPlace(RoomController* room, UpLevelPlaceObj* place) {
    if (!room || !place || room != PlayerRoom::Room()) return;
    const RoomPropsObj* prop = place->TargetProp();
    const ConfigController* config = ConfigController::Instance();
    if (!prop || !config) return;
    // A prop is at its top when the configuration has no record for the next level; no maximum is
    // stored here.
    const bool hasNext = config->GetSinglePropConfig(prop->PropName(), prop->Level() + 1) != nullptr;
    // A door or bed at its top level has nothing left to offer.
    if (!hasNext && (prop->mPropType() == PropType::铁门 || prop->mPropType() == PropType::小床)) return;
    current_room = room;
    current_place = place;
    ShowBuildMenu(false);
    ShowUpgradeMenu(true);
    ShowBackgroundCatcher(true);
    // A prop at level 3 with a record for level 4 is offered as (4, false). Without that record it
    // is passed as (3, true), so the menu still opens and can offer the removal.
    if (UpLevelPanel* upgrade = mUpLevelPanel.Get())
        upgrade->SetItem(prop->PropName(), hasNext ? prop->Level() + 1 : prop->Level(), !hasNext);
    RefreshState();
}

void Panel_Game::OnClickTopItem(ImgStateCtr& tab) {
    PlaySound(kSelectSound);
    SelectTab(&tab);
    // Tab and panel are linked only by their object names, so renaming either one in the template
    // can break the link.
    OpenSingleBuildUI(tab.gameObject().name());
}

// Tabs are compared by pointer, so a null `selected` leaves every tab unselected.
void Panel_Game::SelectTab(const ImgStateCtr* selected) {
    for (const auto& handle : mTopBtnList) {
        if (ImgStateCtr* tab = handle.Get()) tab->SetState(tab == selected);
    }
}

// Each tab's panel sets the menu's height; the door buttons follow it.
void Panel_Game::OpenSingleBuildUI(std::string_view tabName) {
    for (const auto& handle : mBuildList) {
        // A panel is shown when its name contains the tab's name. No tab name may therefore be
        // part of another category's panel name, or both panels would open.
        if (BuildPanel* panel = handle.Get())
            panel->Show(panel->gameObject().name().find(tabName) != std::string::npos);
    }
    PlaceDoorButtons();
}

// Builds the prop at level 1 on the remembered place, provided the place is still empty and the
// conditions hold. An occupied place is caught before CheckCondition runs, so the menu then closes
// without a tip; an unmet condition is reported through the callback.
void Panel_Game::OnClickBuyItem(std::string_view propName) {
    RoomController* room = current_room.Get();
    UpLevelPlaceObj* place = current_place.Get();
    // The builder stays null when the remembered room is gone or is no longer the player's, and
    // then nothing is built.
    BuildController* builder = room && room == PlayerRoom::Room() ? room->RoomBuildController() : nullptr;
    // The place may have been filled while the menu was open.
    const bool canBuild =
        builder && place && place->CheckEmpty() &&
        builder->CheckCondition(propName, 1, [this](PriceType type, const std::string& name, int level) {
            OnBuildOrUpgradeFail(type, name, level);
        });
    if (canBuild) {
        // Stock is spent only after every check has passed, so a refused purchase takes nothing
        // from it.
        if (IsStockItem(propName)) {
            if (GameSaveController* save = GameSaveController::Instance())
                save->GData().RemoveTeconologyNumber(propName);
            if (const std::optional<PropType> type = ParseEnum<PropType>(propName)) EventMgr::SendUseProp(*type);
        }
        CountBuild(1);
        builder->BuildPropInRoom(*place, propName);
        // The purse is redrawn after the builder has done its work, so it shows the balance that
        // remains.
        ShowPurse();
        // Raised once the prop stands, because listeners such as BuildSpecialItemUI count the
        // room's props again at this point.
        GameResponse::OnBuildOrUpgradeFinished.Raise();
        PlaySound(kBuildSound);
        PlayBuildEffect(*place);
    }
    // The menu closes whether or not the prop was built; the tip banner carries the reason for a
    // refusal.
    ShowBuildMenu(false);
    ShowBackgroundCatcher(false);
}

// The shared gate for upgrading and removing: the remembered place is returned only if it is in
// the player's present room and holds a prop that is not dead. The prop may have been destroyed
// while the menu was open.
UpLevelPlaceObj* Panel_Game::PlaceWithLivingProp() const {
    RoomController* room = current_room.Get();
    UpLevelPlaceObj* place = current_place.Get();
    if (!room || !place || room != PlayerRoom::Room()) return nullptr;
    const RoomPropsObj* prop = place->TargetProp();
    return prop && !prop->IsDeath() ? place : nullptr;
}

void Panel_Game::OnClickUpgradeItem(std::string_view propName, bool watchAd) {
    UpLevelPlaceObj* place = PlaceWithLivingProp();
    // A non-null place means that current_room was resolved as well, so it can be used here
    // directly.
    BuildController* builder = place ? current_room->RoomBuildController() : nullptr;
    if (builder) {
        // The target level comes from the prop as it stands now, not from what the menu showed
        // when it opened.
        const int nextLevel = place->TargetProp()->Level() + 1;
        const bool allowed =
            watchAd || builder->CheckCondition(propName, nextLevel,
                                               [this](PriceType type, const std::string& name, int level) {
                                                   OnBuildOrUpgradeFail(type, name, level);
                                               });
        if (allowed) {
            // A watched video skips CheckCondition altogether, both its prices and its required
            // buildings. The flag is passed on so that the builder knows which kind of upgrade
            // this is.
            builder->UpLevelPropInRoom(*place, propName, watchAd);
            ShowPurse();
            GameResponse::OnBuildOrUpgradeFinished.Raise();
            PlaySound(kUpgradeSound);
            PlayBuildEffect(*place);
        }
    }
    ShowBackgroundCatcher(false);
    ShowUpgradeMenu(false);
}

void Panel_Game::OnClickDestroyItem(const SingleProp& singleProp, const PropConfig&) {
    UpLevelPlaceObj* place = PlaceWithLivingProp();
    BuildController* builder = place ? current_room->RoomBuildController() : nullptr;
    if (builder) {
        // Undoes the count made when the prop was built; its upgrades were not counted, so one
        // step is enough at any level.
        CountBuild(-1);
        builder->DestroyPropInRoom(*place);
        GameResponse::OnBuildOrUpgradeFinished.Raise();
        // Taking a prop down raises the same dust as putting it up.
        PlaySound(kBuildSound);
        // The effect is positioned by the place, which remains when its prop has been removed.
        PlayBuildEffect(*place);
        // The remove entry promised half of what the prop's level cost.
        if (BaseCharactor* survivor = PlayerRoom::Survivor()) {
            // Refund halves and rounds down, and coins and power are halved separately: prices of
            // 25 and 8 return 12 and 4.
            survivor->SetCoin(survivor->Coin() + DestroyItemUI::Refund(singleProp.priceCoin));
            survivor->SetPower(survivor->Power() + DestroyItemUI::Refund(singleProp.priceElectricity));
        }
        // Drawn after the refund, so the labels and the menus' entries already include it.
        ShowPurse();
    }
    ShowBackgroundCatcher(false);
    ShowUpgradeMenu(false);
}

// Passed to CheckCondition as its failure callback. Each kind of shortage picks its own tip, and
// the refusal sound follows for all of them.
void Panel_Game::OnBuildOrUpgradeFail(PriceType type, const std::string& propName, int level) {
    switch (type) {
        case PriceType::powerType:
            ShowTip(Text("Lack of lightning, please boost your console"));
            break;
        case PriceType::coinType:
            ShowTip(Text("Lack of coins, please raise the bed"));
            break;
        case PriceType::buildType:
            // The text depends on the prop and the level asked for, so both are passed along; the
            // two price tips need neither.
            ShowTip(PropInfoText::NeedText(propName, level));
            break;
    }
    PlaySound(kRefusedSound);
}

void Panel_Game::PlayBuildEffect(const UpLevelPlaceObj& place) const {
    // Without an effect controller the build simply goes on without its effect.
    if (GameEffController* effects = GameEffController::InstanceNotAutoCreate())
        effects->PlayEff(kBuildEffect, place.transform().position(), 0);
}

}  // namespace hushvale
