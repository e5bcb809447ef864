#pragma once

#include "game/hud/RosterHeadItem.h"

namespace engine {
class ComponentRegistry;
}

namespace hushvale {

class RoomController;

// A survivor's head. It learns its survivor's room when the survivor registers to one, and
// a tap on it (once the player has a room) shows that room's bed on the map.
class SmallHeadItem final : public RosterHeadItem {
public:
    static void Register(engine::ComponentRegistry& registry);

    void SetItem(const MatchInfo& info, bool isMine);
    void Clear() override;
    void OnClickHead();
    RoomController* Room() const;

protected:
    void Awake() override;

private:
    engine::Handle<RoomController> roomCtr;
};

}  // namespace hushvale
