#pragma once

#include "game/defence/SpecialPropObj.h"

namespace hushvale {

// A support prop that raises the range or the firing rate of the room's brooms while it
// stands; the brooms re-read their numbers when it comes and when it goes.
class GunBonusPropObj : public SpecialPropObj {
public:
    struct Bonus {
        float range = 0.0f;  // units added to gunAttackRange
        float speed = 0.0f;  // added to gunAttackSpeed
    };

    void Init(RoomController& room, engine::Vector3 cell) override;

protected:
    GunBonusPropObj(PropType type, Bonus bonus) : SpecialPropObj(type), m_bonus(bonus) {}

    void OnDestroyed() override;

private:
    void Apply(RoomController& room, float sign);

    Bonus m_bonus;
    bool m_applied = false;
};

}  // namespace hushvale
