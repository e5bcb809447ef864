#pragma once

#include "game/defence/SpecialPropObj.h"

namespace hushvale {

class DoorPropObj;

// A support prop that puts a mark on the room's door while it stands (ice, barbs); the
// ghost's blows react to it. The mark is a flag: the first of two such props to go clears it.
class DoorMarkPropObj : public SpecialPropObj {
public:
    using Setter = void (DoorPropObj::*)(bool marked);

    void Init(RoomController& room, engine::Vector3 cell) override;

protected:
    DoorMarkPropObj(PropType type, Setter mark) : SpecialPropObj(type), m_mark(mark) {}

    void OnDestroyed() override;

private:
    DoorPropObj* Door() const;

    Setter m_mark;
};

}  // namespace hushvale
