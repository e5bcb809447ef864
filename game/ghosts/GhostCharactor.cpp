/*
 * Runs the computer's ghost as a set of routines that hand control to one another. AttackLoop
 * picks a room, walks to its door and strikes it for a limited time; a broken door passes control
 * to AttackPathProps, which works its way in and kills the survivor, while low blood leads to
 * Retreat. If the player's survivor is caught in the open, FollowMainCharactor takes over, and the
 * kill itself comes from the trigger callback. Loop, path, watcher and hunt each keep a routine
 * id, and a routine that hands over ends itself, so that two of them do not steer the one agent.
 */
#include "game/ghosts/GhostCharactor.h"

#include <cmath>
#include <numbers>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavigationService.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SortingGroup.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/routines/Wait.h"
#include "framework/audio/QirMusicMgr.h"
#include "framework/core/RoutineCtr.h"
#include "game/data/GameSaveController.h"
#include "game/defence/FlyWeaponPropObj.h"
#include "game/ghosts/GhostSelfTarget.h"
#include "game/ghosts/GhostSkillRules.h"
#include "game/match/GameMain.h"
#include "game/match/GameResponse.h"
#include "game/match/OneNightController.h"
#include "game/presentation/GameEffController.h"
#include "game/presentation/ViewCheckController.h"
#include "game/survivors/BaseCharactor.h"
#include "game/world/DoorFrontObj.h"
#include "game/world/DoorPropObj.h"
#include "game/world/IRoomCharactor.h"
#include "game/world/RoomController.h"
#include "game/world/TilePathObj.h"
#include "game/world/UpLevelPlaceObj.h"

namespace hushvale {
namespace {

constexpr std::string_view kFootstepsSound = "鬼脚步";
constexpr float kOneSecond = 1.0f;
constexpr float kCellCentre = 0.5f;

framework::QirMusicMgr* Music() {
    return framework::QirMusicMgr::Instance();
}

// Left squared to spare the root, so limits compared with it must be squared too: (0,0) to (3,4)
// gives 25, not 5.
float SquaredDistance2D(engine::Vector3 a, engine::Vector3 b) {
    const float dx = a.x - b.x;
    const float dy = a.y - b.y;
    return dx * dx + dy * dy;
}

// Tile positions name a cell's corner; cell (3,5) becomes the point (3.5,5.5), with z dropped to
// 0.
engine::Vector3 CellCentre(engine::Vector3 cell) {
    return {cell.x + kCellCentre, cell.y + kCellCentre, 0.0f};
}

BaseCharactor* SurvivorOf(const RoomController& room) {
    IRoomCharactor* survivor = room.AttachCharactor();
    return survivor ? dynamic_cast<BaseCharactor*>(&survivor->AsComponent()) : nullptr;
}

BaseCharactor* MainCharactor() {
    const GameMain* main = GameMain::Instance();
    return main ? main->MineManCharactor() : nullptr;
}

}  // namespace

void GhostCharactor::Register(engine::ComponentRegistry& registry) {
    RegisterBaseFields(registry.Register<GhostCharactor>("GhostCharactor"));
}

engine::NavMeshAgent* GhostCharactor::Agent() const {
    return agent.Get();
}

void GhostCharactor::OnCreated() {
    BaseGhostController::OnCreated();
    agent = GetComponent<engine::NavMeshAgent>();
    // The agent stays off until MakeActive has put the ghost at its starting point.
    SetAgentEnabled(false);
    if (auto* group = GetComponent<engine::SortingGroup>()) group->SetSortingOrder(kDrawOrder);
    // Spawning does not start the decision loop; this event does, and a ghost still inactive in
    // the pool ignores it.
    GameResponse::OnGhostMoveOut.Subscribe(*this, [this] {
        if (gameObject().activeInHierarchy()) StartAttack();
    });
}

void GhostCharactor::SetAgentEnabled(bool enabled) {
    if (engine::NavMeshAgent* nav = agent.Get()) nav->SetEnabled(enabled);
}

// Spawn and stop

void GhostCharactor::MakeActive(const std::vector<RoomController*>& rooms, engine::Vector3 originPos,
                                const std::vector<engine::Transform*>& newGhostRecoverTransformList) {
    // Medium holds in every mode but OneLevel, where the stage, if there is one, sets the
    // difficulty by this ghost's id.
    mGhostAILevel = GhostAILevel::LevelMedium;
    const GameMain* main = GameMain::Instance();
    if (main && main->mLevelType == LevelType::OneLevel) {
        if (const OneNightController* stage = OneNightController::Instance())
            mGhostAILevel = stage->GetGhostDifficulty(m_CharactorID);
    }
    gameObject().SetActive(true);
    mAllRoomControllers.assign(rooms.begin(), rooms.end());
    ghostPos = originPos;
    transform().SetPosition(originPos);
    // An empty list keeps the recovery points of the previous activation; null entries in a new
    // list are skipped.
    if (!newGhostRecoverTransformList.empty()) {
        newGhostRecoverPosList.clear();
        for (const engine::Transform* point : newGhostRecoverTransformList) {
            if (point) newGhostRecoverPosList.push_back(point->position());
        }
    }
    // The level is unchanged here: the level-up path is reused to apply the current level to the
    // newly active ghost.
    OnLevelUp(level);
    SetAgentEnabled(true);
    isDeath = false;
}

void GhostCharactor::ForceStop() {
    if (engine::NavMeshAgent* nav = agent.Get()) nav->SetIsStopped(false);
    StopAllRoutines();
    // The ids belong to routines that have just been stopped. The barbs routine went with them, so
    // its id and flag are cleared by hand too, or IsDaoCiRunning would go on answering true.
    m_attackRoutine = m_attackPathPropRoutine = m_checkTargetRoomRoutine = m_huntRoutine = 0;
    daociRoutine = 0;
    isDaoCiRunning = false;
}

void GhostCharactor::Reset() {
    BaseGhostController::Reset();
    m_attackRoutine = m_attackPathPropRoutine = m_checkTargetRoomRoutine = m_huntRoutine = 0;
    SetAgentEnabled(false);
    isFollowMainCharactor = false;
    ClearCrazyState();
    ClearShockState();
    attackDoorState = false;
    gameObject().SetActive(false);
}

void GhostCharactor::OnStopMove() {
    engine::NavMeshAgent* nav = agent.Get();
    if (isDeath || !nav || !nav->isActiveAndEnabled()) return;
    const engine::Vector3 at = transform().position();
    if (engine::NavigationService::Of(engine()).IsWalkable({at.x, at.y})) nav->SetIsStopped(true);
}

// Takes the id by reference and zeroes it, 0 meaning no routine, so calling it twice does no harm.
void GhostCharactor::StopRoutineIfAny(engine::RoutineId& id) {
    if (id != 0) StopRoutine(id);
    id = 0;
}

// The decision loop

void GhostCharactor::StartAttack() {
    // Several paths lead here (the move-out event, a lost hunt, a dead room), so a loop still
    // running is replaced rather than doubled.
    StopRoutineIfAny(m_attackRoutine);
    m_attackRoutine = StartRoutine(AttackLoop());
}

bool GhostCharactor::NeedsRetreat() const {
    return BloodPercent() <= runConditionBloodPercent;
}

engine::Routine GhostCharactor::AttackLoop() {
    while (true) {
        if (NeedsRetreat()) {
            // Back to a fresh loop once full again.
            co_yield Retreat();
            continue;
        }
        co_yield engine::Wait::Seconds(kOneSecond);
        // The last room is barred from the draw. If it is the sole candidate the draw gives null,
        // which also clears lasttargetRoom, so the same room can be drawn again on the next pass a
        // second later.
        targetRoom = lasttargetRoom = RanTargetRoom(lasttargetRoom.Get());
        const GameMain* main = GameMain::Instance();
        const BaseCharactor* mine = MainCharactor();
        if (main && main->CheckOtherAllDied() && IsOutInTheOpen(mine)) {
            StartHunting();
            co_return;
        }
        RoomController* room = targetRoom.Get();
        if (!room) continue;
        WalkToDoor(*room);
        co_yield CheckFinishDestinaiton(true, true);
        // CheckFinishDestinaiton returns no result; this flag is how it reports that the player's
        // survivor came into reach during the walk.
        if (isFollowMainCharactor) {
            if (const BaseCharactor* hunted = MainCharactor(); hunted && !hunted->IsDeath()) {
                StartHunting();
                co_return;
            }
            // Must be cleared when the survivor died meanwhile, since the trigger callback and
            // later passes of this loop both act on it.
            isFollowMainCharactor = false;
        }
        StopFootsteps();
        bool doorBroken = false;
        co_yield AttackDoorPhase(doorBroken);
        if (doorBroken) {
            StartAttackPathProp();
            co_return;
        }
    }
}

void GhostCharactor::WalkToDoor(RoomController& room) {
    // Remembered even when the ghost is out of hearing, so that OnTriggerEnter2D can start the
    // sound if it comes into range mid-walk.
    isNeedPlayMoveSound = true;
    if (isInMusicRange) StartFootsteps();
    const DoorFrontObj* front = room.DoorFrontOBj();
    engine::Vector3 destination = front ? front->transform().position() : CellCentre(room.DoorObjTilePos());
    // A random offset keeps ghosts bound for the same door from all standing on one point.
    const engine::Vector3 scatter = RandomInUnitDisc();
    destination.x += scatter.x * kDoorFrontScatter;
    destination.y += scatter.y * kDoorFrontScatter;
    SetDestination(destination);
}

// Strikes the door until it breaks, the blood runs low, the room vanishes or the time is used up.
// The result goes out through the reference, which stays valid because AttackLoop is suspended
// with its local alive while this runs.
engine::Routine GhostCharactor::AttackDoorPhase(bool& doorBroken) {
    float attackTime = GhostSkillRules::DoorAttackSeconds(BloodPercent(), DoorBloodPercent());
    recordTime = time().time();
    attackDoorState = true;
    if (attackTime > 0.0f) {
        co_yield CheckIsFreezy();
        while (!NeedsRetreat()) {
            co_yield AttackDoor();
            co_yield CheckIsFreezy();
            if (IsDoorBroken()) {
                doorBroken = true;
                break;
            }
            // A room that vanished has nothing left to break: choose again.
            if (!targetRoom) break;
            const float now = time().time();
            // The budget falls by real time, freezes included, and is checked after a blow, so the
            // last blow may overrun it. With 5 seconds and blows of 2 seconds it goes 3, 1, -1:
            // three blows.
            attackTime -= now - recordTime;
            recordTime = now;
            if (attackTime <= 0.0f) break;
            co_yield CheckIsFreezy();
        }
    }
    // Reached on each way out of the phase, even with no time to attack, so the skill tallies and
    // the barbs do not carry over to the next door.
    LeaveDoor();
}

void GhostCharactor::LeaveDoor() {
    ClearShockState();
    ClearCrazyState();
    StopDaoCi();
    attackDoorState = false;
}

// A vanished room counts as not broken, which is why AttackDoorPhase tests for it separately; a
// room whose door object is gone counts as broken.
bool GhostCharactor::IsDoorBroken() const {
    const RoomController* room = targetRoom.Get();
    if (!room) return false;
    const RoomPropsObj* door = room->DoorObj();
    return !door || door->IsDeath();
}

RoomController* GhostCharactor::RanTargetRoom(RoomController* lastRoom) {
    tmpRooms.clear();
    for (const engine::Handle<RoomController>& handle : mAllRoomControllers) {
        RoomController* room = handle.Get();
        if (room && room->isHasAttahCharactor() && room != lastRoom && !room->IsDeath) tmpRooms.push_back(room);
    }
    if (tmpRooms.empty()) return nullptr;
    return tmpRooms[engine().random().Range(0, static_cast<int>(tmpRooms.size()))];
}

engine::Vector3 GhostCharactor::RandomInUnitDisc() {
    // Polar, so the draw never loops: the square root spreads the points evenly.
    engine::Random& random = engine().random();
    const float angle = random.Range(0.0f, 2.0f * std::numbers::pi_v<float>);
    // A draw of 0.25 gives radius 0.5, and the disc of that radius holds just a quarter of the
    // area.
    const float radius = std::sqrt(random.Value());
    return {radius * std::cos(angle), radius * std::sin(angle), 0.0f};
}

// Walking

void GhostCharactor::SetDestination(engine::Vector3 pos) {
    // The move animation starts even if there is no agent to carry the ghost.
    DoMoveAnime();
    engine::NavMeshAgent* nav = agent.Get();
    if (!nav) return;
    if (!nav->enabled()) nav->SetEnabled(true);
    nav->SetDestination(pos);
}

// Waits until the ghost arrives, or stops waiting early for low blood or the survivor in reach, if
// asked to check them. A freeze does not end the wait: the agent is halted, the freeze is sat out
// and the same destination is set again. Callers can't tell arrival from giving up except by
// looking at the blood or isFollowMainCharactor.
engine::Routine GhostCharactor::CheckFinishDestinaiton(bool checkBlood, bool checkMainCharactorInView) {
    engine::Handle<engine::NavMeshAgent> nav = agent;
    while (nav) {
        // Gives the agent a frame to take up the new destination before its remaining distance is
        // read.
        co_yield engine::Wait::NextFrame();
        if (!nav) co_return;
        if (!isFreezy) nav->SetIsStopped(false);
        bool frozenOnTheWay = false;
        engine::Vector3 destination;
        while (nav && (nav->pathPending() || nav->remainingDistance() >= kArrivalDistance)) {
            SetFlipX(nav->velocity().x > 0.0f ? 1.0f : -1.0f);
            if (isFreezy) {
                destination = nav->destination();
                nav->SetIsStopped(true);
                frozenOnTheWay = true;
                break;
            }
            if (checkBlood && BloodPercent() < kWalkGiveUpBloodPercent) break;
            if (checkMainCharactorInView && MainCharactorInReach()) {
                isFollowMainCharactor = true;
                break;
            }
            co_yield engine::Wait::NextFrame();
        }
        if (!frozenOnTheWay || !nav) co_return;
        co_yield CheckIsFreezy();
        nav->SetIsStopped(false);
        nav->SetDestination(destination);
    }
}

// Null counts as not in the open, so callers may dereference the survivor after a true answer.
bool GhostCharactor::IsOutInTheOpen(const BaseCharactor* survivor) {
    return survivor && !survivor->IsDeath() && !survivor->IsInDoor() && !survivor->IsAttachRoom();
}

bool GhostCharactor::MainCharactorInReach() const {
    const BaseCharactor* mine = MainCharactor();
    return IsOutInTheOpen(mine) &&
           SquaredDistance2D(mine->transform().position(), transform().position()) <= kHuntReachSquared;
}

void GhostCharactor::StartFootsteps() {
    if (auto* music = Music()) music->PlaySound2D(kFootstepsSound, true);
}

void GhostCharactor::StopFootsteps() {
    isNeedPlayMoveSound = false;
    if (auto* music = Music()) music->StopSound(kFootstepsSound);
}

// Retreat and recovery

engine::Routine GhostCharactor::Retreat() {
    attackDoorState = false;
    // The room is told before the walk starts, while targetRoom still names the one being left.
    if (RoomController* room = targetRoom.Get(); room && m_selfTarget) room->OnGhostGoAway(*m_selfTarget);
    GameResponse::OnGameEvent.Raise(GameEvent::GhostRunAway);
    Run2RecoveryPos();
    // Both checks are off: low blood is the reason for this trip, so testing it could end the walk
    // at once.
    co_yield CheckFinishDestinaiton(false, false);
    co_yield RecoverBlood();
}

engine::Vector3 GhostCharactor::NearestRecoveryPos() const {
    // Compared with squared distances, so it reaches about 1000 units. With no recovery point
    // nearer than that, or none at all, the spawn point is used.
    constexpr float kFarAway = 999999.0f;
    const engine::Vector3 at = transform().position();
    float best = kFarAway;
    engine::Vector3 nearest = ghostPos;
    for (const engine::Vector3& point : newGhostRecoverPosList) {
        const float distance = SquaredDistance2D(point, at);
        if (distance < best) {
            best = distance;
            nearest = point;
        }
    }
    return nearest;
}

void GhostCharactor::Run2RecoveryPos() {
    SetDestination(NearestRecoveryPos());
}

engine::Routine GhostCharactor::RecoverBlood() {
    ++runawayBloodAddCount;
    // Damage taken while resting simply lengthens the loop. The last step may lift blood above
    // totalBlood, until the fetch below sets it anew.
    while (totalBlood > 0.0f && blood < totalBlood) {
        co_yield engine::Wait::Seconds(kOneSecond);
        blood += kRecoverFractionPerSecond * totalBlood;
        SetBloodPercent(BloodPercent());
    }
    // Refills to the new, larger maximum.
    FetchGhostInfo();
}

// Blows

engine::Routine GhostCharactor::AttackDoor() {
    if (!targetRoom) co_return;
    // Skill and status checks come before the blow starts, so what they change can already count
    // for it.
    CheckCrazySkillShouldFree();
    CheckSlow();
    CheckDaoCi();
    DoAttackBefore();
    co_yield CheckAttackEnd();
    DoAttackAfter();
    // Looked up again because the room or its door may have gone while the animation played; the
    // blow then lands on nothing.
    RoomController* room = targetRoom.Get();
    RoomPropsObj* door = room ? room->DoorObj() : nullptr;
    if (!door) co_return;
    door->OnAttack(attack * static_cast<float>(attackFactor));
    if (!IsDoorBroken()) co_return;
    if (UpLevelPlaceObj* place = room->DoorUpLevlPlace()) place->Stop();
}

// Strikes once and stops the place whether or not the prop survived. Unlike a door blow, the
// damage is not multiplied by attackFactor.
engine::Routine GhostCharactor::AttackProp(engine::Handle<UpLevelPlaceObj> place) {
    DoAttackBefore();
    co_yield CheckAttackEnd();
    DoAttackAfter();
    UpLevelPlaceObj* stillThere = place.Get();
    if (!stillThere) co_return;
    if (RoomPropsObj* prop = stillThere->TargetProp()) prop->OnAttack(attack);
    stillThere->Stop();
}

// Inside the room

void GhostCharactor::StartAttackPathProp() {
    StopRoutineIfAny(m_attackPathPropRoutine);
    m_attackPathPropRoutine = StartRoutine(AttackPathProps());
    // The watcher runs beside the path routine and restarts the decision loop if the room dies by
    // other means or vanishes.
    StopRoutineIfAny(m_checkTargetRoomRoutine);
    m_checkTargetRoomRoutine = StartRoutine(CheckTargetRoomValid());
}

engine::Routine GhostCharactor::CheckTargetRoomValid() {
    // A copy, so the watch stays on this room even if targetRoom changes.
    const engine::Handle<RoomController> room = targetRoom;
    engine::Wait killed = engine::Wait::Until([room] { return !room || room->IsDeath; });
    co_yield std::move(killed);
    // This routine is about to end by itself; with the id at 0 nothing tries to stop it from
    // within.
    m_checkTargetRoomRoutine = 0;
    StopRoutineIfAny(m_attackPathPropRoutine);
    StartAttack();
}

engine::Routine GhostCharactor::AttackPathProps() {
    RoomController* room = targetRoom.Get();
    if (!room || room->AttackPaths().empty()) {
        // Nothing leads to the bed: choose another room rather than stand here for ever.
        engine::Log::Warning(gameObject().name() + ": the room has no way to its bed");
        StopRoutineIfAny(m_checkTargetRoomRoutine);
        StartAttack();
        co_return;
    }
    const engine::Handle<RoomController> roomHandle = room;
    // Trails one tile behind the loop, so the ghost stands in front of a prop, not on it. With the
    // door at (2,5) and tiles (2,4) and (2,3), a prop on (2,3) is struck from the centre of (2,4).
    // Tiles without a live prop are passed without a separate walk.
    engine::Vector3 currentSpot = room->DoorObjTilePos();
    // Positions are copied out first because the room, and its path list with it, may vanish
    // during the waits below.
    std::vector<engine::Vector3> tiles;
    for (const engine::Handle<TilePathObj>& point : room->AttackPaths()) {
        if (const TilePathObj* path = point.Get()) tiles.push_back(path->TilePos());
    }
    for (const engine::Vector3& tile : tiles) {
        // Leaving quietly is enough: the watcher also wakes when the room vanishes, and starts the
        // next loop.
        if (!roomHandle) co_return;
        const UpLevelPlaceObj* place = roomHandle->GetPointContainProp(tile);
        if (place && !place->TargetProp()->IsDeath()) {
            SetDestination(CellCentre(currentSpot));
            co_yield CheckFinishDestinaiton(false, false);
            if (!roomHandle) co_return;
            // Asked again after the walk, since the prop may have been destroyed or replaced on
            // the way.
            if (UpLevelPlaceObj* standing = roomHandle->GetPointContainProp(tile);
                standing && !standing->TargetProp()->IsDeath()) {
                co_yield AttackProp(standing);
            }
        }
        currentSpot = tile;
    }
    SetDestination(CellCentre(currentSpot));
    co_yield CheckFinishDestinaiton(false, false);
    m_attackPathPropRoutine = 0;
    if (RoomController* reached = roomHandle.Get(); reached && !reached->IsDeath) KillRoomSurvivor(*reached);
}

void GhostCharactor::KillRoomSurvivor(RoomController& room) {
    // The watcher would restart the loop a second time when it sees the room die.
    StopRoutineIfAny(m_checkTargetRoomRoutine);
    // Fetched before Clear(), after which the room may no longer name its survivor.
    BaseCharactor* survivor = SurvivorOf(room);
    room.IsDeath = true;
    room.Clear();
    if (survivor) AnnounceKill(*survivor);
    GameMain* main = GameMain::Instance();
    // CheckGameEnd answers true when it ended the match.
    if (!main || !main->CheckGameEnd()) StartAttack();
}

// Hunting the player's survivor

void GhostCharactor::StartHunting() {
    isFollowMainCharactor = true;
    StopRoutineIfAny(m_huntRoutine);
    m_huntRoutine = StartRoutine(FollowMainCharactor());
}

// Aims again at the survivor's current position on every step, as a destination set once would go
// stale. It gives up when the survivor dies, gets behind a door or takes a room, and clears its id
// before starting the decision loop.
engine::Routine GhostCharactor::FollowMainCharactor() {
    PlayRun(2.0f);
    while (true) {
        co_yield engine::Wait::Seconds(kHuntStepSeconds);
        BaseCharactor* mine = MainCharactor();
        if (!IsOutInTheOpen(mine)) {
            isFollowMainCharactor = false;
            m_huntRoutine = 0;
            StartAttack();
            co_return;
        }
        const engine::Vector3 target = mine->transform().position();
        SetFlipX(target.x > transform().position().x ? 1.0f : -1.0f);
        SetDestination(target);
    }
}

void GhostCharactor::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.GetComponent<ViewCheckController>()) {
        isInMusicRange = true;
        // Starts the sound late for a walk that began out of hearing.
        if (isNeedPlayMoveSound) StartFootsteps();
        return;
    }
    // Touching the survivor kills during a hunt and not otherwise.
    if (!isFollowMainCharactor || isDeath) return;
    BaseCharactor* mine = MainCharactor();
    if (mine && other.GetComponent<BaseCharactor>() == mine && !mine->IsDeath()) KillMainCharactorByTouch(*mine);
}

void GhostCharactor::OnTriggerExit2D(engine::Collider2D& other) {
    if (!other.GetComponent<ViewCheckController>()) return;
    // isNeedPlayMoveSound is left as it is, so the footsteps resume if the ghost comes back into
    // range while still walking.
    isInMusicRange = false;
    if (auto* music = Music()) music->StopSound(kFootstepsSound);
}

void GhostCharactor::KillMainCharactorByTouch(BaseCharactor& survivor) {
    // Cleared first, so a further contact can't kill the same survivor twice.
    isFollowMainCharactor = false;
    StopRoutineIfAny(m_huntRoutine);
    AnnounceKill(survivor);
    if (GameMain* main = GameMain::Instance()) main->CheckGameEnd();
    StopFootsteps();
}

// Damage and death

void GhostCharactor::OnHurt(RoomController* hurtingRoom, float hurt) {
    if (hurt <= 0.0f || isDeath) return;
    // Comes before TakeHurt, so the shock roll sees the blow before the blood drops, and a blow
    // that TakeHurt then ignores has still been counted.
    if (attackDoorState) CheckShockSkillShouldFree(hurt);
    if (!TakeHurt(hurt)) return;
    if (blood <= 0.0f) Die(hurtingRoom);
}

// Hides the base's Die, which is not virtual: a call made from the base class would skip the id
// and agent cleanup here.
void GhostCharactor::Die(RoomController* hurtingRoom) {
    BaseGhostController::Die(hurtingRoom);
    m_attackRoutine = m_attackPathPropRoutine = m_checkTargetRoomRoutine = m_huntRoutine = 0;
    SetAgentEnabled(false);
}

// Skills

void GhostCharactor::CheckCrazySkillShouldFree() {
    // The first blow at a door arms the timer and the later ones test it. Armed at 30 seconds with
    // a period of 10, a blow at 35 does nothing and one at 41 rolls. A failed roll leaves the
    // timer alone, so the next blow rolls again; success disarms it.
    const float now = time().time();
    if (T == 0.0f) {
        T = GhostSkillRules::CrazyPeriodSeconds(level);
        checkCrazySkillTime = now;
    }
    if (now - checkCrazySkillTime < T) return;
    const double chance = GhostSkillRules::CrazyChance(DoorBloodPercent());
    if (!engine().random().Chance(static_cast<float>(chance))) return;
    FreeCrazySkill();
    ClearShockState();
    ClearCrazyState();
}

void GhostCharactor::CheckShockSkillShouldFree(float hurt) {
    oneSeondHurtBlood += hurt;
    if (time().time() - checkShockSkillTime < kOneSecond) return;
    const float hurtPercent = totalBlood > 0.0f ? oneSeondHurtBlood / totalBlood : 0.0f;
    const double chance = GhostSkillRules::ShockChance(hurtPercent, level);
    ClearShockState();
    if (!engine().random().Chance(static_cast<float>(chance))) return;
    FreekShockSkill();
    ClearShockState();
    ClearCrazyState();
}

void GhostCharactor::FreekShockSkill() {
    RoomController* room = targetRoom.Get();
    if (!room) return;
    PlayShockSound();
    const engine::Vector3 at = transform().position();
    for (const engine::Handle<UpLevelPlaceObj>& handle : room->UpLevelObjs()) {
        const UpLevelPlaceObj* place = handle.Get();
        // Places that are empty or hold another kind of prop give null here and are skipped.
        auto* launcher = place ? dynamic_cast<FlyWeaponPropObj*>(place->TargetProp()) : nullptr;
        if (!launcher || SquaredDistance2D(launcher->transform().position(), at) > kShockReachSquared) continue;
        ShockLauncher(*launcher);
    }
    // The room hears of the skill even when no launcher was close enough to be shocked.
    if (m_selfTarget) room->OnGhostSkillTrigger(*m_selfTarget);
}

// Resets the timer alone; a berserk already running, marked by isCrazyState, is not ended by this.
// The 0 in T makes the next door blow arm it afresh.
void GhostCharactor::ClearCrazyState() {
    checkCrazySkillTime = 0.0f;
    T = 0.0f;
}

void GhostCharactor::ClearShockState() {
    checkShockSkillTime = 0.0f;
    oneSeondHurtBlood = 0.0f;
}

}  // namespace hushvale
