#pragma once

#include "engine/routines/Routine.h"
#include "game/world/RoomPropsObj.h"

namespace hushvale {

// A special prop (watch tower, launchers, hood...): built from its template and known by
// its fixed name at level 1; it reads no sprite and grows no head.
class SpecialPropObj : public RoomPropsObj {
public:
    bool IsCooling() const { return isCd; }

protected:
    explicit SpecialPropObj(PropType type) : m_specialType(type) {}

    void OnCreated() override;
    // isCd holds for `seconds` whole seconds of game time.
    void StartCooldown(int seconds);

private:
    engine::Routine DelayCD(int seconds);

    PropType m_specialType;
    bool isCd = false;
};

}  // namespace hushvale
