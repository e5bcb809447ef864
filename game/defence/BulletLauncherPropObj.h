#pragma once

#include <string_view>

#include "engine/core/Handle.h"
#include "game/defence/SpecialPropObj.h"
#include "game/world/IRoomEvent.h"

namespace hushvale {

class BulletController;

// What the three special launchers share: a pool of their own bullets, one room event they
// fire on, the odds and the cooldown of an answer. A shot goes to the ghost's hit marker
// that sent the event, with attack 0: the bullet itself carries the effect.
class BulletLauncherPropObj : public SpecialPropObj, public IRoomEvent {
public:
    struct Rules {
        std::string_view bulletTemplate;
        RoomEventType firesOn;
        float odds = 1.0f;  // a uniform value in 0..1 at or below it fires
        int cdSeconds = 0;  // 0: no cooldown
    };

    BulletController* Bullets() const;

    void Init(RoomController& room, engine::Vector3 cell) override;

    // IRoomEvent
    void OnRoomEventTrigger(engine::Component& sender, RoomEventType eventType) override;
    bool IsValid() const override { return RoomPropsObj::IsValid(); }

protected:
    BulletLauncherPropObj(PropType type, Rules rules) : SpecialPropObj(type), m_rules(rules) {}

    void OnDestroyed() override;

private:
    bool TakeChance();
    void FireAt(engine::Component& sender);

    Rules m_rules;
    engine::Handle<BulletController> m_BulletController;
};

}  // namespace hushvale
