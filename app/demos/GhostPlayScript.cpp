/*
 * Plays ghost mode by script as a player would, clicking UI elements by their paths and walking
 * with keys through m_driver, while m_classic handles the screens and steps shared with classic
 * play. After acting, a step checks the windows or the game's state to see whether the action
 * took, and answers false if it did not, so steps can be chained with &&. The way leads from
 * unlocking the mode, through the lobby, into a match. There HuntToTheFinish alternates between
 * answering windows and hunting the nearest occupied room.
 */
#include "app/demos/GhostPlayScript.h"

#include <limits>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/windows/UIManager.h"
#include "game/data/GameData.h"
#include "game/data/GameSaveController.h"
#include "game/ghost_screens/Panel_GhostProp.h"
#include "game/ghost_screens/WatchAdUnlockPopup.h"
#include "game/ghosts/GhostGraveObj.h"
#include "game/ghosts/GhostPropController.h"
#include "game/ghosts/MainGhostController.h"
#include "game/match/BootWindows.h"
#include "game/match/GameMain.h"
#include "game/world/LevelInfo.h"
#include "game/world/RoomController.h"
#include "game/world/RoomPropsObj.h"

namespace hushvale {
namespace {

// Upper limits for the waits and walks below; a wait ends sooner when its condition holds.
constexpr double kWindowSeconds = 2.0;
constexpr double kWalkSeconds = 40.0;
constexpr double kGraveSeconds = 90.0;
constexpr double kBreakInSeconds = 90.0;
constexpr double kLongestMatchSeconds = 1500.0;
constexpr double kRecoverySeconds = 40.0;
// Below this share of its blood the ghost goes back to a recovery zone, and stays up to this.
constexpr float kRetreatBelow = 0.3f;
constexpr float kRecoveredAt = 0.9f;

engine::Vector2 Flat(engine::Vector3 point) {
    return {point.x, point.y};
}

bool Lives(const RoomController& room) {
    return !room.IsDeath && room.isHasAttahCharactor();
}

bool DoorStands(const RoomController& room) {
    const RoomPropsObj* door = room.DoorObj();
    return door && door->IsValid();
}

// The window being shown is not enough: StartGhostMatch expects it as soon as a match begins, so
// the open card choice has to be asked for as well.
bool CardsOpen() {
    const auto* props = framework::UIManager::Instance()->GetWindow<Panel_GhostProp>();
    return props && props->IsShown() && props->IsCardChoiceOpen();
}

// Something the player must answer before walking on.
bool Asked() {
    return CardsOpen() || PlayScript::Shown("Panel_RebirthPop") || PlayScript::Shown("Panel_Finish");
}

}  // namespace

// Looks for the match without creating one, so it can be asked at any time; null means that there
// is no match or no ghost of the player's in it.
MainGhostController* GhostPlayScript::Ghost() {
    const GameMain* match = GameMain::InstanceNotAutoCreate();
    return match ? match->MineGhostController() : nullptr;
}

// The short way past the videos: the unlock flag and the full video count go straight into the
// saved data. The main menu is then closed and opened again, so the steps that follow meet a menu
// shown after the change.
bool GhostPlayScript::GrantGhostMode() {
    GameSaveController* saver = GameSaveController::Instance();
    if (!saver) return false;
    saver->GData().isGhostModeUnLock = true;
    saver->GData().UnlockGhost2WatchAdCount = WatchAdUnlockPopup::kVideosToUnlock;
    BootWindows::Hide("Panel_Main");
    if (!m_classic.Closed("Panel_Main")) return false;
    BootWindows::Show("Panel_Main");
    return m_driver.RunUntil([] { return PlayScript::Settled("Panel_Main"); }, kWindowSeconds);
}

bool GhostPlayScript::FinishAClassicMatch() {
    if (!m_classic.StartQuickMatch() || !m_classic.TakeARoom() || !m_classic.PlayToTheFinish() ||
        !m_classic.DeclineTheRating())
        return false;
    // The tip is optional. If it does not settle within two seconds the condition is false and
    // play goes on; if it does, it must be closed before the result is collected.
    if (m_driver.RunUntil([] { return PlayScript::Settled("Panel_GhostUnLockTip"); }, kWindowSeconds) &&
        !(m_driver.ClickUi("Panel_GhostUnLockTip/Panel/CloseButton") &&
          m_classic.Closed("Panel_GhostUnLockTip")))
        return false;
    return m_classic.CollectAndLeave();
}

bool GhostPlayScript::ChooseTheGhostSide() {
    return m_driver.ClickUi("Panel_Main/Safe/SideButtons/GhostModeBtn") &&
           GameMain::Instance()->IsGhostMode();
}

bool GhostPlayScript::OpenGhostLobby() {
    if (!m_driver.ClickUi("Panel_Main/Safe/EndlessBtn")) return false;
    // A lobby already shown after the click means nothing bars the way; otherwise the
    // advertisement has to be watched, which ends at the same lobby.
    return PlayScript::Shown("Panel_Match") || PassTheGate();
}

bool GhostPlayScript::PassTheGate() {
    if (!m_driver.RunUntil([] { return PlayScript::Settled("Panel_WatchAd2UnLockGhost"); }, kWindowSeconds) ||
        !m_driver.ClickUi("Panel_WatchAd2UnLockGhost/Panel/WatchAdButton") ||
        !m_driver.RunUntil([] { return PlayScript::Shown("Panel_SimulatedAd"); }, kWindowSeconds))
        return false;
    // Watched to its end, the advertisement closes itself and the gate lets the player through.
    return m_driver.RunUntil([] { return PlayScript::Shown("Panel_Match"); },
                             PlayScript::kAdvertisementSeconds + kWindowSeconds);
}

// Each video opens the lobby; the player goes back until ghost mode asks no more.
bool GhostPlayScript::UnlockGhostMode() {
    // Runs one pass more than there are videos. If three were needed, passes 0 to 2 would each
    // watch one and go back, and pass 3 would find the lobby opening directly.
    for (int video = 0; video <= WatchAdUnlockPopup::kVideosToUnlock; ++video) {
        if (!m_driver.ClickUi("Panel_Main/Safe/EndlessBtn")) return false;
        if (PlayScript::Shown("Panel_Match")) return true;
        if (!PassTheGate() || !m_driver.ClickUi("Panel_Match/MatchRoot/BackBtn") ||
            !m_classic.Closed("Panel_Match"))
            return false;
    }
    return false;
}

bool GhostPlayScript::StartGhostMatch() {
    if (!PlayScript::Shown("Panel_Match") && !OpenGhostLobby()) return false;
    return m_classic.StartQuickMatch() &&
           m_driver.RunUntil([] { return PlayScript::Shown("Panel_GhostProp"); }, kWindowSeconds);
}

bool GhostPlayScript::WalkTo(engine::Vector3 target, double maxSeconds) {
    MainGhostController* ghost = Ghost();
    if (!ghost) return false;
    // The walker is tested at each reading, so a ghost that is gone in mid-walk reads as the
    // origin instead of being dereferenced.
    const engine::Handle<MainGhostController> walker(ghost);
    return m_driver.WalkWithKeys(
        [walker] { return walker ? Flat(walker->AnchorPosition()) : engine::Vector2{}; }, target, maxSeconds);
}

bool GhostPlayScript::ReachAGrave() {
    // Looked up anew on each call, so no grave pointer is kept while frames run; null while there
    // is no controller or no grave.
    const auto grave = []() -> GhostGraveObj* {
        const GhostPropController* props = GhostPropController::InstanceNotAutoCreate();
        const std::vector<GhostGraveObj*> graves = props ? props->Graves() : std::vector<GhostGraveObj*>{};
        return graves.empty() ? nullptr : graves.front();
    };
    if (!m_driver.RunUntil([&grave] { return grave() != nullptr; }, kGraveSeconds)) return false;
    // The walk's own answer is not used: what counts is whether the cards open within the wait
    // that follows.
    WalkTo(grave()->transform().position(), kWalkSeconds);
    return m_driver.RunUntil(CardsOpen, kWindowSeconds);
}

bool GhostPlayScript::TakeAGrave() {
    return ReachAGrave() && m_driver.ClickUi("Panel_GhostProp/CardChoice/Panel/Card1") && !CardsOpen();
}

// Measures in a straight line to the front of each door, ignoring walls and z, so the nearest room
// is not necessarily the shortest walk. Equal distances keep the earlier room. Null means no ghost
// or no occupied room left.
RoomController* GhostPlayScript::NearestLivingRoom() const {
    const MainGhostController* ghost = Ghost();
    if (!ghost) return nullptr;
    RoomController* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (RoomController* room : GameMain::Instance()->GetAllRoomController()) {
        if (!Lives(*room)) continue;
        const float distance = (Flat(room->GetRoomInfo().doorFront) - Flat(ghost->AnchorPosition())).Length();
        if (distance < best) best = distance, nearest = room;
    }
    return nearest;
}

// Same measure as NearestLivingRoom, but to the zones listed by the level; zones whose handle is
// empty are passed over.
const engine::GameObject* GhostPlayScript::NearestRecovery() const {
    const LevelInfo* level = GameMain::Instance()->Runtime_LevelInfo();
    const MainGhostController* ghost = Ghost();
    if (!level || !ghost) return nullptr;
    const engine::GameObject* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const auto& handle : level->ghostPosList) {
        const engine::GameObject* zone = handle.Get();
        if (!zone) continue;
        const float distance = (Flat(zone->transform().position()) - Flat(ghost->AnchorPosition())).Length();
        if (distance < best) best = distance, nearest = zone;
    }
    return nearest;
}

bool GhostPlayScript::UseASkill() {
    RoomController* room = NearestLivingRoom();
    MainGhostController* ghost = Ghost();
    if (!room || !ghost || !WalkTo(room->GetRoomInfo().doorFront, kWalkSeconds)) return false;
    // The skill is clicked only once the ghost is attacking at the door. A cooldown that is no
    // longer ready then proves that the click was accepted.
    if (!m_driver.RunUntil([ghost] { return ghost->IsRunningAttack(); }, kWindowSeconds)) return false;
    return m_driver.ClickUi("Panel_GhostSkill/Skills/Berserk") &&
           !ghost->SkillCooldown(GhostSkill::Crazy).IsReady();
}

// Cards are taken, the first one; the revival is declined.
bool GhostPlayScript::Answer() {
    // With nothing open this answers true at once. The finish window is left alone here, since it
    // is what ends the loop in HuntToTheFinish.
    if (CardsOpen() && !m_driver.ClickUi("Panel_GhostProp/CardChoice/Panel/Card1")) return false;
    if (PlayScript::Shown("Panel_RebirthPop")) {
        if (!m_driver.ClickUi("Panel_RebirthPop/Panel/GhostPage/CancelButton")) return false;
        m_classic.Closed("Panel_RebirthPop");
    }
    return true;
}

// Plays one leg, either a retreat or an attack, and returns when the situation changes so that the
// caller can choose again. It needs the player's ghost to exist, which a room from
// NearestLivingRoom implies.
bool GhostPlayScript::Hunt(RoomController& room) {
    const engine::Handle<RoomController> target(&room);
    MainGhostController* ghost = Ghost();
    // The two thresholds lie apart so that the ghost does not swing between door and zone. At 0.25
    // it retreats and waits for 0.9; at 0.5 on the way into a leg it attacks.
    if (ghost->BloodPercent() < kRetreatBelow) {
        if (const engine::GameObject* zone = NearestRecovery())
            WalkTo(zone->transform().position(), kWalkSeconds);
        return m_driver.RunUntil([ghost] { return Asked() || ghost->BloodPercent() >= kRecoveredAt; },
                                 kRecoverySeconds);
    }
    // The door's state at the start picks the spot: its front while it stands, the bed once it is
    // down. When that state changes the wait below ends, and the next leg heads for the other
    // spot.
    const bool door = DoorStands(room);
    WalkTo(door ? room.GetRoomInfo().doorFront : room.GetRoomInfo().bedFront, kWalkSeconds);
    return m_driver.RunUntil(
        [target, door, ghost] {
            // Fetched through the handle on each check, because the room may disappear while the
            // match runs on; a missing room ends the leg.
            const RoomController* hunted = target.Get();
            return Asked() || !hunted || !Lives(*hunted) || DoorStands(*hunted) != door ||
                   ghost->BloodPercent() < kRetreatBelow;
        },
        kBreakInSeconds);
}

bool GhostPlayScript::HuntToTheFinish() {
    const auto finished = [] { return PlayScript::Shown("Panel_Finish"); };
    const double end = m_driver.Now() + kLongestMatchSeconds;
    // The time limit is tested between legs only, so a leg already begun runs to its own limits.
    // Hunt's answer is ignored, as a leg that timed out is simply followed by another.
    while (!finished() && m_driver.Now() < end) {
        if (!Answer()) return false;
        // With no room left to hunt, waiting for the finish window keeps the match running, where
        // the loop would otherwise have no step to take.
        if (RoomController* room = NearestLivingRoom())
            Hunt(*room);
        else
            m_driver.RunUntil(finished, kWindowSeconds);
    }
    return finished();
}

}  // namespace hushvale
