/*
 * Holds the cast and the running state of a match and takes it from start to finish. InitCharactor
 * clones the characters, which later matches reuse, while the level is built anew for a match and
 * destroyed after it. GameResponse events drive the flow: OnBeforeStartGame starts LoadGame, which
 * builds the level and calls OnAllPlayerBeginGame to place everyone; CheckGameEnd decides the
 * result and raises OnGameOver; that settles the match and ends in OnGameClear. Objects are kept
 * as handles and looked up at each use, because they may be gone. m_matchGeneration tells
 * callbacks of a cleared match from current ones.
 */
#include "game/match/GameMain.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/render/SortingGroup.h"
#include "engine/resources/Instantiator.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Template.h"
#include "engine/routines/Wait.h"
#include "framework/core/RoutineCtr.h"
#include "game/data/GameSaveController.h"
#include "game/ghosts/GhostCharactor.h"
#include "game/ghosts/GhostPropController.h"
#include "game/ghosts/MainGhostController.h"
#include "game/match/BootWindows.h"
#include "game/match/GameResponse.h"
#include "game/match/MatchSettlement.h"
#include "game/match/OneNightController.h"
#include "game/match/TutorialTaskController.h"
#include "game/menus/MenuServices.h"
#include "game/popups/TipController.h"
#include "game/presentation/CameraController.h"
#include "game/presentation/JoyController.h"
#include "game/services/EventMgr.h"
#include "game/survivors/AICharactor.h"
#include "game/survivors/MainCharactorController.h"
#include "game/survivors/PetCharactor.h"
#include "game/world/DoorPropObj.h"
#include "game/world/LevelInfo.h"
#include "game/world/LevelLoader.h"
#include "game/world/RoomController.h"

namespace hushvale {
namespace {

constexpr int kRepairBenchLimit = 4;
constexpr std::string_view kLevelMissingTip =
    "The level could not be loaded, so the match cannot start. Reinstalling the game should fix it.";
constexpr int kLevelMissingTipSeconds = 5;
constexpr int kOtherSpecialLimit = 1;
constexpr std::string_view kRepairBench = "维修台";
// Value 15 of TileLayer: characters draw over the props and their blood bars (up to 12) and under
// the effects (16).
constexpr int kCharactorOrder = static_cast<int>(TileLayer::Charactor);
constexpr float kQueueColumnOffset = 1.0f;  // the second column of the survivors' queue
constexpr std::string_view kLevelName = "Level1";

void SetCharactorOrder(engine::GameObject& object) {
    if (auto* group = object.GetComponent<engine::SortingGroup>()) group->SetSortingOrder(kCharactorOrder);
}

}  // namespace

// ---- Rules -----------------------------------------------------------------------------

bool GameMain::IsSpecialProp(PropType type) {
    // A plain range test on the enum's numbers, so the special kinds must stay next to each other
    // in PropType.
    return type >= kFirstSpecialProp && type <= kLastSpecialProp;
}

// Matches by the prop's key, not by PropType. Any name other than the repair bench gets 1,
// ordinary props included, so the result alone does not tell whether a prop is limited.
int GameMain::GetBuildSpecialLimit(std::string_view propName) {
    return propName == kRepairBench ? kRepairBenchLimit : kOtherSpecialLimit;
}

// The result says whether an offer was made, not whether the player took it. On false neither
// callback will ever run, so the caller has to carry on by itself.
bool GameMain::OfferDoorRevival(std::function<void()> onCancel, std::function<void()> onFinish) const {
    if (!m_doorRevivalOffer) return false;
    m_doorRevivalOffer(std::move(onCancel), std::move(onFinish));
    return true;
}

bool GameMain::OfferGhostRevival(std::function<void()> onCancel, std::function<void()> onFinish) const {
    if (!m_ghostRevivalOffer) return false;
    m_ghostRevivalOffer(std::move(onCancel), std::move(onFinish));
    return true;
}

// ---- The characters --------------------------------------------------------------------

void GameMain::OnInit() {
    GameResponse::OnBeforeStartGame.Subscribe(*this, [this] { OnBeforeStartGame(); });
    GameResponse::OnGameOver.Subscribe(*this, [this](bool success) { OnGameOver(success); });
    // Both ways out of a match only clear it. Settlement and the win and loss streaks belong to
    // OnGameOver, so leaving early touches neither.
    GameResponse::OnGameExit.Subscribe(*this, [this] { OnGameClear(); });
    GameResponse::OnGameExitFast.Subscribe(*this, [this] { OnGameClear(); });
    GameResponse::OnCharactorDeath.Subscribe(*this, [this](BaseCharactor*, int) { OnCharactorDeath(); });
    GameResponse::OnUserClickRepair.Subscribe(*this, [this] { OnUserClickRepair(); });
    GameResponse::OnMainCharactorAttachRoom.Subscribe(*this, [this] { OnMainCharactorAttachRoom(); });
    mTutorialTaskController = gameObject().AddComponent<TutorialTaskController>();
}

TutorialTaskController* GameMain::TutorialTask() const {
    return mTutorialTaskController.Get();
}

// The roots hang under GameMain and not under the level, so the characters outlive the level that
// OnGameClear destroys.
engine::GameObject& GameMain::CreateRoot(std::string_view name) {
    engine::GameObject& root = scene().CreateGameObject(std::string(name));
    root.transform().SetParent(&transform(), false);
    return root;
}

// Returns null when the template is missing. InitCharactor then goes on with a smaller cast, which
// is why the other methods check the characters before using them.
engine::GameObject* GameMain::CloneCharactor(std::string_view templatePath, engine::Transform& parent) {
    const auto found = engine::Resources::For(engine()).Load<engine::Template>(templatePath);
    if (!found) {
        engine::Log::Error("GameMain: no character template '" + std::string(templatePath) + "'");
        return nullptr;
    }
    engine::GameObject* copy = engine::Instantiator::Instantiate(*found, scene(), {.parent = &parent});
    if (copy) copy->SetActive(false);  // shown when a match places it
    return copy;
}

// Builds the whole cast inactive. A clone enters the lists only if it carries the expected
// controller; without one it stays in the scene, hidden and unused. Computer characters go into
// two lists: their own typed one, used for placing, and the common m_survivors or m_ghosts, used
// for the end-of-match checks.
void GameMain::InitCharactor() {
    if (!m_AIGhostList.empty() || !m_AICharactorList.empty()) return;  // once per run
    engine::GameObject& characters = CreateRoot("characotrRoot");
    engine::GameObject& computers = CreateRoot("aiRoot");
    characotrRoot = &characters;
    aiRoot = &computers;
    for (int i = 0; i < kAIGhostCount; ++i) {
        engine::GameObject* ghost = CloneCharactor(kGhostTemplate, characters.transform());
        if (auto* controller = ghost ? ghost->GetComponent<GhostCharactor>() : nullptr) {
            m_AIGhostList.emplace_back(controller);
            RegisterGhost(*controller);
        }
    }
    if (engine::GameObject* ghost = CloneCharactor(kMainGhostTemplate, characters.transform())) {
        if (auto* controller = ghost->GetComponent<MainGhostController>()) {
            mineGhostCharactor = controller;
            RegisterGhost(*controller);
        }
    }
    if (engine::GameObject* mine = CloneCharactor(kMainCharactorTemplate, characters.transform())) {
        if (auto* survivor = mine->GetComponent<MainCharactorController>()) {
            RegisterSurvivor(*survivor);
            SetMineManCharactor(survivor);
        }
    }
    for (int i = 0; i < kAICharactorCount; ++i) {
        engine::GameObject* ai = CloneCharactor(kAICharactorTemplate, computers.transform());
        if (auto* survivor = ai ? ai->GetComponent<AICharactor>() : nullptr) {
            ai->transform().SetLocalPosition({});
            m_AICharactorList.emplace_back(survivor);
            RegisterSurvivor(*survivor);
        }
    }
}

void GameMain::RegisterSurvivor(BaseCharactor& survivor) {
    m_survivors.emplace_back(&survivor);
}

void GameMain::RegisterGhost(BaseGhostController& ghost) {
    m_ghosts.emplace_back(&ghost);
}

void GameMain::SetMineManCharactor(BaseCharactor* survivor) {
    m_mineManCharactor = survivor;
}

BaseCharactor* GameMain::MineManCharactor() const {
    return m_mineManCharactor.Get();
}

MainGhostController* GameMain::MineGhostController() const {
    return mineGhostCharactor.Get();
}

PetCharactor* GameMain::Pet() const {
    return pet.Get();
}

// Drops the handles only; the objects stay in the scene. With both computer lists empty, the guard
// in InitCharactor lets a new cast be built.
void GameMain::ClearCharactors() {
    m_survivors.clear();
    m_ghosts.clear();
    m_AICharactorList.clear();
    m_AIGhostList.clear();
    m_mineManCharactor = nullptr;
    mineGhostCharactor = nullptr;
}

void GameMain::SetCameraController(CameraController* camera) {
    mCameraController = camera;
}

// Hands the roster out to the cast. Filled entries that are not the player's go to the computer
// characters in list order: a roster of mine, A, an unfilled place, B gives A to computer 0 and B
// to computer 1. Entries beyond the size of the cast are dropped. It must run before the births,
// which ask the characters for their match info.
void GameMain::UpdateCharactorByMatchInfo() {
    size_t nextSurvivor = 0;
    for (const MatchInfo& info : m_roster.ManMatchInfoList()) {
        if (!info.IsFill) continue;
        if (info.isMine) {
            if (BaseCharactor* mine = MineManCharactor()) mine->UpdateMatchInfo(info);
        } else if (nextSurvivor < m_AICharactorList.size()) {
            // The index moves on even if the handle is empty, so that entry is lost rather than
            // passed to the next survivor.
            if (AICharactor* ai = m_AICharactorList[nextSurvivor++].Get()) ai->UpdateMatchInfo(info);
        }
    }
    size_t nextGhost = 0;
    for (const MatchInfo& info : m_roster.GhostMatchInfoList()) {
        if (!info.IsFill) continue;
        if (info.isMine) {
            if (MainGhostController* mine = MineGhostController()) mine->UpdateMatchInfo(info);
        } else if (nextGhost < m_AIGhostList.size()) {
            if (GhostCharactor* ghost = m_AIGhostList[nextGhost++].Get()) ghost->UpdateMatchInfo(info);
        }
    }
    const auto& men = m_roster.ManMatchInfoList();
    const auto& ghosts = m_roster.GhostMatchInfoList();
    // The HUD gets copies of the full lists, with the unfilled places still in them.
    GameResponse::OnSetSmallHead.Raise(std::vector<MatchInfo>(men.begin(), men.end()),
                                       std::vector<MatchInfo>(ghosts.begin(), ghosts.end()));
}

void GameMain::HideAllOfflineCharactor() {
    for (const auto& ai : m_AICharactorList) {
        if (AICharactor* survivor = ai.Get()) survivor->gameObject().SetActive(false);
    }
    if (BaseCharactor* mine = MineManCharactor()) mine->gameObject().SetActive(false);
    if (BaseGhostController* ghost = MineGhost()) ghost->gameObject().SetActive(false);
}

// There is one pet at a time: the previous one is destroyed here, since the end of a match only
// hides it.
void GameMain::CreatePet(int petid, engine::Transform& follow) {
    if (PetCharactor* previous = pet.Get()) scene().Destroy(previous->gameObject());
    pet = PetCharactor::Create(petid, follow);
}

// ---- Who is left -----------------------------------------------------------------------

template <class Fn>
void GameMain::ForEachComputerSurvivor(Fn&& visit) const {
    // The player's survivor is left out by its flag and by its handle, so one of the two is enough
    // to exclude it.
    for (const engine::Handle<BaseCharactor>& handle : m_survivors) {
        BaseCharactor* survivor = handle.Get();
        if (survivor && !survivor->IsMine() && survivor != MineManCharactor()) visit(*survivor);
    }
}

// Only the computer students in the match count: one without a place in the roster can
// never be caught, and would keep a lone player in the hall safe from the ghost for good.
bool GameMain::CheckOtherAllDied() const {
    int standing = 0;
    ForEachComputerSurvivor([&standing](const BaseCharactor& survivor) {
        if (!survivor.HasMatchInfo()) return;
        const RoomController* room = survivor.AttachRoomCtr();
        // A survivor still without a room counts as standing; what takes one out is the death of
        // its room. With one in a dead room, one in a living room and one still walking, two are
        // standing and the answer is false.
        if (!room || !room->IsDeath) ++standing;
    });
    return standing <= 0;
}

bool GameMain::CheckAllManDied() const {
    // Starts from true, so with no computer survivor to visit the answer is true.
    bool allDead = true;
    ForEachComputerSurvivor(
        [&allDead](const BaseCharactor& survivor) { allDead = allDead && survivor.IsDeath(); });
    return allDead;
}

bool GameMain::CheckAllGhostDied() const {
    // Looks for a ghost that still matters. Missing ones, the player's own, those not valid for
    // this match and the dead ones do not hold up the end, so the answer is also true when no
    // valid computer ghost exists.
    return std::all_of(m_ghosts.begin(), m_ghosts.end(),
                       [](const engine::Handle<BaseGhostController>& handle) {
                           const BaseGhostController* ghost = handle.Get();
                           return !ghost || ghost->IsMine() || !ghost->IsValid() || ghost->IsDeath();
                       });
}

// Finds the player's ghost by its IsMine flag among all registered ghosts, whereas
// MineGhostController returns the one stored by InitCharactor. The result may be null.
BaseGhostController* GameMain::MineGhost() const {
    for (const engine::Handle<BaseGhostController>& handle : m_ghosts) {
        if (BaseGhostController* ghost = handle.Get(); ghost && ghost->IsMine()) return ghost;
    }
    return nullptr;
}

// Returns true only for the call that ends the match. Calls before the end and calls after it both
// give false.
bool GameMain::CheckGameEnd() {
    ++m_checkGameEndCount;
    // The stage timer and a last kill may meet: a match ends once.
    if (m_gameOverRaised) return false;
    const std::optional<bool> success = DecideEnd();
    if (!success) return false;
    // Set before the event goes out, so a listener that checks the end again cannot raise a second
    // game over.
    m_gameOverRaised = true;
    GameResponse::OnGameOver.Raise(*success);
    return true;
}

// True means the player won, false that the player lost, and an empty result that the match goes
// on. The order of the tests settles a tie.
std::optional<bool> GameMain::DecideEnd() const {
    const BaseCharactor* mine = MineManCharactor();
    const bool mineDead = mine && mine->IsDeath();
    if (mLevelType == LevelType::OneLevel) {
        // In a stage the player's death is tested first: if the player and the last ghost are both
        // dead, the match is lost.
        if (mineDead) return false;
        if (CheckAllGhostDied()) return true;
        return std::nullopt;
    }
    // Here the player is the ghost, so the roles turn round: its death loses and the death of the
    // computer survivors wins.
    if (mGameType == GameType::GhostMode) {
        const BaseGhostController* ghost = MineGhost();
        if (ghost && ghost->IsDeath()) return false;
        if (CheckAllManDied()) return true;
        return std::nullopt;
    }
    // In an endless match as a survivor the ghosts are tested first, so the same tie counts as a
    // win.
    if (CheckAllGhostDied()) return true;
    if (mineDead) return false;
    return std::nullopt;
}

// ---- Rooms -----------------------------------------------------------------------------

LevelInfo* GameMain::Runtime_LevelInfo() const {
    return m_levelInfo.Get();
}

RoomController* GameMain::GetRoomController(int roomid) const {
    const LevelInfo* level = m_levelInfo.Get();
    return level ? level->GetRoomController(roomid) : nullptr;
}

// Rooms that are gone are left out, and without a level the list is empty. An index into this list
// is therefore not a room id.
std::vector<RoomController*> GameMain::GetAllRoomController() const {
    std::vector<RoomController*> rooms;
    if (const LevelInfo* level = m_levelInfo.Get()) {
        for (const auto& handle : level->RoomControllerList()) {
            if (RoomController* room = handle.Get()) rooms.push_back(room);
        }
    }
    return rooms;
}

// Takes the first free living room in the level's order, not the nearest one. Null means that none
// is left.
RoomController* GameMain::GetEmptyRoom() const {
    for (RoomController* room : GetAllRoomController()) {
        if (!room->isHasAttahCharactor() && !room->IsDeath) return room;
    }
    return nullptr;
}

// Sends a computer survivor to a bed. The room is not reserved during the walk, so somebody else
// may take it first; the arrival callback checks again and, if it was lost, starts over with
// another free room.
void GameMain::TryFindTargetRoom(AICharactor& ai, RoomController* room) {
    if (!room || room->isHasAttahCharactor() || room->IsDeath) room = GetEmptyRoom();
    if (!room) return;  // every room is taken: the survivor waits where it stands
    // The walk may outlast the survivor, the room or the match, so the callback keeps handles and
    // the match number instead of plain pointers.
    const engine::Handle<AICharactor> survivor(&ai);
    const engine::Handle<RoomController> target(room);
    const int generation = m_matchGeneration;
    ai.SetDestination(room->GetRoomInfo().bedFront, [this, survivor, target, generation] {
        AICharactor* walker = survivor.Get();
        // The handle alone is not enough, because survivors are reused from match to match. A walk
        // begun in generation 3 and ending after OnGameClear has made it 4 stops here, instead of
        // acting in the next match.
        if (!walker || generation != m_matchGeneration) return;  // a cleared match
        RoomController* arrived = target.Get();
        // AttachRoom has the last word: if it refuses, the survivor looks for another room just as
        // if this one had died.
        if (arrived && !arrived->IsDeath && walker->AttachRoom(*arrived)) {
            arrived->OpenDoor(false, false);
        } else {
            TryFindTargetRoom(*walker, GetEmptyRoom());
        }
    });
}

// Rates the occupied living rooms against the player's ghost, with zeros for blood and attack when
// there is none. On equal power the earlier room stays. Null when no room qualifies.
RoomController* GameMain::GetCombatPowerRoom(bool stronger) const {
    RoomController* strongest = nullptr;
    RoomController* weakest = nullptr;
    float highest = -1.0f;
    float lowest = 1e8f;
    const BaseGhostController* ghost = MineGhost();
    const float ghostBlood = ghost ? ghost->TotalBlood() : 0.0f;
    const float ghostAttack = ghost ? ghost->AttackValue() : 0.0f;
    for (RoomController* room : GetAllRoomController()) {
        if (room->IsDeath || !room->isHasAttahCharactor()) continue;
        const float power = room->CalculateCommbatPower(ghostBlood, ghostAttack);
        engine::Log::Info(room->gameObject().name() + "-->当前战力:" + std::to_string(power));
        if (power > highest) highest = power, strongest = room;
        if (power < lowest) lowest = power, weakest = room;
    }
    return stronger ? strongest : weakest;
}

// ---- A match ---------------------------------------------------------------------------

void GameMain::ProcessGhostDifficult() {
    BaseGhostController* ghost = MineGhost();
    if (!ghost || winRecordCount <= 1) return;
    const int factor = std::min(winRecordCount, kMaxWinStreakFactor);
    ghost->SetRuntimeRunawayBloodAddPercent(ghost->RunawayBloodAddPercent() * static_cast<float>(factor));
}

void GameMain::OnBeforeStartGame() {
    ProcessGhostDifficult();
    totalBuild = 0;
    // Taken before the level is built, so the settled playing time includes the loading.
    startGameTime = engine().time().time();
    deathRank = kFirstDeathRank;
    isRunningGame = true;
    // Reset at the start of a match and not when it is cleared, so a late CheckGameEnd after the
    // finish cannot raise another result.
    m_gameOverRaised = false;
    engine::Log::Info("开始游戏");
    if (CameraController* camera = mCameraController.Get()) camera->SetMapMove(false);
    StartRoutine(LoadGame());
    EventMgr::SendLevelStart(mGameType, mLevelType);
}

// The parsed map is kept for later matches and only the level's objects are built again. If
// reading fails, nothing is kept, so the next match tries again.
engine::Routine GameMain::LoadGame() {
    if (!m_levelMap) {
        m_levelMap = LevelLoader::ReadMap(engine(), LevelLoader::kLevel1Path);
    } else {
        co_yield engine::Wait::NextFrame();
    }
    if (!m_levelMap) {  // ReadMap said why; the match cannot start
        // After this routine, which the clearing of the match stops.
        framework::RoutineCtr::DelayDoActionNextFrame([] {
            if (GameMain* main = GameMain::InstanceNotAutoCreate()) main->AbandonMatchWithoutLevel();
        });
        co_return;
    }
    engine::GameObject& level = LevelLoader::Build(engine(), *m_levelMap, std::string(kLevelName));
    levelMapObj = &level;
    // Both handles stay until OnGameClear: one to destroy the level, the other to find its rooms
    // and birth points.
    m_levelInfo = level.GetComponent<LevelInfo>();
    co_yield engine::Wait::NextFrame();
    OnAllPlayerBeginGame();
}

void GameMain::OnAllPlayerBeginGame() {
    // Searches the scene when no camera was handed over through SetCameraController, or when that
    // one is gone.
    if (!mCameraController) mCameraController = scene().FindObjectOfType<CameraController>();
    // The order matters from here on: the roster goes out first because the births depend on it,
    // and StartEarnCoin comes after them because it pays only characters that are active.
    // Listeners of OnAfterStartGame find everyone placed.
    UpdateCharactorByMatchInfo();
    if (CameraController* camera = mCameraController.Get()) {
        BaseCharactor* mine = MineManCharactor();
        MainGhostController* ghost = MineGhostController();
        if (IsManControl() && mine) {
            camera->UpdateLockViewCharactor(mine->transform());
        } else if (!IsManControl() && ghost) {
            camera->UpdateLockViewCharactor(ghost->transform());
        }
    }
    GhostBorn();
    CharactorsBorn();
    ShowJoystick(true);
    BootWindows::Hide("Panel_Match");
    BootWindows::Show("Panel_Game");
    if (TutorialTaskController* tutorial = mTutorialTaskController.Get(); tutorial && IsManControl()) tutorial->Init();
    StartEarnCoin();
    GameResponse::OnAfterStartGame.Raise();
}

std::vector<engine::Transform*> GameMain::GhostPoints() const {
    std::vector<engine::Transform*> points;
    if (const LevelInfo* level = m_levelInfo.Get()) {
        for (const auto& point : level->ghostPosList) {
            if (engine::GameObject* object = point.Get()) points.push_back(&object->transform());
        }
    }
    return points;
}

// The list must not be empty, so callers check it first. The upper bound of Range has to be
// exclusive, as the result is used directly as an index.
engine::Transform* GameMain::RandomGhostPoint(const std::vector<engine::Transform*>& points) {
    return points[static_cast<size_t>(engine().random().Range(0, static_cast<int>(points.size())))];
}

void GameMain::GhostBorn() {
    const std::vector<engine::Transform*> points = GhostPoints();
    const std::vector<RoomController*> rooms = GetAllRoomController();
    if (MainGhostController* mine = MineGhostController()) {
        if (mine->IsValid() && !points.empty()) {
            // One draw serves the start position, the stored birth position and the recovery zone,
            // so the three agree.
            const engine::Vector3 born = RandomGhostPoint(points)->position();
            mine->MakeActive(rooms, born, points);
            mine->SetBornPos(born);
            PlaceGhostRecoverZone(born);
        } else {
            mine->gameObject().SetActive(false);
        }
    }
    for (const auto& handle : m_AIGhostList) {
        GhostCharactor* ghost = handle.Get();
        if (!ghost) continue;
        // A ghost without a part in this match, or a level without birth points, leaves the ghost
        // hidden.
        if (!ghost->IsValid() || points.empty()) {
            ghost->gameObject().SetActive(false);
            continue;
        }
        // Each ghost draws for itself, so two may start at the same point.
        engine::Transform* point = RandomGhostPoint(points);
        ghost->gameObject().SetActive(true);
        ghost->MakeActive(rooms, point->position(), points);
    }
}

// The player's ghost recovers where it was born; the zone goes with the level.
void GameMain::PlaceGhostRecoverZone(engine::Vector3 at) {
    const auto zone = engine::Resources::For(engine()).Load<engine::Template>(kGhostRecoverTemplate);
    engine::GameObject* level = levelMapObj.Get();
    if (!zone || !level) {
        engine::Log::Error("GameMain: no recovery zone template '" + std::string(kGhostRecoverTemplate) + "'");
        return;
    }
    if (engine::GameObject* copy = engine::Instantiator::Instantiate(*zone, scene(), {.parent = &level->transform()}))
        copy->transform().SetPosition(at);
}

void GameMain::CharactorsBorn() {
    const LevelInfo* level = m_levelInfo.Get();
    engine::GameObject* born = level ? level->bornPos.Get() : nullptr;
    // Without a birth point no survivor is placed, but the match goes on.
    if (!born) {
        engine::Log::Warning("没有配置LvelInfo");
        return;
    }
    const engine::Vector3 bornPos = born->transform().position();
    // The marker object is needed only for its position, so it is hidden once that is read.
    born->SetActive(false);
    const bool playsSurvivor = IsManControl();
    if (BaseCharactor* mine = MineManCharactor()) {
        mine->transform().SetPosition(bornPos);
        SetCharactorOrder(mine->gameObject());
        // When the player is the ghost, the player's survivor stays hidden.
        mine->gameObject().SetActive(playsSurvivor && mine->HasMatchInfo());
        GameSaveController* save = GameSaveController::Instance();
        // A negative choice means no pet, and so does a missing save.
        const int petChoice = save ? save->GData().PetChoiceId : -1;
        if (playsSurvivor && petChoice >= 0) CreatePet(petChoice, mine->transform());
    }
    // A playing survivor takes one of the places, which leaves one fewer for the computer.
    const int count = kAICharactorCount - (playsSurvivor ? 1 : 0);
    PlaceComputerSurvivors(bornPos, count);
}

// Gives the computer survivors a starting place in a queue and a random room each. A drawn room
// leaves the candidates, so no two of them get the same one. The loop runs until the rooms are
// used up, even when all survivors are already placed.
void GameMain::PlaceComputerSurvivors(engine::Vector3 bornPos, int count) {
    std::vector<RoomController*> candidates = GetAllRoomController();
    const size_t roomCount = candidates.size();
    int placed = 0;
    while (!candidates.empty()) {
        const auto pick =
            static_cast<size_t>(engine().random().Range(0, static_cast<int>(candidates.size())));
        RoomController* room = candidates[pick];
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(pick));
        if (placed < count && static_cast<size_t>(placed) < m_AICharactorList.size()) {
            AICharactor* ai = m_AICharactorList[static_cast<size_t>(placed)].Get();
            if (ai && ai->HasMatchInfo()) {
                // Two columns behind the player, who stands at the birth point (x, y): number 0
                // gets (x+1, y), number 1 (x, y-1), number 2 (x+1, y-1) and number 3 (x, y-2).
                const float row = std::floor((placed + 1) / 2.0f);
                const float column = placed % 2 == 0 ? kQueueColumnOffset : 0.0f;
                ai->transform().SetPosition({bornPos.x + column, bornPos.y - row, 0.0f});
                ai->gameObject().SetActive(true);
                SetCharactorOrder(ai->gameObject());
                engine::Log::Info("角色" + ai->gameObject().name() + "初始化完毕");
                StartRoutine(DelayTryFindTargetRoom(ai, room));
            }
            // Counts the place even if its survivor has no match info, so the queue keeps a gap
            // there and the drawn room is not given to anyone.
            ++placed;
        }
        if (static_cast<size_t>(placed) >= roomCount) engine::Log::Error("房间不够分");
    }
}

engine::Routine GameMain::DelayTryFindTargetRoom(engine::Handle<AICharactor> ai,
                                                 engine::Handle<RoomController> room) {
    // The room was drawn before this wait and may be taken by now; TryFindTargetRoom then picks
    // another.
    co_yield engine::Wait::Seconds(kPlacementDelaySeconds);
    if (AICharactor* survivor = ai.Get()) TryFindTargetRoom(*survivor, room.Get());
}

void GameMain::StartEarnCoin() {
    for (const auto& handle : m_AICharactorList) {
        AICharactor* ai = handle.Get();
        // Being active stands for taking part: survivors that were not placed are hidden and earn
        // nothing.
        if (ai && ai->gameObject().activeInHierarchy()) ai->StartEarnCoin();
    }
    BaseCharactor* mine = MineManCharactor();
    if (mine && mine->gameObject().activeInHierarchy()) mine->StartEarnCoin();
}

void GameMain::OnCharactorDeath() {
    // Counts down by one per death and stays between 1 and kAICharactorCount, however many deaths
    // are reported.
    deathRank = std::clamp(deathRank - 1, 1, kAICharactorCount);
}

// In bed the player no longer steers: the stick goes and the map can be dragged instead.
void GameMain::OnMainCharactorAttachRoom() {
    ShowJoystick(false);
    if (CameraController* camera = mCameraController.Get()) camera->SetMapMove(true);
}

void GameMain::OnUserClickRepair() {
    BaseCharactor* mine = MineManCharactor();
    RoomController* room = mine ? mine->AttachRoomCtr() : nullptr;
    // Without a room, or with a door object of another kind, the click does nothing.
    if (auto* door = room ? dynamic_cast<DoorPropObj*>(room->DoorObj()) : nullptr)
        door->OnUserClickRepaireDoor();
}

// ---- The end ---------------------------------------------------------------------------

void GameMain::OnGameOver(bool success) {
    // Set here as well, for a game over that did not come through CheckGameEnd.
    m_gameOverRaised = true;
    GameSaveController* save = GameSaveController::Instance();
    if (success) {
        ++winRecordCount;
        failRecordCount = 0;
        const OneNightController* stages = OneNightController::Instance();
        // Only winning the newest stage moves the progress on: with stage 3 saved, winning 3
        // stores 4, while winning 2 again leaves it at 3.
        if (save && stages && mLevelType == LevelType::OneLevel &&
            stages->CurrentLvID() >= save->GData().stage)
            save->GData().stage = stages->CurrentLvID() + 1;
    } else {
        winRecordCount = 0;
        ++failRecordCount;
        if (BaseGhostController* ghost = MineGhost())
            ghost->SetRuntimeRunawayBloodAddPercent(ghost->RunawayBloodAddPercent());
    }
    EventMgr::SendLevelFinish(success, mGameType, mLevelType);
    // The settlement must come before ShowFinish, which clears the match and with it the build
    // count, the level and the state of the characters that the records are read from.
    if (IsManControl()) {
        CalManGameResult(success);
    } else {
        CalGhostGameResult(success);
    }
    const BaseCharactor* mine = MineManCharactor();
    // Only a player caught as a survivor gets the pause; other results go straight to the finish
    // screen.
    if (IsManControl() && !success && mine && mine->IsDeath()) {
        StartRoutine(ShowFinishAfterTheCatch());
        return;
    }
    ShowFinish();
}

// The match stands still a moment with the news of the catch on the match screen.
engine::Routine GameMain::ShowFinishAfterTheCatch() {
    co_yield engine::Wait::RealSeconds(kCaughtSeconds);
    ShowFinish();
}

void GameMain::ShowFinish() {
    OnGameClear();
    BootWindows::Hide("Panel_Game");
    BootWindows::Show("Panel_Finish");
}

void GameMain::CalManGameResult(bool success) {
    ManMatchRecord record;
    record.elapsedSeconds = engine().time().time() - startGameTime;
    record.totalBuild = totalBuild;
    if (const BaseCharactor* mine = MineManCharactor()) {
        record.totalCoin = mine->TotalCoin();
        record.isKillGhost = mine->IsKillGhost();
        // A player who never took a room leaves playerRoom empty, which differs from a held room
        // with zero damage.
        if (const RoomController* room = mine->AttachRoomCtr())
            record.playerRoom =
                ManMatchRecord::HeldRoom{room->TotalGhostHurtRecord(), room->TotalDoorHurtRecord()};
    }
    for (const auto& handle : m_AICharactorList) {
        const AICharactor* ai = handle.Get();
        const RoomController* room = ai ? ai->AttachRoomCtr() : nullptr;
        // Survivors without a room add no entry, so a position in this list does not tell which
        // survivor it belongs to.
        if (room) record.aiRoomGhostHurtRecords.push_back(room->TotalGhostHurtRecord());
    }
    MatchSettlement::SettleManMatch(record, success);
}

void GameMain::CalGhostGameResult(bool success) {
    GhostMatchRecord record;
    record.elapsedSeconds = engine().time().time() - startGameTime;
    if (const MainGhostController* ghost = MineGhostController()) {
        record.killNumber = ghost->KillNumber();
        record.attack_damageTotal = ghost->AttackDamageTotal();
        record.hurt_damageTotal = ghost->HurtDamageTotal();
    }
    MatchSettlement::SettleGhostMatch(record, success);
}

void GameMain::AbandonMatchWithoutLevel() {
    // Raised as an event, so that other listeners learn of the exit too; this class's own
    // subscription then runs OnGameClear.
    GameResponse::OnGameExit.Raise();
    BootWindows::Hide("Panel_Match");
    BootWindows::Show("Panel_Main");
    TipController::ShowTip(MenuServices::Localized(kLevelMissingTip), kLevelMissingTipSeconds);
}

// The common end of finished, left and failed matches. It puts back the shared state but keeps the
// cast and the streaks for the next match.
void GameMain::OnGameClear() {
    totalBuild = 0;
    isRunningGame = false;
    // Moved on before the characters are reset, so an arrival callback that fires from here on is
    // already out of date.
    ++m_matchGeneration;
    // Ends what is still pending, such as survivors waiting to set off for their rooms.
    StopAllRoutines();
    if (engine::GameObject* level = levelMapObj.Get()) scene().Destroy(*level);
    levelMapObj = nullptr;
    m_levelInfo = nullptr;
    ShowJoystick(false);
    // A pause or a change of speed made during the match must not carry over into the menus.
    engine().time().SetTimeScale(1.0f);
    ResetAllCharactor();
    // Asks for an existing controller only, so that clearing does not create one.
    if (GhostPropController* props = GhostPropController::InstanceNotAutoCreate()) props->Clear();
}

void GameMain::ResetAllCharactor() {
    for (const auto& handle : m_AICharactorList) {
        AICharactor* ai = handle.Get();
        if (!ai) continue;
        ai->Reset();
        // A survivor may have no agent. Where there is one, it is switched off before the object
        // is hidden.
        if (engine::NavMeshAgent* agent = ai->TryGetAgent()) agent->SetEnabled(false);
        ai->gameObject().SetActive(false);
    }
    for (const auto& handle : m_AIGhostList) {
        if (GhostCharactor* ghost = handle.Get()) ghost->Reset();
    }
    if (BaseCharactor* mine = MineManCharactor()) mine->Reset();
    if (MainGhostController* ghost = MineGhostController()) ghost->Reset();
    // Only hidden here; CreatePet destroys it when the next pet is made.
    if (PetCharactor* follower = pet.Get()) follower->gameObject().SetActive(false);
}

void GameMain::ShowJoystick(bool shown) const {
    if (JoyController* joystick = JoyController::InstanceNotAutoCreate())
        joystick->gameObject().SetActive(shown);
}

}  // namespace hushvale
