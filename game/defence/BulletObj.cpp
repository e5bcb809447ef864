/*
 * Flies one pooled bullet from launch to hit and back to rest. PrepareAt resets scale, position
 * and trigger, while Attack stores the target, damage, room and shooter and raises attackFlag,
 * which both Update and OnAreaEnter check before doing anything. Update steers towards the target
 * each frame. Touching a living ghost's marker leads to OnHitGhost, which deals the damage, hides
 * the sprite and recycles the object after a delay.
 */
#include "game/defence/BulletObj.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/routines/Wait.h"
#include "engine/tween/Tween.h"
#include "game/ghosts/BaseGhostController.h"
#include "game/ghosts/GhostSelfTarget.h"
#include "game/world/RoomController.h"
#include "game/world/RoomPropsObj.h"
#include "game/world/WorldLayers.h"

namespace hushvale {
namespace {

constexpr float kRecycleTickSeconds = 1.0f;
constexpr int kHitRecycleSeconds = 1;

}  // namespace

void BulletObj::Register(engine::ComponentRegistry& registry) {
    RegisterAs<BulletObj>(registry, "BulletObj");
}

void BulletObj::UpdateSprite(engine::SpritePtr sprite, int order) {
    engine::SpriteRenderer& render = SpriteRender();
    // The size is read before the sprite is moved into the renderer, because the moved-from
    // pointer can no longer be relied on. No sprite gives an area of zero size.
    const engine::Vector2 size = sprite ? sprite->worldSize() : engine::Vector2{};
    render.SetSprite(std::move(sprite));
    render.SetSortingOrder(order);
    engine::BoxCollider2D& area = EnsureTrigger();
    area.SetSize(size);
    area.SetIsTrigger(true);
    gameObject().SetLayer(WorldLayers::kBulletObj);
}

int BulletObj::SortingOrder() const {
    const engine::SpriteRenderer* render = spRender.Get();
    return render ? render->sortingOrder() : 0;
}

engine::SpriteRenderer& BulletObj::SpriteRender() {
    if (engine::SpriteRenderer* render = spRender.Get()) return *render;
    engine::SpriteRenderer* render = GetComponent<engine::SpriteRenderer>();
    if (!render) render = gameObject().AddComponent<engine::SpriteRenderer>();
    spRender = render;
    return *render;
}

engine::BoxCollider2D& BulletObj::EnsureTrigger() {
    if (engine::BoxCollider2D* area = trigger.Get()) return *area;
    engine::BoxCollider2D* area = GetComponent<engine::BoxCollider2D>();
    if (!area) area = gameObject().AddComponent<engine::BoxCollider2D>();
    trigger = area;
    return *area;
}

void BulletObj::PrepareAt(engine::Vector3 origin) {
    // A tween still running on the object could overwrite the scale set next.
    engine::Tween::KillTweensOf(gameObject());
    transform().SetLocalScale(engine::Vector3::One());
    transform().SetPosition(origin);
    SetTriggerOn(true);
}

void BulletObj::SetTriggerOn(bool on) {
    EnsureTrigger().SetEnabled(on);
}

void BulletObj::Attack(RoomController* room, RoomPropsObj* from, engine::GameObject& aim, int damage) {
    attackFlag = true;
    attack = damage;
    target = &aim;
    attachRoom = room;
    sender = from;
    // Stop hides the sprite after a hit, so a reused bullet has to show it again.
    ShowSprite(true);
}

void BulletObj::ShowSprite(bool shown) {
    SpriteRender().SetEnabled(shown);
}

void BulletObj::Recycle() {
    gameObject().SetActive(false);
    attackFlag = false;
    transform().SetLocalPosition(engine::Vector3::Zero());
}

void BulletObj::Stop() {
    attackFlag = false;
    ShowSprite(false);
}

void BulletObj::DelayDestroy(int seconds) {
    StartRoutine(CountDownRecycle(seconds));
}

engine::Routine BulletObj::CountDownRecycle(int seconds) {
    // A count of zero skips the loop and recycles without waiting.
    for (int second = 0; second < seconds; ++second) co_yield engine::Wait::Seconds(kRecycleTickSeconds);
    Recycle();
}

// A target that left the scene takes its bullet with it: no hit.
void BulletObj::Update() {
    if (!attackFlag) return;
    const engine::GameObject* aim = target.Get();
    if (!aim || !aim->activeInHierarchy()) {
        Recycle();
        return;
    }
    // The offset is normalised so that distance does not change the pace: at speed 10 and a frame
    // of 0.02 s the bullet moves 0.2 units.
    moveDir = aim->transform().position() - transform().position();
    const engine::Vector3 heading = moveDir.Normalized();
    transform().SetUp(heading);
    transform().SetPosition(transform().position() + heading * (speed * time().deltaTime()));
}

void BulletObj::OnAreaEnter(engine::Collider2D& other) {
    if (!attackFlag) return;
    const auto* marker = other.GetComponent<GhostSelfTarget>();
    BaseGhostController* ghost = marker ? marker->AttachGhost() : nullptr;
    // A dead ghost does not stop the bullet or take damage.
    if (ghost && !ghost->IsDeath()) OnHitGhost(*ghost);
}

void BulletObj::OnHitGhost(BaseGhostController& ghost) {
    engine::Log::Debug("bullet attack ghost");
    RoomController* room = attachRoom.Get();
    ghost.OnHurt(room, static_cast<float>(attack));
    // Clears attackFlag, so another marker touched during the delay is not hit as well; the object
    // itself stays active until the countdown recycles it.
    Stop();
    PlayHurtEff();
    DelayDestroy(kHitRecycleSeconds);
    if (RoomPropsObj* from = sender.Get(); from && room) room->OnBulletHitGhost(*from);
    // PrepareAt switches the area on again for the next shot.
    SetTriggerOn(false);
}

void BulletObj::PlayHurtEff() {
    if (HitPuff* puff = hurtEff.Get()) puff->Play(transform().position());
}

RoomController* BulletObj::AttachRoom() const {
    return attachRoom.Get();
}

}  // namespace hushvale
