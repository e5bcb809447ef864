#pragma once

#include "game/hud/RosterHeadItem.h"

namespace engine {
class ComponentRegistry;
}

namespace hushvale {

// A ghost's head; a tap on it does nothing.
class GhostHeadItem final : public RosterHeadItem {
public:
    static void Register(engine::ComponentRegistry& registry);

    void SetItem(const MatchInfo& info, bool mine);
    bool IsMine() const { return isMine; }

protected:
    void Awake() override;

private:
    bool isMine = false;
};

}  // namespace hushvale
