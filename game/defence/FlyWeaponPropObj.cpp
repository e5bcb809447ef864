/*
 * Runs a weapon that fires at ghosts entering its circular range and then reloads. Init creates
 * the bullet pool and FetchAttackInfo sets damage and radius, which are read again on a level-up
 * or a gun attribute event. A ghost passed to OnWeaponCatchGhost makes the head turn, a bullet
 * leave, the pulse play and Reload begin. Reload clears canAttack and disables the trigger, and
 * DelayAttack restores both, so repeated fire at a ghost that stays in range depends on the
 * trigger going off and on. A shock takes the same path with its own tick count.
 */
#include "game/defence/FlyWeaponPropObj.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/routines/Wait.h"
#include "engine/tween/Tween.h"
#include "framework/audio/QirMusicMgr.h"
#include "game/data/PropConfig.h"
#include "game/defence/BulletController.h"
#include "game/defence/FlyWeaponAttackCheck.h"
#include "game/ghosts/BaseGhostController.h"
#include "game/world/CombatPowerTally.h"
#include "game/world/RoomController.h"
#include "game/world/WorldLayers.h"
#include "game/world/WorldSprites.h"

namespace hushvale {
namespace {

constexpr std::string_view kBulletTemplate = "UI/Prefabs/道具/BulletController";
constexpr std::string_view kAttackCheckName = "weaponAttackCheck";
constexpr std::string_view kFireSound = "飞行道具";
constexpr engine::Vector3 kHeadOffset{0.05f, 0.1f, 0.0f};
constexpr float kFirePulseScale = 0.9f;
constexpr float kFirePulseHalfSeconds = 0.1f;
// The reload lasts kReloadBaseTicks / (1 + bonus) ticks, whole ticks only. It is a quotient
// of tick counts, not seconds over the 0.1 s tick (0.4 / 0.1 truncates to 3 in floating
// point); the slack keeps a bonus summed a hair low from losing a tick.
constexpr double kReloadBaseTicks = 10.0;
constexpr double kTruncationSlack = 1e-6;

}  // namespace

void FlyWeaponPropObj::Register(engine::ComponentRegistry& registry) {
    registry.Register<FlyWeaponPropObj>("FlyWeaponPropObj");
}

// A bonus of 0 gives 10 ticks, 0.5 gives 10 / 1.5 = 6.67, cut to 6, and 1.5 gives 4. Very large
// bonuses would cut to 0, so the result is held at 1 or more.
int FlyWeaponPropObj::ReloadTicks(float gunAttackSpeed) {
    const double divisor = 1.0 + static_cast<double>(gunAttackSpeed);
    if (divisor <= 0.0) return static_cast<int>(kReloadBaseTicks);  // no bonus can slow it further
    const int ticks = static_cast<int>(std::floor(kReloadBaseTicks / divisor + kTruncationSlack));
    return std::max(ticks, 1);
}

void FlyWeaponPropObj::OnCreated() {
    RoomPropsObj::OnCreated();
    gameObject().SetLayer(WorldLayers::kFlyWeapon);
    m_propType = PropType::扫把;
    CreateAttackCheck();
    // The offset is added to the head's current position, so this must run once per object or the
    // head drifts.
    if (engine::SpriteRenderer* head = HeadSpriteRender())
        head->transform().SetLocalPosition(head->transform().localPosition() + kHeadOffset);
}

void FlyWeaponPropObj::CreateAttackCheck() {
    engine::GameObject& range = scene().CreateGameObject(std::string(kAttackCheckName), &transform());
    range.transform().SetLocalPosition(engine::Vector3::Zero());
    range.AddComponent<FlyWeaponAttackCheck>()->Init(*this);
    // The circle gets its radius later, when Init calls FetchAttackInfo.
    auto* area = range.AddComponent<engine::CircleCollider2D>();
    area->SetIsTrigger(true);
    weaponTrigger = area;
}

void FlyWeaponPropObj::OnDestroyed() {
    // The pulse sequence has auto-kill off, so it has to be ended by hand before the head it
    // scales goes away.
    weaponAnimeSq.Kill();
    if (BulletController* bullets = m_BulletController.Get()) scene().Destroy(bullets->gameObject());
    RoomPropsObj::OnDestroyed();
}

void FlyWeaponPropObj::Init(RoomController& room, engine::Vector3 cell) {
    RoomPropsObj::Init(room, cell);
    m_BulletController = BulletController::CreateFor(*this, room, kBulletTemplate);
    FetchAttackInfo();
}

void FlyWeaponPropObj::FetchAttackInfo() {
    const SingleProp* record = m_singleProp;
    const RoomController* room = m_roomCtr.Get();
    attack = record ? record->attack : 0;
    attackRange = (record ? record->attckRange : 0.0f) + (room ? room->gunAttackRange : 0.0f);
    if (engine::CircleCollider2D* area = weaponTrigger.Get()) area->SetRadius(attackRange);
}

void FlyWeaponPropObj::OnLevelUp(int /*newLevel*/) {
    // Reads m_singleProp and not the level passed in, so that pointer must already name the new
    // level's record.
    FetchAttackInfo();
    BulletController* bullets = m_BulletController.Get();
    if (bullets && m_singleProp)
        bullets->UpdateBulletInfo(WorldSprites::Get(m_singleProp->bullet.name, AtlasType::道具));
}

void FlyWeaponPropObj::OnRoomEventTrigger(engine::Component& /*sender*/, RoomEventType eventType) {
    if (eventType == RoomEventType::OnGunAttributeUpdateEvent) FetchAttackInfo();
}

void FlyWeaponPropObj::CountCombatPower(CombatPowerTally& tally) const {
    tally.attack += static_cast<float>(attack);
}

// A dead ghost is not shot at: its blood and the room's record would count a corpse.
bool FlyWeaponPropObj::OnWeaponCatchGhost(BaseGhostController* ghost) {
    // A refusal returns before Reload, so it costs no reload time.
    if (!canAttack || !ghost || ghost->IsDeath()) return false;
    RoomController* room = m_roomCtr.Get();
    const std::string roomName = room ? room->gameObject().name() : std::string();
    engine::Log::Debug("鬼被房间" + roomName + "的道具" + m_propName + "的攻击范围");
    AimHead(ghost->transform().position());
    if (BulletController* bullets = m_BulletController.Get())
        bullets->Attack(*this, ghost->gameObject(), attack);
    PlayWeaponAnime();
    // The room's record grows when the shot is fired, not when the bullet lands.
    if (room) room->SetTotalGhostHurtRecord(room->TotalGhostHurtRecord() + attack);
    if (IsMusicSizeRange()) {
        if (auto* music = framework::QirMusicMgr::Instance()) music->PlaySound2D(kFireSound);
    }
    // The speed bonus is read once per shot; a change during a reload counts from the next one.
    Reload(ReloadTicks(room ? room->gunAttackSpeed : 0.0f));
    return true;
}

void FlyWeaponPropObj::AimHead(engine::Vector3 at) {
    engine::SpriteRenderer* head = HeadSpriteRender();
    if (!head) return;
    engine::Transform& turning = head->transform();
    engine::Vector3 toGhost = at - turning.position();
    // Dropping the depth difference keeps the head turning in the picture plane.
    toGhost.z = 0.0f;
    turning.SetUp(toGhost.Normalized());
}

void FlyWeaponPropObj::PlayWeaponAnime() {
    engine::SpriteRenderer* head = HeadSpriteRender();
    if (!head) return;
    // The kept sequence is restarted, not built anew. The pulse takes 0.2 s, so after a one-tick
    // reload a shot can come in the middle of it; restarting plays it from the beginning.
    if (weaponAnimeSq.IsActive()) {
        weaponAnimeSq.Restart();
        return;
    }
    engine::Transform& turning = head->transform();
    weaponAnimeSq = engine::Tween::NewSequence();
    weaponAnimeSq.Append(engine::Tween::Scale(turning, kFirePulseScale, kFirePulseHalfSeconds))
        .Append(engine::Tween::Scale(turning, 1.0f, kFirePulseHalfSeconds))
        .SetTarget(head->gameObject());
    weaponAnimeSq.SetAutoKill(false);
}

void FlyWeaponPropObj::OnShockSkillAttack() {
    // Drops the reload already waiting; otherwise its DelayAttack would switch the range back on
    // before the shock is over.
    StopAllRoutines();
    Reload(kShockTicks);
}

// Switching the range back on makes a ghost still standing in it enter again.
void FlyWeaponPropObj::Reload(int ticks) {
    if (engine::CircleCollider2D* area = weaponTrigger.Get()) area->SetEnabled(false);
    canAttack = false;
    // An earlier wait is not cancelled here, so callers must make sure none is pending: firing
    // requires canAttack, and the shock stops the routines first.
    StartRoutine(DelayAttack(ticks));
}

// One wait for all the ticks: a wait per tick would round each up to a whole frame (a 1.17 s
// reload instead of 1 s at 60 frames a second).
engine::Routine FlyWeaponPropObj::DelayAttack(int ticks) {
    co_yield engine::Wait::Seconds(static_cast<float>(ticks) * kReloadTickSeconds);
    if (engine::CircleCollider2D* area = weaponTrigger.Get()) area->SetEnabled(true);
    canAttack = true;
}

BulletController* FlyWeaponPropObj::Bullets() const {
    return m_BulletController.Get();
}

engine::CircleCollider2D* FlyWeaponPropObj::WeaponTrigger() const {
    return weaponTrigger.Get();
}

}  // namespace hushvale
