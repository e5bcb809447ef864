/*
 * Runs the player's ghost through a match: steering, automatic attacks, skills, damage, revival,
 * equipment and recovery. Joystick events gather a step in frame time; the physics tick clamps it
 * to the walkable grid, moves the ghost by its anchor and tells the observers. The targets in
 * reach drive one attack coroutine, which starts when the list fills and ends when it is empty.
 * Bonuses sit in one equipment store that the speed, damage, dodge and cooldown code asks through
 * GetEquipment. UpdateMatchInfo has to run before SetBornPos or a step, since it works out the
 * anchor offset both of them add.
 */
#include "game/ghosts/MainGhostController.h"

#include <algorithm>
#include <limits>
#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/nav/NavPathFinder.h"
#include "engine/nav/NavigationService.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/routines/Wait.h"
#include "framework/audio/QirMusicMgr.h"
#include "game/defence/FlyWeaponPropObj.h"
#include "game/ghosts/GhostMoveTargetAdjust.h"
#include "game/ghosts/GhostSelfTarget.h"
#include "game/ghosts/IGhostTarget.h"
#include "game/match/EnumNames.h"
#include "game/match/GameMain.h"
#include "game/match/GameResponse.h"
#include "game/presentation/GameEffController.h"
#include "game/survivors/BaseCharactor.h"
#include "game/survivors/WalkableStep.h"
#include "game/world/IRoomCharactor.h"
#include "game/world/RoomController.h"
#include "game/world/RoomPropsObj.h"

namespace hushvale {
namespace {

constexpr std::string_view kFootstepsSound = "鬼脚步";
constexpr std::string_view kMissEffect = "Miss";
constexpr engine::Vector3 kMissOffset{0.0f, 1.0f, 0.0f};
constexpr float kOneSecond = 1.0f;
constexpr float kRunAnimationSpeed = 2.0f;
constexpr float kRecoverFractionPerSecond = 0.2f;
// A trap holds the player's ghost this long, whatever the bullet asks.
constexpr int kTrapSeconds = 3;
// Compared with a squared length, so it drops steps shorter than about 0.00001 units.
constexpr float kVanishingStep = 1e-10f;
constexpr int kRoomPropStrikeFrames = 2;

// The result indexes the two-entry cooldown arrays, so a skill's underlying value has to be 0 or
// 1.
size_t SkillIndex(GhostSkill skill) {
    return static_cast<size_t>(skill);
}

// The shortening is a fraction: a base of 60 with 0.25 gives 45. Bonuses that add up to more than
// 1 would go negative, hence the floor at 0, which means the skill is ready again at once.
float Cooldown(float base, float shortening) {
    return std::max(0.0f, base - base * shortening);
}

// The look's template name: the last part of its resource path.
std::string LookName(const GhostCharactorConfig* look) {
    if (!look) return {};
    const std::string& path = look->animator;
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Cuts the name at its first underscore, so "fox_anchor" gives "fox". Without an underscore find
// returns npos and substr keeps the whole name. The result has to equal what LookName returns for
// the same look, or UpdateMatchInfo will not find the anchor.
std::string MoveTargetKey(const std::string& name) {
    return name.substr(0, name.find('_'));
}

// Null both when nobody is attached to the room and when the attached component is not a
// BaseCharactor, so callers need a single check.
BaseCharactor* SurvivorOf(const RoomController& room) {
    IRoomCharactor* survivor = room.AttachCharactor();
    return survivor ? dynamic_cast<BaseCharactor*>(&survivor->AsComponent()) : nullptr;
}

}  // namespace

void MainGhostController::Register(engine::ComponentRegistry& registry) {
    RegisterBaseFields(registry.Register<MainGhostController>("MainGhostController"))
        .Field("equipmentSlots", &MainGhostController::equipmentSlots);
}

// ---- Creation and spawn -------------------------------------------------------------------

void MainGhostController::OnCreated() {
    BaseGhostController::OnCreated();
    GameResponse::OnUserMove.Subscribe(*this, [this](float h, float v) { OnUserMove(h, v); });
    GameResponse::OnUserBeginMove.Subscribe(*this, [this] { OnUserBeginMove(); });
    GameResponse::OnUserEndMove.Subscribe(*this, [this] { OnUserEndMove(); });
    GameResponse::OnGhostMoveOut.Subscribe(*this, [this] { isFreezy = false; });
    GameResponse::OnTriggerGhostGraveObj.Subscribe(
        *this, [this](const std::vector<GhostBufferObj>& buffs) { OnGraveTaken(buffs); });
    isMine = true;
    // The slot count is a registered field, so the bar gets its size here rather than in a
    // constructor.
    m_equipmentBar.Resize(equipmentSlots);
    CollectMoveTargets();
}

void MainGhostController::CollectMoveTargets() {
    // The true argument takes in inactive children as well. Each anchor kept is then switched off:
    // only its position is needed, and that can be read from an inactive object.
    for (GhostMoveTargetAdjust* anchor : gameObject().GetComponentsInChildren<GhostMoveTargetAdjust>(true)) {
        const std::string key = MoveTargetKey(anchor->gameObject().name());
        if (mGhostMoveTargetAdjustObjs.contains(key)) continue;  // the first of a look counts
        mGhostMoveTargetAdjustObjs.emplace(key, anchor);
        anchor->gameObject().SetActive(false);
    }
}

void MainGhostController::UpdateMatchInfo(const MatchInfo& info) {
    BaseGhostController::UpdateMatchInfo(info);
    // Set again after the base call, so that whatever the base does with the match info, this
    // ghost still counts as the player's own.
    isMine = true;
    const auto found = mGhostMoveTargetAdjustObjs.find(LookName(mGhostCharactorConfig));
    GhostMoveTargetAdjust* anchor = found == mGhostMoveTargetAdjustObjs.end() ? nullptr : found->second.Get();
    // A look without an anchor of its own moves by the ghost's own object. The offset below is
    // then zero, and the placing code needs no special case.
    moveTarget = anchor ? &anchor->gameObject() : &gameObject();
    // Measured once and added at each placement, so the anchor has to stay fixed relative to the
    // ghost. With the ghost at (5, 3) and its anchor at (5, 2) the offset is (0, 1); placing the
    // anchor at (7, 2) then puts the ghost at (7, 3).
    moveTarget2CenterVec = transform().position() - moveTarget->transform().position();
}

engine::Vector3 MainGhostController::AnchorPosition() const {
    const engine::GameObject* anchor = moveTarget.Get();
    return anchor ? anchor->transform().position() : transform().position();
}

// Equipment is cleared before level 1 is applied, so that no bonus from an earlier match gets into
// figures worked out from GetEquipment. Null recovery points are skipped, and zeroed ready times
// make both skills usable from the start.
void MainGhostController::MakeActive(const std::vector<RoomController*>& rooms, engine::Vector3 originPos,
                                     const std::vector<engine::Transform*>& newGhostRecoverTransformList) {
    mAllRoomControllers.assign(rooms.begin(), rooms.end());
    ghostPos = originPos;
    newGhostRecoverPosList.clear();
    for (const engine::Transform* point : newGhostRecoverTransformList)
        if (point) newGhostRecoverPosList.push_back(point->position());
    ResetEquipment();
    OnLevelUp(1);
    isCanAttack = true;
    isDeath = false;
    isFreezy = true;  // until the countdown lets the ghosts out
    m_skillReadyAt.fill(0.0f);
    m_skillTotal.fill(0.0f);
    gameObject().SetActive(true);
}

// Every look moves by its anchor, skeletal ones too: placing a skeletal look at the anchor's
// point would shift it by the anchor's offset at every step.
void MainGhostController::SetBornPos(engine::Vector3 pos) {
    transform().SetPosition(pos + moveTarget2CenterVec);
}

void MainGhostController::FetchGhostInfo() {
    BaseGhostController::FetchGhostInfo();
    // The speed is always built from the constant base, never from the last result, so repeated
    // calls do not pile the bonus up. A bonus of 0.25 gives 4 + 4 * 0.25 = 5 units per second.
    runtime_Charactor_Speed = charactor_Speed + charactor_Speed * GetEquipment(GhostBufferType::加移速);
    // Multiplies the total as it stands after the base call, so that call has to come first. Blood
    // and its maximum get the same value: calling this also heals the ghost fully, which Revive
    // and RecoverBlood rely on.
    totalBlood = blood = totalBlood * (1.0f + GetEquipment(GhostBufferType::加生命上限));
}

bool MainGhostController::IsInPlay() const {
    return gameObject().activeInHierarchy() && !isDeath;
}

// ---- Steering -----------------------------------------------------------------------------

// A blow ends with its clip, so a step taken while striking leaves the clip playing.
void MainGhostController::OnUserBeginMove() {
    if (!IsInPlay()) return;
    isMoving = true;
    // isMoving is already set by now, so EndAttack picks the moving animation when the blow is
    // over.
    if (isRunningAttack) return;
    DoMoveAnime();
    PlayRun(kRunAnimationSpeed);
}

void MainGhostController::OnUserEndMove() {
    if (!IsInPlay()) return;
    isMoving = false;
    if (!isRunningAttack) PlayIdle();
}

// Frames without a physics step add up, so the ghost's pace does not depend on the frame rate.
void MainGhostController::OnUserMove(float h, float v) {
    // Input during a freeze is dropped, not queued, so the ghost does not jump when it thaws.
    if (!IsInPlay() || isFreezy || !isMine || (h == 0.0f && v == 0.0f)) return;
    const float stride = time().deltaTime() * runtime_Charactor_Speed;
    const engine::Vector3 step{h * stride, v * stride, 0.0f};
    SetFlipX(h > 0.0f ? 1.0f : -1.0f);
    if (step.SqrLength() < kVanishingStep) return;
    // Full right at speed 4 over three frames of 0.01 s adds 0.04 each time, and the next physics
    // step moves the ghost 0.12 in one go.
    m_pendingStep += step;
    newMove = true;
}

// The level's walls are its walkable grid (a closed door blocks its way): the ghost slides
// along them as the player's survivor does.
void MainGhostController::FixedUpdate() {
    // Without new input the position is left alone, and the observers hear nothing.
    if (!newMove) return;
    newMove = false;
    const engine::Vector3 from = AnchorPosition();
    const engine::Vector3 to = from + m_pendingStep;
    // Emptied as soon as the target point is known, so the same distance is not walked again on
    // the next tick, even when a wall swallowed part of it.
    m_pendingStep = {};
    // The doors come as a callback, so the clamp asks the scene for the open ones at the time of
    // this step. The result is again a point for the anchor, not for the ghost's centre.
    PlaceAnchorAt(WalkableStep::Clamp(engine::NavigationService::Of(engine()), from, to,
                                      engine::kNavDefaultAgentRadius, [this] { return RoomController::OpenDoorsIn(scene()); }));
}

void MainGhostController::PlaceAnchorAt(engine::Vector3 anchor) {
    transform().SetPosition(anchor + moveTarget2CenterVec);
    // Observers get the ghost's own position, which differs from the anchor's by the offset.
    const engine::Vector3 at = transform().position();
    // An observer may unregister while told.
    const std::vector<IObserveTrans*> observers = mTargetObserveLsit;
    for (IObserveTrans* observer : observers) observer->OnPositionChange(at);
}

// A step gathered before the ghost was switched off would otherwise be carried out when it is
// switched on again, moving it away from its new place.
void MainGhostController::OnDisable() {
    newMove = false;
    m_pendingStep = {};
    isMoving = false;
}

void MainGhostController::OnPositionChange(engine::Vector3 newpos) {
    if (!isMine) transform().SetPosition(newpos);
}

void MainGhostController::RegisterObserve(IObserveTrans& observer) {
    // Registering twice has no effect, so an observer is told once per step and one
    // UnregisterObserve is enough.
    if (std::find(mTargetObserveLsit.begin(), mTargetObserveLsit.end(), &observer) == mTargetObserveLsit.end())
        mTargetObserveLsit.push_back(&observer);
}

void MainGhostController::UnregisterObserve(IObserveTrans& observer) {
    std::erase(mTargetObserveLsit, &observer);
}

// ---- Targets in reach and the automatic attack --------------------------------------------

void MainGhostController::OnUpdateGhostTarget(const std::vector<IGhostTarget*>& targets) {
    // Each report replaces the whole list. While attacking is off the list stays empty, and a
    // running attack ends by itself the next time it looks for a target.
    mGhostTargetList.clear();
    if (isCanAttack) {
        for (IGhostTarget* target : targets)
            if (auto* component = dynamic_cast<engine::Component*>(target)) mGhostTargetList.emplace_back(component);
    }
    DropInvalidTargets();
    if (isCanAttack) FetchGhostTarget();
}

void MainGhostController::DropInvalidTargets() {
    std::erase_if(mGhostTargetList, [](const engine::Handle<engine::Component>& handle) {
        const auto* target = dynamic_cast<const IGhostTarget*>(handle.Get());
        return !target || !target->IsValid();
    });
}

// Acts only when the list and the attack disagree. With targets and an attack already running, the
// coroutine picks up the new list on its own, so the current blow is not cut short.
void MainGhostController::FetchGhostTarget() {
    if (!mGhostTargetList.empty() && !isRunningAttack) {
        StartAttack();
    } else if (mGhostTargetList.empty() && isRunningAttack) {
        StopAttack();
    }
}

void MainGhostController::StartAttack() {
    StopAttack();
    _StartAttackRoutine = StartRoutine(StartAttackRoutine());
}

// Ends the attack from outside, in the middle of a blow if need be. The id is cleared so that a
// second call does not stop the same routine again, and the moving animation is applied after the
// idle one so that a walking ghost ends up walking.
void MainGhostController::StopAttack() {
    if (_StartAttackRoutine != 0) StopRoutine(_StartAttackRoutine);
    _StartAttackRoutine = 0;
    isRunningAttack = false;
    StopDaoCi();
    DoIdleAnime();
    if (isMoving) DoMoveAnime();
}

// The coroutine's own ending, called as its last act. It only forgets the id, because the routine
// is about to finish and must not stop itself.
void MainGhostController::EndAttack() {
    isRunningAttack = false;
    _StartAttackRoutine = 0;
    if (isMoving) {
        DoMoveAnime();
    } else {
        DoIdleAnime();
    }
}

// Only what can be struck now counts: a prop behind a standing door does not hold the ghost
// away from the door in front of it.
bool MainGhostController::CanStrike(const IGhostTarget& target) const {
    if (dynamic_cast<const BaseCharactor*>(&target)) return true;
    const auto* prop = dynamic_cast<const RoomPropsObj*>(&target);
    const RoomController* room = prop ? prop->AttachRoom() : nullptr;
    // Room props count only while they belong to a room and still stand, so the attack loop may
    // use AttachRoom without checking it again.
    if (!room || prop->IsDeath()) return false;
    // The door can be struck from outside; anything else needs the ghost to be in a room and that
    // prop's door to be broken.
    return prop == room->DoorObj() || (isInRoom && IsBroken(*room));
}

bool MainGhostController::IsBroken(const RoomController& room) {
    const RoomPropsObj* door = room.DoorObj();
    // A room without a door counts as broken, so its props are open to attack.
    return !door || door->IsDeath();
}

// The nearest: the reach spans a corridor, so a ghost at one door may touch its neighbour's too.
IGhostTarget* MainGhostController::NextTarget() const {
    IGhostTarget* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const engine::Handle<engine::Component>& handle : mGhostTargetList) {
        auto* target = dynamic_cast<IGhostTarget*>(handle.Get());
        if (!target || !target->IsValid() || !CanStrike(*target)) continue;
        // Squared distances order the same way as real ones, which saves the root. With the strict
        // comparison below, the earlier entry wins a tie.
        const float distance = (handle->transform().position() - transform().position()).SqrLength();
        if (distance < best) best = distance, nearest = target;
    }
    return nearest;
}

engine::Routine MainGhostController::StartAttackRoutine() {
    isRunningAttack = true;
    co_yield engine::Wait::NextFrame();
    while (true) {
        // Repeated on each pass, because targets may be destroyed or become invalid while the
        // routine was waiting.
        DropInvalidTargets();
        if (mGhostTargetList.empty()) break;
        IGhostTarget* target = NextTarget();
        if (!target) {
            // The list holds something, but nothing that can be struck, such as a bed behind a
            // closed door. Waiting a frame keeps the attack alive until the door breaks or the
            // list changes; without the yield this loop would never give control back.
            co_yield engine::Wait::NextFrame();  // nothing to strike from here yet
            continue;
        }
        if (auto* survivor = dynamic_cast<BaseCharactor*>(target)) {
            KillMan(*survivor);
            // Taken off the list so that the next pass does not kill the same survivor again and
            // count it twice.
            std::erase(mGhostTargetList, engine::Handle<engine::Component>(survivor));
            co_yield engine::Wait::NextFrame();
            continue;
        }
        auto* prop = dynamic_cast<RoomPropsObj*>(target);
        RoomController* room = prop->AttachRoom();
        targetRoom = room;
        if (prop == room->DoorObj()) {
            // The blow lasts over several frames, in which the door may be destroyed, so
            // StrikeDoor gets a handle and not the raw pointer.
            const engine::Handle<RoomPropsObj> door(prop);
            co_yield StrikeDoor(door);
            co_yield engine::Wait::NextFrame();
        } else {
            StrikeRoomProp(*prop);
            // The hit can lead through KillMan to the end-of-game check, so the attack may already
            // be over when control returns. Leaving here skips EndAttack, which would start an
            // animation again.
            if (isDeath || !isRunningAttack) co_return;
            for (int frame = 0; frame < kRoomPropStrikeFrames; ++frame) co_yield engine::Wait::NextFrame();
        }
    }
    EndAttack();
}

engine::Routine MainGhostController::StrikeDoor(engine::Handle<RoomPropsObj> door) {
    // A freeze holds the blow at two points: before the swing starts and again before the damage
    // lands. A ghost frozen in mid-swing therefore deals its damage only after it thaws.
    engine::Wait thawed = engine::Wait::Until([this] { return !isFreezy; });
    co_yield std::move(thawed);
    CheckSlow();
    CheckDaoCi();
    DoAttackBefore();
    co_yield CheckAttackEnd();
    DoAttackAfter();
    engine::Wait thawedAgain = engine::Wait::Until([this] { return !isFreezy; });
    co_yield std::move(thawedAgain);
    RoomPropsObj* target = door.Get();
    // The door may have fallen during the swing. In that case nothing is dealt or added to the
    // total.
    if (!target || target->IsDeath()) co_return;
    // An attack of 10 with factor 2 and a bonus of 0.5 gives 10 * 2 * 1.5 = 30. The total takes
    // this full figure, even when the door had less left.
    const float damage =
        attack * static_cast<float>(attackFactor) * (1.0f + GetEquipment(GhostBufferType::加攻击));
    attack_damageTotal += damage;
    target->OnAttack(damage);
}

// Inside a broken room every prop in reach takes a little; the bed is where its survivor dies.
void MainGhostController::StrikeRoomProp(RoomPropsObj& prop) {
    RoomController* room = prop.AttachRoom();
    // The room and the kind of prop are read before the hit, because the prop may not outlast it.
    const bool isBed = prop.mPropType() == PropType::小床;
    prop.OnAttack(1.0f);
    // The first hit on the bed is enough, whatever the bed has left. The room's flag keeps later
    // hits from killing the survivor a second time.
    if (!isBed || !room || room->IsDeath) return;
    BaseCharactor* survivor = SurvivorOf(*room);
    if (!survivor) return;
    // The survivor was fetched beforehand, so clearing the room cannot lose it. The room is marked
    // dead before KillMan, so the end-of-game check already sees it that way.
    room->IsDeath = true;
    room->Clear();
    KillMan(*survivor);
}

void MainGhostController::KillMan(BaseCharactor& targetMan) {
    // Counted before CheckGameEnd, so that a match ending on this kill includes it in its figures.
    ++killNumber;
    if (auto* music = framework::QirMusicMgr::Instance()) music->StopSound(kFootstepsSound);
    AnnounceKill(targetMan);
    if (GameMain* main = GameMain::Instance()) main->CheckGameEnd();
}

// ---- Damage, death and revival -------------------------------------------------------------

bool MainGhostController::Rolls(float chance) {
    // The comparison is inclusive: without the first test, a draw of exactly 0 would hit even at
    // chance 0.
    return chance != 0.0f && engine().random().Value() <= chance;
}

void MainGhostController::ShowMiss() {
    if (GameEffController* effects = GameEffController::Instance())
        effects->PlayFollowEff(transform(), kMissEffect, kMissOffset);
}

void MainGhostController::OnHurt(RoomController* hurtingRoom, float hurt) {
    // The pending revival counts as well as death: blood is already at or below 0 by then, and
    // another hit would open a second offer.
    if (hurt <= 0.0f || isSuper || isDeath || m_awaitingRevival) return;
    if (Rolls(GetEquipment(GhostBufferType::加闪避))) {
        ShowMiss();
        return;
    }
    // A hit of 50 with a reduction of 0.2 takes 40. A reduction above 1 takes nothing rather than
    // healing the ghost.
    const float taken = std::max(0.0f, hurt - hurt * GetEquipment(GhostBufferType::减免伤害));
    hurt_damageTotal += taken;
    const float newBlood = std::min(blood - taken, totalBlood);
    if (newBlood != blood) {
        blood = newBlood;
        // Blood may drop below 0, as from 30 to -10 on a hit of 40. The bar is not updated in that
        // case; revival or death takes over below.
        if (blood > 0.0f) SetBloodPercent(BloodPercent());
    }
    // Told is the room the ghost last attacked, not the one that hurt it. The two thresholds are
    // tested separately, so one hit can raise both notices, and they repeat with each further hit
    // below the line.
    if (RoomController* room = targetRoom.Get(); room && m_selfTarget) {
        if (BloodPercent() <= runConditionBloodPercent) room->OnGhostGoAway(*m_selfTarget);
        if (BloodPercent() <= kBloodDangerPercent) room->OnGhostBloodDanger(*m_selfTarget);
    }
    if (blood <= 0.0f) OfferRevival(hurtingRoom);
}

// While the offer is open the ghost takes nothing more, so it is asked once.
void MainGhostController::OfferRevival(RoomController* hurtingRoom) {
    GameMain* main = GameMain::Instance();
    // The answer may come after the ghost or the room is gone, so the callbacks hold handles
    // instead of pointers.
    const engine::Handle<MainGhostController> self(this);
    const engine::Handle<RoomController> room(hurtingRoom);
    // Set before asking, so that an answer given during the call itself is not overwritten
    // afterwards.
    m_awaitingRevival = true;
    const bool asked = main && main->OfferGhostRevival(
                                   [self, room] {
                                       if (MainGhostController* ghost = self.Get()) {
                                           ghost->m_awaitingRevival = false;
                                           ghost->SetDeath(room.Get());
                                       }
                                   },
                                   [self] {
                                       if (MainGhostController* ghost = self.Get()) ghost->Revive();
                                   });
    // When no offer could be made, neither callback can be counted on, so the ghost dies at once.
    if (!asked) {
        m_awaitingRevival = false;
        SetDeath(hurtingRoom);
    }
}

// One level up with the new level's full blood; on the table's last row, full blood alone.
void MainGhostController::Revive() {
    m_awaitingRevival = false;
    // SetDeath can also be called from elsewhere while the offer is open; a late acceptance must
    // not bring that ghost back.
    if (isDeath) return;
    if (CanLevelUp()) {
        LevelUp();
    } else {
        FetchGhostInfo();
    }
    SetBloodPercent(BloodPercent());
}

void MainGhostController::SetDeath(RoomController* hurtingRoom) {
    if (isDeath) return;
    CloseCards();
    Die(hurtingRoom);
    // Forgetting the ids makes IsRecovering false and keeps later stop calls from using ids of the
    // life that just ended.
    _StartAttackRoutine = recoveryRoutine = freezyRoutine = 0;
    isRunningAttack = false;
}

// ---- Freeze and trap -----------------------------------------------------------------------

void MainGhostController::OnFreezySkillAttack(int second) {
    // The chance to shrug off control is rolled here, for the freeze; the trap below takes hold
    // without a roll in this class.
    if (Rolls(GetEquipment(GhostBufferType::免控))) {
        ShowMiss();
        return;
    }
    freezySecond = second;
    isFreezy = true;
    RestartFreezyTimer();
}

void MainGhostController::OnTrapSkillAttack(int /*second*/) {
    BaseGhostController::OnTrapSkillAttack(kTrapSeconds);
    RestartFreezyTimer();
}

void MainGhostController::RestartFreezyTimer() {
    // A new freeze or trap replaces the running timer, so an earlier one cannot run on beside it.
    if (freezyRoutine != 0) StopRoutine(freezyRoutine);
    freezyRoutine = StartRoutine(CheckIsFreezy());
}

void MainGhostController::DoAttackSpeed() {
    // The bonuses multiply: a speed of 1 with 0.25 from equipment gives 1.25, and the crazy state
    // scales that result.
    runtime_attackSpeed = attackSpeed * (1.0f + GetEquipment(GhostBufferType::加攻速)) *
                          (isCrazyState ? kCrazySpeedFactor : 1.0f);
}

// ---- Skills --------------------------------------------------------------------------------

float MainGhostController::runtime_CrazySkillCd() const {
    return Cooldown(crazySkillCd, GetEquipment(GhostBufferType::减少狂暴CD));
}

float MainGhostController::runtime_ShockSkillCd() const {
    return Cooldown(shockSkillCd, GetEquipment(GhostBufferType::减少震撼CD));
}

GhostSkillCooldown MainGhostController::SkillCooldown(GhostSkill skill) const {
    const size_t index = SkillIndex(skill);
    // The first figure is the time left, never negative; the second is the full length set at the
    // last use, so a display can show their ratio.
    return {std::max(0.0f, m_skillReadyAt[index] - time().time()), m_skillTotal[index]};
}

bool MainGhostController::UseSkill(GhostSkill skill) {
    if (!IsInPlay() || !SkillCooldown(skill).IsReady()) return false;
    // The length is fixed at the press. Equipment put on or taken off later changes the next
    // cooldown, not the one already running.
    const float cooldown = skill == GhostSkill::Crazy ? runtime_CrazySkillCd() : runtime_ShockSkillCd();
    const size_t index = SkillIndex(skill);
    m_skillReadyAt[index] = time().time() + cooldown;
    m_skillTotal[index] = cooldown;
    if (skill == GhostSkill::Crazy) {
        FreeCrazySkillManually();
    } else {
        FreekShockSkillManually();
    }
    GameResponse::OnGhostSkillUsed.Raise(skill, cooldown);
    return true;
}

void MainGhostController::FreeCrazySkillManually() {
    FreeCrazySkill();
}

void MainGhostController::FreekShockSkillManually() {
    // Works on a list of its own, so launchers that leave range while being shocked cannot disturb
    // the loop. Destroyed and dead ones are left out.
    std::vector<FlyWeaponPropObj*> launchers;
    for (const engine::Handle<FlyWeaponPropObj>& handle : CatchFlyWeaponPropObjs)
        if (FlyWeaponPropObj* launcher = handle.Get(); launcher && !launcher->IsDeath()) launchers.push_back(launcher);
    if (launchers.empty()) return;
    PlayShockSound();
    std::vector<RoomController*> shockSkillAffectedRooms;
    for (FlyWeaponPropObj* launcher : launchers) {
        ShockLauncher(*launcher);
        RoomController* room = launcher->AttachRoom();
        // Several launchers may share a room, which is still told only once.
        if (room && std::find(shockSkillAffectedRooms.begin(), shockSkillAffectedRooms.end(), room) ==
                        shockSkillAffectedRooms.end())
            shockSkillAffectedRooms.push_back(room);
    }
    if (!m_selfTarget) return;
    for (RoomController* room : shockSkillAffectedRooms) room->OnGhostSkillTrigger(*m_selfTarget);
}

int MainGhostController::ShockTargetCount() const {
    return static_cast<int>(std::count_if(
        CatchFlyWeaponPropObjs.begin(), CatchFlyWeaponPropObjs.end(),
        [](const engine::Handle<FlyWeaponPropObj>& handle) { return handle && !handle->IsDeath(); }));
}

void MainGhostController::AddShockTarget(FlyWeaponPropObj& launcher) {
    const engine::Handle<FlyWeaponPropObj> handle(&launcher);
    if (std::find(CatchFlyWeaponPropObjs.begin(), CatchFlyWeaponPropObjs.end(), handle) ==
        CatchFlyWeaponPropObjs.end())
        CatchFlyWeaponPropObjs.push_back(handle);
}

void MainGhostController::RemoveShockTarget(FlyWeaponPropObj& launcher) {
    std::erase(CatchFlyWeaponPropObjs, engine::Handle<FlyWeaponPropObj>(&launcher));
}

// ---- Equipment -----------------------------------------------------------------------------

void MainGhostController::SetEquipment(GhostBufferType type, float value, bool isEquip) {
    const std::string flags = "buff:" + std::string(EnumName(type)) + ",mValue: " + std::to_string(value);
    // A refused change leaves early, before the speed is touched.
    if (!m_equipment.Set(type, value, isEquip)) {
        engine::Log::Error("SetEquipment fail;" + flags + ",isEquip:" + (isEquip ? "True" : "False"));
        return;
    }
    // The move speed is a stored figure, so it is worked out again whether the piece goes on or
    // comes off. Dodge, damage and cooldowns ask GetEquipment when they need it, while the blood
    // bonus waits for the next FetchGhostInfo.
    if (type == GhostBufferType::加移速)
        runtime_Charactor_Speed = charactor_Speed + charactor_Speed * GetEquipment(GhostBufferType::加移速);
    engine::Log::Warning("SetEquipment " + flags + ",mFinalValue:" + std::to_string(GetEquipment(type)) +
                         ",isEquip:" + (isEquip ? "True" : "False"));
}

float MainGhostController::GetEquipment(GhostBufferType type) const {
    return m_equipment.Get(type);
}

void MainGhostController::ResetEquipment() {
    m_equipment.Reset();
    m_equipmentBar.Clear();
    GameResponse::OnGhostEquipmentChange.Raise();
}

void MainGhostController::LogEquipmentChange(const char* action, int slot, const GhostBufferObj& buff) const {
    engine::Log::Info("装备栏:" + std::to_string(slot) + "->" + action + std::string(EnumName(buff.mType)) +
                      ":Lv." + std::to_string(buff.level));
}

bool MainGhostController::AddProp(const GhostBufferObj& buff) {
    const GhostEquipmentBar::Placement placement = m_equipmentBar.Add(buff);
    // A negative slot means the bar took nothing. The result is false here too, so false alone
    // does not prove that a piece was replaced.
    if (placement.slot < 0) return false;
    if (placement.replaced) {
        // The old piece's bonus is taken off with its own type and value before the new one is
        // added, so the store matches what the bar shows.
        SetEquipment(placement.replaced->mType, placement.replaced->mValue, false);
        engine::Log::Info("装备栏:" + std::to_string(placement.slot) + "->替换装备 " +
                          std::string(EnumName(placement.replaced->mType)) + ":Lv." +
                          std::to_string(placement.replaced->level) + " 替换成" + std::string(EnumName(buff.mType)) +
                          ":Lv." + std::to_string(buff.level));
    } else {
        LogEquipmentChange("添加装备", placement.slot, buff);
    }
    SetEquipment(buff.mType, buff.mValue, true);
    GameResponse::OnGhostEquipmentChange.Raise();
    return !placement.replaced;
}

void MainGhostController::RemoveProp(int slot) {
    const std::optional<GhostBufferObj> removed = m_equipmentBar.Remove(slot);
    if (!removed) return;
    LogEquipmentChange("移除装备", slot, *removed);
    SetEquipment(removed->mType, removed->mValue, false);
    GameResponse::OnGhostEquipmentChange.Raise();
}

// ---- A grave's cards -----------------------------------------------------------------------

void MainGhostController::OnGraveTaken(const std::vector<GhostBufferObj>& buffs) {
    if (!IsInPlay() || buffs.empty()) return;
    // A second grave taken while a choice is open replaces the earlier cards.
    m_pendingCards = buffs;
    SetSuper(true);
}

void MainGhostController::CloseCards() {
    m_pendingCards.clear();
    SetSuper(false);
}

void MainGhostController::PickCard(int index) {
    // Copied first, because CloseCards empties the pending list. The choice also closes, and the
    // invulnerability ends, before the piece goes on.
    const std::vector<GhostBufferObj> cards = m_pendingCards;
    CloseCards();
    if (index >= 0 && static_cast<size_t>(index) < cards.size()) AddProp(cards[static_cast<size_t>(index)]);
}

void MainGhostController::TakeAllCards() {
    const std::vector<GhostBufferObj> cards = m_pendingCards;
    CloseCards();
    // Added in order, each by the bar's usual rule, so once the bar is full a later card may push
    // out an earlier one.
    for (const GhostBufferObj& buff : cards) AddProp(buff);
}

void MainGhostController::GiveUpCards() {
    CloseCards();
}

// ---- Recovery and levels -------------------------------------------------------------------

void MainGhostController::StartRecovery() {
    // Stopping first keeps two recoveries from healing at the same time. A ghost with full blood,
    // or out of play, starts none.
    StopRecovery();
    if (IsInPlay() && blood < totalBlood) recoveryRoutine = StartRoutine(RecoverBlood());
}

void MainGhostController::StopRecovery() {
    if (recoveryRoutine != 0) StopRoutine(recoveryRoutine);
    recoveryRoutine = 0;
}

engine::Routine MainGhostController::RecoverBlood() {
    // Counted once per recovery, by the blood at its start, and not again as the blood rises.
    if (BloodPercent() <= runConditionBloodPercent) ++runawayBloodAddCount;
    while (blood < totalBlood) {
        co_yield engine::Wait::Seconds(kOneSecond);
        // Each second gives a fifth of the maximum, not of what is missing: from 30 of 100 it goes
        // 50, 70, 90, then 100 by the cap. Hits taken meanwhile only make it last longer.
        blood = std::min(totalBlood, blood + kRecoverFractionPerSecond * totalBlood);
        SetBloodPercent(BloodPercent());
    }
    FetchGhostInfo();
    SetBloodPercent(BloodPercent());
    // The finished routine clears its own id, which is what IsRecovering reads.
    recoveryRoutine = 0;
}

void MainGhostController::SetLevel(int newLevel) {
    OnLevelUp(newLevel);
}

// ---- After a match -------------------------------------------------------------------------

void MainGhostController::Reset() {
    // Clears the match's figures, targets and cards on top of the base reset. Observers and
    // movement anchors are left alone here, as they belong to the object and not to one match.
    BaseGhostController::Reset();
    _StartAttackRoutine = recoveryRoutine = freezyRoutine = 0;
    attack_damageTotal = hurt_damageTotal = 0.0f;
    killNumber = 0;
    isCanAttack = isRunningAttack = isSuper = false;
    m_awaitingRevival = false;
    isMoving = newMove = false;
    m_pendingStep = {};
    CatchFlyWeaponPropObjs.clear();
    mGhostTargetList.clear();
    m_pendingCards.clear();
    m_skillReadyAt.fill(0.0f);
    m_skillTotal.fill(0.0f);
    // Raises the equipment event as well, so listeners learn that the bar is empty.
    ResetEquipment();
}

}  // namespace hushvale
