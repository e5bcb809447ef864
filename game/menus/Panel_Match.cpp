/*
 * Runs the lobby before a match, filling cards on timers and raising the start event once enough
 * places are ready. Showing the window picks the visible cards, then PreMatch stops old routines,
 * clears the roster and the counters, and hands over to BeginMatch, which starts the ghost and
 * survivor routines and fills the player's card. Each filled card also writes its entry into
 * GameMain's match info. The two routines and the ready button all add to needReadyCount and then
 * call CheckStartGame, so whichever comes last starts the match. Hiding the window stops the
 * routines.
 */
#include "game/menus/Panel_Match.h"

#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/routines/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/data/ConfigController.h"
#include "game/data/GameData.h"
#include "game/match/BootWindows.h"
#include "game/match/GameMain.h"
#include "game/match/GameResponse.h"
#include "game/match/NameController.h"
#include "game/match/OneNightController.h"
#include "game/menus/MatchItem.h"
#include "game/menus/MenuServices.h"
#include "game/popups/PopupButton.h"
#include "game/presentation/SetShown.h"
#include "game/services/EventMgr.h"

namespace hushvale {
namespace {

constexpr std::string_view kFillSound = "选人确定";
constexpr std::string_view kReadySound = "CommonSelect #1";
constexpr std::string_view kBackSound = "CommonClose #1";
constexpr std::string_view kYouKey = "You";
constexpr std::string_view kLevelKey = "Level {0}";
constexpr std::string_view kElapsedKey = "{0}s";
// Opponents arrive 1 or 2 whole seconds apart.
constexpr int kMinArrivalSeconds = 1;
// Exclusive upper bound: Range(1, 3) yields 1 or 2.
constexpr int kMaxArrivalSecondsExclusive = 3;
constexpr float kOneSecond = 1.0f;

engine::SpritePtr Picture(const SpriteRef& sprite) {
    return MenuServices::UiSprite(sprite.name);
}

// Resolves handles to pointers and drops those whose object is gone, keeping the order. After a
// drop, an index in the result no longer matches the index in the source list. The pointers are
// meant for immediate use, which is why SurvivorRoutine keeps handles over its waits and calls
// this only after the last one.
template <class T>
std::vector<T*> Live(const std::vector<engine::Handle<T>>& handles) {
    std::vector<T*> live;
    for (const engine::Handle<T>& handle : handles) {
        if (T* item = handle.Get()) live.push_back(item);
    }
    return live;
}

}  // namespace

void Panel_Match::Register(engine::ComponentRegistry& registry) {
    MatchItem::Register(registry);
    registry.Register<Panel_Match>("Panel_Match")
        .Field("matchRoot", &Panel_Match::matchRoot)
        .Field("hunterTitleObj", &Panel_Match::hunterTitleObj)
        .Field("levelTitleObj", &Panel_Match::levelTitleObj)
        .Field("levelText", &Panel_Match::levelText)
        .Field("ghostVsObj", &Panel_Match::ghostVsObj)
        .Field("manVsObj", &Panel_Match::manVsObj)
        .Field("single_ghostMatchItem", &Panel_Match::single_ghostMatchItem)
        .Field("ghostMatchItemList", &Panel_Match::ghostMatchItemList)
        .Field("mainMatchItem", &Panel_Match::mainMatchItem)
        .Field("otherMatchItem", &Panel_Match::otherMatchItem)
        .Field("backBtn", &Panel_Match::backBtn)
        .Field("readyBtn", &Panel_Match::readyBtn)
        .Field("waitingBtn", &Panel_Match::waitingBtn)
        .Field("countDownText", &Panel_Match::countDownText);
}

void Panel_Match::OnInitProperty(framework::UIWindowProperty& property) {
    property.windowType = framework::UIWindowType::Normal;
    property.bgMaskMode = framework::UIWindowBgMaskMode::Normal;
}

void Panel_Match::OnInit() {
    PopupButton::Bind(*this, readyBtn.Get(), kReadySound, [this] { OnClickReady(); });
    PopupButton::Bind(*this, backBtn.Get(), kBackSound, [this] { OnClickBackBtn(); });
}

bool Panel_Match::IsStage() {
    return GameMain::Instance()->mLevelType == LevelType::OneLevel;
}

// Sets up what must be right before the window appears. The fill itself waits for OnAfterShow,
// because BeginMatch starts its routines only on an active object.
void Panel_Match::OnBeforeShow(const framework::Qir_WindowParamPtr&) {
    isShow = true;
    SetShown(matchRoot, true);
    CheckMatchItemShow();
    // The clock starts at 1, not 0, so the first tick of CountUp shows 2.
    m_elapsedSeconds = 1;
    ShowElapsed();
    // The other heading needs a stage with at least four ghosts; a stage with three, or any match
    // outside a stage, shows ghostVsObj.
    const bool manyGhosts = IsStage() && OneNightController::Instance()->GhostNum() >= kManVsGhostCount;
    SetShown(manVsObj, manyGhosts);
    SetShown(ghostVsObj, !manyGhosts);
}

void Panel_Match::OnAfterShow(const framework::Qir_WindowParamPtr&) {
    PreMatch();
    // Must follow PreMatch, whose StopAllRoutines would otherwise end the clock as well.
    StartRoutine(CountUp());
}

void Panel_Match::OnBeforeHide(const framework::Qir_WindowParamPtr&) {
    isShow = false;
    ClearPreMatch();
}

// Outside a stage ghostNum is 0, so the whole stage list is hidden and the single card shows. In a
// stage with two ghosts, cards 0 and 1 show and the rest hide.
void Panel_Match::CheckMatchItemShow() {
    const bool stage = IsStage();
    const int ghostNum = stage ? OneNightController::Instance()->GhostNum() : 0;
    if (MatchItem* single = single_ghostMatchItem.Get()) single->Show(!stage);
    for (size_t i = 0; i < ghostMatchItemList.size(); ++i) {
        if (MatchItem* card = ghostMatchItemList[i].Get()) card->Show(static_cast<int>(i) < ghostNum);
    }
}

// Order matters here: running fills are stopped before the roster and counters are cleared, so no
// old routine can add to the new lobby, and cards are reset before BeginMatch fills them again.
void Panel_Match::PreMatch() {
    StopAllRoutines();
    GameMain::Instance()->ResetAllMatchInfo();
    engine::Log::Info("执行了PreMatch");
    SetShown(matchRoot, true);
    const bool stage = IsStage();
    SetShown(levelTitleObj, stage);
    SetShown(hunterTitleObj, !stage);
    if (engine::Text* level = levelText.Get())
        level->SetText(MenuServices::Localized(kLevelKey, OneNightController::Instance()->CurrentLvID()));
    if (engine::Button* ready = readyBtn.Get()) ready->gameObject().SetActive(true);
    SetShown(waitingBtn, false);
    needReadyCount = 0;
    needOnLineReadyCount = 0;
    m_readyPressed = false;
    // Reopens the latch in CheckStartGame; while it stays true, neither a start nor the back
    // button does anything.
    m_startedGame = false;
    for (MatchItem* card : OtherMatchItems()) card->Reset();
    for (MatchItem* card : StageGhostMatchItems()) card->Reset();
    if (MatchItem* single = SingleGhostMatchItem()) single->Reset();
    if (MatchItem* main = MainMatchItem()) main->Reset();
    BeginMatch();
}

// Stops the fill and the clock and hides the cards, but leaves the roster in GameMain as it is.
// Only PreMatch resets it.
void Panel_Match::ClearPreMatch() {
    engine::Log::Info("执行了ClearPreMatch");
    StopAllRoutines();
    SetShown(matchRoot, false);
}

void Panel_Match::BeginMatch() {
    // A lobby prepared while hidden fills once it is shown (its show prepares it again).
    if (gameObject().activeInHierarchy()) {
        StartRoutine(GhostRoutine());
        StartRoutine(SurvivorRoutine());
    }
    if (MatchItem* main = MainMatchItem()) SetMainMatchItem(*main);
}

// Fills the survivor card that belongs to the player. In ghost mode the player is not this
// survivor, so the card gets an invented name and is not marked as theirs. Without a save, look 0
// is requested.
void Panel_Match::SetMainMatchItem(MatchItem& card) {
    const ConfigController* config = ConfigController::Instance();
    const GameData* save = MenuServices::SaveData();
    const CharactorConfig* look = config->GetCharactor(save ? save->CharactorChoiceID : 0);
    if (!look) {
        engine::Log::Error("no survivor look; the player's card stays empty");
        return;
    }
    const bool mine = GameMain::Instance()->IsManControl();
    const std::string name = mine ? MenuServices::Localized(kYouKey) : NameController::GetEnglishName();
    card.SetItem(CharactorType::Man, Picture(look->uiSprite), name, mine);
    // The card's position is passed twice, as the character id and as the place; the look's ID
    // goes between them. SurvivorRoutine writes its entries the same way.
    GameMain::Instance()->SetMatchInfo(CharactorType::Man, mine, name, card.MatchPosIndex, look->ID,
                                       card.MatchPosIndex);
}

// Fills one ghost card and marks it ready at once, unlike survivors, who become ready together
// later. The counter is left to the caller, since a stage fills several ghosts before it checks
// for a start.
void Panel_Match::SetGhostMatchItem(MatchItem& card, int ghostConfigID, int charactorID, bool isMine) {
    const GhostCharactorConfig* look = ConfigController::Instance()->GetGhostCharactor(ghostConfigID);
    if (!look) {
        engine::Log::Error("no ghost look; a ghost card stays empty");
        return;
    }
    const std::string name = isMine ? MenuServices::Localized(kYouKey) : NameController::GetEnglishName();
    card.SetItem(CharactorType::Ghost, Picture(look->uiSprite), name, isMine);
    card.SetReady();
    GameMain::Instance()->SetMatchInfo(CharactorType::Ghost, isMine, name, charactorID, look->ID,
                                       card.MatchPosIndex);
    // A lobby filled while hidden stays silent.
    if (isShow) MenuServices::PlaySound(kFillSound);
}

// Has three paths. A stage fills its listed ghosts together, ghost mode puts the player's chosen
// ghost in the single card without waiting, and otherwise a random ghost arrives after 1 or 2
// seconds.
engine::Routine Panel_Match::GhostRoutine() {
    if (IsStage()) {
        const OneNightController& stage = *OneNightController::Instance();
        const std::vector<MatchItem*> cards = StageGhostMatchItems();
        const std::vector<StageGhostInfo> ghosts =
            stage.CurrentStage() ? stage.CurrentStage()->ghostInfos : std::vector<StageGhostInfo>{};
        const size_t ghostNum = static_cast<size_t>(stage.GhostNum());
        if (ghostNum == 1 && !cards.empty())
            cards.front()->transform().SetLocalScale(engine::Vector3::One() * kSingleStageGhostScale);
        if (ghosts.size() < ghostNum) engine::Log::Error("the stage lists fewer ghosts than it needs");
        // Stops at the shortest of the required number, the stage's list and the live cards, so no
        // index runs past an end. Only ghosts placed here count as ready.
        for (size_t i = 0; i < ghostNum && i < ghosts.size() && i < cards.size(); ++i) {
            SetGhostMatchItem(*cards[i], ghosts[i].ghostConfigID, ghosts[i].charactorID, false);
            ++needReadyCount;
        }
        co_yield engine::Wait::NextFrame();
        CheckStartGame();
        co_return;
    }
    if (GameMain::Instance()->IsGhostMode()) {
        const GameData* save = MenuServices::SaveData();
        FillSingleGhost(save ? save->GhostChoiceID : 0, true);
        co_return;
    }
    co_yield engine::Wait::Seconds(
        static_cast<float>(engine().random().Range(kMinArrivalSeconds, kMaxArrivalSecondsExclusive)));
    // The empty check has to come before the random pick, which needs at least one entry to index.
    const auto& looks = ConfigController::Instance()->GetAllGhostCharactors();
    if (looks.empty()) {
        engine::Log::Error("no ghost looks; the ghost card stays empty");
        co_return;
    }
    FillSingleGhost(looks[static_cast<size_t>(engine().random().Range(0, static_cast<int>(looks.size())))].ID,
                    false);
}

// Shared by ghost mode and the random ghost. The single card's own position serves as the ghost's
// character id, whereas a stage takes that id from its ghost list.
void Panel_Match::FillSingleGhost(int ghostConfigID, bool isMine) {
    MatchItem* single = SingleGhostMatchItem();
    if (!single) return;
    SetGhostMatchItem(*single, ghostConfigID, single->MatchPosIndex, isMine);
    ++needReadyCount;
    CheckStartGame();
}

engine::Routine Panel_Match::SurvivorRoutine() {
    // Works on a copy, because the loop removes entries while otherMatchItem must stay whole for
    // the count below and for the next lobby.
    runtimeMatchs = otherMatchItem;
    runtimeReadyMatchs.clear();
    const std::vector<CharactorConfig>& looks = ConfigController::Instance()->GetAllCharactors();
    if (looks.empty()) {
        engine::Log::Error("no survivor looks; the lobby cannot fill");
        co_return;
    }
    while (!runtimeMatchs.empty()) {
        co_yield engine::Wait::Seconds(
            static_cast<float>(engine().random().Range(kMinArrivalSeconds, kMaxArrivalSecondsExclusive)));
        const CharactorConfig& look =
            looks[static_cast<size_t>(engine().random().Range(0, static_cast<int>(looks.size())))];
        // Cards fill in random order, each at most once, since a picked handle leaves the list.
        // Looks are not removed, so two survivors may wear the same one.
        const auto picked =
            runtimeMatchs.begin() + engine().random().Range(0, static_cast<int>(runtimeMatchs.size()));
        // Copied before the erase, which invalidates the iterator.
        const engine::Handle<MatchItem> handle = *picked;
        runtimeMatchs.erase(picked);
        MatchItem* card = handle.Get();
        if (!card) continue;
        const std::string name = NameController::GetEnglishName();
        card->SetItem(CharactorType::Man, Picture(look.uiSprite), name, false);
        GameMain::Instance()->SetMatchInfo(CharactorType::Man, false, name, card->MatchPosIndex, look.ID,
                                           card->MatchPosIndex);
        runtimeReadyMatchs.push_back(handle);
        if (isShow) MenuServices::PlaySound(kFillSound);
    }
    // One more second after the last arrival, then all survivors turn ready together.
    co_yield engine::Wait::Seconds(kOneSecond);
    for (MatchItem* card : Live(runtimeReadyMatchs)) card->SetReady();
    // Counts the configured places rather than the live cards, so a card that has gone does not
    // hold up the start. With five places this adds 5 in one step.
    needReadyCount += static_cast<int>(otherMatchItem.size());
    CheckStartGame();
}

// Has no end of its own; it runs until StopAllRoutines is called by a new PreMatch, by hiding or
// by the start of the match.
engine::Routine Panel_Match::CountUp() {
    while (true) {
        co_yield engine::Wait::Seconds(kOneSecond);
        ++m_elapsedSeconds;
        ShowElapsed();
    }
}

void Panel_Match::ShowElapsed() {
    if (engine::Text* text = countDownText.Get()) text->SetText(MenuServices::Localized(kElapsedKey, m_elapsedSeconds));
}

void Panel_Match::OnClickReady() {
    // One ready a lobby: a second tap before the button hides must not count twice.
    if (m_readyPressed) return;
    m_readyPressed = true;
    if (engine::Button* ready = readyBtn.Get()) ready->gameObject().SetActive(false);
    SetShown(waitingBtn, true);
    // In ghost mode the main card is not the player's, and the player's ghost card was already
    // marked ready when it was filled. The press counts below either way.
    if (MatchItem* main = MainMatchItem(); main && main->IsMine()) main->SetReady();
    ++needReadyCount;
    ++needOnLineReadyCount;
    CheckStartGame();
    EventMgr::SendClickReady();
}

// For example, a stage with three ghosts needs 3 + 6 = 9, while an endless match needs 7.
int Panel_Match::RequiredReadyCount() const {
    if (!IsStage()) return kEndlessReadyCount;
    return OneNightController::Instance()->GhostNum() + kStageSurvivorReadyCount;
}

// Called after every addition to the counter and does nothing until the last one. In an endless
// match the ghost gives 1 and the survivors 5, so 6 is still short and the player's press makes 7.
// The flag is set before the event is raised, so a further call cannot raise it twice.
void Panel_Match::CheckStartGame() {
    if (m_startedGame || needReadyCount < RequiredReadyCount()) return;
    m_startedGame = true;
    StopAllRoutines();
    GameResponse::OnBeforeStartGame.Raise();
}

// Also handles the Android back key.
void Panel_Match::OnClickBackBtn() {
    // Once the match is starting, the level is on its way and the lobby closes by itself.
    if (m_startedGame || !IsShown()) return;
    GameResponse::OnGameExit.Raise();
    Hide();
    BootWindows::Show("Panel_Main");
    EventMgr::SendClickCancelReady();
}

MatchItem* Panel_Match::MainMatchItem() const {
    return mainMatchItem.Get();
}

std::vector<MatchItem*> Panel_Match::OtherMatchItems() const {
    return Live(otherMatchItem);
}

MatchItem* Panel_Match::SingleGhostMatchItem() const {
    return single_ghostMatchItem.Get();
}

std::vector<MatchItem*> Panel_Match::StageGhostMatchItems() const {
    return Live(ghostMatchItemList);
}

}  // namespace hushvale
