/*
 * Runs the main menu: the player picks a side and a look, then starts a match by one of three
 * routes. BuildRows fills a survivor row and a ghost row once, and ShowSide switches between them.
 * The chosen look is read from the save, while the side and level type are written to GameMain
 * before another window opens. The endless and online routes may stop at a video gate, whose event
 * later resumes them. The online route then waits out a timed room search, run by two routines
 * that have to be stopped together, before the lobby opens.
 */
#include "game/menus/Panel_Main.h"

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/routines/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/audio/QirMusicMgr.h"
#include "framework/windows/UIManager.h"
#include "game/data/ConfigController.h"
#include "game/data/GameData.h"
#include "game/match/BootWindows.h"
#include "game/match/GameMain.h"
#include "game/match/GameResponse.h"
#include "game/menus/CharactorChoiceItem.h"
#include "game/menus/GhostChoiceItem.h"
#include "game/menus/MatchHelper.h"
#include "game/menus/MenuServices.h"
#include "game/popups/Panel_Setting.h"
#include "game/popups/PopupButton.h"
#include "game/presentation/SetShown.h"
#include "game/services/EventMgr.h"

namespace hushvale {
namespace {

constexpr std::string_view kMusic = "开场声音";
constexpr std::string_view kStartSound = "开始";
constexpr std::string_view kClickSound = "CommonSelect #1";
constexpr std::string_view kSearchKey = "Looking for a room";
constexpr std::string_view kSearchDot = ". ";

// An empty handle gives null, so an unassigned object reaches the row as a missing place rather
// than being dereferenced here.
engine::Transform* TransformOf(const engine::Handle<engine::GameObject>& object) {
    return object ? &object->transform() : nullptr;
}

// Turns either side's table into the common form LookRow builds from. It works for a config type
// that has ID, uiSprite and animator, and keeps the table's order, which becomes the order of the
// cards.
template <class Config>
std::vector<LookRow::Look> LooksOf(const std::vector<Config>& configs) {
    std::vector<LookRow::Look> looks;
    for (const Config& config : configs) looks.push_back({config.ID, config.uiSprite.name, config.animator});
    return looks;
}

// Dereferenced without a check, so GameMain has to exist before this menu is shown or clicked.
GameMain& Match() {
    return *GameMain::Instance();
}

}  // namespace

void Panel_Main::Register(engine::ComponentRegistry& registry) {
    CharactorChoiceItem::Register(registry);
    GhostChoiceItem::Register(registry);
    registry.Register<Panel_Main>("Panel_Main")
        .Field("settingBtn", &Panel_Main::settingBtn)
        .Field("lifeStoryBtn", &Panel_Main::lifeStoryBtn)
        .Field("shopBtn", &Panel_Main::shopBtn)
        .Field("searchingRoomPanel", &Panel_Main::searchingRoomPanel)
        .Field("searchingRoomText", &Panel_Main::searchingRoomText)
        .Field("cancelSearchBtn", &Panel_Main::cancelSearchBtn)
        .Field("specialCoinText", &Panel_Main::specialCoinText)
        .Field("startBtn_endless", &Panel_Main::startBtn_endless)
        .Field("startBtn_survival", &Panel_Main::startBtn_survival)
        .Field("startBtn_online", &Panel_Main::startBtn_online)
        .Field("startManModeBtn", &Panel_Main::startManModeBtn)
        .Field("startGhostModeBtn", &Panel_Main::startGhostModeBtn)
        .Field("startManModeBtn_StateCtr", &Panel_Main::startManModeBtn_StateCtr)
        .Field("startGhostModeBtn_StateCtr", &Panel_Main::startGhostModeBtn_StateCtr)
        .Field("mChoiceItemParent", &Panel_Main::mChoiceItemParent)
        .Field("mCharactorChoiceItemTemplate", &Panel_Main::mCharactorChoiceItemTemplate)
        .Field("mChoiceItemRoot", &Panel_Main::mChoiceItemRoot)
        .Field("mGhostChoiceItemParent", &Panel_Main::mGhostChoiceItemParent)
        .Field("mGhostChoiceItemTemplate", &Panel_Main::mGhostChoiceItemTemplate)
        .Field("mGhostChoiceItemRoot", &Panel_Main::mGhostChoiceItemRoot)
        .Field("mAnimatorRoot", &Panel_Main::mAnimatorRoot)
        .Field("mGhostAnimatorRoot", &Panel_Main::mGhostAnimatorRoot)
        .Field("ghostBG", &Panel_Main::ghostBG)
        .Field("manBG", &Panel_Main::manBG);
}

void Panel_Main::OnInitProperty(framework::UIWindowProperty& property) {
    property.windowType = framework::UIWindowType::Normal;
    property.bgMaskMode = framework::UIWindowBgMaskMode::Normal;
}

// The rows come first, because OnChangeMode ends in ShowSide, which asks both of them for the
// model they show.
void Panel_Main::OnInit() {
    BuildRows();
    OnChangeMode(GameType::Classic);
    WireButtons();
    GameResponse::OnUserCoinChange.Subscribe(*this,
                                             [this](int specialCoin, int) { SetSpecialCoin(specialCoin); });
    // Raised by the video gates. The online event goes on to the room search and the ghost event
    // straight to the lobby, so neither passes the gate check a second time.
    GameResponse::OnWatchAd2StartOnlineGame.Subscribe(*this, [this] { OnClickStartOnlineBtn(); });
    GameResponse::OnWatchAd2StartGhostGame.Subscribe(*this, [this] { OpenLobby(); });
}

void Panel_Main::BuildRows() {
    const ConfigController& config = *ConfigController::Instance();
    m_manRow.Build(
        scene(), LooksOf(config.GetAllCharactors()),
        {mCharactorChoiceItemTemplate.Get(), TransformOf(mChoiceItemParent), TransformOf(mAnimatorRoot)},
        [this](LookChoiceItem& card) { OnClickCharactorChoice(card); });
    m_ghostRow.Build(scene(), LooksOf(config.GetAllGhostCharactors()),
                     {mGhostChoiceItemTemplate.Get(), TransformOf(mGhostChoiceItemParent),
                      TransformOf(mGhostAnimatorRoot)},
                     [this](LookChoiceItem& card) { OnClickGhostChoice(card); });
    // Hidden once both rows are built, so that the template cards do not stand among the real
    // ones.
    if (auto* card = mCharactorChoiceItemTemplate.Get()) card->gameObject().SetActive(false);
    if (auto* card = mGhostChoiceItemTemplate.Get()) card->gameObject().SetActive(false);
}

void Panel_Main::WireButtons() {
    PopupButton::Bind(*this, startBtn_endless.Get(), kStartSound, [this] { OnClickStartBtn_Endless(); });
    PopupButton::Bind(*this, startBtn_survival.Get(), kStartSound, [this] { OnClickStartBtn_Survival(); });
    PopupButton::Bind(*this, startBtn_online.Get(), kStartSound, [this] { OnClickStartBtn_Online(); });
    PopupButton::Bind(*this, startManModeBtn.Get(), kClickSound, [this] { OnClickStartManModeBtn(); });
    PopupButton::Bind(*this, startGhostModeBtn.Get(), kClickSound, [this] { OnClickStartGhostModeBtn(); });
    PopupButton::Bind(*this, cancelSearchBtn.Get(), kStartSound, [this] { OnCancleStartOnlineBtn(); });
    PopupButton::Bind(*this, lifeStoryBtn.Get(), kClickSound, [this] { OnClickLifeStoryBtn(); });
    PopupButton::Bind(*this, settingBtn.Get(), kClickSound, [this] { OnClicksettingBtn(); });
    PopupButton::Bind(*this, shopBtn.Get(), kClickSound, [this] { OnClickShopBtn(); });
}

// Prepares the menu at each showing: coins, music, the search panel and the visible side. The side
// buttons appear only when the save has ghost mode unlocked; then the menu reopens on the side
// GameMain last held. Without a save it shows the survivor side alone.
void Panel_Main::OnBeforeShow(const framework::Qir_WindowParamPtr&) {
    const GameData* save = MenuServices::SaveData();
    SetSpecialCoin(save ? save->SpecialCoin : 0);
    if (framework::QirMusicMgr* music = framework::QirMusicMgr::InstanceNotAutoCreate())
        music->PlayBGM(kMusic);
    // A finished search leaves its panel on when the lobby opens. It has to be off here, or
    // IsSearchingRoom would stay true and block the next search.
    SetShown(searchingRoomPanel, false);
    if (save && save->isGhostModeUnLock)
        ShowSide(Match().mGameType, true);
    else
        OnlyShowManMode();
}

void Panel_Main::OnAfterShow(const framework::Qir_WindowParamPtr&) {
    // Both rows are refreshed, not just the visible one, so switching sides needs no refresh of
    // its own.
    UpdateCharactorChoiceItem();
    UpdateGhostChoiceItem();
}

void Panel_Main::OnBeforeHide(const framework::Qir_WindowParamPtr&) {
    if (framework::QirMusicMgr* music = framework::QirMusicMgr::InstanceNotAutoCreate()) music->StopBGM();
}

void Panel_Main::SetSpecialCoin(int specialCoin) {
    if (engine::Text* text = specialCoinText.Get()) text->SetText(std::to_string(specialCoin));
}

void Panel_Main::OnChangeMode(GameType mode) {
    // Changing the mode keeps the side buttons as they are, read from the survivor button because
    // ShowSide sets the two alike.
    ShowSide(mode, startManModeBtn && startManModeBtn->gameObject().activeSelf());
}

void Panel_Main::OnlyShowManMode() {
    ShowSide(GameType::Classic, false);
}

// Switches everything that belongs to a side in one place, so exactly one side's cards, models and
// background are on. Only the view changes here; the mode buttons write mGameType themselves.
void Panel_Main::ShowSide(GameType mode, bool sideButtons) {
    const bool ghost = mode == GameType::GhostMode;
    SetShown(mGhostChoiceItemRoot, ghost);
    SetShown(mGhostAnimatorRoot, ghost);
    SetShown(ghostBG, ghost);
    SetShown(mChoiceItemRoot, !ghost);
    SetShown(mAnimatorRoot, !ghost);
    SetShown(manBG, !ghost);
    SetShown(startGhostModeBtn_StateCtr, ghost);
    SetShown(startManModeBtn_StateCtr, !ghost);
    SetShown(startManModeBtn, sideButtons);
    SetShown(startGhostModeBtn, sideButtons);
    // Runs after the model roots are switched, so the model under the root just turned on is set
    // playing again. ShownModel gives -1 while a row shows no model.
    PlayCharactorAnimator(m_manRow.ShownModel());
    PlayGhostAnimator(m_ghostRow.ShownModel());
}

// Brings the survivor cards and the model in line with the save.
void Panel_Main::UpdateCharactorChoiceItem() {
    GameData* save = MenuServices::SaveData();
    if (!save) return;
    // Has to come before the choice is read: on the first run Refresh itself unlocks and chooses
    // the first look. Reading CharactorChoiceID earlier would look up the old value.
    m_manRow.Refresh(*save);
    if (const CharactorConfig* look = ConfigController::Instance()->GetCharactor(save->CharactorChoiceID))
        PlayCharactorAnimator(look->ID);
}

void Panel_Main::UpdateGhostChoiceItem() {
    GameData* save = MenuServices::SaveData();
    if (!save) return;
    // Refreshed before GhostChoiceID is read, for the same reason as on the survivor side.
    m_ghostRow.Refresh(*save);
    if (const GhostCharactorConfig* look =
            ConfigController::Instance()->GetGhostCharactor(save->GhostChoiceID))
        PlayGhostAnimator(look->ID);
}

void Panel_Main::PlayCharactorAnimator(int id) {
    m_manRow.PlayModel(id);
}

void Panel_Main::PlayGhostAnimator(int id) {
    m_ghostRow.PlayModel(id);
}

// The clicked card is not used. The refresh takes the choice from the save, so it has to be stored
// there before this callback runs.
void Panel_Main::OnClickCharactorChoice(LookChoiceItem&) {
    UpdateCharactorChoiceItem();
}

void Panel_Main::OnClickGhostChoice(LookChoiceItem&) {
    UpdateGhostChoiceItem();
}

void Panel_Main::OnClickStartGhostModeBtn() {
    Match().mGameType = GameType::GhostMode;
    OnChangeMode(GameType::GhostMode);
}

void Panel_Main::OnClickStartManModeBtn() {
    Match().mGameType = GameType::Classic;
    OnChangeMode(GameType::Classic);
}

void Panel_Main::OnClickStartBtn_Endless() {
    EventMgr::SendClickStart();
    GameMain& match = Match();
    // Set before the gate, because the event that resumes a gated start only opens the lobby and
    // does not set the level type.
    match.mLevelType = LevelType::Endless;
    const GameData* save = MenuServices::SaveData();
    // Its videos raise OnWatchAd2StartGhostGame; this menu stays until then.
    if (match.mGameType == GameType::GhostMode &&
        ShowVideoGate(save ? save->UnlockGhost2WatchAdCount : 0, "Panel_WatchAd2UnLockGhost"))
        return;
    OpenLobby();
}

// Returns true when the gate window was opened, and the caller then has to stop, since the start
// resumes through an event. The ghost and online gates share one limit but pass separate counts
// from the save.
bool Panel_Main::ShowVideoGate(int watched, std::string_view gate) {
    if (watched > kGhostModeAdCount) return false;
    BootWindows::Show(gate);
    return true;
}

void Panel_Main::OnClickStartBtn_Survival() {
    // A stage is always played as a survivor, whichever side the menu showed.
    OnClickStartManModeBtn();
    Match().mLevelType = LevelType::OneLevel;
    // This menu is not hidden here, unlike on the way to the lobby.
    BootWindows::Show("Panel_Stage");
}

// The online-style match is an endless one behind its own video gate.
void Panel_Main::OnClickStartBtn_Online() {
    Match().mLevelType = LevelType::Endless;
    const GameData* save = MenuServices::SaveData();
    // Its videos raise OnWatchAd2StartOnlineGame, which starts the room search.
    if (ShowVideoGate(save ? save->UnlockOnline2WatchAdCount : 0, "Panel_WatchAd2UnLockOnline")) return;
    OnClickStartOnlineBtn();
}

// The last step of the endless, ghost and online routes. The level type has to be in GameMain by
// now, since nothing is passed to the window.
void Panel_Main::OpenLobby() {
    Hide();
    BootWindows::Show("Panel_Match");
}

void Panel_Main::OnClickLifeStoryBtn() {
    BootWindows::Show("Panel_LifeStory");
}

void Panel_Main::OnClicksettingBtn() {
    if (framework::UIManager* ui = framework::UIManager::Instance()) ui->ShowWindow<Panel_Setting>();
}

void Panel_Main::OnClickShopBtn() {
    BootWindows::Show("Panel_Shop");
}

// Starts the room search, either from the button or from the event of its video gate.
void Panel_Main::OnClickStartOnlineBtn() {
    // A second start during a search would overwrite the stored routine ids, and the first pair
    // could no longer be cancelled.
    if (IsSearchingRoom()) return;
    MenuServices::PlaySound(kStartSound);
    // Lets the hidden lobby prepare during the search; OnCancleStartOnlineBtn drops that
    // preparation again.
    MatchHelper::PreMatch();
    SetShown(searchingRoomPanel, true);
    m_searchRoutine = StartRoutine(SearchRoom());
}

void Panel_Main::OnCancleStartOnlineBtn() {
    MatchHelper::ClearPreMatch();
    // Both have to be stopped: the text routine is started on its own and loops without end, so
    // stopping the search alone would leave it running.
    StopRoutine(m_searchRoutine);
    StopRoutine(m_searchTextRoutine);
    m_searchRoutine = m_searchTextRoutine = 0;
    SetShown(searchingRoomPanel, false);
}

bool Panel_Main::IsSearchingRoom() const {
    const engine::GameObject* panel = searchingRoomPanel.Get();
    return panel && panel->activeSelf();
}

// Waits a random number of whole seconds, drawn once at the start, then opens the lobby. The wait
// is the entire search; its result is not checked.
engine::Routine Panel_Main::SearchRoom() {
    m_searchTextRoutine = StartRoutine(AnimateSearchText());
    const int seconds = engine().random().Range(kMinSearchSeconds, kMaxSearchSecondsExclusive);
    for (int second = 0; second < seconds; ++second) co_yield engine::Wait::Seconds(1.0f);
    StopRoutine(m_searchTextRoutine);
    // Cleared before the lobby opens, so that no id of an ended routine is kept.
    m_searchRoutine = m_searchTextRoutine = 0;
    OpenLobby();
}

// Has no end of its own; SearchRoom or a cancel stops it.
engine::Routine Panel_Main::AnimateSearchText() {
    const std::string text = MenuServices::Localized(kSearchKey);
    if (engine::Text* label = searchingRoomText.Get()) label->SetText(text);
    // 0, 0, 1, 2, 3, 0, 1, 2, 3, ... dots.
    for (int step = 0;; ++step) {
        co_yield engine::Wait::Seconds(kSearchDotSeconds);
        // With kMaxSearchDots at 3, steps 1 to 4 give 0 to 3 dots and step 5 gives 4 % 4, which is
        // 0 again. Step 0 is handled apart because -1 % 4 is -1 in C++.
        const int dots = step == 0 ? 0 : (step - 1) % (kMaxSearchDots + 1);
        // Each step starts from the plain text, so dots from earlier steps do not pile up.
        std::string shown = text;
        for (int dot = 0; dot < dots; ++dot) shown += kSearchDot;
        // Fetched anew after every wait, since the label may have gone in the meantime.
        if (engine::Text* label = searchingRoomText.Get()) label->SetText(shown);
    }
}

}  // namespace hushvale
