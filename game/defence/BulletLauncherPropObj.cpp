/*
 * Turns a room event into a shot. OnRoomEventTrigger drops events of another type, TakeChance
 * applies the cooldown and then the odds, and FireAt shoots only when the sender is a ghost's
 * marker. Init creates the pool that FireAt draws from.
 */
#include "game/defence/BulletLauncherPropObj.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "game/defence/BulletController.h"
#include "game/ghosts/GhostSelfTarget.h"

namespace hushvale {

void BulletLauncherPropObj::Init(RoomController& room, engine::Vector3 cell) {
    SpecialPropObj::Init(room, cell);
    m_BulletController = BulletController::CreateFor(*this, room, m_rules.bulletTemplate);
}

void BulletLauncherPropObj::OnDestroyed() {
    // The pool is an object of its own in the scene, so it is destroyed explicitly here.
    if (BulletController* bullets = m_BulletController.Get()) scene().Destroy(bullets->gameObject());
    SpecialPropObj::OnDestroyed();
}

void BulletLauncherPropObj::OnRoomEventTrigger(engine::Component& sender, RoomEventType eventType) {
    if (eventType != m_rules.firesOn || !TakeChance()) return;
    FireAt(sender);
}

// The cooldown starts with every accepted event, whether a ghost sent it or not.
bool BulletLauncherPropObj::TakeChance() {
    if (m_rules.cdSeconds > 0) {
        if (IsCooling()) return false;
        StartCooldown(m_rules.cdSeconds);
    }
    // With odds of 0.3, a draw of 0.25 fires and 0.31 does not. A failed draw still leaves the
    // cooldown running.
    return m_rules.odds >= 1.0f || engine().random().Value() <= m_rules.odds;
}

void BulletLauncherPropObj::FireAt(engine::Component& sender) {
    BulletController* bullets = m_BulletController.Get();
    if (!bullets || !dynamic_cast<GhostSelfTarget*>(&sender)) return;
    bullets->Attack(*this, sender.gameObject(), 0);
}

BulletController* BulletLauncherPropObj::Bullets() const {
    return m_BulletController.Get();
}

}  // namespace hushvale
