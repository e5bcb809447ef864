#pragma once

#include <string>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector3.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/ComponentRegistry.h"
#include "engine/routines/Routine.h"
#include "game/defence/HitPuff.h"

namespace hushvale {

class BaseGhostController;
class RoomController;
class RoomPropsObj;

// A homing bullet of a weapon's pool: while flying it turns to its target and moves after it
// every frame until its area touches a ghost's hit marker. The broom's bullet hurts the
// ghost; the launchers' bullets (subclasses) put their own effect on it.
class BulletObj : public engine::Component {
public:
    static constexpr float kDefaultSpeed = 10.0f;  // units per second

    static void Register(engine::ComponentRegistry& registry);

    // The box area is made again to fit the new sprite; the bullet joins the bullet layer.
    void UpdateSprite(engine::SpritePtr sprite, int order);
    void Attack(RoomController* room, RoomPropsObj* from, engine::GameObject& aim, int damage);
    bool ActiveSelf() const { return gameObject().activeSelf(); }
    // Hidden, back in the pool.
    void Recycle();
    // Stops flying; the sprite hides.
    virtual void Stop();
    // Recycled after that many whole seconds.
    void DelayDestroy(int seconds);
    // Taken out of the pool: full size at `origin`, its area on.
    void PrepareAt(engine::Vector3 origin);

    bool IsFlying() const { return attackFlag; }
    int AttackValue() const { return attack; }
    int SortingOrder() const;
    engine::BoxCollider2D* Trigger() const { return trigger.Get(); }

protected:
    // Every bullet class is set up by the same fields in its template.
    template <class C>
    static void RegisterAs(engine::ComponentRegistry& registry, std::string name) {
        registry.Register<C>(std::move(name))
            .Field("spRender", &BulletObj::spRender)
            .Field("hurtEff", &BulletObj::hurtEff)
            .Field("trigger", &BulletObj::trigger)
            .Field("speed", &BulletObj::speed);
    }

    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override { OnAreaEnter(other); }

    virtual void OnAreaEnter(engine::Collider2D& other);
    // A flying bullet touched the marker of a living ghost.
    virtual void OnHitGhost(BaseGhostController& ghost);
    void PlayHurtEff();
    void SetTriggerOn(bool on);
    RoomController* AttachRoom() const;
    void SetFlying(bool flying) { attackFlag = flying; }
    void ShowSprite(bool shown);

private:
    engine::SpriteRenderer& SpriteRender();
    engine::BoxCollider2D& EnsureTrigger();
    engine::Routine CountDownRecycle(int seconds);

    engine::Handle<engine::SpriteRenderer> spRender;
    engine::Handle<HitPuff> hurtEff;
    engine::Handle<engine::BoxCollider2D> trigger;
    engine::Handle<RoomController> attachRoom;
    engine::Handle<RoomPropsObj> sender;
    engine::Vector3 moveDir;
    float speed = kDefaultSpeed;
    bool attackFlag = false;
    int attack = 0;
    engine::Handle<engine::GameObject> target;
};

}  // namespace hushvale
